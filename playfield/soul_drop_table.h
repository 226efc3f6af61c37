#pragma once
// SoulDropTable: the soul (an ItemCatalog soul id) that a monster id drops; 72 ids onto 59
// souls. An id without a row has no soul.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace playfield::SoulDropTable {

struct Row {
  std::int32_t soulID;
  std::string_view soulName;  // the catalogue's name of that soul
  std::vector<std::string_view> monsterIDs;
};

const std::vector<Row>& rows();
std::optional<std::int32_t> soulOf(std::string_view monsterID);
// Monster ids of the game that have no row (the metal slimes, two boss parts and the
// dungeons' coloured variants).
const std::vector<std::string_view>& idsWithoutSoul();

}  // namespace playfield::SoulDropTable
