#pragma once
// An error that must stop the game rather than be logged and skipped like other
// failures inside hooks (a save file that cannot be read, for instance). The frame
// loop always lets it through to the top level, which tells the player and stops.
#include <stdexcept>

namespace vel {

class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vel
