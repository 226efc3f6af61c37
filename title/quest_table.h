#pragma once
// The daily and weekly quests as one table, this week's special item by
// "SpecialItemSeq", and what the quest screen shows of a quest from its counter and its
// claimed key. The counters are raised elsewhere (won battles, paid weekday-dungeon
// entries, rare kills) and cleared by the menu header's daily and weekly resets.
//
//   const QuestTable::Quest& q = QuestTable::quests()[QuestTable::kDaily1];
//   QuestTable::Look look = QuestTable::look(q, prefInt(q.counterKey), prefInt(q.claimedKey));
//   label->text = QuestTable::progressText(q, 7);   // "7 / 5"
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace QuestTable {

// The four lines of the reward popup; one shows at a time.
enum class RewardLine { Gem, Gold, Energy, Item };

struct Quest {
  std::string_view labelKey;        // the label's text key
  std::string_view counterKey;      // the preference the quest counts
  int32_t target;                   // reached when the counter is at least this
  std::string_view progressSuffix;  // written after the counter: " / 5"
  int32_t gems;                     // the reward; weekly 3 pays this week's special item
  int32_t gold;
  RewardLine line;                  // the popup line that shows the reward
  std::string_view popupText;       // that line's text ("" for the item line)
  std::string_view claimedKey;      // 1 once claimed (until the next reset)
  std::string_view period;          // the analytics "type": "daily" or "weekly"
  int32_t misc;                     // the analytics "misc": the quest's number
};

inline constexpr std::size_t kDaily1 = 0;
inline constexpr std::size_t kDaily2 = 1;
inline constexpr std::size_t kWeekly1 = 2;
inline constexpr std::size_t kWeekly2 = 3;
inline constexpr std::size_t kWeekly3 = 4;  // the special item

// Daily 1, daily 2, weekly 1, weekly 2, weekly 3.
std::span<const Quest> quests();

// What a refresh shows: the button enabled (the quest pays) when the target is reached
// and the claimed key is 0 or less, the checkmark when it is reached and claimed.
struct Look {
  bool claimable = false;
  bool checkmark = false;
  bool operator==(const Look&) const = default;
};
Look look(const Quest& quest, int32_t counter, int32_t claimed);

// The counter as stored (also above the target) and the quest's suffix: "7 / 5".
std::string progressText(const Quest& quest, int32_t counter);

// The three item-type badges.
enum class TypeIcon { Ball, Soul, Shield };

struct SpecialItem {
  int32_t itemId;  // the catalogue id
  TypeIcon typeIcon;
};

// The eight weeks' items, "SpecialItemSeq" 0..7 in order.
std::span<const SpecialItem> specialItemRotation();
// This week's item for "SpecialItemSeq"; null for a value outside 0..7.
const SpecialItem* specialItem(int32_t seq);

}  // namespace QuestTable
