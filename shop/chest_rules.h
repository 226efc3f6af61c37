#pragma once
// The chests' rules: which grade a roll gives, which items a grade can draw, how an
// opening is paid, how a drawn grade is shown and how the free-draw timers read. Pure
// functions over the catalogue; EngineShop wires them to the chest popup.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/colour.h"

namespace ChestRules {

enum class Chest { Gold, Gem };

inline constexpr int32_t kGoldChestCost = 10000;
inline constexpr int32_t kGemChestCost = 200;
inline constexpr int kRollFrom = 1;    // a roll is drawn from [1, 101): 1..100
inline constexpr int kRollUntil = 101;
inline constexpr int32_t kHighestDrawnId = 118;  // the seasonal items above it are never drawn
inline constexpr int kFreeGoldDays = 1;
inline constexpr int kFreeGemDays = 7;

// "gold" or "gem" (the category of openChest and of the "chest" event); nothing for
// any other text.
std::optional<Chest> chestOf(std::string_view category);
std::string_view categoryOf(Chest chest);

// The ChestGradeTable: the grade "1".."5" of a roll 1..100 (a roll outside gives the
// grade of the nearest end).
std::string_view gradeForRoll(Chest chest, int roll);
// The chance in percent of a grade from this chest (0 for a grade it never gives).
int chancePercent(Chest chest, std::string_view grade);
// The chances of a chest as the drop-list popup shows them, one line a grade it
// gives, the best first: "(Super Rare) 10%".
std::string chanceText(Chest chest);
// Whether a grade of this chest asks the player to rate the game.
bool asksForRating(Chest chest, std::string_view grade);

// The draw pool: the catalogue ids of that grade up to kHighestDrawnId, in catalogue order.
std::vector<int32_t> drawPool(std::string_view grade);

// How an opening is paid, decided when it runs, in this order: a free draw due is
// free; the gem chest with a ticket takes the ticket; otherwise the price, when the
// balance reaches it. With none of these the opening is refused.
enum class Payment { FreeDraw, Ticket, Price, Refused };
Payment payment(Chest chest, bool freeDrawDue, int32_t balance, int32_t tickets);

// What a drawn grade looks like in the chest popup.
struct GradeLook {
  std::string_view grade;
  std::string_view label;        // "(Normal)" ...
  vel::Colour colour;            // of the label and the name
  std::string_view background;   // the EngineShop sprite fields
  std::string_view light;
  std::string_view message;      // the debug line
};
std::span<const GradeLook> gradeLooks();
const GradeLook* gradeLook(std::string_view grade);

// The timer texts, from the time left in milliseconds (above 0).
std::string goldTimerText(int64_t millisLeft);  // "Free: " + total hours:mm:ss
std::string gemTimerText(int64_t millisLeft);   // "Free: " + d Days, hh:mm:ss
inline constexpr std::string_view kFreeNowText = "1x Free!";
inline constexpr std::string_view kFreePriceText = "FREE";
inline constexpr std::string_view kGoldPriceText = "10.000";
inline constexpr std::string_view kGemPriceText = "200";
// The ticket count line: "Free x" + tickets.
std::string ticketText(int32_t tickets);

}  // namespace ChestRules
