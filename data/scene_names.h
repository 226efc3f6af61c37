#pragma once
// The names the game's scenes are registered under (app/scenes.cpp) and loaded by.
#include <string_view>

namespace SceneNames {
inline constexpr std::string_view kCover = "CoverScene";
inline constexpr std::string_view kWorld = "WorldScene";
inline constexpr std::string_view kBattle = "BattleScene";
inline constexpr std::string_view kQuest = "QuestScene";
inline constexpr std::string_view kStatus = "StatusScene";
inline constexpr std::string_view kShop = "ShopScene";
inline constexpr std::string_view kInfo = "InfoScene";
}  // namespace SceneNames
