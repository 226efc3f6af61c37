#include "data/standin_sprites.h"

#include <set>
#include <string_view>

#include "data/battle_sprite_paths.h"
#include "data/item_catalog.h"
#include "data/item_sprite_paths.h"
#include "data/screen_sprite_paths.h"

namespace StandInSprites {
namespace {

// Grade "1".."5": green, blue, red, yellow, purple.
std::string_view gradeColour(std::string_view grade) {
  if (grade == "1") return "green";
  if (grade == "2") return "blue";
  if (grade == "3") return "red";
  if (grade == "4") return "yellow";
  if (grade == "5") return "purple";
  return "grey";
}

// "Golem Core Soul" -> "Golem Core": the kind is already shown by the shape.
std::string shortLabel(std::string name) {
  for (std::string_view tail : {" Shield", " Ball", " Soul"}) {
    if (name.size() > tail.size() && name.ends_with(tail)) {
      name.resize(name.size() - tail.size());
      break;
    }
  }
  return name;
}

// The four skill trees: HP red, ATK orange, DEF blue, SPD green.
std::string_view skillTreeColour(std::string_view skill) {
  if (skill.starts_with("HP")) return "red";
  if (skill.starts_with("ATK")) return "orange";
  if (skill.starts_with("DEF")) return "blue";
  return "green";
}

}  // namespace

std::vector<Entry> entries() {
  std::vector<Entry> out;
  std::set<std::string> written;
  auto line = [&out](std::string_view path, std::string_view shape, std::string_view colour, std::string_view label) {
    out.push_back({std::string(path), std::string(shape), std::string(colour), std::string(label)});
  };
  for (int32_t id = 0; id < ItemCatalog::kItemCount; ++id) {
    const Item* item = ItemCatalog::find(id);
    auto kind = ItemSpritePaths::itemKind(id);
    const std::string label = item ? shortLabel(item->name) : std::to_string(id);
    const auto colour = gradeColour(item ? std::string_view(item->grade) : std::string_view());
    for (std::string_view category : {"icon", "upper"}) {
      auto path = ItemSpritePaths::itemSpritePath(id, category);
      if (path && written.insert(*path).second) line(*path, kind, colour, label);
    }
  }
  for (const auto& body : ItemSpritePaths::setBodies()) {
    if (written.insert(std::string(body.path)).second) line(body.path, "body", "grey", body.key);
  }
  for (int32_t n = 1; n <= BattleSpritePaths::kDamageNumberCount; ++n)
    line(BattleSpritePaths::damageNumber(n), "number", "white", std::to_string(n));
  line(BattleSpritePaths::kDamageMiss, "number", "grey", "MISS");
  line(BattleSpritePaths::kDamageKill, "number", "red", "KILL");
  for (const auto& icon : BattleSpritePaths::skillIcons()) {
    constexpr std::string_view kPrefix = "skillIcon";
    const std::string_view skill = icon.field.substr(kPrefix.size());  // "HP1", "SPD4"
    line(icon.path, "icon", skillTreeColour(skill), skill);
  }
  for (const auto& frame : ScreenSpritePaths::gradeFrames())
    line(frame.path, "frame", gradeColour(frame.grade), frame.grade);
  line(ScreenSpritePaths::kCoverBackground, "picture", "#203048", "Vellicor");
  line(ScreenSpritePaths::kStoryPicture, "picture", "brown", "Village");
  line(ScreenSpritePaths::kHeroFigure, "body", "blue", "Hero");
  line(ScreenSpritePaths::kFairyFigure, "body", "green", "Fairy");
  // The battle scene's own pictures.
  struct Look {
    std::string_view path, shape, colour, label;
  };
  namespace Paths = BattleSpritePaths;
  constexpr Look kSceneLooks[] = {
      {Paths::kWallSide, "box", "grey", ""},           {Paths::kWallTop, "box", "grey", ""},
      {Paths::kSideShield, "box", "brown", ""},        {Paths::kHouse, "box", "brown", "house"},
      {Paths::kBubble, "circle", "#66ccff", ""},       {Paths::kPaddleShield, "shield", "brown", ""},
      {Paths::kBall, "ball", "white", ""},             {Paths::kAimIndicator, "box", "yellow", ""},
      {Paths::kLaserBeforeThrow, "box", "red", "x1"},  {Paths::kLaserAfterThrow, "box", "grey", "x0"},
      {Paths::kAbilityCardBase, "box", "grey", "?"},   {Paths::kButtonDisabled, "box", "grey", ""},
  };
  for (const Look& l : kSceneLooks) line(l.path, l.shape, l.colour, l.label);
  for (const auto& s : ScreenSpritePaths::worldMapSprites()) line(s.path, s.shape, s.colour, s.label);
  // The pictures the battle's rules name (the slot, the greyed button and the grade
  // frames are drawn above already).
  struct FieldLook {
    std::string_view field, shape, colour, label;
  };
  constexpr FieldLook kNamedLooks[] = {
      {"abilityCardATKUP", "box", "red", "ATK UP"},    {"abilityCardHEAL", "box", "green", "HEAL"},
      {"abilityCardFire", "box", "orange", "FIRE"},    {"abilityCardEXPUP", "box", "blue", "EXP UP"},
      {"abilityCardGOLDUP", "box", "yellow", "GOLD UP"}, {"abilityCardLaser", "box", "purple", "LASER"},
      {"abilityCardNO", "box", "grey", "-"},           {"buttonEnabledGreen", "box", "green", ""},
      {"buttonEnabledYellow", "box", "yellow", ""},    {"itemTypeBall", "ball", "white", ""},
      {"itemTypeShield", "shield", "white", ""},       {"itemTypeSoul", "circle", "white", ""},
      {"halloweenShard", "circle", "orange", "shard"}, {"chineseAngpao", "box", "red", "angpao"},
      {"boxBlankColor", "frame", "grey", ""},
      {"tutorial1Object", "picture", "brown", "Bricks"}, {"tutorial2Ball", "ball", "white", "Ball"},
      {"tutorial3Monster", "body", "red", "Monster"},  {"tutorial4Drop", "circle", "yellow", "Drops"},
      {"tutorialSlideHand", "box", "#f0d0b0", "Hand"},
  };
  for (const auto& picture : Paths::namedPictures())
    for (const FieldLook& l : kNamedLooks)
      if (l.field == picture.field) line(picture.path, l.shape, l.colour, l.label);
  line(Paths::kCardBack, "box", "brown", "?");
  line(Paths::kStar, "circle", "yellow", "*");
  for (const auto& s : ScreenSpritePaths::questSprites()) line(s.path, s.shape, s.colour, s.label);
  for (const auto& s : ScreenSpritePaths::statusSprites()) line(s.path, s.shape, s.colour, s.label);
  for (const auto& s : ScreenSpritePaths::popupSprites()) line(s.path, s.shape, s.colour, s.label);
  for (const auto& s : ScreenSpritePaths::infoSprites()) line(s.path, s.shape, s.colour, s.label);
  return out;
}

std::string manifestText(const std::vector<Entry>& entries) {
  std::string out =
      "# Stand-in sprites, generated by tools/standin_sprites: do not edit by hand.\n"
      "# path\tshape\tcolour\tlabel\n";
  for (const Entry& e : entries)
    out.append(e.path).append("\t").append(e.shape).append("\t").append(e.colour).append("\t").append(e.label).append("\n");
  return out;
}

}  // namespace StandInSprites
