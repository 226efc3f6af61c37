#pragma once
// The seasonal prize boards of the world map (Halloween and Chinese New Year): eight
// one-time prizes each, unlocked by the count of the season's event shards, which are
// counted and never spent. One row per board and one table of prizes for both.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "worldmap/popup_slot.h"

class TouchControllerMenuStage;

namespace PrizeBoards {

inline constexpr int kPrizes = 8;

enum class PrizeKind { Gems, ChestTicket, Item };

struct Prize {
  PrizeKind kind;
  int32_t value;  // gems, chest tickets, or a catalogue id
};

// One prize of both boards: the shards it needs, and what each board gives.
struct PrizeRow {
  int32_t shardsNeeded;
  std::array<Prize, 2> prizes;  // by PrizeBoard::column: Halloween, Chinese New Year
};

struct Board {
  std::string_view component;  // "popUpEventHalloween"
  std::string_view field;      // the controller's field holding it
  PopupSlot TouchControllerMenuStage::*slot;
  int32_t ConsumeData::*shards;                   // the season's shard counter
  std::vector<int32_t> QuestEventData::*claimed;  // the claimed flags, prize k at k - 1
  int column;                                     // its prizes in the prize table
  std::string_view category;                      // of its analytics events
  std::string_view debugLabels[2];                // before flags 1 and 2 in the debug log
  std::string_view title;
};

// Prizes 1..8, in order.
std::span<const PrizeRow> prizes();
std::span<const Board> boards();
const Board* board(std::string_view component);

// Prize k (1..8) can be claimed: its flag is 0 and the shards have reached its need.
bool available(int k, int32_t shards, const std::vector<int32_t>& claimed);
// Prize k shows its tick: its flag is 1.
bool ticked(int k, const std::vector<int32_t>& claimed);

}  // namespace PrizeBoards
