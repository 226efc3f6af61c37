#pragma once
// The title as the game builds it (its own scene table), with a stand-in "WorldScene"
// that counts its loads, a fresh data directory, a fake clock and helpers that tap,
// type and press keys frame by frame and look at the drawn frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "data/pref_keys.h"
#include "engine/base/clock.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/render/audio.h"
#include "engine/render/frame.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "engine/render/text_layout.h"
#include "tests/data/temp_data_dir.h"
#include "title/engine_cover.h"

namespace covertest {

class CoverTest : public TempDataDirTest {
 public:  // the helpers are used by the scripts of the test tables too
  void SetUp() override {
    TempDataDirTest::SetUp();
    vel::prefs().deleteAll();
    vel::setClock(std::make_shared<vel::FakeClock>(*vel::parseDateText("03/13/2024 10:00:00")));
    makeEngine();
  }
  void makeEngine() {
    engine = std::make_unique<vel::Engine>();
    app::registerGameScenes(*engine);
    engine->registerScene(std::string(EngineCover::kWorldScene), [this](vel::Scene&) { ++worldLoads; });
    cover = nullptr;
    worldLoads = 0;
  }
  // A new game for the next case of a table: no engine, saves or preferences left.
  void reset() {
    engine.reset();
    vel::prefs().deleteAll();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    makeEngine();
  }
  void TearDown() override {
    engine.reset();
    vel::setClock(nullptr);
    vel::prefs().deleteAll();
    TempDataDirTest::TearDown();
  }

  // Loads the title for a player at this tutorial step and runs its first frame (the
  // start); times below count from that frame.
  EngineCover& start(int tutorialSeq) {
    if (tutorialSeq != 0) setPrefInt(PrefKey::tutorialSeq, tutorialSeq);
    engine->loadSceneNow(app::kTitleScene);
    engine->step();
    startFrame = engine->frameCount();
    cover = engine->scene().findObjectOfType<EngineCover>();
    if (!cover) throw std::logic_error("no EngineCover in the title");
    return *cover;
  }
  double now() const { return static_cast<double>(engine->frameCount() - startFrame) * vel::Engine::kFrameSeconds; }
  // Runs frames until `seconds` after the start.
  void runTo(double seconds) {
    while (now() + 1e-9 < seconds && !engine->quitRequested()) engine->step();
  }
  bool onTitle() const { return engine->scene().name() == app::kTitleScene; }

  vel::Input& input() { return engine->service<vel::Input>(); }
  vel::GameObject& object(const std::string& name) {
    vel::GameObject* o = engine->scene().find(name);
    if (!o) throw std::logic_error("no active object " + name);
    return *o;
  }
  void tapAt(vel::Vec2 p) {
    input().touchDown(0, p);
    engine->step();
    input().touchUp(0, p);
    engine->step();
  }
  // A tap on the middle of an element, down in one frame and up in the next.
  void tap(const std::string& name) { tapAt(object(name).getComponent<vel::RectTransform>()->canvasRect().centre()); }
  // Taps the code field and types into it.
  void typeCode(const std::string& text) {
    tap("InputCode");
    input().text(text);
    engine->step();
  }
  void pressBack() {
    input().keyDown(std::string(vel::Input::kBackKey));
    engine->step();
    input().keyUp(std::string(vel::Input::kBackKey));
  }

  // Whether some of a component (an Image or a Text) is drawn in the current frame.
  bool drawn(const void* component) const {
    const vel::FixedMetrics metrics;
    for (const auto& d : vel::buildFrame(engine->scene(), metrics).items)
      if (d.source == component) return true;
    return false;
  }
  // How often a clip was started since the last clear.
  int plays(const std::string& clip) {
    int n = 0;
    for (const auto& r : engine->service<vel::Audio>().recording()->records())
      if (r.kind == vel::RecordingAudio::Record::Kind::Play && r.clip == clip) ++n;
    return n;
  }
  void clearSounds() { engine->service<vel::Audio>().recording()->clear(); }

  // The preference keys written, besides the tutorial step a test sets.
  static std::vector<std::string> keysWritten() {
    std::vector<std::string> out;
    for (const PrefKeyInfo& k : preferenceKeys())
      if (k.name != PrefKey::tutorialSeq && vel::prefs().hasKey(k.name)) out.emplace_back(k.name);
    return out;
  }

  // The files in the data directory.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    return out;
  }

  std::unique_ptr<vel::Engine> engine;
  EngineCover* cover = nullptr;
  std::uint64_t startFrame = 0;
  int worldLoads = 0;
};

}  // namespace covertest
