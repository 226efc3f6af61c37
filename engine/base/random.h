#pragma once
// Seeded pseudo-random streams. The generator is our own (xoshiro256**, seeded
// through splitmix64) so a seed gives the same draws on every machine and compiler.
#include <cstdint>

namespace vel {

class Random {
 public:
  explicit Random(uint64_t seed = 1);
  void seed(uint64_t seed);

  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when
  // maxExclusive <= minInclusive.
  int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive]: both ends can come out.
  // Returns minInclusive when maxInclusive <= minInclusive.
  float rangeFloat(float minInclusive, float maxInclusive);

  // The raw 64-bit output of the generator.
  uint64_t next();

 private:
  uint64_t s_[4];
};

Random& gameRandom();    // the one stream game rules draw from
Random& visualRandom();  // effects only (particle colours...), never changes game draws
void seedRandom(uint64_t seed);  // seeds both streams (visual from a derived seed)

}  // namespace vel
