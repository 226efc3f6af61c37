#pragma once
// The second colour of a brick's hit and break bursts, by brick id (the first is always
// (68, 51, 85)); every id outside the table gets the first row's colour. Alpha is 255.
#include <string_view>
#include <vector>

#include "engine/render/colour.h"

namespace playfield::BrickColours {

struct Row {
  int r, g, b;
  std::vector<std::string_view> brickIDs;
};

// The nine rows, the default row first.
const std::vector<Row>& rows();

// The burst colour of a brick id.
vel::Colour explodeColour(std::string_view brickID);

}  // namespace playfield::BrickColours
