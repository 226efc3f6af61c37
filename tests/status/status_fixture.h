#pragma once
// The status screen as the game builds it (its own scene table) on the shared
// scene-test fixture. Helpers write the saves and preferences a case starts from, open
// the screen and read what the player sees: popups are shown by scale, so "on screen"
// means active with no object on the way up scaled to 0.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/item_sprite_paths.h"
#include "data/level_curve.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/render/sprite_registry.h"
#include "status/engine_status.h"
#include "status/item_grid.h"
#include "status/status_scene.h"
#include "status/touch_controller_menu_status.h"
#include "tests/support/owned_items.h"
#include "tests/support/scene_fixture.h"

namespace statustest {

using C = TouchControllerMenuStatus;
using E = EngineStatus;

using scenetest::Owned;

class StatusTest : public scenetest::SceneTest {
 public:
  void registerScenes(vel::Engine& e) override { app::registerGameScenes(e); }

  // Opens the status screen at a tutorial step and runs its first frame.
  C& open(int tutorialStep = 5) {
    setPrefInt(PrefKey::tutorialSeq, tutorialStep);
    load(kStatusScene);
    return controller();
  }
  C& controller() {
    C* c = scene().findObjectOfType<C>();
    if (!c) throw std::logic_error("not on the status screen");
    return *c;
  }
  E& status() { return *controller().engineStatus; }
  bool onStatus() { return scene().name() == kStatusScene; }

  // Saves a case starts from. The player: the new player changed by f.
  template <class F>
  static void setPlayer(F&& f) {
    PlayerData p = SaveSystem::LoadPlayer();
    f(p);
    SaveSystem::saveRecord(p);
  }
  // The owned list in the order given, ids numbered by position.
  static void setOwned(std::initializer_list<Owned> items) { scenetest::saveOwned(items); }
  static void setSkills(const SkillData& s) { SaveSystem::saveRecord(s); }
  // The experience at which a character level starts.
  static int32_t expForLevel(int level) {
    int32_t exp = 0;
    for (int i = 1; i < level; ++i) exp += characterStepCost(i);
    return exp;
  }
  static PlayerData player() { return SaveSystem::LoadPlayer(); }

  // On screen: active, and neither it nor anything above it scaled to 0.
  bool onScreen(std::string_view name) {
    const vel::GameObject& o = object(name);
    if (!o.activeInHierarchy()) return false;
    for (const vel::GameObject* p = &o; p; p = p->parent()) {
      const vel::Vec3 s = p->transform().localScale();
      if (s.x == 0 || s.y == 0) return false;
    }
    return true;
  }
  const std::string& textOf(std::string_view name) { return component<vel::Text>(name).text; }
  vel::SpriteRef spriteOf(std::string_view name) { return component<vel::Image>(name).sprite; }
  float scaleOf(std::string_view name) { return object(name).transform().localScale().x; }

  static std::vector<ItemOwn> owned() { return SaveSystem::LoadItemOwn().itemOwn; }

  // The inventory grid's cells, in grid order.
  std::vector<ItemGrid*> cells() { return scene().findObjectsOfType<ItemGrid>(); }
  // The catalogue ids the cells show, in grid order.
  std::vector<int32_t> cellItems() {
    std::vector<int32_t> ids;
    for (ItemGrid* c : cells()) ids.push_back(c->itemId);
    return ids;
  }
  // The first cell of a catalogue id; throws when none.
  ItemGrid& cellOf(int32_t itemId) {
    for (ItemGrid* c : cells())
      if (c->itemId == itemId) return *c;
    throw std::logic_error("no cell of item " + std::to_string(itemId));
  }
  // A cell's level label (its first text).
  static const std::string& labelOf(ItemGrid& cell) {
    return cell.gameObject().getComponentsInChildren<vel::Text>(true).front()->text;
  }
  static vel::Vec2 centreOf(vel::GameObject& o) {
    return o.getComponent<vel::RectTransform>()->canvasRect().centre();
  }
  using SceneTest::centreOf;
  void tapCell(ItemGrid& cell) { tapAt(centreOf(cell.gameObject())); }
  void tapInfo(ItemGrid& cell) { tapAt(centreOf(*cell.infoBox->findChild("buttonInfo"))); }
  // The item panel through the grid: the cell of a catalogue id, then INFO.
  void openPanelOf(int32_t itemId) {
    ItemGrid& cell = cellOf(itemId);
    tapCell(cell);
    tapInfo(cell);
  }
  // Equipping through the grid: cell, INFO, Equip.
  void equipThroughGrid(int32_t itemId) {
    openPanelOf(itemId);
    tap("newButtonEquip");
  }

  static vel::SpriteRef icon(int32_t itemId) {
    return vel::sprites().find(*ItemSpritePaths::itemSpritePath(itemId, "icon"));
  }
  static vel::SpriteRef body(std::string_view setKey) {
    return vel::sprites().find(ItemSpritePaths::setArmorSpritePath(setKey));
  }
};

}  // namespace statustest
