#pragma once
// The title as the game builds it (its own scene table), with a stand-in "WorldScene"
// that counts its loads, on the shared scene-test fixture (fresh data directory, fake
// clock, taps by name, keys, the drawn frame).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "data/pref_keys.h"
#include "engine/base/prefs.h"
#include "tests/support/scene_fixture.h"
#include "title/engine_cover.h"

namespace covertest {

class CoverTest : public scenetest::SceneTest {
 public:
  void registerScenes(vel::Engine& e) override {
    app::registerGameScenes(e);
    e.registerScene(std::string(EngineCover::kWorldScene), [this](vel::Scene&) { ++worldLoads; });
    cover = nullptr;
    worldLoads = 0;
  }

  // Loads the title for a player at this tutorial step and runs its first frame (the
  // start); times below count from that frame.
  EngineCover& start(int tutorialSeq) {
    if (tutorialSeq != 0) setPrefInt(PrefKey::tutorialSeq, tutorialSeq);
    load(app::kTitleScene);
    cover = engine->scene().findObjectOfType<EngineCover>();
    if (!cover) throw std::logic_error("no EngineCover in the title");
    return *cover;
  }
  bool onTitle() const { return engine->scene().name() == app::kTitleScene; }

  // Taps the code field and types into it.
  void typeCode(const std::string& text) {
    tap("InputCode");
    type(text);
  }

  // The preference keys written, besides the tutorial step a test sets.
  static std::vector<std::string> keysWritten() {
    std::vector<std::string> out;
    for (const PrefKeyInfo& k : preferenceKeys())
      if (k.name != PrefKey::tutorialSeq && vel::prefs().hasKey(k.name)) out.emplace_back(k.name);
    return out;
  }

  EngineCover* cover = nullptr;
  int worldLoads = 0;
};

}  // namespace covertest
