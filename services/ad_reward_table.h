#pragma once
// The AdRewardTable: which screen and which grant each ad category pays, and what the
// ad wrappers do around it. All three wrappers dispatch through it. A category is
// compared by value; any other text (the dungeon's full name "BattleLeviathan", "")
// grants nothing.
#include <span>
#include <string_view>
#include <variant>

#include "engine/core/scene.h"
#include "services/ad_targets.h"

// The once-flags of AdIronSourceEngine, in its declaration order.
enum class AdOnceFlag { isReward, isRevive, chestNormal, chestGem, reDraw, reRandom, battleDungeon, isNext, isRetry, isDaily };
inline constexpr int kAdOnceFlagCount = 10;

// When AdUnityEngine restarts the screen's music after a video that finished.
enum class AdMusicRestart { AfterGrant, BeforeGrant, Never };

// Which of its two handlers make AdIronSourceEngine write the row's note.
enum class MediationNote { None, BothHandlers, RewardedOnly };

using AdGrant = std::variant<void (BattleAdTarget::*)(), void (WorldMapAdTarget::*)(), void (ShopAdTarget::*)()>;

struct AdRewardRow {
  std::string_view category;
  AdGrant grant;                 // the method called on the row's screen controller
  std::string_view grantName;    // its name, for logs and tests
  AdMusicRestart musicOnFinish;
  AdOnceFlag onceFlag;
  std::string_view note;         // AdUnityEngine's debug line before the grant
  MediationNote mediationNote;   // whether AdIronSourceEngine writes the same line
};

std::span<const AdRewardRow> adRewardTable();
// The row of a category, or null.
const AdRewardRow* findAdReward(std::string_view category);

// The wrappers' target fields. Each is found anew in the loaded scene right before it
// is used and holds nothing once its object is gone.
struct AdGrantTargets {
  vel::ComponentRef<ShopAdTarget> touchControllerMenuShop;
  vel::ComponentRef<WorldMapAdTarget> touchControllerMenuStage;
  vel::ComponentRef<BattleAdTarget> gm;

  void findAll(const vel::Scene& scene);
  void findBattle(const vel::Scene& scene);
};

// Finds the row's target anew into its field and calls the grant on it. False when the
// category has no row or the loaded scene has no such controller (the grant is dropped).
bool dispatchAdReward(AdGrantTargets& targets, const vel::Scene& scene, std::string_view category);
bool grantAdReward(AdGrantTargets& targets, const vel::Scene& scene, const AdRewardRow& row);

// stopMusic or startMusic on the row's screen controller, found anew; nothing without one.
void adTargetMusic(AdGrantTargets& targets, const vel::Scene& scene, const AdRewardRow& row, bool start);
