#pragma once
// Headless scene tests: a fresh data directory and preference store, a fake local clock
// that moves on with the frames, and helpers that play a scene as a player does: taps on
// named objects through the real input and the interface's hit test, drags, the wheel,
// the back key and typed text, one frame at a time. Engine only: a test registers the
// scenes it plays in registerScenes.
//
//   class MapTest : public scenetest::SceneTest {
//     void registerScenes(vel::Engine& e) override { app::registerGameScenes(e); }
//   };
//   TEST_F(MapTest, StageOneOpensItsPopup) {
//     load("WorldScene");       // built, and its first frame run
//     runTo(2.5);               // seconds since that frame
//     tap("newStage1_1");
//     EXPECT_TRUE(shown("popupConfirmation"));
//   }
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/render/audio.h"
#include "engine/render/frame.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "engine/render/text_layout.h"
#include "engine/render/ui_events.h"
#include "tests/data/temp_data_dir.h"

namespace scenetest {

class SceneTest : public TempDataDirTest {
 public:  // the helpers serve the scripts of table cases too
  // Where the fake clock starts: a Wednesday morning in March.
  static vel::DateTime defaultStart() { return vel::DateTime::fromParts(2024, 3, 13, 10, 0, 0); }

  void SetUp() override {
    TempDataDirTest::SetUp();
    vel::prefs().deleteAll();
    clock_ = std::make_shared<vel::FakeClock>(defaultStart());
    vel::setClock(clock_);
    makeEngine();
  }
  void TearDown() override {
    engine.reset();
    vel::setClock(nullptr);
    vel::prefs().deleteAll();
    TempDataDirTest::TearDown();
  }

  // The scenes a new engine knows; tests override it.
  virtual void registerScenes(vel::Engine&) {}

  // A new game for the next case of a table: a new engine, no saves or preferences,
  // the clock back at its start.
  void reset() {
    engine.reset();
    vel::prefs().deleteAll();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    clock_->set(defaultStart());
    makeEngine();
  }

  // The local date and time the game reads; it moves 0.02 s with every frame.
  void setNow(vel::DateTime t) { clock_->set(t); }
  vel::DateTime localNow() const { return clock_->now(); }

  // Loads a scene at once and runs its first frame (where its behaviours start); times
  // count from that frame.
  void load(std::string_view scene) {
    engine->loadSceneNow(scene);
    step();
    mark();
  }
  // Runs frames; each one first moves the clock on by the frame's length.
  void step(int frames = 1) {
    for (int i = 0; i < frames && !engine->quitRequested(); ++i) {
      clock_->advanceSeconds(vel::Engine::kFrameSeconds);
      engine->step();
    }
  }
  // Times in seconds since the marked frame (the scene's first frame after load()).
  void mark() { markFrame_ = engine->frameCount(); }
  double now() const { return static_cast<double>(engine->frameCount() - markFrame_) * vel::Engine::kFrameSeconds; }
  // Runs frames until `seconds` after the mark (none when that time has come).
  void runTo(double seconds) {
    while (now() + 1e-9 < seconds && !engine->quitRequested()) step();
  }
  void runFor(double seconds) { runTo(now() + seconds); }

  vel::Scene& scene() { return engine->scene(); }
  vel::Input& input() { return engine->service<vel::Input>(); }

  // The first active object of that name, or null.
  vel::GameObject* find(std::string_view name) { return scene().find(name); }
  // The object of that name, active or not (the first one created); throws when none.
  vel::GameObject& object(std::string_view name) {
    for (const auto& o : scene().objects())
      if (!o->isDestroyed() && o->name() == name) return *o;
    throw std::logic_error("no object named " + std::string(name));
  }
  template <class T>
  T& component(std::string_view name) {
    T* c = object(name).getComponent<T>();
    if (!c) throw std::logic_error(std::string(name) + " holds no such component");
    return *c;
  }
  // Active in the hierarchy: shown, as far as activation goes.
  bool shown(std::string_view name) {
    vel::GameObject* o = find(name);
    return o != nullptr;
  }

  // The middle of an interface element on the screen.
  vel::Vec2 centreOf(std::string_view name) {
    auto* rt = object(name).getComponent<vel::RectTransform>();
    if (!rt) throw std::logic_error(std::string(name) + " is not an interface element");
    return rt->canvasRect().centre();
  }
  // Whether a tap on the middle of the element reaches it (or something inside it):
  // nothing above it takes the tap first.
  bool reaches(std::string_view name) {
    vel::GameObject& target = object(name);
    for (vel::GameObject* o = engine->service<vel::UiEvents>().raycast(centreOf(name)); o; o = o->parent())
      if (o == &target) return true;
    return false;
  }

  // A finger down in one frame and up in the next, at a point of the screen.
  void tapAt(vel::Vec2 p) {
    input().touchDown(0, p);
    step();
    input().touchUp(0, p);
    step();
  }
  // A tap on the middle of a named element, whatever lies on top of it there.
  void tap(std::string_view name) { tapAt(centreOf(name)); }
  // Down at `from`, moved to `to` over `moves` frames, lifted there in the next.
  void drag(vel::Vec2 from, vel::Vec2 to, int moves = 5) {
    input().touchDown(0, from);
    step();
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      input().touchMove(0, from + (to - from) * t);
      step();
    }
    input().touchUp(0, to);
    step();
  }
  // A drag that starts on the middle of a named element.
  void dragFrom(std::string_view name, vel::Vec2 by, int moves = 5) {
    const vel::Vec2 from = centreOf(name);
    drag(from, from + by, moves);
  }
  // Wheel turns at a point (> 0: up), in one frame.
  void wheelAt(vel::Vec2 p, float turns) {
    input().wheel(p, turns);
    step();
  }
  // The device's back key, down in one frame and up in the next.
  void pressBack() {
    input().keyDown(std::string(vel::Input::kBackKey));
    step();
    input().keyUp(std::string(vel::Input::kBackKey));
    step();
  }
  // Text typed into the focused field, in one frame.
  void type(std::string_view text) {
    input().text(std::string(text));
    step();
  }

  // Whether some of a component (an Image or a Text) is drawn in the current frame.
  bool drawn(const void* component) const {
    const vel::FixedMetrics metrics;
    for (const auto& d : vel::buildFrame(engine->scene(), metrics).items)
      if (d.source == component) return true;
    return false;
  }
  // How often a clip was started since the last clearSounds().
  int plays(std::string_view clip) {
    int n = 0;
    for (const auto& r : engine->service<vel::Audio>().recording()->records())
      if (r.kind == vel::RecordingAudio::Record::Kind::Play && r.clip == clip) ++n;
    return n;
  }
  void clearSounds() { engine->service<vel::Audio>().recording()->clear(); }

  // The files in the data directory.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    return out;
  }

  std::unique_ptr<vel::Engine> engine;

 private:
  void makeEngine() {
    engine = std::make_unique<vel::Engine>();
    registerScenes(*engine);
    markFrame_ = 0;
  }

  std::shared_ptr<vel::FakeClock> clock_;
  std::uint64_t markFrame_ = 0;
};

}  // namespace scenetest
