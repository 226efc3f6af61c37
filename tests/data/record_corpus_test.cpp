// Replays the save records' fuzz seed corpus (streams of every record class, short and
// missing arrays, shared and null strings, spare list room, and damage of every kind)
// through record reading, padding, writing and normalising.
#include <gtest/gtest.h>

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/record_property.h"

namespace {

TEST(RecordCorpus, EverySeedReadsAsOneRecordThatSurvivesWritingOrFailsCleanly) {
  expectEverySeedHolds("records", checkRecordBytes);
}

}  // namespace
