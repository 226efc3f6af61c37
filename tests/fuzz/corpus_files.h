#pragma once
// The seed corpus of one fuzz target (tests/fuzz/corpus/TARGET), replayed by the normal
// tests under their sanitizers:
//   for (const auto& seed : fuzzCorpus("prefs")) EXPECT_EQ(checkPreferenceText(seed.bytes), "") << seed.name;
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
