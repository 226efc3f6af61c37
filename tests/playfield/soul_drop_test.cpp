// The books a death keeps and the soul it may drop: rare kills in "WeeklyTotalRare", the
// big monsters' counts in "/quest.wps", the level-clear request, the soul roll, the soul
// in "/item.wps" and the result slot, the soul effect with its grade.
#include <sys/stat.h>

#include <algorithm>

#include "data/item_catalog.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "tests/playfield/monster_fixture.h"

namespace {

// Each test kills a monster through MonsterDamage and then reads the traces of the death: the
// calls recorded by the battle, the save files on disk and the objects left in the scene.
class SoulDrop : public MonsterTest {
 protected:
  // Kills a monster of this id with this drop chance, the soul roll drawing `roll`.
  MonsterScript& killed(std::string id, int32_t chance, int roll) {
    playfield::MonsterRecord r = record(std::move(id), 1);  // a metal slime too dies of one hit
    r.dropChance = chance;
    MonsterScript& m = place(r, {-1, 2});
    // The script is replaced after the monster is placed, so the single number is still unspent
    // when the hit lands.
    draws = vel::ScriptedDraws({roll});
    m.MonsterDamage(1000, "pet");
    return m;
  }
  long count(std::string_view call) const { return std::count(battle->calls.begin(), battle->calls.end(), call); }
  static std::vector<int32_t> other() { return SaveSystem::LoadQuest().other; }
  // Identifies the file itself and not its contents, so a replaced file shows even when the bytes
  // are equal. 0 means the stat failed.
  static ino_t inode(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }
};

TEST_F(SoulDrop, RareKillsByIdAndLocation) {
  struct Case {
    const char* id;
    const char* location;
    int32_t rare;  // added to "WeeklyTotalRare"
    int element;   // of QuestData.other, -1 none
  } cases[] = {
      {"slimeMetal", "blaze", 1, -1},       {"slimeMetal", "leviathan", 1, -1}, {"slimeMetal", "metal", 0, -1},
      {"slimeBigMetal", "metal", 1, -1},    {"slimeBigMetal", "grassland", 1, -1}, {"slimeBig", "forest", 1, 0},
      {"walrus", "snow", 1, 8},             {"polarBig", "blaze", 1, 9},        {"mandrakeBig", "cave", 1, 13},
      {"wolf", "blaze", 0, -1},             {"slimeBigRed", "blaze", 0, -1},
  };
  // The location matters for slimeMetal, which counts in blaze but not in metal, while
  // slimeBigMetal counts in both. The saved counts grow from case to case, so each kill is
  // compared with the values read just before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in " + c.location);
    battle->state.gameLocation = c.location;
    const int32_t before = prefInt(PrefKey::weeklyTotalRare);
    const std::vector<int32_t> counts = other();
    killed(c.id, 0, 100);
    EXPECT_EQ(prefInt(PrefKey::weeklyTotalRare) - before, c.rare);
    std::vector<int32_t> expected = counts;
    if (c.element >= 0) ++expected[static_cast<std::size_t>(c.element)];
    EXPECT_EQ(other(), expected);
  }
}

TEST_F(SoulDrop, EveryDeathRewritesTheQuestFileAndAsksForTheLevelClearTest) {
  // Both lists get a nonzero entry, so a death that wrote back defaults or lost one list would
  // fail the comparison.
  QuestData claimed = SaveSystem::LoadQuest();
  claimed.progress[7] = 1;
  claimed.other[15] = 4;
  SaveSystem::SaveQuest(claimed.progress, claimed.other);
  const ino_t before = inode(file("quest.wps"));
  killed("wolf", 0, 100);
  // Equal contents alone would also hold if nothing had been written; the changed inode below
  // proves that the save took place.
  EXPECT_EQ(SaveSystem::LoadQuest(), claimed) << "written back as it was";
  EXPECT_NE(inode(file("quest.wps")), before) << "a save replaces the file";
  EXPECT_EQ(count("UpdateNumberOfBricks()"), 1);
}

TEST_F(SoulDrop, TheRollAgainstTheDropChance) {
  struct Case {
    int32_t chance;
    int roll;
    // The soul drops when the roll is at most the chance: 30 against 30 drops, 31 does not. A
    // chance of 0 fails even the lowest roll, and 150 behaves like 100.
    bool drops;
  } cases[] = {{0, 1, false}, {30, 30, true}, {30, 31, false}, {100, 100, true}, {150, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roll) + " against " + std::to_string(c.chance));
    // The exact counts below are for one death, so calls from the previous case must go first.
    battle->calls.clear();
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    killed("wolf", c.chance, c.roll);
    EXPECT_EQ(draws.ranges(), (std::vector<std::pair<int, int>>{{1, 101}}));
    EXPECT_EQ(count("playGetItemSoul()"), c.drops ? 1 : 0);
    EXPECT_EQ(count("updateGetItemID(9)"), c.drops ? 1 : 0);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), owned + (c.drops ? 1 : 0));
    EXPECT_EQ(named("soulEffect").size(), c.drops ? 1u : 0u);
    EXPECT_EQ(count("UpdateNumberOfBricks()"), 1) << "asked whatever the roll";
    // Outlasts the soul effect, so the next case does not find this one's object and count two.
    seconds(2);
  }
}

TEST_F(SoulDrop, ABlazeWingGrantsItsSoulAndShowsGradeFive) {
  MonsterScript& wing = killed("blazeWing", 100, 42);
  const auto owned = SaveSystem::LoadItemOwn().itemOwn;
  // The save starts with two items, so the soul is the third and takes id 2.
  ASSERT_EQ(owned.size(), 3u);
  EXPECT_EQ(owned.back().itemId, 52);
  EXPECT_EQ(owned.back().name, "Blaze Wing Soul");
  EXPECT_EQ(owned.back().id, 2);
  EXPECT_FALSE(owned.back().isEquip);
  EXPECT_TRUE(wing.isGetSoul);
  EXPECT_EQ(count("updateGetItemID(52)"), 1);
  const auto effects = named("soulEffect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->transform().position(), (vel::Vec3{-1, 2, 0}));
  EXPECT_EQ(animatorOf(*effects[0]).getInteger("grade"), 5);
  // Brackets the effect's life at about two seconds: still there after 1.98, gone one frame later.
  seconds(1.98);
  EXPECT_EQ(named("soulEffect").size(), 1u);
  frames(1);
  EXPECT_TRUE(named("soulEffect").empty());
}

TEST_F(SoulDrop, AnIdWithoutASoulShowsGradeOneAndWritesNoItem) {
  // The result is unused; loading first means that any file the load itself creates exists before
  // its bytes are taken for the comparison.
  SaveSystem::LoadItemOwn();
  const std::string items = readBytes(file("item.wps"));
  killed("slimeRed", 100, 1);
  EXPECT_EQ(count("playGetItemSoul()"), 1);
  // Matches the prefix, so a call with whatever id would be caught.
  EXPECT_EQ(std::count_if(battle->calls.begin(), battle->calls.end(),
                          [](const std::string& c) { return c.starts_with("updateGetItemID"); }),
            0);
  EXPECT_EQ(readBytes(file("item.wps")), items);
  const auto effects = named("soulEffect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(animatorOf(*effects[0]).getInteger("grade"), 1);
}

TEST_F(SoulDrop, ASoulEntersAFullInventory) {
  std::vector<ItemOwn> full(60, SaveSystem::LoadItemOwn().itemOwn.front());
  // The copies all carry the id of the first item, so they are renumbered 0 to 59 to stay
  // distinct.
  for (std::size_t i = 0; i < full.size(); ++i) full[i].id = static_cast<int32_t>(i);
  SaveSystem::SaveItem(full);
  for (int i = 0; i < 5; ++i) killed("slime", 100, 1);
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 65u);
  EXPECT_EQ(count("updateGetItemID(8)"), 5) << "the battle keeps the last four in its result slots";
}

TEST_F(SoulDrop, AMonsterThatDroppedItsSoulStillDraws) {
  playfield::MonsterRecord r = record("wolf");
  r.dropChance = 100;
  MonsterScript& m = place(r);
  // With a roll of 1 against a chance of 100 the soul would drop, so only this flag can hold it
  // back. The draw must still be used up.
  m.isGetSoul = true;
  draws = vel::ScriptedDraws({1});
  m.MonsterDamage(500, "ball");
  EXPECT_EQ(draws.unused(), 0u);
  EXPECT_EQ(count("playGetItemSoul()"), 0);
}

TEST_F(SoulDrop, ADamagedQuestOrItemFileStopsTheDeathAndStaysAsItWas) {
  for (const char* name : {"quest.wps", "item.wps"}) {
    SCOPED_TRACE(name);
    writeBytes(file(name), "garbage");
    playfield::MonsterRecord r = record("wolf");
    r.dropChance = 100;
    MonsterScript& m = place(r);
    draws = vel::ScriptedDraws({1});
    EXPECT_THROW(m.MonsterDamage(500, "ball"), SaveFileError);
    EXPECT_EQ(readBytes(file(name)), "garbage");
    // Without this the second pass would still meet the damaged quest file, and the throw would
    // say nothing about item.wps.
    std::filesystem::remove(file(name));
  }
}

}  // namespace
