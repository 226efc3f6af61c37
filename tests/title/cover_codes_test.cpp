// The title's redeem codes as a player types them: what is accepted after which
// recorded codes, what an acceptance and a refusal leave in the save files, the
// reward popup, the error line, and a code table that cannot be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/item_catalog.h"
#include "data/item_sprite_paths.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/render/sprite_registry.h"
#include "services/ad_settings.h"
#include "tests/title/cover_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Each test writes the save files first, then loads the title and claims through taps and typing.
// Results are read back from disk as well as from the scene.
class CoverCodes : public covertest::CoverTest {
 protected:
  // The title of a returning player with the code popup open, `code1` as given
  // (unlisted entries free) and the other save files at their defaults.
  void openWith(const Strings& code1) {
    // The loaded table keeps its length and only its first entries are replaced. at() throws if a
    // case lists more codes than the table holds.
    CodeData codes = SaveSystem::LoadCodeReward();
    for (std::size_t i = 0; i < code1.size(); ++i) codes.code1.at(i) = code1[i];
    SaveSystem::saveRecord(codes);
    // The result is dropped; the call is here for the default item list, which the later
    // comparisons of item.wps start from.
    SaveSystem::LoadItemOwn();
    // Tutorial step 2 is a returning player, whose title leaves by itself 4.5 s after the start. A
    // tap takes two frames of 0.02 s, so a claim is done long before that.
    start(2);
    tap("buttonReward");
  }
  // The field is not emptied first. After a refusal it still holds the old text, so a test that
  // claims again clears codeInput->text itself; OK on the reward popup empties it.
  void claim(const std::string& typed) {
    typeCode(typed);
    tap("buttonCodeClaim");
  }
  // This popup is judged by its scale, with exactly 1 meaning shown, not by activeSelf() as the
  // code popup is.
  bool rewardShown() const { return cover->popupGetReward->transform().localScale().x == 1; }
  // Free entries hold "0" and are skipped. The rest keep their order, so the list can be compared
  // with the codes a case began with plus the new one.
  static Strings recorded() {
    Strings used;
    for (const std::string& e : SaveSystem::LoadCodeReward().code1)
      if (e != "0") used.push_back(e);
    return used;
  }
};

const Strings kBlaze{"KEH01QYE58", "KEH02QYE91", "KEH03QYE64", "KEH04QYE30"};

// Each row is one claim in a new game. A refusal has to leave item.wps and code.wps the same byte
// for byte; an acceptance adds exactly one code and one item.
TEST_F(CoverCodes, WhatIsAcceptedAfterWhichRecordedCodes) {
  // Fills all twenty entries, so that a code accepted in an empty table finds no free place.
  const Strings full(20, "HUX01QYE36");
  const struct {
    const char* what;
    Strings code1;
    std::string typed;
    // Otherwise the code as it is stored, which may differ from the typed text: keh01qye58 is
    // recorded as KEH01QYE58.
    const char* records;  // nullptr: refused
  } cases[] = {
      {"a code in small letters", {}, "keh01qye58", "KEH01QYE58"},
      {"a leading blank", {}, " KEH01QYE58", nullptr},
      {"a trailing blank", {}, "KEH01QYE58 ", nullptr},
      {"the code again", {"KEH01QYE58"}, "KEH01QYE58", nullptr},
      {"the group's second code", {"KEH01QYE58"}, "KEH02QYE91", nullptr},
      {"the group's third code", {"KEH01QYE58"}, "KEH03QYE64", nullptr},
      {"the group's fourth code", {"KEH01QYE58"}, "KEH04QYE30", nullptr},
      {"another group", {"KEH01QYE58"}, "KIP01QYE85", "KIP01QYE85"},
      {"a settings-popup code of the same set blocks nothing", {"KEH01QYE49"}, "KEH02QYE91", "KEH02QYE91"},
      {"an unknown code", {}, "ZZZ01QYE00", nullptr},
      {"nothing typed", {}, "", nullptr},
      {"non-ASCII letters", {}, "K\xc3\x89H01QYE58", nullptr},
      {"an overlong text", {}, "KEH01QYE58KEH01QYE58KEH01QYE58XY", nullptr},
      {"every entry taken", full, "KEH01QYE58", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a new game, the code recorded by one row would block the codes of its group in the
    // next.
    reset();
    openWith(c.code1);
    // Read after openWith(), so that what opening the title writes does not count as a change made
    // by the claim.
    const std::string itemsBefore = readBytes(file("item.wps")), codesBefore = readBytes(file("code.wps"));
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    Strings before = recorded();
    // Sounds and log lines are collected from here on, so the counts below belong to the claim
    // alone.
    clearSounds();
    vel::LogCapture log;
    claim(c.typed);
    EXPECT_EQ(cover->codeInput->text, c.typed) << "the field keeps what was typed";
    for (const std::string& line : log.lines()) {
      // An empty string is found at position 0 of every line, so the row with nothing typed would
      // fail this check without cause.
      if (!c.typed.empty()) {
        EXPECT_EQ(line.find(c.typed), std::string::npos) << line;
      }
      // The typed form alone is not enough: for keh01qye58 a logged capital form would slip past
      // the check above.
      EXPECT_EQ(line.find("KEH01QYE58"), std::string::npos) << line;
    }
    if (!c.records) {
      EXPECT_FALSE(rewardShown());
      EXPECT_EQ(cover->incorrectCode->text, "Code Reward Invalid");
      EXPECT_TRUE(drawn(cover->incorrectCode));
      EXPECT_EQ(plays("wrongCode"), 1);
      EXPECT_EQ(plays("getItem"), 0);
      EXPECT_TRUE(log.contains("Code Invalid"));
      EXPECT_EQ(readBytes(file("item.wps")), itemsBefore);
      EXPECT_EQ(readBytes(file("code.wps")), codesBefore);
      continue;
    }
    EXPECT_TRUE(rewardShown());
    EXPECT_EQ(plays("getItem"), 1);
    EXPECT_EQ(plays("wrongCode"), 0);
    EXPECT_EQ(cover->incorrectCode->text, "");
    // The new code is expected behind the recorded ones: KEH01QYE58 followed by KIP01QYE85, for
    // example.
    before.push_back(c.records);
    EXPECT_EQ(recorded(), before);
    const auto items = SaveSystem::LoadItemOwn().itemOwn;
    ASSERT_EQ(items.size(), owned + 1);
    EXPECT_FALSE(items.back().isEquip);
    EXPECT_EQ(items.back().plusStat, 0);
    // Ids follow the position in the list, so the item added to n owned ones gets id n.
    EXPECT_EQ(items.back().id, static_cast<int32_t>(owned));
    EXPECT_EQ(log.count("Code enter:"), 1);
  }
}

// The frame is purple for the grade 5 item as well as for the two of grade 4, so it must not be
// taken for a sign of the exact grade.
TEST_F(CoverCodes, TheRewardPopupShowsTheItemInThePurpleFrameAndOkClosesIt) {
  const struct {
    const char* code;
    int32_t item;
    const char* grade;
  } cases[] = {{"KIP02QYE47", 35, "5"}, {"DOV01QYE68", 21, "4"}, {"WAJ03QYE65", 49, "4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    reset();
    openWith({});
    claim(c.code);
    ASSERT_TRUE(rewardShown());
    const Item* item = ItemCatalog::find(c.item);
    EXPECT_EQ(item->grade, c.grade);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.back().itemId, c.item);
    EXPECT_EQ(cover->rewardItemName->text, item->name);
    EXPECT_TRUE(drawn(cover->rewardItemName));
    EXPECT_EQ(cover->rewardItemGrade->sprite, cover->gradePurple);
    // Two null sprites would pass the comparison above; this also guards the dereference below.
    ASSERT_NE(cover->gradePurple, nullptr);
    EXPECT_EQ(cover->gradePurple->colourName, "purple");
    EXPECT_EQ(cover->rewardItemImage->sprite, vel::sprites().find(*ItemSpritePaths::itemSpritePath(c.item, "icon")));
    EXPECT_TRUE(drawn(cover->rewardItemImage));
    EXPECT_TRUE(cover->popupRewardCode->activeSelf()) << "the code popup stays beneath";
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    tap("buttonCodeClaim");  // under the reward popup: it takes the tap
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), owned);
    tap("buttonCodePopupOK");
    EXPECT_FALSE(rewardShown());
    EXPECT_FALSE(drawn(cover->rewardItemName));
    EXPECT_EQ(cover->codeInput->text, "");
    EXPECT_TRUE(cover->popupRewardCode->activeSelf());
  }
}

TEST_F(CoverCodes, TheErrorLineStaysUntilThePopupOpensAgainAndBackKeepsTheTypedCode) {
  openWith({});
  claim("NOTACODE00");
  ASSERT_EQ(cover->incorrectCode->text, "Code Reward Invalid");
  cover->codeInput->text.clear();
  claim("KEH01QYE58");
  ASSERT_TRUE(rewardShown());
  // An acceptance does not clear the line. The table test finds it empty after one only because
  // each row starts with a new title.
  EXPECT_EQ(cover->incorrectCode->text, "Code Reward Invalid") << "still there under the reward popup";
  tap("buttonCodePopupOK");
  // Refused, as KEH01QYE58 of the same group has just been recorded, so the text stays in the
  // field for Back to keep.
  claim("KEH02QYE91");
  tap("buttonCodeBack");
  EXPECT_FALSE(cover->popupRewardCode->activeSelf());
  tap("buttonReward");
  EXPECT_EQ(cover->incorrectCode->text, "");
  EXPECT_EQ(cover->codeInput->text, "KEH02QYE91");
}

TEST_F(CoverCodes, AReturningPlayerLeavesWithTheCodePopupOpen) {
  openWith({});
  // Counted from the title's first frame, not from the opening of the popup: the open popup does
  // not delay the departure.
  runTo(4.5);
  EXPECT_EQ(engine->scene().name(), EngineCover::kWorldScene);
}

// A code table that cannot be read: every code is refused, with one logged error
// naming the file, and the title works on.
class BrokenCodeTable : public CoverCodes {
 protected:
  void SetUp() override {
    CoverCodes::SetUp();
    // Beside dir_ and not inside it, because reset() deletes dir_ and would take the copied assets
    // along.
    assets_ = dir_.parent_path() / (dir_.filename().string() + "_assets");
    std::filesystem::create_directories(assets_);
    // The code table is left out on purpose; each case writes its own or none.
    for (const char* name : {"settings.txt", "sprites.tsv"})
      std::filesystem::copy_file(gameSettingsFile().parent_path() / name, assets_ / name);
    ::setenv("VELLICOR_ASSETS", assets_.c_str(), 1);
  }
  // The variable holds for the whole process, so it is removed before the directory it names;
  // later tests would otherwise inherit it.
  void TearDown() override {
    ::unsetenv("VELLICOR_ASSETS");
    std::filesystem::remove_all(assets_);
    CoverCodes::TearDown();
  }
  std::filesystem::path assets_;
};

TEST_F(BrokenCodeTable, RefusesEveryCodeAndSaysOnceWhy) {
  const struct {
    const char* what;
    const char* content;  // nullptr: no file
    const char* logged;
  } cases[] = {
      {"a missing file", nullptr, "redeem_codes_title.tsv: missing"},
      {"a broken row", "Blaze\tKEH01QYE58\titem\t36\nBlaze\tKEH02QYE91\titem\n",
       "redeem_codes_title.tsv line 2: expected 4 tab-separated columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    const auto table = assets_ / "redeem_codes_title.tsv";
    // reset() does not touch assets_, so a table from an earlier case would still be there.
    std::filesystem::remove(table);
    if (c.content) writeBytes(table, c.content);
    // Opened before the title is, since the error is expected while it loads and not at the first
    // claim.
    vel::LogCapture log;
    openWith({});
    int errors = 0;
    for (const std::string& line : log.lines())
      if (line.find("redeem codes: ") == 0) {
        ++errors;
        EXPECT_NE(line.find(c.logged), std::string::npos) << line;
      }
    EXPECT_EQ(errors, 1);
    const std::string codesBefore = readBytes(file("code.wps"));
    // The first row of the broken file lists this very code and is well formed, yet the code is
    // refused: one bad row voids the whole table.
    claim("KEH01QYE58");
    EXPECT_EQ(cover->incorrectCode->text, "Code Reward Invalid");
    EXPECT_EQ(readBytes(file("code.wps")), codesBefore);
    tap("buttonCodeBack");
    tap("buttonStart");
    // START leaves after 1.5 s. This ends about 1.8 s into the title, well before the 4.5 s at
    // which it would leave unasked.
    runTo(now() + 1.6);
    EXPECT_EQ(engine->scene().name(), EngineCover::kWorldScene);
  }
}

}  // namespace
