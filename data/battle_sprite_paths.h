#pragma once
// Resource paths of the battle's effect pictures: the damage numbers 1..255, the miss
// and kill pictures and the sixteen skill icons. The battle scene binds them to its
// fields; the stand-in sprite set draws them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace BattleSpritePaths {

inline constexpr int32_t kDamageNumberCount = 255;
inline constexpr std::string_view kDamageMiss = "Sprite/Effect/hitDamage_miss";
inline constexpr std::string_view kDamageKill = "Sprite/Effect/hitDamage_kill";

// The picture of a damage or heal number 1..255; "" for any other value.
std::string damageNumber(int32_t value);

// One skill icon: the scene field it fills and its path.
struct SkillIcon {
  std::string_view field;  // "skillIconHP1" ... "skillIconSPD4"
  std::string_view path;
};

// The sixteen icons, tree by tree (HP, ATK, DEF, SPD), skills 1..4 in each.
std::span<const SkillIcon> skillIcons();

// The battle scene's own pictures: the playfield's frame, the paddle and the ball, the
// aim and laser indicators, the empty card slot and the greyed results button.
inline constexpr std::string_view kWallSide = "Sprite/Battle/Frame/wallSide";
inline constexpr std::string_view kWallTop = "Sprite/Battle/Frame/wallTop";
inline constexpr std::string_view kSideShield = "Sprite/Battle/Frame/sideShield";
inline constexpr std::string_view kHouse = "Sprite/Battle/Frame/house";
inline constexpr std::string_view kBubble = "Sprite/Battle/Frame/bubble";
inline constexpr std::string_view kPaddleShield = "Sprite/Battle/Frame/shield";
inline constexpr std::string_view kBall = "Sprite/Battle/Frame/ball";
inline constexpr std::string_view kAimIndicator = "Sprite/Battle/Frame/indicator";
inline constexpr std::string_view kLaserBeforeThrow = "Sprite/Battle/Frame/laserx1";  // `laserx1`
inline constexpr std::string_view kLaserAfterThrow = "Sprite/Battle/Frame/laserx0";   // `laserx0`
inline constexpr std::string_view kAbilityCardBase = "Sprite/Battle/Card/abilityCardBase";
inline constexpr std::string_view kButtonDisabled = "Sprite/UI/buttonDisabled";
// The twelve above.
std::span<const std::string_view> scenePictures();

// The looks of the cards' backs and of the results' stars (the scene's own pictures).
inline constexpr std::string_view kCardBack = "Sprite/Battle/Card/abilityCardBack";
inline constexpr std::string_view kStar = "Sprite/Battle/Result/star";

// A picture the battle's rules name by its scene field: a card face, a button's state,
// a grade frame, a type icon, a shard.
struct NamedPicture {
  std::string_view field;  // "abilityCardATKUP", "buttonEnabledGreen", "boxGradeRed", ...
  std::string_view path;
};

// The card faces abilityCardATKUP .. abilityCardNO, the button states (buttonEnabledGreen,
// buttonEnabledYellow, buttonDisabled), the empty card slot, the grade frames
// boxGradeGreen .. boxGradePurple (the menus' frames), itemTypeBall, itemTypeShield,
// itemTypeSoul, halloweenShard and chineseAngpao; the empty box (blank, boxBlankColor);
// the tutorial's pictures tutorial1Object .. tutorial4Drop and tutorialSlideHand.
std::span<const NamedPicture> namedPictures();

}  // namespace BattleSpritePaths
