// Replays the fuzzer's seed corpus through the reader (and, for what decodes,
// the writer) under the test build's sanitizers.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nrbf/dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/test_util.h"

namespace vel::nrbf::test {
namespace {

TEST(NrbfCorpus, EverySeedDecodesOrFailsCleanly) {
  std::filesystem::path dir = std::filesystem::path(VELLICOR_SOURCE_DIR) / "tests/fuzz/corpus";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    ++seen;
    SCOPED_TRACE(entry.path().filename().string());
    std::string bytes = fileBytes(entry.path().string());
    ReadResult r = readNrbf(bytes);
    if (!r) {
      EXPECT_LE(r.error().offset, bytes.size());
      EXPECT_FALSE(r.error().reason.empty());
      continue;
    }
    (void)dumpLines(r.value());
    std::string once = writeNrbf(r.value());
    ReadResult again = readNrbf(once);
    ASSERT_TRUE(again.ok()) << again.error().message();
    EXPECT_EQ(writeNrbf(again.value()), once);
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace vel::nrbf::test
