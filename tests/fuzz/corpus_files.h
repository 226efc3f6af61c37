#pragma once
// The seed corpus of one fuzz target (tests/fuzz/corpus/TARGET), replayed by the normal
// tests under their sanitizers through the target's own check:
//   TEST(PrefCorpus, EverySeedHolds) { expectEverySeedHolds("prefs", checkPreferenceText); }
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct FuzzSeed {
  std::string name;
  std::string bytes;
};

inline std::vector<FuzzSeed> fuzzCorpus(const std::string& target) {
  const std::filesystem::path dir = std::filesystem::path(VELLICOR_SOURCE_DIR) / "tests/fuzz/corpus" / target;
  std::vector<FuzzSeed> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    out.push_back({entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  std::sort(out.begin(), out.end(), [](const FuzzSeed& a, const FuzzSeed& b) { return a.name < b.name; });
  return out;
}

// Runs the check (what broke, or "") over every seed of the target's corpus.
template <class Check>
void expectEverySeedHolds(const std::string& target, Check check) {
  const std::vector<FuzzSeed> seeds = fuzzCorpus(target);
  ASSERT_FALSE(seeds.empty()) << "no seeds in tests/fuzz/corpus/" << target;
  for (const FuzzSeed& seed : seeds) EXPECT_EQ(check(seed.bytes), "") << seed.name;
}
