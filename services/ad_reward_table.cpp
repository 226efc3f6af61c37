/*
 * Turns an ad category into a method call on the screen controller that pays the reward.
 * findAdReward picks the row, and onTarget looks up the controller of the class that owns the
 * row's method and stores it in the matching field of AdGrantTargets. Grants and music changes
 * both go through onTarget and differ in the visitor they hand it. A controller is searched for at
 * every use, so none has to survive a scene change.
 */
#include "services/ad_reward_table.h"

#include <array>

#include "engine/base/event_log.h"

namespace {

using B = BattleAdTarget;
using W = WorldMapAdTarget;
using S = ShopAdTarget;
using M = AdMusicRestart;
using F = AdOnceFlag;
using N = MediationNote;

// The lookup compares whole strings, so a category must be spelled here exactly as the screens
// pass it. The seven dungeon rows, from BattleBlaze to BattleEaster, share the flag battleDungeon,
// so that flag can't tell them apart. The three rows with BeforeGrant have an empty note.
const std::array<AdRewardRow, 16> kTable{{
    {"BattleReward", &B::ExecuteDoubleReward, "ExecuteDoubleReward", M::AfterGrant, F::isReward,
     "Get Battle Reward Double", N::None},
    {"BattleRevive", &B::ExecuteRevive, "ExecuteRevive", M::AfterGrant, F::isRevive, "Get Battle Revive", N::None},
    {"RedrawCard", &B::ExecuteRedrawCard, "ExecuteRedrawCard", M::AfterGrant, F::reDraw, "Redraw Card",
     N::BothHandlers},
    {"RerandomItem", &B::ExecuteRerandomItem, "ExecuteRerandomItem", M::AfterGrant, F::reRandom, "Rerandom Item",
     N::BothHandlers},
    {"FreeNextStage", &B::ExecuteFreeNextStage, "ExecuteFreeNextStage", M::BeforeGrant, F::isNext, "", N::None},
    {"FreeRetryStage", &B::ExecuteFreeRetryStage, "ExecuteFreeRetryStage", M::BeforeGrant, F::isRetry, "", N::None},
    {"ChestNormal", &S::executeOpenGoldenChest, "executeOpenGoldenChest", M::AfterGrant, F::chestNormal,
     "Chest Normal Get", N::None},
    {"ChestGem", &S::executeOpenGemChest, "executeOpenGemChest", M::AfterGrant, F::chestGem, "Chest Gem Get",
     N::None},
    {"BattleBlaze", &W::battleBlazeFreeAds, "battleBlazeFreeAds", M::Never, F::battleDungeon, "go to Blaze",
     N::RewardedOnly},
    {"BattleBolt", &W::battleBoltFreeAds, "battleBoltFreeAds", M::Never, F::battleDungeon, "go to Bolt", N::None},
    {"BattleGaia", &W::battleGaiaFreeAds, "battleGaiaFreeAds", M::Never, F::battleDungeon, "go to Gaia", N::None},
    {"BattleLevi", &W::battleLeviFreeAds, "battleLeviFreeAds", M::Never, F::battleDungeon, "go to Levi", N::None},
    {"BattleMetal", &W::battleMetalFreeAds, "battleMetalFreeAds", M::Never, F::battleDungeon, "go to Metal",
     N::None},
    {"BattleChristmas", &W::battleChristmasFreeAds, "battleChristmasFreeAds", M::Never, F::battleDungeon,
     "go to Christmast", N::None},
    {"BattleEaster", &W::battleEasterFreeAds, "battleEasterFreeAds", M::Never, F::battleDungeon, "go to Easter",
     N::None},
    {"DailyReward", &W::RewardLoginDoubleReward, "RewardLoginDoubleReward", M::BeforeGrant, F::isDaily, "",
     N::None},
}};

// The target field of each interface.
vel::ComponentRef<B>& field(AdGrantTargets& t, B*) { return t.gm; }
// The unnamed pointer is a tag: its type selects the overload and its value, null in onTarget, is
// not read.
vel::ComponentRef<W>& field(AdGrantTargets& t, W*) { return t.touchControllerMenuStage; }
vel::ComponentRef<S>& field(AdGrantTargets& t, S*) { return t.touchControllerMenuShop; }

// Recovers the class from the type of a method pointer: void (ShopAdTarget::*)() gives
// ShopAdTarget. A grant with parameters or a return value would not match and would fail to
// compile.
template <class M>
struct MemberOf;
template <class C>
struct MemberOf<void (C::*)()> {
  using type = C;
};

// Finds the row's target into its field; the visitor gets the target and the method.
template <class Visit>
bool onTarget(AdGrantTargets& targets, const vel::Scene& scene, const AdRewardRow& row, Visit&& visit) {
  return std::visit(
      [&](auto method) {
        using T = typename MemberOf<decltype(method)>::type;
        auto& slot = field(targets, static_cast<T*>(nullptr));
        // The field is overwritten even when the search finds nothing, so a controller from an
        // earlier scene can't stay behind in it.
        slot = scene.findObjectOfType<T>();
        T* target = slot.get();
        if (!target) return false;
        visit(*target, method);
        return true;
      },
      row.grant);
}

}  // namespace

std::span<const AdRewardRow> adRewardTable() { return kTable; }

const AdRewardRow* findAdReward(std::string_view category) {
  for (const auto& row : kTable)
    if (row.category == category) return &row;
  return nullptr;
}

void AdGrantTargets::findAll(const vel::Scene& scene) {
  touchControllerMenuShop = scene.findObjectOfType<ShopAdTarget>();
  touchControllerMenuStage = scene.findObjectOfType<WorldMapAdTarget>();
  gm = scene.findObjectOfType<BattleAdTarget>();
}

void AdGrantTargets::findBattle(const vel::Scene& scene) { gm = scene.findObjectOfType<BattleAdTarget>(); }

bool grantAdReward(AdGrantTargets& targets, const vel::Scene& scene, const AdRewardRow& row) {
  return onTarget(targets, scene, row, [](auto& target, auto method) { (target.*method)(); });
}

bool dispatchAdReward(AdGrantTargets& targets, const vel::Scene& scene, std::string_view category) {
  const AdRewardRow* row = findAdReward(category);
  // Without a row the grant is not tried. The event is logged in both cases, so a dropped reward
  // shows up with its category and false.
  const bool granted = row && grantAdReward(targets, scene, *row);
  vel::logEvent("adGrant", {category, granted});
  return granted;
}

void adTargetMusic(AdGrantTargets& targets, const vel::Scene& scene, const AdRewardRow& row, bool start) {
  // The visitor ignores the method it is given, so changing the music pays nothing.
  onTarget(targets, scene, row, [start](auto& target, auto) {
    if (start)
      target.startMusic();
    else
      target.stopMusic();
  });
}
