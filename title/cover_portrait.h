#pragma once
// Which body the title's portrait shows for the items a player wears: the set key
// of a full non-seasonal armour set, else the base body. Only the 26 sets of the
// world's families count here; the four seasonal sets show the base body.
#include <span>
#include <string_view>
#include <vector>

#include "data/item.h"

// The 26 set keys the portrait knows, world families first as the table lists them
// (no two sets share an item, so at most one of them matches).
std::span<const std::string_view> portraitSetKeys();

// The set key for an owned list: its first equipped shield and ball and its first
// two equipped souls (list order; a third soul is ignored), matched against those
// sets with the souls in either order; "base" without a match.
std::string_view portraitSetKey(const std::vector<ItemOwn>& owned);
