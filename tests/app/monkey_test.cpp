// The monkey and its play runs: planted faults, each in a small screen of its own, that
// it must find within a few play runs; the replay of a breach's script; and a short
// play run over the real game that breaks nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "app/battle_run.h"
#include "app/play_run.h"
#include "app/run_data_dir.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/base/event_log.h"
#include "engine/core/engine.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"
#include "services/ad_simulation.h"

namespace {

vel::GameObject& fixtureCanvas(vel::Scene& s) {
  auto& canvas = s.createObject("Canvas");
  canvas.addComponent<vel::Canvas>();
  canvas.addComponent<vel::RectTransform>().stretch();
  return canvas;
}

vel::Button& fixtureButton(vel::GameObject& canvas, std::string name, vel::Vec2 at) {
  auto& o = vel::uiElement(canvas, std::move(name), at, {160, 80});
  o.addComponent<vel::Image>();
  return o.addComponent<vel::Button>();
}

// Every screen but the last has a way out: a button that opens the screen again.
void withWayBack(vel::Scene& s, vel::GameObject& canvas) {
  const std::string name = s.name();
  fixtureButton(canvas, "Back", {0, -300}).onClick.add([name] { vel::Engine::current().loadScene(name); });
}

// Pays 100 gems for a claim it never marks as taken: a second tap pays again.
void buildDoublePay(vel::Scene& s) {
  auto& canvas = fixtureCanvas(s);
  withWayBack(s, canvas);
  fixtureButton(canvas, "Claim", {0, 100}).onClick.add([] {
    vel::logEvent("claim", {"fixture reward"});
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, false, false);
  });
}

// Charges 50 gems without looking at the balance.
void buildOverdraw(vel::Scene& s) {
  auto& canvas = fixtureCanvas(s);
  withWayBack(s, canvas);
  fixtureButton(canvas, "Buy", {0, 100}).onClick.add([] {
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -50, 0, 0, false, false);
  });
}

// Remembers its claim only in memory, as long as the game runs: after a restart it pays
// again.
bool g_dailyClaimed = false;  // forgotten when a game starts (registerFixtures)

void buildForgetfulClaim(vel::Scene& s) {
  auto& canvas = fixtureCanvas(s);
  withWayBack(s, canvas);
  auto& button = fixtureButton(canvas, "Daily", {0, 100});
  button.interactable = !g_dailyClaimed;
  vel::Button* b = &button;
  button.onClick.add([b] {
    if (g_dailyClaimed) return;
    g_dailyClaimed = true;
    b->interactable = false;
    vel::logEvent("claim", {"fixture daily"});
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 500, 0, 0, 0, false, false);
  });
}

// Buttons that change nothing and no way back.
void buildDeadEnd(vel::Scene& s) {
  auto& canvas = fixtureCanvas(s);
  fixtureButton(canvas, "Nothing", {0, 100});
  fixtureButton(canvas, "AlsoNothing", {0, -100});
}

// The sound screen: claims once (kept in the saved gems), charges only what is there.
void buildSound(vel::Scene& s) {
  auto& canvas = fixtureCanvas(s);
  withWayBack(s, canvas);
  fixtureButton(canvas, "Buy", {0, 100}).onClick.add([] {
    if (SaveSystem::LoadPlayer().gem >= 50) SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -50, 0, 0, false, false);
  });
  fixtureButton(canvas, "Earn", {0, 250}).onClick.add([] {
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 10, 20, 0, 0, false, false);
  });
}

void registerFixtures(vel::Engine& engine) {
  g_dailyClaimed = false;
  engine.registerScene("DoublePay", buildDoublePay);
  engine.registerScene("Overdraw", buildOverdraw);
  engine.registerScene("ForgetfulClaim", buildForgetfulClaim);
  engine.registerScene("DeadEnd", buildDeadEnd);
  engine.registerScene("Sound", buildSound);
}

app::PlaySpec fixtureSpec(std::string scene, std::uint64_t seed, std::uint64_t frames) {
  app::PlaySpec spec;
  spec.seed = seed;
  spec.preset = "new";
  spec.frames = frames;
  spec.firstScene = std::move(scene);
  spec.extraScenes = registerFixtures;
  return spec;
}

std::array<sdk::AdMode, 3> adModes(const std::string& text) {
  std::array<sdk::AdMode, 3> out{};
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string p; std::getline(in, p, ',');) parts.push_back(p);
  for (std::size_t i = 0; i < 3; ++i) out[i] = *sdk::parseAdMode(parts[parts.size() == 1 ? 0 : i]);
  return out;
}

// The script's run again in a fresh directory holding its data.
app::RunResult replay(const vel::InputScript& script) {
  auto dir = app::RunDataDir::open("");
  EXPECT_TRUE(dir);
  EXPECT_TRUE(app::restoreDataDir(script.data).ok());
  EXPECT_TRUE((*dir)->openPreferences().ok());
  app::RunSpec spec;
  spec.seed = script.seed;
  spec.date = script.date;
  spec.scene = script.scene;
  spec.ads = adModes(script.ads);
  spec.replay = &script;
  spec.extraScenes = registerFixtures;
  app::BattleRun run(spec);
  run.runToEnd();
  return run.result();
}

TEST(Monkey, FindsEachPlantedFaultWithinAFewPlayRuns) {
  const struct {
    const char* scene;
    std::uint64_t frames;
    const char* rule;
  } cases[] = {
      {"DoublePay", 3'000, "one claim paid twice"},
      {"Overdraw", 3'000, "below 0"},
      {"ForgetfulClaim", 20'000, "one claim paid twice"},
      {"DeadEnd", 5'000, "no way out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    std::optional<app::PlayResult> found;
    for (std::uint64_t seed = 1; seed <= 5 && !found; ++seed) {
      app::PlayResult r = app::runPlay(fixtureSpec(c.scene, seed, c.frames));
      ASSERT_EQ(r.error, "");
      if (r.breach) found = std::move(r);
    }
    ASSERT_TRUE(found) << "no breach in five play runs";
    EXPECT_NE(found->breach->rule.find(c.rule), std::string::npos) << found->describe();
    EXPECT_FALSE(found->lastActions.empty());
    ASSERT_TRUE(found->script);
  }
}

TEST(Monkey, ASoundScreenBreaksNothing) {
  for (std::uint64_t seed = 1; seed <= 2; ++seed) {
    const app::PlayResult r = app::runPlay(fixtureSpec("Sound", seed, 5'000));
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.breach) << r.describe();
    EXPECT_EQ(r.frames, 5'000u);
    EXPECT_GT(r.actions.at("tap"), 50u);
  }
}

TEST(Monkey, APlayRunRestartsAndIsTheSameForTheSameSeed) {
  const app::PlayResult a = app::runPlay(fixtureSpec("Sound", 4, 7'000));
  const app::PlayResult b = app::runPlay(fixtureSpec("Sound", 4, 7'000));
  const app::PlayResult c = app::runPlay(fixtureSpec("Sound", 5, 7'000));
  EXPECT_GT(a.restarts, 0u) << a.line();
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.line(), b.line());
  EXPECT_NE(a.hash, c.hash);
}

TEST(Monkey, ABreachsScriptReplaysItExactly) {
  app::PlayResult r = app::runPlay(fixtureSpec("Overdraw", 1, 3'000));
  ASSERT_TRUE(r.breach);
  ASSERT_TRUE(r.script);
  // Through the text form, as the command line writes and reads it.
  auto script = vel::readInputScript(vel::writeInputScript(*r.script), "breach.script");
  ASSERT_TRUE(script);
  const app::RunResult again = replay(*script);
  ASSERT_TRUE(again.breach);
  EXPECT_EQ(again.breach->rule, r.breach->rule);
  EXPECT_EQ(again.frames, script->frames);
  EXPECT_EQ(again.hash, script->hash);
}

// The real game from the title, a short stretch for the slow builds; the optimised
// build's long run is in scripts/test.
TEST(Monkey, ShortPlayRunsOverTheGameBreakNothing) {
  for (std::uint64_t seed = 1; seed <= 2; ++seed) {
    app::PlaySpec spec;
    spec.seed = seed;
    spec.frames = 2'500;
    const app::PlayResult r = app::runPlay(spec);
    EXPECT_EQ(r.error, "") << r.line();
    EXPECT_FALSE(r.breach) << r.describe();
    EXPECT_GE(r.scenes.size(), 1u) << r.line();
  }
}

}  // namespace
