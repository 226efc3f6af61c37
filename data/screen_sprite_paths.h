#pragma once
// Resource paths of the menu screens' own pictures: the grade frames that reward
// panels and item boxes put around an item, the title's art, the world map's, the quest
// screen's and the status screen's pictures. The screens bind them to their fields; the
// stand-in sprite set draws them.
#include <span>
#include <string_view>

namespace ScreenSpritePaths {

// One grade frame: the screen field it fills, its grade "1".."5" and its path.
struct GradeFrame {
  std::string_view field;  // "gradeGreen" ... "gradePurple"
  std::string_view grade;
  std::string_view path;
};

// The five frames, grade "1" (green) to "5" (purple).
std::span<const GradeFrame> gradeFrames();
// The path of a grade's frame; "" for another grade.
std::string_view gradeFramePath(std::string_view grade);

// The title's art: the background with the game's name, the story picture of the
// intro and the two figures of the tutorial dialogue.
inline constexpr std::string_view kCoverBackground = "Sprite/Cover/cover_background";
inline constexpr std::string_view kStoryPicture = "Sprite/Cover/story_scene";
inline constexpr std::string_view kHeroFigure = "Sprite/Cover/char_hero";
inline constexpr std::string_view kFairyFigure = "Sprite/Cover/char_fairy";

// A picture that a screen binds to a field of its components (or places as its art),
// with the look of its stand-in (engine/render/sprite_registry.h).
struct FieldSprite {
  std::string_view field;
  std::string_view path;
  std::string_view shape;
  std::string_view colour;
  std::string_view label;
};

// The world map's pictures: the stage painter's circles and stars, the controller's
// button looks, item-type badges, seasonal decorations and frame, and the map's art
// (a backdrop per location, the flags, the cloud, the decorations' shadow).
std::span<const FieldSprite> worldMapSprites();
// The path of the world-map picture of a field; "" for a field without one.
std::string_view worldMapSprite(std::string_view field);

// The quest screen's pictures: the claim buttons' two looks, the item-type badges and
// the claimed checkmark.
std::span<const FieldSprite> questSprites();
// The path of the quest-screen picture of a field; "" for a field without one.
std::string_view questSprite(std::string_view field);

// The status screen's pictures: the plus and minus buttons of the build popup, the
// three button looks, the skill-tree buttons (normal and selected), an empty slot's
// looks, and the inventory's: the cells' grade backgrounds, the type icons and the
// enhancement's covers and remove mark. (Its item boxes take the grade frames above,
// its skill buttons the battle's skill icons.)
std::span<const FieldSprite> statusSprites();
// The path of the status-screen picture of a field; "" for a field without one.
std::string_view statusSprite(std::string_view field);

// The pictures of the world map's popups beyond the controller's: the video button's
// look, the tick of a claimed reward, the reward pictures, an empty picture, the looks
// of a switch and of the games-service button.
std::span<const FieldSprite> popupSprites();
// The path of a popup picture of a field; "" for a field without one.
std::string_view popupSprite(std::string_view field);

// The info screen's pictures: the pets, their auras, the soul boxes' frames and empty
// looks, the carousel arrows' and the equip button's looks.
std::span<const FieldSprite> infoSprites();
// The path of the info-screen picture of a field; "" for a field without one.
std::string_view infoSprite(std::string_view field);
// The shop's pictures: the chest popup's grade backgrounds and grade lights, the two
// chests, the video icon of a free draw, the tutorial's pointer and the backdrop.
std::span<const FieldSprite> shopSprites();
// The path of the shop picture of a field; "" for a field without one.
std::string_view shopSprite(std::string_view field);

}  // namespace ScreenSpritePaths
