// Replays the reader's fuzz seed corpus through the reader (and, for what decodes,
// the writer) under the test build's sanitizers.
#include <gtest/gtest.h>

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/nrbf_property.h"

namespace {

TEST(NrbfCorpus, EverySeedDecodesOrFailsCleanly) {
  expectEverySeedHolds("nrbf", checkNrbfBytes);
}

}  // namespace
