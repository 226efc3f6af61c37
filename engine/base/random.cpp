/*
 * Produces repeatable pseudo-random numbers: a seed is spread over four state words, next()
 * advances them, and the range methods map its output onto a span. Game and effects draw from
 * separate streams, so an extra effect does not shift the game's draws. Range draws from the game
 * stream are also logged while the event log is active.
 */
#include "engine/base/random.h"

#include "engine/base/event_log.h"

namespace vel {

namespace {

uint64_t splitmix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { this->seed(seed); }

void Random::seed(uint64_t seed) {
  uint64_t state = seed;
  // The four words come from different splitmix64 states, so they differ and cannot all be zero, a
  // state xoshiro256** would never leave.
  for (uint64_t& word : s_) word = splitmix64(state);
}

// xoshiro256** 1.0 (Blackman and Vigna).
uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int minInclusive, int maxExclusive) {
  // An empty span uses up no output and logs nothing.
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span =
      static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(minInclusive));
  // Multiply-shift with rejection of the biased low products (Lemire), so every
  // value of the span is equally likely and the result is the same everywhere.
  unsigned __int128 m = static_cast<unsigned __int128>(next()) * span;
  uint64_t low = static_cast<uint64_t>(m);
  if (low < span) {
    // This is 2^64 mod span. For a span of 6 it is 4, so low parts 0 to 3 are drawn again; one
    // call may therefore advance the stream more than once.
    const uint64_t threshold = (0 - span) % span;
    while (low < threshold) {
      m = static_cast<unsigned __int128>(next()) * span;
      low = static_cast<uint64_t>(m);
    }
  }
  const int64_t offset = static_cast<int64_t>(m >> 64);
  const int result = static_cast<int>(static_cast<int64_t>(minInclusive) + offset);
  if (eventLogActive() && this == &gameRandom()) logEvent("draw", {minInclusive, maxExclusive, result});
  return result;
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;  // also NaN bounds
  // 24 random bits scaled by 1 / (2^24 - 1): 0 and 1 are both reachable.
  constexpr uint64_t kTop = (1ull << 24) - 1;
  // Keeps the top 24 of the 64 bits.
  const uint64_t k = next() >> 40;
  if (k == kTop) {
    if (eventLogActive() && this == &gameRandom()) logEvent("drawf", {minInclusive, maxInclusive, maxInclusive});
    return maxInclusive;
  }
  const double u = static_cast<double>(k) / static_cast<double>(kTop);
  const double lo = minInclusive;
  const double hi = maxInclusive;
  float r = static_cast<float>(lo + (hi - lo) * u);
  if (r < minInclusive) r = minInclusive;
  if (r > maxInclusive) r = maxInclusive;
  if (eventLogActive() && this == &gameRandom()) logEvent("drawf", {minInclusive, maxInclusive, r});
  return r;
}

Random& gameRandom() {
  static Random stream(1);
  return stream;
}

Random& visualRandom() {
  static Random stream(0x5EED5EED5EED5EEDull ^ 1);
  return stream;
}

// The streams start out as seedRandom(1) would leave them.
void seedRandom(uint64_t seed) {
  gameRandom().seed(seed);
  visualRandom().seed(seed ^ 0x5EED5EED5EED5EEDull);
}

}  // namespace vel
