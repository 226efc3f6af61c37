/*
 * Drives the preference store through its cycle: open a file, change values in memory, save, then
 * open the file in a fresh store to see what reached the disk. It also pins the text format: a
 * header with the version, one escaped line per entry and, in version 2, a closing line that
 * counts the entries. The damage tests hold one rule: a file that can't be read in full is left as
 * it was, and the store that met it fails its saves rather than lose changes silently. Write
 * failures are staged through the global fault hook, which must be cleared before a real save.
 */
#include "engine/base/prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include "engine/base/files.h"

namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vel_prefs_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.txt";
  }
  void TearDown() override {
    vel::setWriteFaultHook(nullptr);
    fs::remove_all(dir_);
  }
  // Goes round the store to put down bytes that it would not write itself. The unnamed stream
  // closes at the end of the statement, so the bytes are in the file before the next open.
  void writeRaw(const std::string& bytes) {
    std::ofstream(file_, std::ios::binary) << bytes;
  }
  std::string readRaw() {
    auto r = vel::readWholeFile(file_);
    // EXPECT, because ASSERT can't be used in a function that returns a value. The return below
    // therefore has to cope with a failed read.
    EXPECT_TRUE(r.ok());
    return r.ok() ? r->bytes : std::string();
  }
  // A store opened on the file afresh, as after a restart of the game.
  vel::PreferenceStore reopen() {
    vel::PreferenceStore s;
    const vel::Status st = s.open(file_);
    EXPECT_TRUE(st.ok()) << st.error().message;
    return s;
  }
  fs::path dir_;
  fs::path file_;
};

// The type held by the variant picks the setter and the getter, so one table can cover both kinds
// of entry.
struct Entry {
  std::string key;
  std::variant<int32_t, std::string> value;
};

// The entries aim at characters that mean something to the line format: "=", backslash, line ends,
// "#" and the type words. Keep the keys distinct: the line count and closing count are checked
// against size(), and a repeated key would overwrite its first value in the store.
const std::vector<Entry>& awkwardEntries() {
  // The "nul" entry needs its explicit length of 3; without it the string would end after "a" and
  // test nothing.
  static const std::vector<Entry> entries = {
      {"music_enable", 1},
      {"tutorialSeq", 0},
      {"lowest", INT32_MIN},
      {"highest", INT32_MAX},
      {"minus", -1},
      {"sys_nextEnergyTime", std::string("01/02/2026 10:00:00")},
      {"empty", std::string()},
      {"lines", std::string("first\nsecond\r\nthird\n")},
      {"backslashes", std::string("C:\\path\\n not a line feed\\")},
      {"escapes", std::string("\\x41 \\= \\t literally")},
      {"tab", std::string("a\tb")},
      {"nul", std::string("a\0b", 3)},
      {"controls", std::string("\x01\x1b\x7f")},
      {"not utf8", std::string("\xff\xfe\xc3")},
      {"unicode", std::string("Ünïcødé ✓ 日本語 🎮")},
      {"equals", std::string("a=b==c")},
      {"spaces", std::string("  lead and trail  ")},
      {"hash", std::string("# not a comment")},
      {"key=with=equals", 7},
      {"key with spaces and ✓", 8},
      {"key\nwith\\line feed", std::string("v")},
      {"", std::string("empty key")},
      {"int x=1", std::string("looks like a line")},
  };
  return entries;
}

void setEntry(vel::PreferenceStore& s, const Entry& e) {
  if (const auto* i = std::get_if<int32_t>(&e.value)) {
    s.setInt(e.key, *i);
  } else {
    s.setString(e.key, std::get<std::string>(e.value));
  }
}

// Asks for the value through the getter of the other type as well. That one must give "" or 0:
// nothing is converted, and an entry has just one type.
void expectEntry(const vel::PreferenceStore& s, const Entry& e) {
  // A fatal failure here leaves only this helper; the caller's loop goes on with the next entry.
  ASSERT_TRUE(s.hasKey(e.key)) << e.key;
  if (const auto* i = std::get_if<int32_t>(&e.value)) {
    EXPECT_EQ(s.getInt(e.key), *i) << e.key;
    EXPECT_EQ(s.getString(e.key), "") << e.key;
  } else {
    EXPECT_EQ(s.getString(e.key), std::get<std::string>(e.value)) << e.key;
    EXPECT_EQ(s.getInt(e.key), 0) << e.key;
  }
}

TEST_F(PrefsTest, ValuesSurviveARestart) {
  {
    // The inner block destroys this store before the file is opened again, so the values checked
    // later can only come from the disk.
    vel::PreferenceStore s = reopen();
    for (const Entry& e : awkwardEntries()) setEntry(s, e);
    EXPECT_TRUE(s.dirty());
    const vel::Status st = s.save();
    ASSERT_TRUE(st.ok()) << st.error().message;
    EXPECT_FALSE(s.dirty());
  }
  vel::PreferenceStore again = reopen();
  for (const Entry& e : awkwardEntries()) expectEntry(again, e);
  // Loading fills the store but must not count as a change, or each start would lead to a needless
  // write.
  EXPECT_FALSE(again.dirty());
}

TEST_F(PrefsTest, FileIsReadableTextWithOneLinePerKey) {
  vel::PreferenceStore s = reopen();
  for (const Entry& e : awkwardEntries()) setEntry(s, e);
  ASSERT_TRUE(s.save().ok());
  const std::string text = readRaw();
  // The line feeds on both sides tie the match to a whole line, so a longer key or value can't
  // satisfy it.
  EXPECT_NE(text.find("\nint music_enable=1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nstr sys_nextEnergyTime=01/02/2026 10:00:00\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Ünïcødé ✓ 日本語 🎮"), std::string::npos) << "unicode kept as it is";
  int lines = 0;
  for (char c : text) lines += c == '\n';
  // The 23 entries give 25 lines. One value holds three line feeds and one key holds another, so
  // unescaped they would push the count to 29.
  EXPECT_EQ(lines, 2 + static_cast<int>(awkwardEntries().size()));  // header, one per key, closing line
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(text.rfind("# vellicor preferences 2\n", 0), 0u) << text;
  const std::string closing = "\n# end, entries: " + std::to_string(awkwardEntries().size()) + "\n";
  EXPECT_TRUE(text.ends_with(closing)) << text;
}

TEST_F(PrefsTest, HandWrittenEscapesAreRead) {
  // In the file the first entry reads a\=b=c=d\n. The escaped "=" belongs to the key, the first
  // bare one ends it, and later ones are part of the value: key "a=b", value "c=d" and a line
  // feed. The hex escapes are single bytes, 41 for "A" and C3 A9 for the UTF-8 form of "é".
  writeRaw("# vellicor preferences 2\n"
           "str a\\=b=c=d\\n\n"
           "str hex=\\x41\\xC3\\xA9\n"
           "int n=-42\n"
           "# end, entries: 3\n");
  vel::PreferenceStore s = reopen();
  EXPECT_EQ(s.getString("a=b"), "c=d\n");
  EXPECT_EQ(s.getString("hex"), "Aé");
  EXPECT_EQ(s.getInt("n"), -42);
}

TEST_F(PrefsTest, MissingKeysReadAsZeroAndEmpty) {
  vel::PreferenceStore s = reopen();  // no file yet: an empty store
  EXPECT_FALSE(s.hasKey("NowDay"));
  EXPECT_EQ(s.getInt("NowDay"), 0);
  EXPECT_EQ(s.getString("NowWeek"), "");
  EXPECT_FALSE(s.dirty());
  EXPECT_FALSE(fs::exists(file_)) << "opening must not create the file";
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
  {
    vel::PreferenceStore s = reopen();
    s.setInt("a", 1);
    s.setString("b", "two");
    s.setInt("c", 3);
    s.deleteKey("b");
    // Deleting a key that isn't there is allowed and does nothing.
    s.deleteKey("never there");
    EXPECT_FALSE(s.hasKey("b"));
    EXPECT_EQ(s.getString("b"), "");
    EXPECT_TRUE(s.hasKey("a"));
    ASSERT_TRUE(s.save().ok());
  }
  {
    vel::PreferenceStore s = reopen();
    EXPECT_FALSE(s.hasKey("b"));
    EXPECT_EQ(s.getInt("a"), 1);
    EXPECT_EQ(s.getInt("c"), 3);
    // The file still holds both keys, so emptying the store is a change that has to be written;
    // the last reopen shows that it was.
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_TRUE(s.dirty());
    ASSERT_TRUE(s.save().ok());
  }
  vel::PreferenceStore s = reopen();
  EXPECT_FALSE(s.hasKey("a"));
  EXPECT_FALSE(s.hasKey("c"));
}

TEST_F(PrefsTest, OnlyRealChangesMakeTheStoreDirty) {
  vel::PreferenceStore s = reopen();
  s.setInt("n", 5);
  s.setString("t", "x");
  ASSERT_TRUE(s.save().ok());
  // Setting the value already held must not count as a change, which keeps callers that set values
  // over and over from causing writes.
  s.setInt("n", 5);
  s.setString("t", "x");
  s.deleteKey("missing");
  EXPECT_FALSE(s.dirty());
  s.setString("n", "5");  // same key, other type: a change
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(s.getInt("n"), 0);
  EXPECT_EQ(s.getString("n"), "5");
}

TEST_F(PrefsTest, UnboundStoreKeepsValuesInMemoryOnly) {
  vel::PreferenceStore s;
  s.setInt("a", 1);
  EXPECT_EQ(s.getInt("a"), 1);
  // A store that was never opened has nowhere to write and still reports success. A store whose
  // open failed has an empty file() too, but its save() must fail, so the two states can't be told
  // apart by the path alone.
  EXPECT_TRUE(s.save().ok());
  EXPECT_TRUE(s.file().empty());
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PrefsTest, FailedWriteKeepsOldFileAndReportsIt) {
  {
    vel::PreferenceStore s = reopen();
    s.setInt("gold", 100);
    ASSERT_TRUE(s.save().ok());
  }
  const std::string before = readRaw();
  for (auto step : {vel::WriteStep::Open, vel::WriteStep::Write, vel::WriteStep::Fsync, vel::WriteStep::Rename}) {
    // Each pass loads the old file into a new store, so the unsaved 999 of the pass before can't
    // carry over.
    vel::PreferenceStore s = reopen();
    s.setInt("gold", 999);
    vel::setWriteFaultHook([step](const fs::path&, vel::WriteStep st) { return st == step; });
    const vel::Status st = s.save();
    vel::setWriteFaultHook(nullptr);
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().message.find(file_.string()), std::string::npos) << st.error().message;
    EXPECT_TRUE(s.dirty()) << "the change is still to be written";
    // The file is compared byte for byte, then read again through a store, so neither a partial
    // write nor a changed value can slip by.
    EXPECT_EQ(readRaw(), before);
    EXPECT_EQ(reopen().getInt("gold"), 100);
  }
  // Once the disk works again the pending change goes out.
  vel::PreferenceStore s = reopen();
  s.setInt("gold", 999);
  vel::setWriteFaultHook([](const fs::path&, vel::WriteStep) { return true; });
  EXPECT_FALSE(s.save().ok());
  vel::setWriteFaultHook(nullptr);
  // No value is set again here. This save writes 999 only because the failed one left the store
  // dirty.
  ASSERT_TRUE(s.save().ok());
  EXPECT_EQ(reopen().getInt("gold"), 999);
}

// Each line is checked the same way in both versions of the file; the first version's
// files have no closing line to stand in the way of the faults below.
TEST_F(PrefsTest, DamagedFileIsReportedAndNeverOverwritten) {
  const std::string header = "# vellicor preferences 1\n";
  // The last entry builds its NUL with an explicit length, as a plain literal would lose it. The
  // entries that start with the header have a sound first line, so the fault lies in what follows.
  const std::string damaged[] = {
      "",                                        // empty
      "garbage",                                 // no header
      "int a=1\n",                               // no header
      "# vellicor preferences 3\nint a=1\n# end, entries: 1\n",  // other version
      header + "int a=1",                        // cut short: last line unterminated
      header + "\n",                             // blank line
      header + "int a=x\n",                      // not a number
      header + "int a=\n",                       // no number
      header + "int a=01\n",                     // leading zero
      header + "int a=+1\n",                     // plus sign
      header + "int a=1 \n",                     // trailing space
      header + "int a=2147483648\n",             // out of int32 range
      header + "int a=-2147483649\n",            // out of int32 range
      header + "int a\n",                        // no "="
      header + "float a=1\n",                    // unknown type
      header + "str a=b\r\n",                    // raw carriage return
      header + "str a=\x01\n",                   // raw control byte
      header + "str a=\xff\n",                   // raw non-UTF-8 byte
      header + "str a=\\q\n",                    // unknown escape
      header + "str a=\\=\n",                    // "\=" only in keys
      header + "str a=b\\\n",                    // backslash at line end
      header + "str a=\\x4\n",                   // short hex escape
      header + "str a=\\xzz\n",                  // bad hex escape
      header + "int a=1\nstr a=x\n",             // key written twice
      header + "int a=1\n" + std::string("\0", 1) + "\n",  // NUL line
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE("file: \"" + bytes + "\"");
    writeRaw(bytes);
    vel::PreferenceStore s;
    const vel::Status st = s.open(file_);
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().message.find(file_.string()), std::string::npos) << st.error().message;
    // Nothing of a damaged file may be kept, not even the sound lines before the fault. With "int
    // a=1" followed by "str a=x", the first line is good by itself, yet "a" must not show up.
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_TRUE(s.file().empty()) << "the store stays unbound";
    // Gives the store something to lose, so that a save that quietly did nothing would be caught.
    s.setInt("a", 5);
    const vel::Status saved = s.save();
    EXPECT_FALSE(saved.ok()) << "the lost change must not read as saved";
    if (!saved.ok()) {
      EXPECT_NE(saved.error().message.find(file_.string()), std::string::npos);
    }
    EXPECT_FALSE(s.saveIfDue(100.0).ok());
    EXPECT_EQ(readRaw(), bytes) << "the damaged file must stay as it was";
  }
}

// A file that fails to open must stay as it is, and the store must write nothing
// over it: not on save(), not on saveIfDue().
void expectDamagedAndKept(const fs::path& file, const std::string& bytes, const std::string& says) {
  vel::PreferenceStore s;
  const vel::Status st = s.open(file);
  ASSERT_FALSE(st.ok()) << "accepted";
  // The expected text follows the opening bracket directly but may stop early, so a table can give
  // just the start of the reason, line number included.
  EXPECT_NE(st.error().message.find(file.string() + ": damaged preference file (" + says), std::string::npos)
      << st.error().message;
  s.setInt("a", 5);
  EXPECT_FALSE(s.save().ok()) << "the lost change must not read as saved";
  EXPECT_FALSE(s.saveIfDue(100.0).ok());
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << "the file must stay as it was";
}

TEST_F(PrefsTest, TheClosingLineCountsTheEntriesAndAFileWithoutItIsDamaged) {
  const std::string header = "# vellicor preferences 2\n";
  const std::string entries = "int a=1\nstr b=x\nint c=3\n";
  const std::string whole = header + entries + "# end, entries: 3\n";
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;  // how the message goes on after the file name; "" when accepted
    vel::PrefValues values;  // what an accepted file holds
  };
  const vel::PrefValues abc = {{"a", 1}, {"b", std::string("x")}, {"c", 3}};
  const Case cases[] = {
      {"whole", whole, "", abc},
      {"cut at the line end before the closing line", header + entries,
       "line 5: no closing line \"# end, entries: 3\" (file cut short?)", {}},
      {"cut at the line end after the first entry", header + "int a=1\n", "line 3: no closing line", {}},
      {"cut right after the header", header, "line 2: no closing line \"# end, entries: 0\"", {}},
      {"cut in the closing line", whole.substr(0, whole.size() - 2), "line 5: last line not terminated", {}},
      {"cut in an entry", header + "int a=1\nstr b=", "line 3: last line not terminated", {}},
      {"count too high", header + entries + "# end, entries: 4\n",
       "line 5: the closing line counts 4 entries, the file holds 3; after an edit by hand, make it "
       "\"# end, entries: 3\"",
       {}},
      {"count too low", header + entries + "# end, entries: 2\n", "line 5: the closing line counts 2 entries", {}},
      {"count not a number", header + entries + "# end, entries: three\n", "line 5: bad count", {}},
      {"count with a leading zero", header + entries + "# end, entries: 03\n", "line 5: bad count", {}},
      {"count negative", header + entries + "# end, entries: -3\n", "line 5: bad count", {}},
      {"a line after the closing line", whole + "int d=4\n", "line 6: a line after the closing line", {}},
      {"the closing line twice", whole + "# end, entries: 3\n", "line 6: a line after the closing line", {}},
      {"closing line before the entries end", header + "int a=1\n# end, entries: 1\nint b=2\n",
       "line 4: a line after the closing line", {}},
      {"hand edit of a value", header + "int a=1\nstr b=changed by hand\nint c=3\n# end, entries: 3\n", "",
       {{"a", 1}, {"b", std::string("changed by hand")}, {"c", 3}}},
      {"hand edit adding an entry, count raised", header + entries + "int d=4\n# end, entries: 4\n", "",
       {{"a", 1}, {"b", std::string("x")}, {"c", 3}, {"d", 4}}},
      {"hand edit adding an entry, count kept", header + entries + "int d=4\n# end, entries: 3\n",
       "line 6: the closing line counts 3 entries, the file holds 4", {}},
      {"hand edit removing an entry, count lowered", header + "int a=1\nint c=3\n# end, entries: 2\n", "",
       {{"a", 1}, {"c", 3}}},
      {"no entries", header + "# end, entries: 0\n", "", {}},
      {"first version: no closing line", "# vellicor preferences 1\n" + entries, "", abc},
      {"first version with a closing line", "# vellicor preferences 1\n" + entries + "# end, entries: 3\n",
       "line 5: expected \"int \" or \"str \"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeRaw(c.bytes);
    // An empty text marks a file that must be accepted. Refused cases stop at the continue, since
    // reopen() below expects the open to succeed.
    if (*c.says != '\0') {
      expectDamagedAndKept(file_, c.bytes, c.says);
      continue;
    }
    vel::PreferenceStore s = reopen();
    for (const auto& [key, value] : c.values) expectEntry(s, Entry{key, value});
    // The loop above finds missing or wrong entries but not extra ones; comparing all the values
    // at once catches those too.
    EXPECT_EQ(vel::parsePreferenceFile(c.bytes, "f").value(), c.values);
  }
}

TEST_F(PrefsTest, AFileOfTheFirstVersionIsWrittenAgainWithItsClosingLine) {
  writeRaw("# vellicor preferences 1\nint music_enable=1\nstr nextR=03/04/2024 23:30:05\n");
  vel::PreferenceStore s = reopen();
  // The new key gives save() a pending change to write.
  s.setInt("sound_enable", 1);
  ASSERT_TRUE(s.save().ok());
  // The whole text is compared: the header moves to version 2, and the count of 3 covers the two
  // entries read and the one added.
  EXPECT_EQ(readRaw(),
            "# vellicor preferences 2\nint music_enable=1\nstr nextR=03/04/2024 23:30:05\nint sound_enable=1\n"
            "# end, entries: 3\n");
  EXPECT_EQ(reopen().getString("nextR"), "03/04/2024 23:30:05");
}

TEST_F(PrefsTest, UnreadableFileIsReportedAndKept) {
  fs::create_directories(file_);  // a folder where the file should be
  vel::PreferenceStore s;
  const vel::Status st = s.open(file_);
  ASSERT_FALSE(st.ok());
  EXPECT_NE(st.error().message.find(file_.string()), std::string::npos) << st.error().message;
  s.setInt("a", 1);
  // A failed read shuts off saving just as damaged text does, so the folder is not replaced by a
  // file.
  EXPECT_FALSE(s.save().ok());
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(PrefsTest, GoodOpenAfterADamagedOneWorksNormally) {
  writeRaw("nonsense");
  vel::PreferenceStore s;
  ASSERT_FALSE(s.open(file_).ok());
  const fs::path other = dir_ / "other.txt";
  // There is no file at this path, which counts as an empty store and not as an error. The good
  // open also ends the refusal left by the failed one, so later saves go to the new path.
  ASSERT_TRUE(s.open(other).ok());
  s.setInt("a", 1);
  ASSERT_TRUE(s.save().ok());
  EXPECT_EQ(readRaw(), "nonsense");
  vel::PreferenceStore check;
  ASSERT_TRUE(check.open(other).ok());
  EXPECT_EQ(check.getInt("a"), 1);
}

TEST_F(PrefsTest, SaveIfDueWritesAtMostOnceASecond) {
  // The rows run in order on one store, so what a row expects depends on when the rows before it
  // last wrote.
  struct Step {
    bool change;     // set a value before the call
    double now;      // the time passed in
    bool writes;     // whether the file is written
  };
  // The write at 0.5 starts the wait. The change at 0.9 stays pending through 1.49 and goes out at
  // 1.5, exactly 1.0 s after that write, so the limit itself counts as due. After the write at
  // 3.1, the time 0.2 lies in the past; without the rule for a clock that went back, saving would
  // stall until 4.1.
  const Step steps[] = {
      {false, 0.0, false},  // clean: nothing to write
      {true, 0.5, true},    // first change goes out at once
      {true, 0.9, false},   // 0.4 s later
      {false, 1.49, false}, // 0.99 s later
      {false, 1.5, true},   // a full second later
      {false, 3.0, false},  // clean again
      {true, 3.1, true},    // 1.6 s after the last write
      {true, 3.2, false},
      {true, 0.2, true},    // the clock went back (a new timer): due at once
      {true, 0.3, false},
  };
  vel::PreferenceStore s = reopen();
  int writes = 0;
  // Counts the Open steps, one for each write, and returns false so that the writes go ahead.
  vel::setWriteFaultHook([&writes](const fs::path&, vel::WriteStep st) {
    writes += st == vel::WriteStep::Open;
    return false;
  });
  int counter = 0;
  for (const Step& step : steps) {
    // The number must grow each time, as setting an equal value would not make the store dirty.
    if (step.change) s.setInt("counter", ++counter);
    const int before = writes;
    // Success is expected in the waiting rows as well: a change held back for later is not an
    // error.
    ASSERT_TRUE(s.saveIfDue(step.now).ok());
    EXPECT_EQ(writes - before, step.writes ? 1 : 0) << "at " << step.now;
  }
  vel::setWriteFaultHook(nullptr);
  // The change made at 0.3 is still pending here. A plain save() does not wait for the second to
  // pass, so the file ends with the sixth and last value.
  ASSERT_TRUE(s.save().ok());
  EXPECT_EQ(reopen().getInt("counter"), counter);
}

TEST(PrefsGlobalTest, GameStoreIsOneInstance) {
  // Comparing addresses shows that the callers share one object; equal contents would not prove
  // it.
  EXPECT_EQ(&vel::prefs(), &vel::prefs());
}

}  // namespace
