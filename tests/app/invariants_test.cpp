// The invariant checker: each rule against a battle made to break it, and a clean
// autopilot stretch that breaks none.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/invariants.h"
#include "battle/battle_scene.h"
#include "battle/game_manager.h"
#include "data/item_grant.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/physics/rigid_body.h"
#include "playfield/brick_script.h"
#include "tests/app/battle_run_fixture.h"

namespace {

// Runs `frames` frames of a battle without input, breaks it, and runs `after` more.
std::optional<app::Breach> breachAfter(const std::function<void(vel::Engine&, GameManager&)>& breakIt,
                                       std::uint64_t after = 2) {
  // The directory is made before the run and, as an earlier local, is destroyed after it, so it is
  // still held while the battle shuts down.
  auto dir = prepareRun({"grassland", 2, "new"});
  app::RunSpec spec;
  spec.seed = 3;
  app::BattleRun run(spec);
  // A hundred quiet frames come first. The check below then shows that a breach returned at the
  // end comes from breakIt and was not there before.
  for (int i = 0; i < 100; ++i) run.step();
  EXPECT_FALSE(run.result().breach);
  GameManager* gm = run.engine().scene().findObjectOfType<GameManager>();
  breakIt(run.engine(), *gm);
  // The break is only noticed while frames run, so at least one step must follow it. The loop ends
  // early once the run is over, and the result stays empty if no rule fired.
  for (std::uint64_t i = 0; i < after && !run.over(); ++i) run.step();
  return run.result().breach;
}

TEST(Invariants, EachRuleStopsTheRunNamingItself) {
  // Each rule is a fragment searched for in the reported text, not the whole message, so "hp " is
  // enough. The fragment must still be particular enough to tell its rule from the others.
  const struct {
    const char* rule;
    std::function<void(vel::Engine&, GameManager&)> breakIt;
  } cases[] = {
      {"a brick paid its drop twice",
       [](vel::Engine&, GameManager&) {
         // Both events carry the same id, 40, which makes them two deaths of one brick rather than
         // two bricks.
         vel::logEvent("brickDeath", {std::uint64_t{40}, "brick"});
         vel::logEvent("brickDeath", {std::uint64_t{40}, "brick"});
       }},
      {"a monster died twice",
       [](vel::Engine&, GameManager&) {
         vel::logEvent("monsterDeath", {std::uint64_t{41}, "slime"});
         vel::logEvent("monsterDeath", {std::uint64_t{41}, "slime"});
       }},
      {"the battle was won twice",
       [](vel::Engine&, GameManager&) {
         // No scene is loaded between the two wins, so both belong to one battle.
         vel::logEvent("win", {});
         vel::logEvent("win", {});
       }},
      {"an ad show paid more than once",
       [](vel::Engine&, GameManager&) {
         // Whatever the battle showed so far, one video more cannot pay ten times.
         vel::logEvent("adShow", {1, false});
         for (int i = 0; i < 10; ++i) vel::logEvent("adGrant", {"BattleRevive", true});
       }},
      {"a position is not finite",
       [](vel::Engine& e, GameManager&) {
         e.scene().findObjectOfType<playfield::BrickScript>()->transform().setPosition(
             {std::numeric_limits<float>::quiet_NaN(), 0, 0});
       }},
      {"live objects grew",
       [](vel::Engine& e, GameManager&) {
         // The <= creates kObjectHeadroom + 1 objects, one more than the headroom allows.
         for (std::size_t i = 0; i <= app::InvariantChecker::kObjectHeadroom; ++i) e.scene().createObject("shot");
       }},
      {"hp ", [](vel::Engine&, GameManager& gm) { gm.hp = gm.maxhp + 1; }},
      {"saved gold, gems or experience went down",
       [](vel::Engine&, GameManager&) { SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, false, false); }},
      {"the owned list grew by 1 items but 0 were granted",
       [](vel::Engine&, GameManager&) {
         // The longer list is saved directly instead of through grantItem, so the list grows by 1
         // with 0 grants to account for it. The copy needs the preset to own at least one item.
         std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
         owned.push_back(owned.front());
         owned.back().isEquip = false;  // a copy in the bag, not a second shield worn
         SaveSystem::SaveItem(owned);
       }},
  };
  for (const auto& c : cases) {
    // Every case gets a battle of its own, so one break cannot set off the rule of the next.
    const std::optional<app::Breach> b = breachAfter(c.breakIt);
    ASSERT_TRUE(b) << c.rule;
    EXPECT_NE(b->rule.find(c.rule), std::string::npos) << b->rule;
    EXPECT_FALSE(b->stall) << c.rule;
    EXPECT_FALSE(b->lastLines.empty()) << c.rule;
    EXPECT_LE(b->lastLines.size(), vel::EventLog::kKeptEvents);
  }
}

// A run may hold several battles (a play run goes back to the map and fights again): each
// may be won once.
TEST(Invariants, AWinInEachOfTwoBattlesOfOneRunIsNoBreach) {
  auto dir = prepareRun({"grassland", 2, "new"});
  app::RunSpec spec;
  spec.seed = 3;
  app::BattleRun run(spec);
  for (int i = 0; i < 50; ++i) run.step();
  vel::logEvent("win", {});
  // Loading the battle scene again separates the two wins; without it this would be the "won
  // twice" case above.
  run.engine().loadScene(BattleScene::kName);
  for (int i = 0; i < 50; ++i) run.step();
  vel::logEvent("win", {});
  // One more frame lets the checker see the second win before the result is read.
  run.step();
  EXPECT_FALSE(run.result().breach) << run.result().breach->describe();
}

TEST(Invariants, AGrantedItemAndAPayoutAreNoBreach) {
  // The item goes through grantItem and the saved numbers only rise, the reverse of the two save
  // cases above. The ASSERT inside the lambda leaves only the lambda when it fails.
  EXPECT_FALSE(breachAfter([](vel::Engine&, GameManager&) {
    ASSERT_TRUE(SaveSystem::grantItem(7).ok());
    SaveSystem::PlayerStatusChanges(10, 0, 0, 0, 0, 0, 0, 25, 1, 0, 0, false, false);
  }, 5));
}

TEST(Invariants, ABallThatNeverMeetsAnythingIsAStall) {
  const std::optional<app::Breach> b = breachAfter(
      [](vel::Engine&, GameManager& gm) {
        // Play runs, and nobody throws the resting ball.
        gm.popupSelectAbility->setActive(false);
        // Play must count as running, or the frames without damage would not be a stall.
        gm.gameEnable = true;
        gm.isEnterbattle = false;
      },
      app::InvariantChecker::kStallFrames + 100);
  ASSERT_TRUE(b);
  // The stall flag sets this apart from the broken rules above, which all expect it to be false.
  EXPECT_TRUE(b->stall);
  EXPECT_NE(b->rule.find("without damage"), std::string::npos) << b->rule;
}

TEST(Invariants, ACleanAutopilotStretchReportsNothing) {
  app::RunSpec spec;
  spec.seed = 8;
  spec.autopilot = true;
  spec.maxFrames = 3000;
  const app::RunResult r = runOnce({"forest", 2, "mid"}, spec);
  EXPECT_FALSE(r.breach) << r.breach->describe();
  // Reaching exactly maxFrames shows that the battle neither ended early nor stopped on a breach.
  EXPECT_EQ(r.frames, 3000u);
}

}  // namespace
