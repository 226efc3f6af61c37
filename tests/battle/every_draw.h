#pragma once
// Runs a rule once for every sequence of draws it can make and sums the chance of each
// outcome, so that a rule's exact shares are checked without sampling:
//
//   auto share = shares([](vel::DrawSource& d) { return ChestLoot::roll("chestGold", "desert", d).itemId; });
//   EXPECT_NEAR(share[60], 0.075, 1e-9);
//
// The rule must draw the same way for the same values (as a rule of the game does).
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/draw_source.h"

class EveryDraw final : public vel::DrawSource {
 public:
  int range(int minInclusive, int maxExclusive) override {
    if (next_ < values_.size()) return values_[next_++];
    values_.push_back(minInclusive);
    ranges_.emplace_back(minInclusive, maxExclusive);
    ++next_;
    return minInclusive;
  }
  // The chance of the draws of the last run.
  double chance() const {
    double p = 1;
    for (std::size_t i = 0; i < next_; ++i) p /= ranges_[i].second - ranges_[i].first;
    return p;
  }
  // Moves on to the next sequence; false once every one was run.
  bool advance() {
    values_.resize(next_);
    ranges_.resize(next_);
    next_ = 0;
    while (!values_.empty()) {
      if (++values_.back() < ranges_.back().second) return true;
      values_.pop_back();
      ranges_.pop_back();
    }
    return false;
  }

 private:
  std::vector<int> values_;
  std::vector<std::pair<int, int>> ranges_;
  std::size_t next_ = 0;
};

template <class Rule>
auto shares(Rule rule) {
  EveryDraw draws;
  std::map<decltype(rule(draws)), double> out;
  do {
    const auto outcome = rule(draws);
    out[outcome] += draws.chance();  // the chance of the draws just made
  } while (draws.advance());
  return out;
}
