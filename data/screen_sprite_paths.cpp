#include "data/screen_sprite_paths.h"

namespace ScreenSpritePaths {
namespace {

constexpr GradeFrame kGradeFrames[] = {
    {"gradeGreen", "1", "Sprite/UI/grade_green"},   {"gradeBlue", "2", "Sprite/UI/grade_blue"},
    {"gradeRed", "3", "Sprite/UI/grade_red"},       {"gradeYellow", "4", "Sprite/UI/grade_yellow"},
    {"gradePurple", "5", "Sprite/UI/grade_purple"},
};

}  // namespace

std::span<const GradeFrame> gradeFrames() { return kGradeFrames; }

}  // namespace ScreenSpritePaths
