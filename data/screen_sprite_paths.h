#pragma once
// Resource paths of the menu screens' own pictures: the grade frames that reward
// panels put around an item, and the title's art. The screens bind them to their
// fields; the stand-in sprite set draws them.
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

// The title's art: the background with the game's name, the story picture of the
// intro and the two figures of the tutorial dialogue.
inline constexpr std::string_view kCoverBackground = "Sprite/Cover/cover_background";
inline constexpr std::string_view kStoryPicture = "Sprite/Cover/story_scene";
inline constexpr std::string_view kHeroFigure = "Sprite/Cover/char_hero";
inline constexpr std::string_view kFairyFigure = "Sprite/Cover/char_fairy";

}  // namespace ScreenSpritePaths
