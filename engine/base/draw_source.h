#pragma once
// Where game rules take their random draws from: the game stream in play, a script of
// listed values in tests. A rule that takes a DrawSource& can be checked draw by draw.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace vel {

class DrawSource {
 public:
  virtual ~DrawSource() = default;
  // Integer in [minInclusive, maxExclusive), as Random::range.
  virtual int range(int minInclusive, int maxExclusive) = 0;
};

// Draws from a random stream.
class StreamDraws final : public DrawSource {
 public:
  explicit StreamDraws(Random& stream) : stream_(stream) {}
  int range(int minInclusive, int maxExclusive) override { return stream_.range(minInclusive, maxExclusive); }

 private:
  Random& stream_;
};

// The game stream as a draw source.
DrawSource& gameDraws();

// Hands out the listed values in order and keeps the ranges asked for. A draw past the
// end of the list, or a listed value outside the range asked for, throws ScriptError at
// once; unused() tells a test which values were never drawn.
class ScriptedDraws final : public DrawSource {
 public:
  struct ScriptError : std::logic_error {
    using std::logic_error::logic_error;
  };
  explicit ScriptedDraws(std::vector<int> values) : values_(std::move(values)) {}
  int range(int minInclusive, int maxExclusive) override;

  // The [min, max) ranges asked for, in order.
  const std::vector<std::pair<int, int>>& ranges() const { return ranges_; }
  // How many listed values were not drawn.
  std::size_t unused() const { return values_.size() - next_; }

 private:
  std::vector<int> values_;
  std::size_t next_ = 0;
  std::vector<std::pair<int, int>> ranges_;
};

}  // namespace vel
