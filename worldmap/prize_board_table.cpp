#include "worldmap/prize_board_table.h"

#include "worldmap/touch_controller_menu_stage.h"

namespace PrizeBoards {
namespace {

using C = TouchControllerMenuStage;
using K = PrizeKind;

const PrizeRow kPrizeTable[kPrizes] = {
    {20, {{{K::Gems, 100}, {K::Gems, 100}}}},
    {50, {{{K::Item, 120}, {K::Item, 128}}}},  // Halloween Shield, Red Tiger Shield
    {75, {{{K::Gems, 200}, {K::Gems, 200}}}},
    {100, {{{K::Item, 121}, {K::Item, 129}}}},  // Pumpkin Soul, Chinese Lantern Soul
    {150, {{{K::ChestTicket, 1}, {K::ChestTicket, 1}}}},
    {200, {{{K::Item, 119}, {K::Item, 127}}}},  // Halloween Ball, Red Tiger Ball
    {250, {{{K::ChestTicket, 1}, {K::ChestTicket, 1}}}},
    {300, {{{K::Item, 122}, {K::Item, 130}}}},  // Halloween Hat Soul, Chinese Tiger Soul
};

const Board kBoards[] = {
    {"popUpEventHalloween", "popupEventHalloween", &C::popupEventHalloween, &ConsumeData::item2,
     &QuestEventData::event1, 0, "halloween", {"event1[1]:", "event1[2]:"}, "Halloween Prizes"},
    {"popUpEventChineseYear", "popupEventChineseYear", &C::popupEventChineseYear, &ConsumeData::item3,
     &QuestEventData::event2, 1, "chineseYear", {"event2[1]:", "event2[2]:"}, "Chinese New Year Prizes"},
};

// The flag of prize k, or -1 when the array is too short to hold it.
int32_t flag(int k, const std::vector<int32_t>& claimed) {
  const auto i = static_cast<std::size_t>(k - 1);
  return k >= 1 && i < claimed.size() ? claimed[i] : -1;
}

}  // namespace

std::span<const PrizeRow> prizes() { return kPrizeTable; }
std::span<const Board> boards() { return kBoards; }

const Board* board(std::string_view component) {
  for (const Board& b : kBoards)
    if (b.component == component) return &b;
  return nullptr;
}

bool available(int k, int32_t shards, const std::vector<int32_t>& claimed) {
  return k >= 1 && k <= kPrizes && flag(k, claimed) == 0 && shards >= kPrizeTable[k - 1].shardsNeeded;
}

bool ticked(int k, const std::vector<int32_t>& claimed) { return flag(k, claimed) == 1; }

}  // namespace PrizeBoards
