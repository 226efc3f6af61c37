// Replays the preference file's fuzz seed corpus through its reader and writer.
#include <gtest/gtest.h>

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/pref_property.h"

namespace {

TEST(PrefCorpus, EverySeedReadsAndWritesBackOrIsDamagedNamingItsLine) {
  const std::vector<FuzzSeed> seeds = fuzzCorpus("prefs");
  ASSERT_FALSE(seeds.empty());
  for (const FuzzSeed& seed : seeds) EXPECT_EQ(checkPreferenceText(seed.bytes), "") << seed.name;
}

}  // namespace
