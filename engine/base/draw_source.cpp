/*
 * Gives game rules their integer draws, either from the game's random stream or from a listed
 * script that checks each value against the range asked for.
 */
#include "engine/base/draw_source.h"

namespace vel {

DrawSource& gameDraws() {
  static StreamDraws draws(gameRandom());
  return draws;
}

int ScriptedDraws::range(int minInclusive, int maxExclusive) {
  // Kept before either check, so ranges_.size() numbers the current draw from 1 in both error
  // messages.
  ranges_.emplace_back(minInclusive, maxExclusive);
  const std::string asked = "[" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")";
  if (next_ >= values_.size())
    throw ScriptError("draw " + std::to_string(ranges_.size()) + " from " + asked + " is one more than the script holds");
  const int v = values_[next_++];
  // An empty range answers its lower end, as the streams do.
  const bool inside = maxExclusive <= minInclusive ? v == minInclusive : v >= minInclusive && v < maxExclusive;
  if (!inside)
    throw ScriptError("draw " + std::to_string(ranges_.size()) + ": the script's " + std::to_string(v) +
                      " is outside " + asked);
  return v;
}

}  // namespace vel
