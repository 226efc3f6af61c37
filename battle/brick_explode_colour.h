#pragma once
// The second colour of a brick's hit and break bursts, by brick id.
#include <string_view>

#include "engine/render/colour.h"

namespace BrickExplodeColour {

// One of nine colours, always opaque; the grass green (108, 170, 119) for any id the
// table does not name.
vel::Colour forBrick(std::string_view brickId);

}  // namespace BrickExplodeColour
