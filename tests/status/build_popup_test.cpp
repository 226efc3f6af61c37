// The build popup's stat points: pending points placed and taken back, the buttons'
// looks, Save's one change of the player record, and what closing drops.
#include <vector>

#include "tests/status/status_fixture.h"

namespace {

using statustest::StatusTest;

// Works the build popup by its buttons and compares three things: the pending counts on screen,
// the look of the plus and minus buttons, and the stored player record. Presses only move points
// between the free ones and the pending ones; the record changes on Save, which applies them
// together and starts the counts again from zero. Closing the popup gives the pending points back.
class BuildPopup : public StatusTest {
 public:
  // The screen with `free` unallocated points and the build popup open.
  void openWith(int32_t free) {
    setPlayer([free](PlayerData& p) { p.remainingPoint = free; });
    open();
    tap("buttonBuild");
  }
  std::vector<std::string> counts() {
    return {textOf("LvUpStatusHP"), textOf("LvUpStatusATK"), textOf("LvUpStatusDEF"), textOf("LvUpStatusSPD")};
  }
  // "+" for an enabled plus button, "-" for an enabled minus button, "." for a disabled one.
  std::string looks() {
    // Built stat by stat, minus before plus. "-+ .+ .+ -+" means that HP and SPD have pending
    // points and at least one free point is left.
    std::string out;
    for (const char* stat : {"HP", "ATK", "DEF", "SPD"}) {
      out += spriteOf(std::string("LvUp") + stat + "Minus") == status().minusButtonEnabled ? "-" : ".";
      out += spriteOf(std::string("LvUp") + stat + "Plus") == status().plusButtonEnabled ? "+" : ".";
      out += " ";
    }
    // Drops the space after the last stat, so the result matches the table's text.
    out.pop_back();
    return out;
  }
};

TEST_F(BuildPopup, PlusAndMinusPlacePendingPointsAndTheLooksFollowTheCounts) {
  struct Case {
    const char* name;
    int32_t free;
    std::vector<const char*> presses;
    std::vector<std::string> counts;
    const char* left;
    const char* gains;
    const char* looks;  // HP ATK DEF SPD: minus then plus
  };
  // A point is worth 5 HP or 1 of another stat: three HP and one SPD out of 5 points show +15 and
  // +1 with 1 point left. The gains text is empty, not four zeros, when nothing is pending.
  const Case cases[] = {
      {"nothing pressed", 5, {}, {"0", "0", "0", "0"}, "5", "", ".+ .+ .+ .+"},
      {"three HP and one SPD", 5, {"LvUpHPPlus", "LvUpHPPlus", "LvUpHPPlus", "LvUpSPDPlus"},
       {"3", "0", "0", "1"}, "1", "+15\n+0\n+0\n+1", "-+ .+ .+ -+"},
      {"plus, plus, minus on ATK", 5, {"LvUpATKPlus", "LvUpATKPlus", "LvUpATKMinus"},
       {"0", "1", "0", "0"}, "4", "+0\n+1\n+0\n+0", ".+ -+ .+ .+"},
      {"the last point disables every plus", 1, {"LvUpDEFPlus"},
       {"0", "0", "1", "0"}, "0", "+0\n+0\n+1\n+0", ".. .. -. .."},
      {"taking it back enables them again", 1, {"LvUpDEFPlus", "LvUpDEFMinus"},
       {"0", "0", "0", "0"}, "1", "", ".+ .+ .+ .+"},
      {"a plus with no point left does nothing", 1, {"LvUpHPPlus", "LvUpATKPlus"},
       {"1", "0", "0", "0"}, "0", "+5\n+0\n+0\n+0", "-. .. .. .."},
      {"a minus with nothing pending does nothing", 2, {"LvUpSPDMinus"}, {"0", "0", "0", "0"}, "2", "", ".+ .+ .+ .+"},
      {"no free points", 0, {"LvUpHPPlus"}, {"0", "0", "0", "0"}, "0", "", ".. .. .. .."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    openWith(c.free);
    clearSounds();
    for (const char* b : c.presses) tap(b);
    // Presses that change nothing are counted too, such as a plus with no point left.
    EXPECT_EQ(plays("clickButton"), static_cast<int>(c.presses.size())) << "every press clicks";
    EXPECT_EQ(counts(), c.counts);
    EXPECT_EQ(textOf("LvUpPointRemaining"), c.left);
    EXPECT_EQ(textOf("LvUpStatusAdded"), c.gains);
    EXPECT_EQ(looks(), c.looks);
  }
}

TEST_F(BuildPopup, SaveStoresThePendingPointsInOneChangeAndTheSummaryFollowsAtOnce) {
  openWith(5);
  EXPECT_EQ(textOf("LvUpStatusExisting"), "HP\t: 20\nATK\t: 1\nDEF\t: 1\nSPD\t: 1");
  for (const char* b : {"LvUpHPPlus", "LvUpHPPlus", "LvUpHPPlus", "LvUpSPDPlus"}) tap(b);
  clearSounds();
  tap("buttonSaveBuild");
  const PlayerData p = player();
  // 20 + 3 × 5 = 35, and SPD goes from 1 to 2. Four of the five points are spent, so one remains.
  EXPECT_EQ(p.hp, 35);
  EXPECT_EQ(p.atk, 1);
  EXPECT_EQ(p.def, 1);
  EXPECT_EQ(p.spd, 2);
  EXPECT_EQ(p.remainingPoint, 1);
  EXPECT_EQ(p.gold, 100) << "nothing else changes";
  EXPECT_EQ(plays("enhanceSuccess"), 1);
  EXPECT_TRUE(onScreen("popupUpLevelup")) << "the popup stays open";
  EXPECT_EQ(controller().popup, "popupUpLevelup");
  EXPECT_EQ(counts(), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_EQ(textOf("LvUpPointRemaining"), "1");
  EXPECT_EQ(textOf("LvUpStatusExisting"), "HP\t: 35\nATK\t: 1\nDEF\t: 1\nSPD\t: 2");
  // The summary is not a copy of the record: with 35 HP stored it shows 37, and with 1 ATK it
  // shows 2. It must follow the save without the popup being closed.
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 37\nATK\t: 2");
  EXPECT_EQ(textOf("newTextDEFSPD"), "DEF\t: 2\nSPD\t: 2");
  // One point is still free, so the marker stays for now.
  EXPECT_TRUE(onScreen("flagAllocateStatPoint"));

  // Spends the last point, which takes the summary's ATK from 2 to 3.
  tap("LvUpATKPlus");
  tap("buttonSaveBuild");
  EXPECT_EQ(player().remainingPoint, 0);
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 37\nATK\t: 3");
  EXPECT_FALSE(onScreen("flagAllocateStatPoint")) << "the marker goes with the last point";
}

TEST_F(BuildPopup, SaveWithNothingPendingOnlyClicksAndWritesNothing) {
  openWith(3);
  tap("LvUpATKPlus");
  // Takes the point back, so Save finds nothing pending although buttons were pressed.
  tap("LvUpATKMinus");
  // Read after the presses and just before Save, so a difference can only come from Save.
  const std::string before = readBytes(file("player.wps"));
  clearSounds();
  tap("buttonSaveBuild");
  EXPECT_EQ(readBytes(file("player.wps")), before);
  EXPECT_EQ(plays("clickButton"), 1);
  EXPECT_EQ(plays("enhanceSuccess"), 0);
}

TEST_F(BuildPopup, ClosingDropsThePendingPointsAndSavesNothing) {
  openWith(3);
  tap("LvUpATKPlus");
  tap("LvUpATKPlus");
  tap("buttonBackBuild");
  EXPECT_FALSE(onScreen("popupUpLevelup"));
  EXPECT_EQ(controller().popup, "no");
  // Opened again to see that the two points placed before closing are free once more: 3 left and
  // all counts at 0.
  tap("buttonBuild");
  EXPECT_EQ(counts(), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_EQ(textOf("LvUpPointRemaining"), "3");
  EXPECT_EQ(textOf("LvUpStatusAdded"), "");
  EXPECT_EQ(player().atk, 1);
  EXPECT_EQ(player().remainingPoint, 3);
}

}  // namespace
