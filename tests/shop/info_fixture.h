#pragma once
// The info screen as the game builds it (its own scene table) on the shared scene-test
// fixture. Helpers write the pets, owned items and gems a case starts from, open the
// screen, and read what the player sees: objects are shown by scale, so "on screen"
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
#include "data/pet_catalog.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/sprite_registry.h"
#include "shop/info_scene.h"
#include "shop/info_view.h"
#include "shop/touch_controller_menu_info.h"
#include "shop/touch_swap.h"
#include "tests/support/owned_items.h"
#include "tests/support/scene_fixture.h"

namespace infotest {

using C = TouchControllerMenuInfo;

// Slime Falcon's four souls, and another pet's first.
inline constexpr int32_t kFalcon1 = 8, kFalcon2 = 17, kFalcon3 = 27, kFalcon4 = 95;
inline constexpr int32_t kHound1 = 92;

using scenetest::Owned;

class InfoTest : public scenetest::SceneTest {
 public:
  void registerScenes(vel::Engine& e) override { app::registerGameScenes(e); }

  C& open() {
    load(kInfoScene);
    return controller();
  }
  C& controller() {
    C* c = scene().findObjectOfType<C>();
    if (!c) throw std::logic_error("not on the info screen");
    return *c;
  }
  TouchSwap& swipes() { return *scene().findObjectOfType<TouchSwap>(); }
  bool onInfo() { return scene().name() == kInfoScene; }

  // The pets: the catalogue's six changed by f (a list may be cut shorter).
  template <class F>
  static void setPets(F&& f) {
    std::vector<PetOwn> pets = PetCatalog::defaultPets();
    f(pets);
    SaveSystem::SavePet(pets);
  }
  static void setGems(int32_t gems) {
    PlayerData p = SaveSystem::LoadPlayer();
    p.gem = gems;
    SaveSystem::saveRecord(p);
  }
  static int32_t gems() { return SaveSystem::LoadPlayer().gem; }
  // The owned list: the worn wooden shield and ball at 0 and 1, then these in order.
  static void setOwned(std::initializer_list<Owned> items) { setOwnedExactly(withStarters(items)); }
  static std::vector<Owned> withStarters(std::initializer_list<Owned> items) {
    std::vector<Owned> all{{0, true}, {4, true}};
    all.insert(all.end(), items.begin(), items.end());
    return all;
  }
  static void setOwnedExactly(const std::vector<Owned>& items) { scenetest::saveOwned(items); }
  static void setFalconSouls() { setOwned({{kFalcon1}, {kFalcon2}, {kFalcon3}, {kFalcon4}}); }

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
  // Scaled to something itself (its parents aside).
  bool scaledOn(std::string_view name) {
    const vel::Vec3 s = object(name).transform().localScale();
    return s.x != 0 && s.y != 0;
  }
  const std::string& textOf(std::string_view name) { return component<vel::Text>(name).text; }
  vel::SpriteRef spriteOf(std::string_view name) { return component<vel::Image>(name).sprite; }
  float scaleOf(std::string_view name) { return object(name).transform().localScale().x; }
  static vel::SpriteRef infoSprite(std::string_view field) {
    return vel::sprites().find(ScreenSpritePaths::infoSprite(field));
  }
  static vel::SpriteRef icon(int32_t itemId) {
    return vel::sprites().find(*ItemSpritePaths::itemSpritePath(itemId, "icon"));
  }
  static std::string slot(int n) { return "selectPet" + std::to_string(n); }
  static std::string box(int n) { return "soulMaterial" + std::to_string(n); }
  static std::string cover(int n) { return "selectedMaterialCover" + std::to_string(n); }
  static std::string flag(int n) { return "selectPetEquipFlag" + std::to_string(n); }

  // Opens the pet panel.
  C& openPets() {
    C& c = open();
    tap("buttonPetInfo");
    return c;
  }
  // Picks box 1 for each of the four materials, waiting out each pick.
  void pickFour() {
    for (int m = 0; m < 4; ++m) {
      tap(box(1));
      runFor(0.85);
    }
  }
  // A swipe of the first finger from `from` by `by`, down in one frame and up in a later one.
  void swipe(vel::Vec2 by, vel::Vec2 from = {270, 480}) { drag(from, from + by, 3); }
};

}  // namespace infotest
