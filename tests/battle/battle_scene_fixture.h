#pragma once
// The real "BattleScene", loaded headless for one test: a temporary data directory, the
// preferences the world map would leave, a fake clock for the month and a seeded game
// stream. load() runs the first frame, in which the battle starts; every frame after it
// is 0.02 s.
//
//   GameManager& gm = load({.location = "christmas", .stage = 2});
//   seconds(1.5);
//   EXPECT_TRUE(gm.gameEnable);
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/base/draw_source.h"
#include "engine/base/prefs.h"
#include "engine/base/random.h"
#include "engine/core/analytics.h"
#include "engine/core/engine.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/level_tables.h"
#include "services/service_objects.h"
#include "tests/data/temp_data_dir.h"

// Draws the lowest value of every range and keeps the ranges asked for. A dealing of the
// ability cards asks [0, 6) first, and nothing else does.
struct LowestDraws final : vel::DrawSource {
  std::vector<std::pair<int, int>> ranges;
  int range(int minInclusive, int maxExclusive) override {
    ranges.emplace_back(minInclusive, maxExclusive);
    return minInclusive;
  }
  int dealings() const {
    return static_cast<int>(std::count(ranges.begin(), ranges.end(), std::pair<int, int>{0, 6}));
  }
};

struct BattleSetup {
  int32_t tutorialSeq = 5;
  std::string location = "grassland";
  int32_t stage = 1;
  int month = 6;  // of the local date the battle starts on
  int32_t musicEnable = 1;
  int32_t soundEnable = 1;
  std::map<std::string, int32_t> counters{};  // daily counters ("countRevive" ...)
  // The services kept across scene loads placed first, as the game's scene table does.
  bool persistentServices = false;
  // Runs after the battle's own objects are built, inside the same scene build.
  std::function<void(vel::Scene&)> alsoBuild{};
};

class BattleSceneTest : public TempDataDirTest {
 public:  // the tables of cases call these too
  static constexpr std::string_view kWorldScene = "WorldScene";

  void SetUp() override {
    TempDataDirTest::SetUp();
    vel::prefs().close();
    vel::seedRandom(17);
    SaveSystem::LoadPlayer();  // the first run is over (it turns music and sound on)
  }
  void TearDown() override {
    engine_.reset();
    vel::setClock(nullptr);
    vel::prefs().close();
    TempDataDirTest::TearDown();
  }

  // Leaves the preferences and the date as set up, loads the scene and runs its first frame.
  GameManager& load(const BattleSetup& setup) {
    loadWithoutStarting(setup);
    frames(1);
    return gm();
  }
  // The same, stopping after wake-up, before the first frame.
  void loadWithoutStarting(const BattleSetup& setup) {
    vel::prefs().close();
    setPrefInt(PrefKey::tutorialSeq, setup.tutorialSeq);
    setPrefText(PrefKey::selLocation, setup.location);
    setPrefInt(PrefKey::selStage, setup.stage);
    setPrefInt(PrefKey::musicEnable, setup.musicEnable);
    setPrefInt(PrefKey::soundEnable, setup.soundEnable);
    for (const auto& [key, value] : setup.counters) setPrefInt(key, value);
    vel::setClock(std::make_shared<vel::FakeClock>(vel::DateTime::fromParts(2025, setup.month, 14, 18)));
    engine_.emplace();
    loadedScenes_.clear();
    engine_->addFrameHook(vel::FramePhase::SceneLoaded, [this] { loadedScenes_.push_back(engine_->scene().name()); });
    auto extra = setup.alsoBuild;
    const bool services = setup.persistentServices;
    engine_->registerScene(
        std::string(BattleScene::kName),
        [extra, services](vel::Scene& s) {
          if (services) placePersistentServices(s);
          BattleScene::build(s);
          if (extra) extra(s);
        },
        BattleScene::manifest());
    // Where the battle is left for: an empty stand-in of the world map.
    engine_->registerScene(std::string(kWorldScene), [](vel::Scene&) {});
    engine_->loadSceneNow(BattleScene::kName);
  }

  vel::Engine& engine() { return *engine_; }
  // The scenes loaded since load(), the battle first.
  const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }
  vel::Scene& scene() { return engine_->scene(); }
  GameManager& gm() { return *scene().findObjectOfType<GameManager>(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step();
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * vel::Engine::kFramesPerSecond))); }
  void pressBack() {
    engine_->service<vel::Input>().keyDown(std::string(vel::Input::kBackKey));
    frames(1);
    engine_->service<vel::Input>().keyUp(std::string(vel::Input::kBackKey));
    frames(1);
  }

  // A tap on the middle of an interface element, down in one frame and up in the next.
  void tap(std::string_view name) {
    const vel::Vec2 at = object(name).getComponent<vel::RectTransform>()->canvasRect().centre();
    engine_->service<vel::Input>().touchDown(0, at);
    frames(1);
    engine_->service<vel::Input>().touchUp(0, at);
    frames(1);
  }
  // The controller as the actors reach it.
  playfield::BattleLink& link() { return *scene().findObjectOfType<playfield::BattleLink>(); }

  // Any object of the scene by name, shown or not.
  vel::GameObject& object(std::string_view name) {
    for (const auto& o : scene().objects())
      if (!o->isDestroyed() && o->name() == name) return *o;
    ADD_FAILURE() << "no object " << name;
    return *scene().objects().front();
  }
  bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
  std::string text(std::string_view name) { return object(name).getComponent<vel::Text>()->text; }
  vel::GameObject* layoutRoot() { return scene().findWithTag("stageLevel"); }
  // The name of a layout's root object: the last part of its path.
  static std::string layoutName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

  // Whether this battle's cards were dealt (the level's, or an earlier level's).
  bool cardsDealt() { return !gm().selected()[0].empty(); }
  // The events of one name as their log lines show them.
  static std::vector<std::string> sent(const vel::AnalyticsRecorder& recorder, std::string_view name) {
    std::vector<std::string> out;
    for (const vel::AnalyticsEvent& e : recorder.named(name)) out.push_back(vel::describe(e));
    return out;
  }
  bool pending(std::string_view method) { return gm().isInvoking(method); }

  // What the level-clear test does when a world level is cleared and a level follows.
  void beginLevelChange() {
    GameManager& g = gm();
    g.notePhaseChange();
    g.gameLevel += 1;
    g.gameEnable = false;
    g.processLoadLevel = true;
    g.paddlescript->isControlable = false;
    g.invoke("GenerateLevelNew", 1);
    g.invoke("LoadLevelNew", 1.5);
  }
  // What confirming a card does: the popup closes and play starts.
  void startPlay() {
    GameManager& g = gm();
    g.notePhaseChange();
    g.popupSelectAbility->setActive(false);
    g.gameEnable = true;
    g.isEnterbattle = false;
    g.paddlescript->isControlable = true;
  }
  // A battle at level index `index` of its stage, in play (after `wait` seconds of what
  // start-up shows).
  GameManager& playingAt(const BattleSetup& setup, int32_t index = 0, double wait = 0) {
    GameManager& g = load(setup);
    seconds(wait);
    g.currentLevelIndex = index;
    g.gameLevel = index + 1;
    startPlay();
    return g;
  }
  // A shot no hero survives.
  void lose() { link().UpdateLives(-100000); }
  // What the revive of the results does, then its call back into the level's end.
  void revive() {
    GameManager& g = gm();
    g.gameOver = false;
    g.hp = g.maxhp;
    g.gameEnable = true;
    g.continueAfterRevive();
  }
  // What the player's ball does to a level: every brick and monster broken.
  void clearLevel() {
    for (const char* tag : {"brick", "monster"})
      for (vel::GameObject* o : scene().findGameObjectsWithTag(tag)) scene().destroy(*o);
    frames(1);
  }

 private:
  std::optional<vel::Engine> engine_;
  std::vector<std::string> loadedScenes_;
};
