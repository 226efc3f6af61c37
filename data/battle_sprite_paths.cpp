/*
 * Supplies the battle's picture paths as text, without loading a picture. Most come from constant
 * tables; damage numbers are composed on request, and the named list joins the battle's own rows
 * with the menus' grade frames. That joined list is built on the first request and then kept, so
 * the spans handed out stay valid.
 */
#include "data/battle_sprite_paths.h"

#include <vector>

#include "data/screen_sprite_paths.h"

namespace BattleSpritePaths {
namespace {

// Fields write the stat in capitals and paths in lower case, so neither can be derived from the
// other by copying.
constexpr SkillIcon kSkillIcons[] = {
    {"skillIconHP1", "Sprite/Skill/skillIcon_hp1"},   {"skillIconHP2", "Sprite/Skill/skillIcon_hp2"},
    {"skillIconHP3", "Sprite/Skill/skillIcon_hp3"},   {"skillIconHP4", "Sprite/Skill/skillIcon_hp4"},
    {"skillIconATK1", "Sprite/Skill/skillIcon_atk1"}, {"skillIconATK2", "Sprite/Skill/skillIcon_atk2"},
    {"skillIconATK3", "Sprite/Skill/skillIcon_atk3"}, {"skillIconATK4", "Sprite/Skill/skillIcon_atk4"},
    {"skillIconDEF1", "Sprite/Skill/skillIcon_def1"}, {"skillIconDEF2", "Sprite/Skill/skillIcon_def2"},
    {"skillIconDEF3", "Sprite/Skill/skillIcon_def3"}, {"skillIconDEF4", "Sprite/Skill/skillIcon_def4"},
    {"skillIconSPD1", "Sprite/Skill/skillIcon_spd1"}, {"skillIconSPD2", "Sprite/Skill/skillIcon_spd2"},
    {"skillIconSPD3", "Sprite/Skill/skillIcon_spd3"}, {"skillIconSPD4", "Sprite/Skill/skillIcon_spd4"},
};

// The card base and the disabled button are also in the named list, through the same constants, so
// both lists follow a changed path.
constexpr std::string_view kScenePictures[] = {
    kWallSide, kWallTop,      kSideShield,       kHouse,           kBubble,          kPaddleShield,
    kBall,     kAimIndicator, kLaserBeforeThrow, kLaserAfterThrow, kAbilityCardBase, kButtonDisabled,
};

constexpr NamedPicture kOwnPictures[] = {
    {"abilityCardATKUP", "Sprite/Battle/Card/abilityCardATKUP"},
    {"abilityCardHEAL", "Sprite/Battle/Card/abilityCardHEAL"},
    {"abilityCardFire", "Sprite/Battle/Card/abilityCardFire"},
    {"abilityCardEXPUP", "Sprite/Battle/Card/abilityCardEXPUP"},
    {"abilityCardGOLDUP", "Sprite/Battle/Card/abilityCardGOLDUP"},
    {"abilityCardLaser", "Sprite/Battle/Card/abilityCardLaser"},
    {"abilityCardNO", "Sprite/Battle/Card/abilityCardNO"},
    {"abilityCardBase", kAbilityCardBase},
    {"buttonEnabledGreen", "Sprite/UI/buttonEnabledGreen"},
    {"buttonEnabledYellow", "Sprite/UI/buttonEnabledYellow"},
    {"buttonDisabled", kButtonDisabled},
    {"itemTypeBall", "Sprite/UI/itemTypeBall"},
    {"itemTypeShield", "Sprite/UI/itemTypeShield"},
    {"itemTypeSoul", "Sprite/UI/itemTypeSoul"},
    {"halloweenShard", "Sprite/Battle/Result/halloweenShard"},
    {"chineseAngpao", "Sprite/Battle/Result/chineseAngpao"},
    // The dungeon offer's empty soul box, and the tutorial's pictures.
    {"blank", "Sprite/UI/blank"},
    {"boxBlankColor", "Sprite/UI/boxBlankColor"},
    {"tutorial1Object", "Sprite/Battle/Tutorial/tutorial1Object"},
    {"tutorial2Ball", "Sprite/Battle/Tutorial/tutorial2Ball"},
    {"tutorial3Monster", "Sprite/Battle/Tutorial/tutorial3Monster"},
    {"tutorial4Drop", "Sprite/Battle/Tutorial/tutorial4Drop"},
    {"tutorialSlideHand", "Sprite/Battle/Tutorial/tutorialSlideHand"},
};

// The battle's grade frames are the menus' frames: "gradeGreen" is shown as "boxGradeGreen".
std::vector<NamedPicture> makeNamedPictures() {
  // Starts from the battle's own rows, so they come before the grade frames in the result.
  std::vector<NamedPicture> out(std::begin(kOwnPictures), std::end(kOwnPictures));
  // Names meet frames by position: the first entry of gradeFrames() becomes boxGradeGreen.
  // Reordering either side would show the wrong colour for a grade.
  constexpr std::string_view kBoxFields[] = {"boxGradeGreen", "boxGradeBlue", "boxGradeRed", "boxGradeYellow",
                                             "boxGradePurple"};
  const auto frames = ScreenSpritePaths::gradeFrames();
  // Stops at the shorter list. With four frames, boxGradePurple would get no entry, and a sixth
  // frame would be ignored. Each entry holds a view, so the path text must outlive the list.
  for (std::size_t i = 0; i < frames.size() && i < std::size(kBoxFields); ++i)
    out.push_back({kBoxFields[i], frames[i].path});
  return out;
}

}  // namespace

std::span<const std::string_view> scenePictures() { return kScenePictures; }

std::span<const NamedPicture> namedPictures() {
  // A local static is initialised once, even with concurrent first calls. Being const, the vector
  // never reallocates under a returned span.
  static const std::vector<NamedPicture> pictures = makeNamedPictures();
  return pictures;
}

// The number is written without padding: 37 gives "Sprite/Effect/hitDamage_37". Both 1 and 255 are
// accepted; 0 and 256 give an empty string.
std::string damageNumber(int32_t value) {
  if (value < 1 || value > kDamageNumberCount) return {};
  return "Sprite/Effect/hitDamage_" + std::to_string(value);
}

std::span<const SkillIcon> skillIcons() { return kSkillIcons; }

}  // namespace BattleSpritePaths
