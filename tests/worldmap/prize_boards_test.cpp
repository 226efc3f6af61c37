// The two prize boards as a player meets them: which prizes the saved shards and flags
// open and which show their ticks, what each claim pays and records, the header, the
// analytics event, and a claim whose payment cannot be saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_catalog.h"
#include "engine/base/files.h"
#include "engine/core/analytics.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/prize_board.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;
namespace PB = PrizeBoards;

// What differs between the two boards. The component name is also the key with which
// PrizeBoards::board() finds the member pointers for shards, flags and slot.
struct BoardCase {
  const char* component;
  void (C::*open)();
  const char* category;
  // In the order of the prizes, not of the ids: prize 6 has the lowest id on both boards.
  std::vector<int32_t> items;  // prizes 2, 4, 6, 8
};
const BoardCase kBoards[] = {
    {"popUpEventHalloween", &C::selectEventHalloweenPopup, "halloween", {120, 121, 119, 122}},
    {"popUpEventChineseYear", &C::selectEventChinesePopup, "chineseYear", {128, 129, 127, 130}},
};

// "10100000": prize k's flag at k - 1 (a digit each).
std::vector<int32_t> flagsOf(std::string_view digits) {
  // Ten entries for eight prizes; those without a digit stay 0, so an empty string means nothing
  // claimed. The text must hold at most ten digits.
  std::vector<int32_t> out(10, 0);
  for (std::size_t i = 0; i < digits.size(); ++i) out[i] = digits[i] - '0';
  return out;
}

class PrizeBoardsTest : public WorldTest {
 public:
  // The saved shards and flags of a board, then the map and the board opened.
  PrizeBoard& openWith(const BoardCase& b, int32_t shards, std::string_view flags = "") {
    const PB::Board& board = *PB::board(b.component);
    // Each record is loaded, changed in one field and saved, which keeps its other fields. This
    // has to happen before the board is opened, since the board shows what was saved.
    ConsumeData consume = SaveSystem::LoadConsume();
    consume.*(board.shards) = shards;
    SaveSystem::saveRecord(consume);
    QuestEventData events = SaveSystem::LoadQuestEvent();
    events.*(board.claimed) = flagsOf(flags);
    SaveSystem::saveRecord(events);
    SaveSystem::LoadItemOwn();
    setPlayer(20);
    C& c = arriveSettled();
    (c.*(b.open))();
    step();
    return *(c.*(board.slot)).find<PrizeBoard>();
  }
  // What the board shows: a digit per prize.
  std::string available(PrizeBoard& p) {
    std::string out;
    for (int k = 1; k <= PB::kPrizes; ++k) {
      const bool open = p.claimable(k);
      // The sprite is checked along with claimable(), so that callers of available() also prove
      // that the picture and the rule agree.
      EXPECT_EQ(p.claimButton(k)->getComponent<vel::Image>()->sprite, open ? map().buttonEnable : map().buttonDisable)
          << "prize " << k;
      out += open ? '1' : '0';
    }
    return out;
  }
  static std::string ticks(PrizeBoard& p) {
    std::string out;
    for (int k = 1; k <= PB::kPrizes; ++k) out += p.tick(k)->activeInHierarchy() ? '1' : '0';
    return out;
  }
  // Taps the button by its name as a player would, whether the prize is open or closed.
  void claim(int k) { tap("buttonGetPrize" + std::to_string(k)); }
  // Reads the saved record and not the board's own state, so it proves that a claim was written.
  static std::vector<int32_t> savedFlags(const BoardCase& b) {
    return SaveSystem::LoadQuestEvent().*(PB::board(b.component)->claimed);
  }
};

TEST_F(PrizeBoardsTest, TheShardsAndFlagsSayWhichPrizesOpenAndWhichShowTheirTicks) {
  const struct {
    int32_t shards;
    const char* flags;
    const char* available;
    // Ticks depend on the flags alone: with 19 shards and every flag set, no prize is open but all
    // are ticked. 20 shards are the least that open prize 1, and 300 open all eight.
    const char* ticks;
  } cases[] = {
      {19, "", "00000000", "00000000"},
      {20, "", "10000000", "00000000"},
      {300, "", "11111111", "00000000"},
      {300, "10100000", "01011111", "10100000"},
      {19, "11111111", "00000000", "11111111"},
      {300, "20000003", "01111110", "00000000"},  // neither 0 nor 1: closed, no tick
  };
  for (const BoardCase& b : kBoards) {
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(b.component) + " " + std::to_string(k.shards) + " shards, flags " + k.flags);
      reset();
      PrizeBoard& p = openWith(b, k.shards, k.flags);
      EXPECT_EQ(available(p), k.available);
      EXPECT_EQ(ticks(p), k.ticks);
      EXPECT_EQ(p.totalShard->text, "x" + std::to_string(k.shards));
      EXPECT_TRUE(drawn(p.totalShard));
    }
  }
}

TEST_F(PrizeBoardsTest, ClaimingAllEightPaysEachOnceAndLeavesTheShards) {
  for (const BoardCase& b : kBoards) {
    SCOPED_TRACE(b.component);
    reset();
    PrizeBoard& p = openWith(b, 300);
    // Taken after the board is open, so that the later differences contain the claims and nothing
    // else.
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    const int32_t gems = SaveSystem::LoadPlayer().gem;
    clearSounds();
    for (int k = 1; k <= PB::kPrizes; ++k) {
      claim(k);
      // Sixteen taps must give eight sounds and eight payments.
      claim(k);  // a second tap
    }
    EXPECT_EQ(plays("getReward"), 8);
    // Shards are a threshold and are not spent, which is why one total can open all eight prizes.
    EXPECT_EQ(SaveSystem::LoadConsume().*(PB::board(b.component)->shards), 300);
    EXPECT_EQ(available(p), "00000000");
    EXPECT_EQ(ticks(p), "11111111");
    EXPECT_EQ(savedFlags(b), flagsOf("11111111"));
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 300);
    EXPECT_EQ(SaveSystem::LoadConsume().item1, 2) << "two chest tickets";
    const auto items = SaveSystem::LoadItemOwn().itemOwn;
    ASSERT_EQ(items.size(), owned + 4);
    // The items are appended in the order of the claims, here prizes 2, 4, 6 and 8.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(items[owned + i].itemId, b.items[i]);
  }
}

TEST_F(PrizeBoardsTest, TheSecondPrizeAppendsTheSetsShieldUnequippedAtTheEnd) {
  const char* shields[] = {"Halloween Shield", "Red Tiger Shield"};
  for (std::size_t i = 0; i < std::size(kBoards); ++i) {
    SCOPED_TRACE(kBoards[i].component);
    reset();
    openWith(kBoards[i], 50);
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    claim(2);
    const auto items = SaveSystem::LoadItemOwn().itemOwn;
    ASSERT_EQ(items.size(), owned + 1);
    EXPECT_EQ(items.back().name, shields[i]);
    // Ids count from zero, so the new item's id equals the length of the list before the claim.
    EXPECT_EQ(items.back().id, static_cast<int32_t>(owned));
    EXPECT_FALSE(items.back().isEquip);
    EXPECT_EQ(items.back().plusStat, 0);
  }
}

TEST_F(PrizeBoardsTest, OnlyTheGemPrizesRedrawTheHeader) {
  const struct {
    int prize;
    bool redraws;
  } cases[] = {{1, true}, {2, false}, {3, true}, {5, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE("prize " + std::to_string(k.prize));
    reset();
    openWith(kBoards[0], 300);
    PlayerData p = SaveSystem::LoadPlayer();
    // The saved gold now differs from the 100 on screen. A redraw is the one thing that brings up
    // 777, so the gold text tells whether the claim refreshed the header, even though no prize
    // here pays gold.
    p.gold = 777;  // behind the header's back
    SaveSystem::saveRecord(p);
    claim(k.prize);
    EXPECT_EQ(textOf("TextGold"), k.redraws ? "777" : "100");
    if (k.redraws) {
      EXPECT_EQ(textOf("TextGem"), std::to_string(SaveSystem::LoadPlayer().gem));
    }
  }
}

TEST_F(PrizeBoardsTest, ATapOnAClosedPrizePlaysNothingAndSavesNothing) {
  // Two ways for prize 1 to be closed: too few shards with a clear flag, or enough shards with a
  // flag that is neither 0 nor 1.
  for (const char* flags : {"", "20000000"}) {
    SCOPED_TRACE(flags);
    reset();
    openWith(kBoards[1], *flags ? 300 : 19, flags);
    std::vector<std::string> before;
    // Whole files are compared, so a changed byte in any of the four records fails the test, not
    // just a changed flag or amount.
    for (const char* f : {"questEvent.wps", "consume.wps", "player.wps", "item.wps"}) before.push_back(readBytes(file(f)));
    clearSounds();
    vel::AnalyticsRecorder events(*engine);
    claim(1);
    EXPECT_EQ(plays("getReward"), 0);
    EXPECT_TRUE(events.events().empty());
    std::vector<std::string> after;
    for (const char* f : {"questEvent.wps", "consume.wps", "player.wps", "item.wps"}) after.push_back(readBytes(file(f)));
    EXPECT_EQ(after, before);
  }
}

TEST_F(PrizeBoardsTest, EachClaimSendsTheBoardThePrizeAndTheShardsBeforeIt) {
  for (const BoardCase& b : kBoards) {
    SCOPED_TRACE(b.component);
    reset();
    // With the first four prizes claimed, 157 shards must still open prize 5.
    openWith(b, 157, "11110000");
    vel::AnalyticsRecorder events(*engine);
    claim(5);
    ASSERT_EQ(events.named("event").size(), 1u);
    // The value types count in this comparison: the prize number is sent as text, the shards as a
    // 64-bit integer.
    EXPECT_EQ(events.named("event")[0].values,
              (vel::AnalyticsValues{{"category", std::string(b.category)},
                                    {"prizeNum", std::string("5")},
                                    {"current", std::int64_t{157}}}));
  }
}

// The flag is saved before the payment. If the payment then fails, the prize stays claimed and
// unpaid; the opposite order could pay it twice.
TEST_F(PrizeBoardsTest, AClaimIsRecordedBeforeItsPrizeIsPaid) {
  PrizeBoard& p = openWith(kBoards[0], 300);
  const std::string itemsBefore = readBytes(file("item.wps"));
  // Makes writes of the item record fail while the other records can still be saved.
  vel::setWriteFaultHook([](const std::filesystem::path& path, vel::WriteStep) { return path.filename() == "item.wps"; });
  // Called directly rather than through a tap, so that the exception is caught right here.
  EXPECT_THROW(p.getPrize2(), SaveFileError);
  // Cleared before the second attempt, so that what stops that one is the claim and not the fault.
  vel::setWriteFaultHook(nullptr);
  // Index 1 is prize 2.
  EXPECT_EQ(savedFlags(kBoards[0])[1], 1) << "the claim was saved first";
  EXPECT_EQ(readBytes(file("item.wps")), itemsBefore);
  p.getPrize2();
  EXPECT_EQ(readBytes(file("item.wps")), itemsBefore) << "no second claim on this board";

  // The next visit: the prize is ticked and closed.
  PrizeBoard& again = openWith(kBoards[0], 300, "01000000");
  // No reset() came in between; the board is opened anew with the flag of prize 2 set, as the
  // failed claim left it.
  EXPECT_EQ(available(again), "10111111");
  EXPECT_EQ(ticks(again), "01000000");
}

TEST_F(PrizeBoardsTest, InOctoberTheHalloweenButtonOpensTheBoardAndAClaimPays) {
  // The date is set before the arrival, so that the map finds October when it decides about the
  // event button.
  setNow(vel::DateTime::fromParts(2024, 10, 9, 10, 0, 0));
  ConsumeData consume = SaveSystem::LoadConsume();
  // The count of Halloween shards, shown below as "x57".
  consume.item2 = 57;
  SaveSystem::saveRecord(consume);
  setPlayer(20);
  C& c = arriveSettled();
  ASSERT_TRUE(shown("selectEventHalloween"));
  tap("selectEventHalloween");
  ASSERT_TRUE(popupShown(c.popupEventHalloween));
  EXPECT_EQ(c.popup, "popupHalloween");
  EXPECT_EQ(textOf("totalShard"), "x57");
  // The button must also be hit by a touch at its place, not merely exist or be active.
  EXPECT_TRUE(reaches("buttonGetPrize2"));
  const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
  tap("buttonGetPrize2");
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), owned + 1);
  EXPECT_TRUE(shown("checklistPrize2"));
  EXPECT_FALSE(shown("checklistPrize1"));
  // Unlike the confirmation's close button, this one also resets the register.
  tap("buttonCloseBoard");
  EXPECT_FALSE(popupShown(c.popupEventHalloween));
  EXPECT_EQ(c.popup, "no");
}

TEST_F(PrizeBoardsTest, EachBoardHoldsTheObjectsItsFieldsName) {
  for (const BoardCase& b : kBoards) {
    SCOPED_TRACE(b.component);
    reset();
    // No prize is open and no tick shows with zero shards, yet the objects must exist all the
    // same.
    PrizeBoard& p = openWith(b, 0);
    std::vector<std::string> names{"totalShard"};
    for (int k = 1; k <= PB::kPrizes; ++k) {
      names.push_back("buttonGetPrize" + std::to_string(k));
      names.push_back("checklistPrize" + std::to_string(k));
      EXPECT_NE(p.claimButton(k), nullptr);
      EXPECT_NE(p.tick(k), nullptr);
    }
    // Seventeen names, the total and two for each prize, searched inside this board's own
    // instance.
    EXPECT_EQ(missingIn(*(map().*(PB::board(b.component)->slot)).instance(), names), std::vector<std::string>{});
    EXPECT_NE(p.tm, nullptr);
  }
}

}  // namespace
