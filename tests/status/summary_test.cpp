// The summary as the player sees it on opening the screen: level and experience, the
// four totals (items with enhancement, the set, the passive skills), the stat-point
// marker, the equipment slots and the soul choice popup's lines; damaged values read
// the battle's way.
#include <functional>

#include "data/save_files.h"
#include "tests/status/status_fixture.h"

namespace {

using statustest::E;
using statustest::Owned;
using statustest::StatusTest;

// One saved hero and the whole text of each label expected for it. The marker and the body have
// defaults, so a row names them only when they differ from a new player's.
struct SummaryCase {
  const char* name;
  // Runs after the reset and before the screen opens, so it changes a fresh save.
  std::function<void()> seed;
  const char* level;
  const char* exp;
  int32_t hp, atk, def, spd;
  bool marker = false;
  std::string_view body = "base";
};

// A new player's 22, 2, 2, 1 is the base to read the other rows against. ATK skill 1 gives 9 - 2 =
// 7 at level 3 and 17 - 2 = 15 when stored as 6, which is read as 5. At 23532690 experience, level
// 98 is one point short of its 941197; the next point makes level 99, which shows dashes.
const SummaryCase kSummaries[] = {
    {"new player", [] {}, "Level 1", "Exp: 0/6", 22, 2, 2, 1},
    {"exp 6 with a point free",
     [] {
       // 6 is exactly the cost of level 1, so level 2 starts at 0 of 13. The marker follows
       // remainingPoint, set here by hand, since writing exp to the save grants no points.
       StatusTest::setPlayer([](PlayerData& p) {
         p.exp = 6;
         p.remainingPoint = 1;
       });
     },
     "Level 2", "Exp: 0/13", 22, 2, 2, 1, true},
    {"the last level with figures", [] { StatusTest::setPlayer([](PlayerData& p) { p.exp = 23532690; }); }, "Level 98",
     "Exp: 941196/941197", 22, 2, 2, 1},
    {"the first level without", [] { StatusTest::setPlayer([](PlayerData& p) { p.exp = 23532691; }); }, "Level 99",
     "Exp: - / -", 22, 2, 2, 1},
    // The battle's worked example shows ATK 23 there: "Double Damage" counts in battle only.
    {"the battle's worked example",
     [] {
       StatusTest::setPlayer([](PlayerData& p) {
         p.hp = 40;
         p.atk = 6;
         p.def = 3;
         p.spd = 2;
       });
       // Of the 77 HP, 40 are the player's and 14 come from souls 8 and 17 (4 + 10). The other 23
       // come from items 18 and 20 and any set bonus.
       StatusTest::setOwned({{18, true}, {20, true}, {8, true}, {17, true}});
       StatusTest::setSkills({.skillATK1 = 2, .skillATK4 = 2});
     },
     "Level 1", "Exp: 0/6", 77, 15, 7, 4, false, "slime"},
    {"an enhanced item without ATK gains no ATK",
     [] {
       // Two levels on the shield raise HP from 22 to 26 and DEF from 2 to 4, that is 2 HP and 1
       // DEF a level. ATK, which the shield lacks, stays at 2.
       StatusTest::setOwned({{0, true, 2}, {4, true}});
     },
     "Level 1", "Exp: 0/6", 26, 2, 4, 1},
    {"ATK skill 1 at 3 and DEF skill 1 at 5", [] { StatusTest::setSkills({.skillATK1 = 3, .skillDEF1 = 5}); },
     "Level 1", "Exp: 0/6", 22, 9, 17, 1},
    {"ATK skill 1 damaged at 6 counts as 5", [] { StatusTest::setSkills({.skillATK1 = 6}); }, "Level 1", "Exp: 0/6", 22,
     17, 2, 1},
    {"ATK skill 1 damaged at -1 gives nothing", [] { StatusTest::setSkills({.skillATK1 = -1}); }, "Level 1", "Exp: 0/6",
     22, 2, 2, 1},
    {"a worn item of an unknown catalogue id adds nothing",
     [] {
       StatusTest::setOwned({{0, true}, {4, true}});
       ItemData d = SaveSystem::LoadItemOwn();
       // Copied from a worn item, so the stray counts as worn too; only its catalogue id is
       // unknown.
       ItemOwn stray = d.itemOwn[0];
       stray.itemId = 500;
       stray.id = 2;
       stray.type = "soul";
       // Were the stray counted, HP would read 72 instead of 22.
       stray.hpup = 50;
       d.itemOwn.push_back(stray);
       SaveSystem::saveRecord(d);
     },
     "Level 1", "Exp: 0/6", 22, 2, 2, 1},
};

TEST_F(StatusTest, TheSummaryShowsTheSavedHero) {
  for (const SummaryCase& c : kSummaries) {
    SCOPED_TRACE(c.name);
    // The order matters: reset drops the previous row's save, the seed writes this one, and the
    // screen reads it on opening.
    reset();
    c.seed();
    open();
    EXPECT_EQ(textOf("newTextLevel"), c.level);
    EXPECT_EQ(textOf("newTextExp"), c.exp);
    EXPECT_EQ(textOf("newTextHPATK"), "HP\t: " + std::to_string(c.hp) + "\nATK\t: " + std::to_string(c.atk));
    EXPECT_EQ(textOf("newTextDEFSPD"), "DEF\t: " + std::to_string(c.def) + "\nSPD\t: " + std::to_string(c.spd));
    EXPECT_EQ(onScreen("flagAllocateStatPoint"), c.marker);
    EXPECT_EQ(spriteOf("newCharArmor"), body(c.body));
  }
}

// Worn souls all count towards HP, but there are only two slots: 22 + 4 + 10 = 36 with two souls,
// and a third adds 4 to make 40 without being shown.
TEST_F(StatusTest, TheSlotsShowTheWornItemsAndTheFirstTwoSouls) {
  struct Case {
    const char* name;
    std::initializer_list<Owned> owned;
    int32_t hp;
    int32_t soul1, soul2;  // catalogue ids shown, -1 for an empty slot
  };
  // In inventory order the Big Slime Soul (grade 3) comes before the Slime Soul (grade 2).
  const Case cases[] = {
      {"no soul", {{0, true}, {4, true}}, 22, -1, -1},
      {"one soul", {{0, true}, {4, true}, {8, true}}, 26, 8, -1},
      {"two souls", {{0, true}, {4, true}, {8, true}, {17, true}}, 36, 17, 8},
      {"a third soul counts but is not shown", {{0, true}, {4, true}, {8, true}, {17, true}, {8, true}}, 40, 17, 8},
      {"souls not worn are not shown", {{0, true}, {4, true}, {8}, {17}}, 22, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    setOwned(c.owned);
    open();
    EXPECT_EQ(spriteOf("newEquipedShield"), icon(0));
    EXPECT_EQ(spriteOf("newCharShield"), icon(0));
    EXPECT_EQ(spriteOf("newEquipedBall"), icon(4));
    EXPECT_EQ(spriteOf("newCharBall"), icon(4));
    EXPECT_EQ(spriteOf("newEquipedShieldGrade"), status().itemBoxTemplateGreen);
    EXPECT_EQ(textOf("newTextHPATK"), "HP\t: " + std::to_string(c.hp) + "\nATK\t: 2");
    const E& e = status();
    // The shield is seeded first, yet the ball is at 0 and the shield at 1: these are positions in
    // the sorted list, not in the seeded one.
    EXPECT_EQ(e.idEquipBall, 0);
    EXPECT_EQ(e.idEquipShield, 1);
    // Pairs each expected soul with the member holding its list position, so one loop checks both
    // slots.
    const std::pair<int32_t, int32_t E::*> slots[] = {{c.soul1, &E::idEquipSoul1}, {c.soul2, &E::idEquipSoul2}};
    for (int i = 0; i < 2; ++i) {
      const auto [itemId, position] = slots[i];
      const std::string n = std::to_string(i + 1);
      SCOPED_TRACE("slot " + n);
      if (itemId < 0) {
        EXPECT_EQ(e.*position, -1);
        EXPECT_NE(spriteOf("newEquipedSoul" + n), icon(8)) << "the slot keeps its empty look";
        EXPECT_EQ(textOf("equipedChoseStatSoul" + n), "");
      } else {
        // Ball and shield take positions 0 and 1, so the worn souls follow at 2 and 3. With 8 and
        // 17 both worn, 17 sorts first and fills slot 1 although it was seeded last.
        EXPECT_EQ(e.*position, 2 + i);
        EXPECT_EQ(spriteOf("newEquipedSoul" + n), icon(itemId));
        EXPECT_EQ(spriteOf("equipedChoseItemSoul" + n), icon(itemId));
        // The soul choice popup repeats the slot's icon and grade frame, so the two must agree.
        EXPECT_EQ(spriteOf("equipedChoseBoxSoul" + n), spriteOf("newEquipedSoul" + n + "Grade"));
        EXPECT_EQ(textOf("equipedChoseStatSoul" + n), itemId == 8 ? "HP+4\n" : "HP+10\n");
      }
    }
  }
}

TEST_F(StatusTest, EnhancementLevelsShowInTheSlotsAndTheSoulChoice) {
  for (const int32_t plus : {0, 3}) {
    SCOPED_TRACE(plus);
    reset();
    setOwned({{0, true, plus}, {4, true}, {8, true, plus}});
    open();
    // An item without enhancement shows an empty label, not "+0". The ball is never enhanced here,
    // so its label stays empty in both rounds.
    const std::string shown = plus ? "+3" : "";
    EXPECT_EQ(textOf("newTextEquipedShieldPlus"), shown);
    EXPECT_EQ(textOf("newTextEquipedBallPlus"), "");
    EXPECT_EQ(textOf("newTextEquipedSoul1Plus"), shown);
    EXPECT_EQ(textOf("plusStatChoseSoul1"), shown);
    // Grade "2" adds 3 HP a level.
    EXPECT_EQ(textOf("equipedChoseStatSoul1"), plus ? "HP+13\n" : "HP+4\n");
  }
}

TEST_F(StatusTest, AnOddGradeLeavesTheFrameAndAListPositionOutsideTheListIsEmpty) {
  setOwned({{0, true}, {4, true}, {8, true}});
  ItemData d = SaveSystem::LoadItemOwn();
  // Index 2 is soul 8, as the list is still in the seeded order before the screen opens. Its icon
  // goes by catalogue id and still shows; only the frame depends on the grade.
  d.itemOwn[2].grade = "7";
  SaveSystem::saveRecord(d);
  open();
  const vel::SpriteRef before = spriteOf("newEquipedSoul1Grade");
  EXPECT_EQ(spriteOf("newEquipedSoul1"), icon(8));
  // None of the five grade frames may be picked for a grade that is not known.
  for (vel::SpriteRef frame : {status().itemBoxTemplateGreen, status().itemBoxTemplateBlue, status().itemBoxTemplateRed,
                               status().itemBoxTemplateYellow, status().itemBoxTemplatePurple})
    EXPECT_NE(before, frame);

  // Positions beyond the list (a stale slot) make no set and show no set popup.
  status().idEquipSoul2 = 40;
  // The list holds three items, so position 40 must be taken as an empty slot and not used as an
  // index. The set is worked out again here, after the slot was changed.
  status().checkAndViewArmorSet(true);
  EXPECT_EQ(status().addedSetHP, 0);
  EXPECT_FALSE(onScreen("popupUpSetView"));
}

}  // namespace
