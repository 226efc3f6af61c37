// Replays the input script reader's fuzz seed corpus through its reader and writer.
#include <gtest/gtest.h>

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/input_script_property.h"

namespace {

TEST(InputScriptCorpus, EverySeedReadsAndWritesBackOrIsOneErrorNamingItsLine) {
  expectEverySeedHolds("input_script", checkInputScriptText);
}

}  // namespace
