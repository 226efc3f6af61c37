#pragma once
// Resource paths of our battle templates that the battle holds in controller and actor
// fields (the scene binds them from here); the layouts use the level tables' paths.
#include <string>
#include <string_view>

namespace playfield::ContentPaths {

// The kits every brick and monster of the content hold.
inline constexpr std::string_view kBrickKit = "standard";
inline constexpr std::string_view kMonsterKit = "standard";

// Field bricks: chests (GameManager.chestNormal, chestSilver, chestGold), the Christmas
// gift box (BrickScript.eventGiftBox), the Easter eggs at the paths the bricks load, and
// the seasonal objects (GameManager.halloweenObj, chineseObj).
inline constexpr std::string_view kChestNormal = "Prefabs/Battle/Chest/chestNormal";
inline constexpr std::string_view kChestSilver = "Prefabs/Battle/Chest/chestSilver";
inline constexpr std::string_view kChestGold = "Prefabs/Battle/Chest/chestGold";
inline constexpr std::string_view kGiftBox = "Prefabs/Battle/Event/christmasbox";
inline constexpr std::string_view kEasterEgg1 = "Prefabs/Event/BrickEventEasterEgg1";
inline constexpr std::string_view kEasterEgg2 = "Prefabs/Event/BrickEventEasterEgg2";
inline constexpr std::string_view kHalloweenObj = "Prefabs/Battle/Event/halloweenObj";
inline constexpr std::string_view kChineseObj = "Prefabs/Battle/Event/chineseObj";

// Seasonal monsters (GameManager.halloweenMonster, chineseMonster).
inline constexpr std::string_view kHalloweenMonster = "Prefabs/Battle/Event/halloweenMonster";
inline constexpr std::string_view kChineseMonster = "Prefabs/Battle/Event/chineseMonster";

// Falling pickups (BallScript.dropLife, dropEventGold, dropEventGem, dropEventItem), tagged
// "extraLife", "dropCoin", "dropGem" and "dropItem".
inline constexpr std::string_view kDropLife = "Prefabs/Battle/Drop/dropLife";
inline constexpr std::string_view kDropEventGold = "Prefabs/Battle/Drop/dropEventGold";
inline constexpr std::string_view kDropEventGem = "Prefabs/Battle/Drop/dropEventGem";
inline constexpr std::string_view kDropEventItem = "Prefabs/Battle/Drop/dropEventItem";

// Effects.
inline constexpr std::string_view kDamageBox = "Prefabs/Battle/Effect/damageBox";
inline constexpr std::string_view kSkillIcon = "Prefabs/Battle/Effect/skillIcon";
inline constexpr std::string_view kBrickExplosion = "Prefabs/Battle/Effect/brickExplosion";  // `explosion`
inline constexpr std::string_view kHitExplosion = "Prefabs/Battle/Effect/hitExplosion";
inline constexpr std::string_view kCoinEffect = "Prefabs/Battle/Effect/coinEffect";      // `dropCoin`
inline constexpr std::string_view kChestDisplay = "Prefabs/Battle/Effect/chestDisplay";  // `dropItem`
inline constexpr std::string_view kSmoke = "Prefabs/Battle/Effect/smoke";                // `smokeEffect`
inline constexpr std::string_view kFlame = "Prefabs/Battle/Effect/flame";                // `effectBurn`
inline constexpr std::string_view kDeathBurst = "Prefabs/Battle/Effect/deathBurst";      // `effectMonsterHit`
inline constexpr std::string_view kDeathBurstGaia = "Prefabs/Battle/Effect/deathBurstGaia";
inline constexpr std::string_view kDeathBurstLevi = "Prefabs/Battle/Effect/deathBurstLevi";
inline constexpr std::string_view kSoulEffect = "Prefabs/Battle/Effect/soulEffect";      // `soulGet`

// The pet's shot (PetScript.attackPet).
inline constexpr std::string_view kPetShot = "Prefabs/Battle/Pet/attackPet";

// Monster templates by id, rare-monster templates by id, boss templates by family.
inline std::string monster(std::string_view id) { return "Prefabs/Battle/Monster/" + std::string(id); }
inline std::string rareMonster(std::string_view id) { return "Prefabs/Battle/Rare/" + std::string(id); }
inline std::string boss(std::string_view family) { return "Prefabs/Battle/Boss/" + std::string(family); }
inline std::string shot(std::string_view name) { return "Prefabs/Battle/Shot/" + std::string(name); }

}  // namespace playfield::ContentPaths
