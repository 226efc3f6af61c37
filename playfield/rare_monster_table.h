#pragma once
// RareMonsterTable: the big monster that may appear on level 3 of a world stage or of
// "metal", by location and stage band, with the controller fields holding its template
// and picture and the bound of the second draw. Boss stages (5, 10, 15, 20) get none.
#include <string_view>
#include <vector>

namespace playfield::RareMonsterTable {

struct Row {
  std::string_view location;
  int firstStage, lastStage;     // the band
  std::string_view monsterID;
  std::string_view templateField;  // the GameManager field of its template
  std::string_view pictureField;   // the GameManager field of its picture
  int bound;                     // placed when the draw b is at most this
};

const std::vector<Row>& rows();
// The row for a location and stage, or null (boss stages, stages outside the bands,
// other locations).
const Row* rowFor(std::string_view location, int stage);

}  // namespace playfield::RareMonsterTable
