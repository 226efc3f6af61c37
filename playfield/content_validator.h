#pragma once
// The content validator: every rule the battle relies on our content to keep
// (layouts, bricks, monsters, shots, bosses, markers, geometry) and the balance envelope
// of the reference heroes. It returns every broken rule with the layout or template path
// where it broke; an empty list is success. tools/standin_content refuses content with a
// finding, and the tests run it over the committed files.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playfield/battle_content.h"

namespace playfield {

struct Finding {
  std::string rule;    // e.g. "brick.hits", "shot.path", "balance.hits" (see content_validator.cpp)
  std::string path;    // the layout or template path ("geometry" for the scene geometry)
  std::string detail;  // what was found
};

struct ValidationOptions {
  // The whole game's content: the 505 layouts, the fallback and every template the battle
  // name. Off for small test fixtures.
  bool completeSet = true;
  // Whether a sprite path has a stand-in; by default, a path of the game's manifest.
  std::function<bool(std::string_view)> spriteExists;
};

std::vector<Finding> validateContent(const BattleContent& content, const ValidationOptions& options = {});

// "rule at path: detail", one line.
std::string describe(const Finding& finding);

}  // namespace playfield
