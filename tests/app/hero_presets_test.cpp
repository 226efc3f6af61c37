// The hero presets: each reference hero's battle stats come out of its saves as the
// battle computes them, the tutorial hero is a new player, and a directory with saves is
// never written over.
#include <gtest/gtest.h>

#include "app/hero_presets.h"
#include "app/run_data_dir.h"
#include "battle/hero_stats.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "playfield/reference_heroes.h"

namespace {

// Writes hero presets into a freshly opened data directory and reads them back through SaveSystem
// and the preferences. The calls that load and save take no path, so each test opens the directory
// and its preferences first and keeps `dir` alive to the end. The reference table is compared with
// what the battle's own computation makes of the saved records.
TEST(HeroPresets, TheReferenceHeroesBattleStatsAreTheirTablesRows) {
  for (const playfield::ReferenceHero& want : playfield::kReferenceHeroes) {
    auto dir = app::RunDataDir::open("");
    ASSERT_TRUE(dir);
    ASSERT_TRUE((*dir)->openPreferences().ok());
    const app::HeroPreset* preset = app::findHeroPreset(want.name);
    ASSERT_TRUE(preset) << want.name;
    ASSERT_TRUE(app::writeHeroPreset(*preset).ok());
    // A named variable, so that the list outlives compute() however the input refers to it.
    const std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
    HeroStats::Input in;
    in.location = "grassland";
    in.player = SaveSystem::LoadPlayer();
    in.owned = owned;
    in.skills = SaveSystem::LoadSkill();
    const HeroStats::Result got = HeroStats::compute(in);
    EXPECT_EQ(got.maxhp, want.maxhp) << want.name;
    EXPECT_EQ(got.damage, want.damage) << want.name;
    EXPECT_EQ(got.def, want.def) << want.name;
    EXPECT_EQ(got.spd, want.spd) << want.name;
    // Past the tutorial, unlike the new player of the next test, whose value is 0.
    EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 5) << want.name;
  }
}

TEST(HeroPresets, TheTutorialHeroIsANewPlayer) {
  auto dir = app::RunDataDir::open("");
  ASSERT_TRUE(dir);
  ASSERT_TRUE((*dir)->openPreferences().ok());
  ASSERT_TRUE(app::writeHeroPreset(*app::findHeroPreset("tutorial")).ok());
  EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 0);
  const PlayerData p = SaveSystem::LoadPlayer();
  EXPECT_EQ(p.hp, 20);
  EXPECT_EQ(p.exp, 0);
  EXPECT_EQ(p.gold, 100);
}

TEST(HeroPresets, ADirectoryThatHoldsSavesIsRefusedAndKept) {
  auto dir = app::RunDataDir::open("");
  ASSERT_TRUE(dir);
  ASSERT_TRUE((*dir)->openPreferences().ok());
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 777, 0, 0, 0, false, false);  // a player's own saves
  // Read back instead of written as a number, so the test does not depend on what a new player
  // starts with.
  const int32_t gold = SaveSystem::LoadPlayer().gold;
  const vel::Status st = app::writeHeroPreset(*app::findHeroPreset("strong"));
  EXPECT_FALSE(st.ok());
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, gold);
  EXPECT_FALSE(app::findHeroPreset("godlike"));
}

}  // namespace
