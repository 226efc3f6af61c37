// Replays the preference file's fuzz seed corpus through its reader and writer.
#include <gtest/gtest.h>

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/pref_property.h"

namespace {

TEST(PrefCorpus, EverySeedReadsAndWritesBackOrIsDamagedNamingItsLine) {
  expectEverySeedHolds("prefs", checkPreferenceText);
}

}  // namespace
