#pragma once
// What the ad wrappers, the sign-in and the music player call on the screens. Each
// screen controller implements its interface (GameManager the battle's, the world-map
// controller the world map's, the shop controller the shop's); the wrappers find it
// in the loaded scene at the moment of use, with
//   scene.findObjectOfType<BattleAdTarget>()
// and never keep it past that use, so a grant after a scene change reaches the
// screen that is loaded then (or nobody).

// The battle controller: the six rewarded-video grants, the end of an interstitial
// and the battle's music around a video.
class BattleAdTarget {
 public:
  virtual ~BattleAdTarget() = default;
  virtual void ExecuteDoubleReward() = 0;    // "BattleReward"
  virtual void ExecuteRevive() = 0;          // "BattleRevive"
  virtual void ExecuteRedrawCard() = 0;      // "RedrawCard"
  virtual void ExecuteRerandomItem() = 0;    // "RerandomItem"
  virtual void ExecuteFreeNextStage() = 0;   // "FreeNextStage"
  virtual void ExecuteFreeRetryStage() = 0;  // "FreeRetryStage"
  // An interstitial closed, failed to show or sent the player out of the app.
  virtual void QuitBattleAfterInterstitial() = 0;
  virtual void stopMusic() = 0;
  virtual void startMusic() = 0;
};

// The world-map controller: the seven free dungeon entries, the doubled login
// reward, the map's music around a video and the sign-in button's redraw.
class WorldMapAdTarget {
 public:
  virtual ~WorldMapAdTarget() = default;
  virtual void battleBlazeFreeAds() = 0;      // "BattleBlaze"
  virtual void battleBoltFreeAds() = 0;       // "BattleBolt"
  virtual void battleGaiaFreeAds() = 0;       // "BattleGaia"
  virtual void battleLeviFreeAds() = 0;       // "BattleLevi"
  virtual void battleMetalFreeAds() = 0;      // "BattleMetal"
  virtual void battleChristmasFreeAds() = 0;  // "BattleChristmas"
  virtual void battleEasterFreeAds() = 0;     // "BattleEaster"
  virtual void RewardLoginDoubleReward() = 0; // "DailyReward"
  virtual void stopMusic() = 0;
  virtual void startMusic() = 0;
  virtual void CheckPlayStoreSignInOut() = 0;
};

// The shop controller: the two free chest draws and the shop's music around a video.
class ShopAdTarget {
 public:
  virtual ~ShopAdTarget() = default;
  virtual void executeOpenGoldenChest() = 0;  // "ChestNormal"
  virtual void executeOpenGemChest() = 0;     // "ChestGem"
  virtual void stopMusic() = 0;
  virtual void startMusic() = 0;
};
