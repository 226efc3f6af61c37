// The location achievements on the quest screen: rows claimable once their stage has a
// star or their big monster five kills, each row paying once, its flag saved before the
// reward, the claimed rows shown on the next visit, and the explicit lists of
// checkmarks and claim buttons deciding which rows a scene can claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/scenes.h"
#include "data/item_master_data.h"
#include "data/menu_header.h"
#include "engine/core/analytics.h"
#include "engine/render/camera.h"
#include "tests/title/quest_fixture.h"

namespace {

using questtest::C;
using questtest::QuestTest;
namespace A = AchievementTable;

// Seeds stage stars, kill counts and claim flags, opens the quest screen on them, taps claim
// buttons and reads the outcome back from the save files and the visible objects. One flat row
// number, 0 to 41, links a seeded record to its button, checkmark, progress text and saved flag.
// Seeds come before the scene loads. The later cases swap in a scene whose list of claim buttons
// is shorter and call the claim directly where no button is left to tap.
std::string button(int row) { return A::claimName(row); }
std::string checkmark(int row) { return "checklistAchieve" + A::rowName(row); }
std::string progressText(int row) { return std::string(C::achievementProgressName(row)); }

class Achievements : public QuestTest {
 public:
  // Adds 1 for each button that wears the enabled sprite, which lets a case show that no row
  // besides the expected one opened.
  int claimableRows() {
    int n = 0;
    for (int row = 0; row < A::kRows; ++row) n += enabledLook(button(row));
    return n;
  }
};

TEST_F(Achievements, EachRowPaysItsRewardOnceAndShowsItsLine) {
  struct Case {
    int k;
    int32_t energy, gems, gold;
    const char* line;
    const char* amountField;
    const char* text;
  };
  const Case cases[] = {
      {1, 10, 0, 0, "getRewardEnergy", "textGetEnergy", "10 Energy"},
      {2, 0, 20, 0, "getRewardGem", "textGetGem", "20 Gems"},
      {3, 0, 0, 5000, "getRewardGold", "textGetGold", "5000 Golds"},
      {4, 0, 25, 0, "getRewardGem", "textGetGem", "25 Gems"},
      {5, 0, 30, 0, "getRewardGem", "textGetGem", "30 Gems"},
      {6, 0, 30, 0, "getRewardGem", "textGetGem", "30 Gems"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.k);
    reset();
    const int row = A::rowOf(3, k.k);  // the river
    // k 1 to 4 hang on stages 5, 10, 15 and 20, so k = 3 seeds stage 15 with two stars. k 5 and 6
    // hang on kills: the river is location 3, whose two slots are 4 and 5, so k = 6 seeds slot 4 +
    // 1 = 5.
    if (k.k <= 4)
      setStars(3, 5 * k.k, 2);
    else
      setKills(4 + (k.k - 5), 5);
    C& c = open();
    ASSERT_TRUE(enabledLook(button(row)));
    EXPECT_EQ(claimableRows(), 1);
    // Created after the screen is open, so what it records comes from the tap and not from the
    // opening.
    vel::AnalyticsRecorder events(*engine);
    const PlayerData before = SaveSystem::LoadPlayer();
    clearSounds();
    tapInView(button(row));
    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.energy - before.energy, k.energy) << "energy may go above 20";
    EXPECT_EQ(after.gem - before.gem, k.gems);
    EXPECT_EQ(after.gold - before.gold, k.gold);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(lineShown(), k.line);
    EXPECT_EQ(textOf(k.amountField), k.text);
    EXPECT_EQ(plays("getReward"), 1);
    EXPECT_EQ(plays("clickButton"), 0) << "an achievement plays only the jingle";
    EXPECT_TRUE(events.events().empty()) << "and sends no event";
    // The claim shows its popup without entering it in the popup register, which is what the back
    // key goes by.
    EXPECT_EQ(c.popup, "no");
    EXPECT_EQ(progressOf(row), 1);
    EXPECT_EQ(scaleOf(checkmark(row)), 1);
    EXPECT_FALSE(enabledLook(button(row)));

    // The popup has to close first: its backdrop takes the taps while it is up, and the second tap
    // would then never reach the button.
    tap("buttonOK");
    clearSounds();
    tapInView(button(row));
    EXPECT_EQ(SaveSystem::LoadPlayer(), after) << "a second tap pays nothing";
    EXPECT_EQ(plays("getReward"), 0);
    EXPECT_FALSE(popupShown());
  }
}

TEST_F(Achievements, AStageRowReadsOneOfOneBeforeAndAfterItsClaim) {
  setStars(1, 5, 1);
  C& c = open();
  EXPECT_EQ(textOf(progressText(0)), "1 / 1");
  EXPECT_EQ(textOf(progressText(1)), "0 / 1");
  EXPECT_TRUE(c.CheckAchievementCondition(0));
  tapInView(button(0));
  EXPECT_EQ(textOf(progressText(0)), "1 / 1");
  // A new player starts with 20 energy, and the row adds 10.
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 30);
  EXPECT_FALSE(c.CheckAchievementCondition(0));
}

TEST_F(Achievements, KillsAboveFiveAreShownAsTheyAreAndPayOnce) {
  setKills(1, 8);  // "batBig"
  setKills(0, 4);  // "slimeBig", one short
  open();
  EXPECT_EQ(textOf(progressText(5)), "8 / 5");
  EXPECT_EQ(textOf(progressText(4)), "4 / 5");
  EXPECT_FALSE(enabledLook(button(4)));
  tapInView(button(5));
  tap("buttonOK");
  tapInView(button(5));
  // One payment of 30 on a start of 0 gems; a second payment would show as 60.
  EXPECT_EQ(SaveSystem::LoadPlayer().gem, 30);
  EXPECT_EQ(textOf(progressText(5)), "8 / 5");
}

TEST_F(Achievements, RowsMetTogetherAreClaimedOneByOneAndStayClaimedOnTheNextVisit) {
  for (int stage = 1; stage <= 20; ++stage) setStars(2, stage, 3);
  open();
  // Location 2 starts at row 6, so its four stage rows are 6 to 9. Its kill rows 10 and 11 stay
  // unmet.
  for (int row = 6; row <= 9; ++row) EXPECT_TRUE(enabledLook(button(row))) << row;
  EXPECT_EQ(claimableRows(), 4);
  for (int row = 6; row <= 9; ++row) {
    SCOPED_TRACE(row);
    tapInView(button(row));
    tap("buttonOK");
    EXPECT_FALSE(enabledLook(button(row)));
    EXPECT_EQ(claimableRows(), 9 - row);
  }
  // Sums of the four rewards on a new player's 20 energy, 0 gems and 100 gold: 20 + 10 energy, 20
  // + 25 gems, 100 + 5000 gold.
  const PlayerData p = SaveSystem::LoadPlayer();
  EXPECT_EQ(p.energy, 30);
  EXPECT_EQ(p.gem, 45);
  EXPECT_EQ(p.gold, 5100);

  load(kQuestScene);  // a new visit
  for (int row = 0; row < A::kRows; ++row) {
    const bool claimed = row >= 6 && row <= 9;
    EXPECT_EQ(scaleOf(checkmark(row)), claimed ? 1 : 0) << row;
    // Rows 6 to 9 are closed by their flags although their stages still have stars; the others are
    // closed because nothing was reached.
    EXPECT_FALSE(enabledLook(button(row))) << row;
  }
  EXPECT_EQ(textOf(progressText(9)), "1 / 1");
}

TEST_F(Achievements, TheRowsFlagIsInTheQuestFileBeforeThePlayerIsSaved) {
  setStars(1, 10, 1);
  open();
  // Makes writes to player.wps fail while the quest file can still be written, so the state left
  // on disk shows which of the two was saved first.
  vel::setWriteFaultHook([](const std::filesystem::path& p, vel::WriteStep) { return p.filename() == "player.wps"; });
  EXPECT_THROW(tapInView(button(1)), SaveFileError);
  vel::setWriteFaultHook(nullptr);
  EXPECT_EQ(progressOf(1), 1);
  EXPECT_EQ(SaveSystem::LoadPlayer().gem, 0);
}

TEST_F(Achievements, ADamagedFlagLeavesItsCheckmarkAndIsNeverClaimable) {
  setStars(1, 5, 1);
  setProgress(0, 2);
  // Row 3 has no star behind it, so its checkmark can come from the flag alone.
  setProgress(3, 1);
  C& c = open();
  EXPECT_EQ(scaleOf(checkmark(0)), 0) << "as built";
  EXPECT_EQ(scaleOf(checkmark(3)), 1);
  EXPECT_FALSE(enabledLook(button(0)));
  EXPECT_FALSE(c.CheckAchievementCondition(0));
  const PlayerData before = SaveSystem::LoadPlayer();
  tapInView(button(0));
  EXPECT_EQ(SaveSystem::LoadPlayer(), before);
  EXPECT_EQ(progressOf(0), 2);
}

TEST_F(Achievements, TheClaimOperationsAreNamedAfterTheirRows) {
  // Slot 13 belongs to location 7, k = 6, which is row 6 * 6 + 5 = 41.
  setKills(13, 5);  // "mandrakeBig"
  setStars(4, 20, 1);
  C& c = open();
  EXPECT_FALSE(c.buttonGetAchieve("buttonGetAchieve7Cave"));
  EXPECT_FALSE(c.buttonGetAchieve(""));
  // The result tells whether the name belongs to a row, not whether anything was paid: an unmet
  // row gives true and leaves the gems at 0.
  EXPECT_TRUE(c.buttonGetAchieve("buttonGetAchieve5Cave")) << "a row not met: nothing";
  EXPECT_EQ(SaveSystem::LoadPlayer().gem, 0);
  EXPECT_TRUE(c.buttonGetAchieve("buttonGetAchieve6Cave"));
  EXPECT_EQ(progressOf(41), 1);
  EXPECT_TRUE(c.buttonGetAchieve("buttonGetAchieve4Desert"));
  EXPECT_EQ(progressOf(A::rowOf(4, 4)), 1);
  EXPECT_EQ(SaveSystem::LoadPlayer().gem, 55);
}

// The real screen with its lists of claim buttons cut to `buttons` before it starts.
class ShortLists : public Achievements {
 public:
  static constexpr const char* kScene = "QuestSceneShortLists";
  void registerScenes(vel::Engine& e) override {
    app::registerGameScenes(e);
    // `buttons` is read when the scene is built, so a case has to set it before load(kScene).
    e.registerScene(kScene, [this](vel::Scene& s) {
      auto& canvas = s.createObject("Canvas");
      canvas.addComponent<vel::Canvas>();
      canvas.addComponent<vel::RectTransform>().stretch();
      s.createObject("ItemMasterData").addComponent<ItemMasterData>();
      buildQuestScene(s, canvas);
      s.findObjectOfType<C>()->buttonGet.resize(buttons);
    });
  }
  std::size_t buttons = 42;
};

TEST_F(ShortLists, RowsWithoutAButtonAreNeverClaimable) {
  // Rows 0 to 39 keep a button; rows 40 and 41, the two kill rows of location 7, lose theirs.
  buttons = 40;
  for (int stage : {5, 10}) setStars(7, stage, 1);
  setStars(1, 5, 1);
  setKills(12, 6);
  setKills(13, 6);
  setProgress(1, 1);
  setProgress(41, 1);
  // open() would set this day but loads the game's own quest scene, so the case sets it here to
  // keep a daily reset from running.
  setPrefInt(PrefKey::nowDay, localNow().day());
  load(kScene);
  C& c = quests();
  EXPECT_TRUE(c.CheckAchievementCondition(A::rowOf(7, 2)));
  EXPECT_FALSE(c.CheckAchievementCondition(40)) << "met, but without a button";
  EXPECT_FALSE(c.CheckAchievementCondition(41));
  EXPECT_EQ(textOf(progressText(40)), "") << "a row without a button is not drawn";
  const PlayerData before = SaveSystem::LoadPlayer();
  c.claimAchievement(40);
  EXPECT_EQ(SaveSystem::LoadPlayer(), before);
  EXPECT_EQ(progressOf(40), 0);
  EXPECT_EQ(scaleOf(checkmark(1)), 1) << "the checkmarks follow their own list";
  EXPECT_EQ(scaleOf(checkmark(41)), 1);
  EXPECT_EQ(scaleOf(checkmark(0)), 0);
}

TEST_F(ShortLists, WithNoButtonNothingIsClaimableAndTheCheckmarksStillFollowTheFlags) {
  buttons = 0;
  setStars(1, 5, 1);
  setProgress(2, 1);
  setPrefInt(PrefKey::nowDay, localNow().day());
  load(kScene);
  C& c = quests();
  EXPECT_FALSE(c.CheckAchievementCondition(0));
  const PlayerData before = SaveSystem::LoadPlayer();
  c.claimAchievement(0);
  EXPECT_EQ(SaveSystem::LoadPlayer(), before);
  EXPECT_EQ(scaleOf(checkmark(2)), 1);
  EXPECT_EQ(scaleOf(checkmark(0)), 0);
}

}  // namespace
