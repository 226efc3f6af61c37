#pragma once
// A small scene kit for the services' tests: the persistent services, an AdUnityEngine
// and fake screen controllers that implement the grant-target interfaces and write
// every call into one journal ("battle.ExecuteRevive", "map.stopMusic", ...), with the
// thread it came on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "data/pref_keys.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "services/ad_requests.h"
#include "services/ad_simulation.h"
#include "services/ad_targets.h"
#include "services/service_objects.h"

namespace adstest {

struct Journal {
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  void add(std::string call) {
    calls.push_back(std::move(call));
    threads.push_back(std::this_thread::get_id());
  }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

struct FakeBattle : vel::Behaviour, BattleAdTarget {
  Journal* j = nullptr;
  void ExecuteDoubleReward() override { j->add("battle.ExecuteDoubleReward"); }
  void ExecuteRevive() override { j->add("battle.ExecuteRevive"); }
  void ExecuteRedrawCard() override { j->add("battle.ExecuteRedrawCard"); }
  void ExecuteRerandomItem() override { j->add("battle.ExecuteRerandomItem"); }
  void ExecuteFreeNextStage() override { j->add("battle.ExecuteFreeNextStage"); }
  void ExecuteFreeRetryStage() override { j->add("battle.ExecuteFreeRetryStage"); }
  void QuitBattleAfterInterstitial() override { j->add("battle.QuitBattleAfterInterstitial"); }
  void stopMusic() override { j->add("battle.stopMusic"); }
  void startMusic() override { j->add("battle.startMusic"); }
};

struct FakeWorldMap : vel::Behaviour, WorldMapAdTarget {
  Journal* j = nullptr;
  void battleBlazeFreeAds() override { j->add("map.battleBlazeFreeAds"); }
  void battleBoltFreeAds() override { j->add("map.battleBoltFreeAds"); }
  void battleGaiaFreeAds() override { j->add("map.battleGaiaFreeAds"); }
  void battleLeviFreeAds() override { j->add("map.battleLeviFreeAds"); }
  void battleMetalFreeAds() override { j->add("map.battleMetalFreeAds"); }
  void battleChristmasFreeAds() override { j->add("map.battleChristmasFreeAds"); }
  void battleEasterFreeAds() override { j->add("map.battleEasterFreeAds"); }
  void RewardLoginDoubleReward() override { j->add("map.RewardLoginDoubleReward"); }
  void stopMusic() override { j->add("map.stopMusic"); }
  void startMusic() override { j->add("map.startMusic"); }
  void CheckPlayStoreSignInOut() override { j->add("map.CheckPlayStoreSignInOut"); }
};

struct FakeShop : vel::Behaviour, ShopAdTarget {
  Journal* j = nullptr;
  void executeOpenGoldenChest() override { j->add("shop.executeOpenGoldenChest"); }
  void executeOpenGemChest() override { j->add("shop.executeOpenGemChest"); }
  void stopMusic() override { j->add("shop.stopMusic"); }
  void startMusic() override { j->add("shop.startMusic"); }
};

// What a test scene holds besides the persistent services.
struct Kit {
  bool battle = false, worldMap = false, shop = false;
  bool adUnity = true;
};

class AdsTest : public ::testing::Test {
 protected:
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  sdk::AdSimulation& sim = engine.service<sdk::AdSimulation>();
  Journal journal;

  AdsTest() {
    vel::prefs().close();
    setPrefInt(PrefKey::musicEnable, 1);
  }
  ~AdsTest() override { vel::prefs().close(); }

  template <class Fake>
  Fake& fake(vel::Scene& s, const char* name) {
    vel::Scene::Batch batch(s);
    auto& f = s.createObject(name).addComponent<Fake>();
    f.j = &journal;
    return f;
  }

  // Registers a scene of that name with the persistent services and the kit's objects.
  void defineScene(const std::string& name, Kit kit) {
    engine.registerScene(name, [this, kit](vel::Scene& s) {
      placePersistentServices(s);
      if (kit.adUnity) placeAdUnityEngine(s);
      if (kit.battle) fake<FakeBattle>(s, "GameManager");
      if (kit.worldMap) fake<FakeWorldMap>(s, "TouchControllerMenuStage");
      if (kit.shop) fake<FakeShop>(s, "TouchControllerMenuShop");
    });
  }
  // Loads it and runs until every network has loaded what it asks for at start.
  void startScene(const std::string& name, Kit kit) {
    defineScene(name, kit);
    engine.loadSceneNow(name);
    seconds(1.1);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * vel::Engine::kFramesPerSecond))); }

  AdWrappers ads() const { return AdWrappers::find(scene); }
  // The waterfall as a screen runs it, with a fallback that writes "fallback".
  VideoOffer offer(const std::string& category, bool noAds = false) {
    return offerRewardedVideo(
        ads(), category, noAds, [this, category] { journal.add("grant-at-once:" + category); },
        [this] { journal.add("fallback"); });
  }
};

}  // namespace adstest
