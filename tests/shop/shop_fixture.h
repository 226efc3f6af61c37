#pragma once
// The shop as the game builds it (its own scene table) on the shared scene-test
// fixture, with helpers that seed the player, the chest tickets and the free-draw
// times a case starts from, scroll the shop list and read what the player sees.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/scenes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/core/analytics.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "shop/chest_free_draw.h"
#include "shop/engine_shop.h"
#include "shop/shop_scene.h"
#include "shop/touch_controller_menu_shop.h"
#include "tests/support/scene_fixture.h"

namespace shoptest {

using C = TouchControllerMenuShop;

class ShopTest : public scenetest::SceneTest {
 public:
  void registerScenes(vel::Engine& e) override { app::registerGameScenes(e); }

  // The first run is over before a case seeds anything (it writes "nextR").
  void SetUp() override {
    SceneTest::SetUp();
    SaveSystem::LoadPlayer();
  }
  void reset() {
    SceneTest::reset();
    SaveSystem::LoadPlayer();
  }

  // Opens the shop at a tutorial step and runs its first frame. Unless a case set
  // them, no daily reset is due and both free draws wait a day.
  C& open(int tutorialStep = 5) {
    if (!vel::prefs().hasKey(PrefKey::nowDay)) setPrefInt(PrefKey::nowDay, localNow().day());
    if (!vel::prefs().hasKey(PrefKey::nextN)) setDue(PrefKey::nextN, 86400);
    if (!vel::prefs().hasKey(PrefKey::nextR)) setDue(PrefKey::nextR, 86400);
    setPrefInt(PrefKey::tutorialSeq, tutorialStep);
    load(kShopScene);
    return shop();
  }
  // Opens the shop and waits past the tap filter's first position (0.5 s).
  C& openSettled(int tutorialStep = 5) {
    C& c = open(tutorialStep);
    runTo(0.6);
    return c;
  }
  // Opens the shop with the list scrolled to its end, where the trades are, and waits
  // until the tap filter has taken that position.
  C& openAtTrades() {
    C& c = open();
    scrollView().setContentPosition({0, 10000});
    runTo(0.6);
    return c;
  }

  C& shop() {
    C* c = scene().findObjectOfType<C>();
    if (!c) throw std::logic_error("not in the shop");
    return *c;
  }
  EngineShop& chests() { return *scene().findObjectOfType<EngineShop>(); }
  ChestFreeDraw& timers() { return *scene().findObjectOfType<ChestFreeDraw>(); }
  bool inShop() { return scene().name() == kShopScene; }
  vel::ScrollView& scrollView() { return component<vel::ScrollView>("scrollView"); }
  float listPosition() { return component<vel::RectTransform>("posContent").anchoredPosition.y; }
  void scrollBy(float dy) {
    scrollView().setContentPosition({0, listPosition() + dy});
    step();
  }

  // Seeds.
  // The player's balances and no-ads flag; the header's next energy point falls due in 180 s.
  void setPlayer(int32_t gold, int32_t gems, int32_t energy = 20, bool freeAds = false) {
    setPrefText(PrefKey::sysNextEnergyTime, vel::formatDateText(localNow().addSeconds(180)));
    PlayerData p = SaveSystem::LoadPlayer();
    p.gold = gold;
    p.gem = gems;
    p.energy = energy;
    p.isFreeAds = freeAds;
    SaveSystem::saveRecord(p);
  }
  static void setTickets(int32_t tickets) {
    ConsumeData d = SaveSystem::LoadConsume();
    d.item1 = tickets;
    SaveSystem::saveRecord(d);
  }
  // A free draw due `seconds` from now (0 or less: due).
  void setDue(std::string_view key, double seconds) {
    setPrefText(key, vel::formatDateText(localNow().addSeconds(seconds)));
  }

  // Runs the frame whose clock reads exactly t.
  void stepTo(vel::DateTime t) {
    setNow(t.addSeconds(-vel::Engine::kFrameSeconds));
    step();
  }

  static PlayerData player() { return SaveSystem::LoadPlayer(); }
  static int32_t tickets() { return SaveSystem::LoadConsume().item1; }
  static std::size_t owned() { return SaveSystem::LoadItemOwn().itemOwn.size(); }

  // What the player sees.
  const std::string& textOf(std::string_view name) { return component<vel::Text>(name).text; }
  // Shown by scale 1, hidden by scale 0.
  float scaleOf(std::string_view name) { return object(name).transform().localScale().x; }
  bool up(std::string_view name) { return scaleOf(name) == 1; }
};

}  // namespace shoptest
