#pragma once
// The world map as the game builds it (its own scene table), with a stand-in
// "BattleScene" that counts its loads, on the shared scene-test fixture. Helpers write
// the saves and preferences a case starts from and reach the map's objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/render/canvas.h"
#include "engine/render/scroll_view.h"
#include "tests/support/scene_fixture.h"
#include "worldmap/engine_stage.h"
#include "worldmap/location_table.h"
#include "worldmap/touch_controller_menu_stage.h"
#include "worldmap/world_geometry.h"
#include "worldmap/world_scene.h"

namespace worldtest {

using C = TouchControllerMenuStage;

class WorldTest : public scenetest::SceneTest {
 public:
  void registerScenes(vel::Engine& e) override {
    app::registerGameScenes(e);
    battleLoads = 0;
    e.registerScene(std::string(C::kBattleScene), [this](vel::Scene&) { ++battleLoads; });
  }

  // Arrives on the map from `from` ("previousScreen") at a tutorial step and runs its
  // first frame; times count from there.
  C& arrive(std::string_view from = "stage", int tutorialStep = 5) {
    setPrefText(PrefKey::previousScreen, from);
    setPrefInt(PrefKey::tutorialSeq, tutorialStep);
    load(kWorldScene);
    return map();
  }
  // Arrives and waits past the moment (0.2 s) the tap filter takes its first position
  // from "lastPosYWorld".
  C& arriveSettled(std::string_view from = "stage", int tutorialStep = 5) {
    C& c = arrive(from, tutorialStep);
    runTo(0.3);
    return c;
  }
  C& map() {
    C* c = scene().findObjectOfType<C>();
    if (!c) throw std::logic_error("not on the world map");
    return *c;
  }
  EngineStage& painter() { return *scene().findObjectOfType<EngineStage>(); }
  vel::ScrollView& scrollView() { return component<vel::ScrollView>("scrollView"); }
  void scrollTo(float position) { scrollView().setContentPosition({0, position}); }
  bool onMap() { return scene().name() == kWorldScene; }

  // Scrolls the map so that stage `global` lies in the middle of the view (as far as the
  // map goes).
  void bringIntoView(int global) {
    const float middle = WorldGeometry::kMarkerHeight;
    scrollTo(std::clamp(middle - WorldGeometry::stageOnMap(global).y, WorldGeometry::kLowestScroll, 0.0f));
    step();
  }
  static std::string stageButton(int global) { return "newStage1_" + std::to_string(global); }
  // Opens the confirmation of a stage in view: a second tap when the first was refused
  // because the map had moved since the last one.
  void openStage(int global) {
    tap(stageButton(global));
    if (!confirmationShown()) tap(stageButton(global));
  }
  bool confirmationShown() {
    vel::GameObject* o = map().popupConfirmation.instance();
    return o && o->activeInHierarchy();
  }

  // Saves and preferences a case starts from.
  static void setStars(int location, int stage, int32_t stars) {
    StageData record = SaveSystem::LoadStage();
    (record.*(LocationTable::row(location)->stars))[static_cast<std::size_t>(stage - 1)] = stars;
    SaveSystem::saveRecord(record);
  }
  // The player's energy and flags; the header's next point falls due in 180 s.
  void setPlayer(int32_t energy, bool freeEnergy = false, bool freeAds = false) {
    setPrefText(PrefKey::sysNextEnergyTime, vel::formatDateText(localNow().addSeconds(180)));
    PlayerData p = SaveSystem::LoadPlayer();
    p.energy = energy;
    p.isFreeEnergy = freeEnergy;
    p.isFreeAds = freeAds;
    SaveSystem::saveRecord(p);
  }
  static int32_t energy() { return SaveSystem::LoadPlayer().energy; }

  // The object of that name in a subtree (its root included), shown or not, or null.
  static vel::GameObject* inTree(vel::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (vel::GameObject* child : root.children())
      if (vel::GameObject* o = inTree(*child, name)) return o;
    return nullptr;
  }
  // The names of a list that a subtree lacks.
  static std::vector<std::string> missingIn(vel::GameObject& root, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names)
      if (!inTree(root, n)) out.push_back(n);
    return out;
  }
  // Whether a popup's instance exists and shows.
  static bool popupShown(const PopupSlot& slot) {
    vel::GameObject* o = slot.instance();
    return o && o->activeInHierarchy();
  }

  // The image of a named object.
  vel::Image& imageOf(std::string_view name) { return component<vel::Image>(name); }
  vel::SpriteRef spriteOf(std::string_view name) { return imageOf(name).sprite; }
  const std::string& textOf(std::string_view name) { return component<vel::Text>(name).text; }

  int battleLoads = 0;
};

}  // namespace worldtest
