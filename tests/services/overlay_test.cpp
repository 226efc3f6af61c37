// In mode ask the player answers through the overlay: taps on Watch, Skip and Close, on
// top of the screen and across a scene load.
#include <gtest/gtest.h>

#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "services/ad_overlay.h"
#include "tests/services/ads_fixture.h"

namespace {

using sdk::AdMode;

// Plays the player's part while an ad waits for an answer. Scenes A and B come from the same
// builder, with a full-canvas button whose count in screenTaps reveals any tap that got past the
// overlay. A test sets the modes and loads through begin, asks for an ad, steps a frame so the
// overlay exists, taps through the input service, and then reads the grants from the journal.
class Overlay : public adstest::AdsTest {
 protected:
  vel::Input& input = engine.service<vel::Input>();
  int screenTaps = 0;

  void SetUp() override {
    // The screen below: a button covering the whole canvas.
    auto build = [this](vel::Scene& s) {
      placePersistentServices(s);
      placeAdUnityEngine(s);
      fake<adstest::FakeBattle>(s, "GameManager");
      auto& canvas = s.createObject("Canvas");
      canvas.addComponent<vel::Canvas>();
      canvas.addComponent<vel::RectTransform>().stretch();
      auto& b = s.createObject("ScreenButton", &canvas);
      b.addComponent<vel::RectTransform>().stretch();
      b.addComponent<vel::Image>();
      b.addComponent<vel::Button>().onClick.add([this] { ++screenTaps; });
    };
    engine.registerScene("A", build);
    engine.registerScene("B", build);
  }
  void begin(std::array<AdMode, 3> modes) {
    // Modes go in before the load, because the first ads are requested as the wrappers start.
    sim.setModes(modes);
    engine.loadSceneNow("A");
    seconds(1.1);
  }
  // Looked up afresh at each call, since the overlay comes and goes with the ad. It is null
  // between ads, and text and tapButton use it unchecked, so an ad must be up before they are
  // called.
  vel::GameObject* overlay() const {
    auto* o = scene.findObjectOfType<AdOverlay>();
    return o ? &o->gameObject() : nullptr;
  }
  std::string text() const {
    return overlay()->findChild("AdOverlayText")->getComponent<vel::Text>()->text;
  }
  // Press and release get a frame each. The ad's events may need more time to reach the game,
  // which is why callers wait afterwards.
  void tap(vel::Vec2 p) {
    input.touchDown(0, p);
    engine.step();
    input.touchUp(0, p);
    engine.step();
  }
  void tapButton(const char* name) {
    vel::GameObject* b = overlay()->findChild(name);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(b, nullptr) << name;
    tap(b->getComponent<vel::RectTransform>()->canvasRect().centre());
  }
};

TEST_F(Overlay, WatchPaysOnceAndTheOverlayTakesEveryTapMeanwhile) {
  begin({AdMode::Ask, AdMode::Ask, AdMode::Ask});
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  engine.step();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(text(), "Video ad (network 1): BattleRevive");
  tap({20, 20});  // on the overlay, far from its buttons: the screen below hears nothing
  seconds(2);
  EXPECT_EQ(screenTaps, 0);
  EXPECT_TRUE(journal.calls.empty());
  tapButton("ButtonWatch");
  seconds(0.2);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"battle.ExecuteRevive"});
  EXPECT_EQ(overlay(), nullptr);
  // The same point as the earlier tap: now it counts, so it was the overlay that held the first
  // one back.
  tap({20, 20});
  EXPECT_EQ(screenTaps, 1);
}

TEST_F(Overlay, SkipOnNetworkOnePaysNothingAndTheMediationPaysOnClose) {
  begin({AdMode::Ask, AdMode::None, AdMode::Ask});
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  engine.step();
  sim.setMode(1, AdMode::None);  // the ad network 1 loads after this close will not come
  tapButton("ButtonSkip");
  seconds(0.5);
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_EQ(overlay(), nullptr);

  // Network 1 has no ad left and network 2 is in mode None, so the same offer falls through to
  // network 3.
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  engine.step();
  EXPECT_EQ(text(), "Video ad (network 3): BattleRevive");
  tapButton("ButtonSkip");
  seconds(0.5);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"battle.ExecuteRevive"});
}

TEST_F(Overlay, AnInterstitialClosesThroughTheOverlayAfterASceneLoad) {
  begin({AdMode::Ask, AdMode::Ask, AdMode::Ask});
  ASSERT_TRUE(askInterstitial(ads()));
  engine.step();
  EXPECT_EQ(text(), "Interstitial");
  EXPECT_EQ(overlay()->findChild("ButtonWatch"), nullptr);
  // The interstitial is still open during this load, so its overlay must outlive scene A, and its
  // end must find the battle of the scene loaded by then.
  engine.loadScene("B");
  frames(2);
  ASSERT_NE(overlay(), nullptr);
  tapButton("ButtonClose");
  seconds(0.2);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"battle.QuitBattleAfterInterstitial"});
  EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
