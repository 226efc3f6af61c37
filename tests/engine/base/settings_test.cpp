// The settings file reader: what it takes, and every line it refuses with its number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/settings.h"

namespace {

// Feeds short texts to the settings parser and checks either the entries it yields or the exact
// message of the error. The result is tested as a boolean first, and its value or error is read
// only after that. The name given beside the text serves as the prefix of messages, so parsing
// needs no file of that name. The last test goes through the file system instead and reads a path.
TEST(Settings, KeysValuesCommentsBlankLinesAndLineEnds) {
  auto s = vel::Settings::parse(
      "# a comment\n"
      "\n"
      "a.b_c-d = one two  \r\n"
      "   x=#not a comment\n"
      "\tlast = \xC3\xA9t\xC3\xA9",
      "settings.txt");
  ASSERT_TRUE(s) << s.error().message;
  EXPECT_EQ(s->size(), 3u);
  ASSERT_TRUE(s->find("a.b_c-d"));
  EXPECT_EQ(s->find("a.b_c-d")->value, "one two");
  EXPECT_EQ(s->find("a.b_c-d")->line, 3);
  EXPECT_EQ(s->find("x")->value, "#not a comment");
  EXPECT_EQ(s->find("last")->value, "\xC3\xA9t\xC3\xA9");
  // Keys are matched by exact case.
  EXPECT_EQ(s->find("A.B_C-D"), nullptr);
  EXPECT_TRUE(vel::Settings::parse("", "empty.txt"));
}

TEST(Settings, ADamagedLineIsAnErrorNamingTheFileAndLineButNotItsContent) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"ok = 1\nsecretvalue\n", "f.txt line 2: expected \"key = value\""},
      {"ok = 1\n= secretvalue\n", "f.txt line 2: expected \"key = value\""},
      {"key secretvalue\n", "f.txt line 1: expected \"key = value\""},
      {"k$y = secretvalue\n", "f.txt line 1: expected \"key = value\""},
      {"key =   \n", "f.txt line 1: \"key\" has no value"},
      {"key = a\n\n# c\nkey = secretvalue\n", "f.txt line 4: \"key\" is set again (first on line 1)"},
      {"key = secret\xFFvalue\n", "f.txt line 1: not valid UTF-8"},
  };
  for (const auto& c : cases) {
    auto s = vel::Settings::parse(c.text, "f.txt");
    // An ASSERT, since error() below may only be read from a failed result.
    ASSERT_FALSE(s) << c.text;
    EXPECT_EQ(s.error().message, c.message);
    // Settings may hold private values, so a message may name a key but must not quote the rest of
    // the line.
    EXPECT_EQ(s.error().message.find("secret"), std::string::npos);
  }
}

TEST(Settings, AMissingFileIsAnError) {
  const auto path = std::filesystem::temp_directory_path() / "vel_no_such_settings.txt";
  // Clears a leftover, so that the read has to fail.
  std::filesystem::remove(path);
  auto s = vel::Settings::read(path);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().message.find(path.string()), std::string::npos);
}

}  // namespace
