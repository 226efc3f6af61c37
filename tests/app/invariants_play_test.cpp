// The play runs' rules of the invariant checker: each against save files broken the way a
// faulty screen would break them, outside a battle.
#include <gtest/gtest.h>

#include <functional>

#include "app/battle_run.h"
#include "app/play_run.h"
#include "app/run_data_dir.h"
#include "data/item_grant.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/base/event_log.h"
#include "engine/base/files.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"

namespace {

// Runs a scene with nothing but a canvas, spoils the save records or the event log between two
// frames and expects the checker to end the run with a breach naming the broken rule.
// breachAfter() does the shared work, and each case supplies a fault and a piece of the message.
// How a fault is made matters: PlayerStatusChanges is the logged payment path, while saving a
// record directly changes it with no payment in the log.
void buildEmpty(vel::Scene& s) {
  auto& canvas = s.createObject("Canvas");
  canvas.addComponent<vel::Canvas>();
  canvas.addComponent<vel::RectTransform>().stretch();
}

void registerEmpty(vel::Engine& engine) { engine.registerScene("Empty", buildEmpty); }

// A few frames on a screen of no battle from the "mid" preset, the fault made between
// two frames; the breach, if any.
std::optional<app::Breach> breachAfter(const std::function<void()>& breakIt, std::uint64_t after = 3) {
  auto dir = app::RunDataDir::open("");
  EXPECT_TRUE(dir);
  EXPECT_TRUE((*dir)->openPreferences().ok());
  // Entry 1 is the "mid" preset; the cases rely on its owning items, pets and two shields.
  EXPECT_TRUE(app::writePlayPreset(app::playPresets()[1]).ok());
  app::RunSpec spec;
  spec.scene = "Empty";
  spec.extraScenes = registerEmpty;
  spec.maxFrames = 10'000;
  app::BattleRun run(spec);
  // Switched on before the first step, so the frames before the fault are checked as strictly as
  // those after it.
  run.checker()->checkAllSaves();
  for (int i = 0; i < 10; ++i) run.step();
  // A breach here would come from the preset itself and make the case below it worthless.
  EXPECT_FALSE(run.result().breach);
  breakIt();
  // Ends early when the checker stops the run; otherwise the caller's number of frames limits it.
  for (std::uint64_t i = 0; i < after && !run.over(); ++i) run.step();
  return run.result().breach;
}

PlayerData player() { return SaveSystem::LoadPlayer(); }

void savePlayer(const PlayerData& p) { SaveSystem::saveRecord(p); }

TEST(PlayInvariants, EachRuleStopsTheRunNamingItself) {
  const struct {
    const char* rule;
    std::function<void()> breakIt;
  } cases[] = {
      {"below 0", [] { SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -1'000'000, 0, 0, false, false); }},
      {"gold moved by 5 and gems by 0 but the logged payments and charges add up to 0 and 0",
       [] {
         PlayerData p = player();
         p.gold += 5;  // written past the one payment path
         savePlayer(p);
       }},
      {"pinned at the top of its range",
       [] { SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 2'147'483'647, 0, 0, 0, false, false); }},
      {"stat points",
       [] {
         PlayerData p = player();
         // One point more than the player was ever given.
         p.remainingPoint = p.totalPoint + 1;
         savePlayer(p);
       }},
      {"outside the catalogue",
       [] {
         std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
         // Copies an owned item so that only the id is wrong, and takes it off so that the rule on
         // worn items has nothing to say.
         owned.push_back(owned.back());
         owned.back().itemId = 999;
         owned.back().isEquip = false;
         SaveSystem::SaveItem(owned);
       }},
      {"worn: 2 shields",
       [] {
         std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
         for (ItemOwn& it : owned)
           if (it.type == "shield") it.isEquip = true;
         SaveSystem::SaveItem(owned);
       }},
      {"a pet listed twice",
       [] {
         std::vector<PetOwn> pets = SaveSystem::LoadPetOwn().petOwn;
         pets.push_back(pets.front());
         SaveSystem::SavePet(pets);
       }},
      {"a save file does not decode",
       [] {
         // Written past SaveSystem, so the test logs the save event for this file itself.
         ASSERT_TRUE(vel::writeFileAtomic(SaveSystem::saveFilePath(QuestData::kFile), "not a save file").ok());
         vel::logEvent("save", {QuestData::kFile, std::uint64_t{0}});
       }},
      {"one claim paid twice",
       [] {
         // Two claims with the same name are the fault; no record has to change.
         vel::logEvent("claim", {"login 1"});
         vel::logEvent("claim", {"login 1"});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::optional<app::Breach> b = breachAfter(c.breakIt);
    ASSERT_TRUE(b);
    EXPECT_NE(b->rule.find(c.rule), std::string::npos) << b->rule;
    EXPECT_FALSE(b->stall);
  }
}

TEST(PlayInvariants, PaymentsChargesGrantsAndAScreenThatChangesAreNoBreach) {
  EXPECT_FALSE(breachAfter([] {
    // 300 gold are spent through the logged path, so the record and the log still agree.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -300, 25, 0, 0, false, false);
    ASSERT_TRUE(SaveSystem::grantItem(7).ok());
  }));
}

TEST(PlayInvariants, AScreenThatNoInputChangesHasNoWayOut) {
  // No fault at all: 100 frames beyond the limit give the checker time to report the stall.
  const std::optional<app::Breach> b = breachAfter([] {}, app::InvariantChecker::kNoWayOutFrames + 100);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->stall);
  EXPECT_NE(b->rule.find("no way out: nothing on Empty changed"), std::string::npos) << b->rule;
}

}  // namespace
