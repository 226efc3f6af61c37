// The savedump command: output, exit status and messages, and that a damaged
// input is never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "engine/nrbf/dump_command.h"
#include "tests/engine/nrbf/test_util.h"

namespace vel::nrbf::test {
namespace {

namespace fs = std::filesystem;

// The tests expect rc 0 for success, 1 for a damaged save and 2 for bad arguments or files that
// cannot be used.
struct Outcome {
  int rc;
  std::string out, err;
};

Outcome savedump(std::vector<std::string> args) {
  // The views point into args, which is taken by value and so lives until the command has
  // returned.
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  int rc = runSavedump(views, out, err);
  return {rc, out.str(), err.str()};
}

// Puts a line break after the last line too, as the command does; no lines give an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

class SavedumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files. Clearing
    // the directory first removes what an earlier process with the same id may have left.
    dir_ = fs::path(::testing::TempDir()) / ("savedump-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  void put(const char* name, const std::string& bytes) const {
    // The temporary stream is closed at the end of the statement, so the whole file is on disk
    // before the command reads it.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  fs::path dir_;
};

TEST_F(SavedumpTest, PrintsAndRewritesEveryFixture) {
  for (const std::string& name : platformFixtures()) {
    SCOPED_TRACE(name);
    std::string in = dataPath(name + ".wps");
    std::string expected = joined(fileLines(dataPath(name + ".txt")));
    Outcome print = savedump({in});
    EXPECT_EQ(print.rc, 0);
    EXPECT_EQ(print.out, expected);
    EXPECT_EQ(print.err, "");

    std::string before = fileBytes(in);
    Outcome rewrite = savedump({"--rewrite", in, path("out.wps")});
    EXPECT_EQ(rewrite.rc, 0) << rewrite.err;
    EXPECT_EQ(rewrite.out, "");
    EXPECT_EQ(fileBytes(in), before);
    // Compares the printed text, not the bytes, so the rewritten file has to hold the same content
    // but need not be laid out in the same way.
    EXPECT_EQ(savedump({path("out.wps")}).out, expected);
  }
}

TEST_F(SavedumpTest, DamagedFileIsOneLineOnStderrAndNothingWritten) {
  std::string good = fileBytes(dataPath("player.wps"));
  // Forty bytes end inside the string whose length is at byte 22, which is why the message names
  // that byte.
  put("cut.wps", good.substr(0, 40));
  // The extra byte has index good.size(), the offset expected in the message.
  put("trailing.wps", good + "x");
  put("old.wps", "keep");
  struct Case {
    const char* file;
    std::string line;
  };
  const Case cases[] = {
      {"cut.wps", "damaged save file: string longer than the stream at byte 22"},
      {"trailing.wps", "damaged save file: bytes after message end at byte " + std::to_string(good.size())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Outcome print = savedump({path(c.file)});
    EXPECT_EQ(print.rc, 1);
    EXPECT_EQ(print.out, "");
    EXPECT_EQ(print.err, "savedump: " + path(c.file) + ": " + c.line + "\n");

    // Tried on an output that exists and, below, on one that does not: the first must keep its
    // bytes and the second must not appear, so neither may be touched for an input that fails to
    // decode.
    Outcome rewrite = savedump({"--rewrite", path(c.file), path("old.wps")});
    EXPECT_EQ(rewrite.rc, 1);
    EXPECT_EQ(rewrite.err, print.err);
    EXPECT_EQ(fileBytes(path("old.wps")), "keep");
    Outcome fresh = savedump({"--rewrite", path(c.file), path("new.wps")});
    EXPECT_EQ(fresh.rc, 1);
    EXPECT_FALSE(fs::exists(path("new.wps")));
  }
}

TEST_F(SavedumpTest, MissingFilesAndBadArgumentsExitTwo) {
  put("p.wps", fileBytes(dataPath("player.wps")));
  // The same path as input and output is refused so that a save is never replaced by its own
  // rewrite; p.wps is compared with its source at the end. path("") names the directory itself,
  // which is not a readable save.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--rewrite"},
      {"--rewrite", path("p.wps")},
      {"--bogus", path("p.wps")},
      {path("p.wps"), path("p.wps")},
      {path("missing.wps")},
      {"--rewrite", path("missing.wps"), path("o.wps")},
      {"--rewrite", path("p.wps"), path("p.wps")},
      {path("")},
  };
  for (const auto& args : cases) {
    Outcome r = savedump(args);
    EXPECT_EQ(r.rc, 2) << testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
  EXPECT_EQ(fileBytes(path("p.wps")), fileBytes(dataPath("player.wps")));
  EXPECT_FALSE(fs::exists(path("o.wps")));
}

}  // namespace
}  // namespace vel::nrbf::test
