// Strict UTF-8: what is accepted and refused, decoding and encoding at every
// length boundary, and stepping over characters without landing inside one.
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Checks the UTF-8 helpers against one table of byte sequences, each marked valid or not and, if
// valid, paired with its code point. The same rows drive validation, measuring and decoding in one
// test and encoding in the next, so a row added to the table is tested in both directions. The
// later tests use short hand-laid strings, where the byte offsets matter: reading at a position,
// counting, and stepping forwards and backwards. The last of them steps through damaged text,
// which must still make progress.
struct Sequence {
  const char* name;
  std::string bytes;
  bool valid;
  std::uint32_t codePoint;  // when valid and one sequence
};

// Rows sit on both sides of each limit. For example E0 A0 80 is 0x800, the first value that needs
// three bytes, while E0 9F BF would give 0x7FF, which fits in two and is therefore refused as
// overlong. The nul row is built with a count because a plain literal would end at the nul and
// give an empty string. "A" stands in a literal of its own because a hex escape would otherwise
// take it as another digit.
const std::vector<Sequence> kSequences = {
    {"nul", std::string(1, '\0'), true, 0x0},
    {"last one-byte", "\x7f", true, 0x7f},
    {"first two-byte", "\xc2\x80", true, 0x80},
    {"last two-byte", "\xdf\xbf", true, 0x7ff},
    {"first three-byte", "\xe0\xa0\x80", true, 0x800},
    {"just below surrogates", "\xed\x9f\xbf", true, 0xd7ff},
    {"just above surrogates", "\xee\x80\x80", true, 0xe000},
    {"last three-byte", "\xef\xbf\xbf", true, 0xffff},
    {"first four-byte", "\xf0\x90\x80\x80", true, 0x10000},
    {"last code point", "\xf4\x8f\xbf\xbf", true, 0x10ffff},
    {"overlong slash in two bytes (C0)", "\xc0\xaf", false, 0},
    {"overlong in two bytes (C1)", "\xc1\xbf", false, 0},
    {"overlong in three bytes", "\xe0\x9f\xbf", false, 0},
    {"overlong in four bytes", "\xf0\x8f\xbf\xbf", false, 0},
    {"first high surrogate", "\xed\xa0\x80", false, 0},
    {"last low surrogate", "\xed\xbf\xbf", false, 0},
    {"just above U+10FFFF", "\xf4\x90\x80\x80", false, 0},
    {"lead F5", "\xf5\x80\x80\x80", false, 0},
    {"lead FF", "\xff", false, 0},
    {"five-byte form", "\xf8\x88\x80\x80\x80", false, 0},
    {"truncated two-byte", "\xc3", false, 0},
    {"truncated three-byte", "\xe2\x82", false, 0},
    {"truncated four-byte", "\xf0\x9f\x98", false, 0},
    {"stray continuation byte", "\x80", false, 0},
    {"last continuation byte alone", "\xbf", false, 0},
    {"ASCII where a continuation belongs", "\xe2\x82" "A", false, 0},
    {"lead where a continuation belongs", "\xc3\xc3", false, 0},
};

TEST(Utf8, EachSequenceIsAcceptedOrRefusedAsAWholeAndInsideText) {
  for (const auto& c : kSequences) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vel::validUtf8(c.bytes), c.valid);
    // Valid neighbours must neither hide a bad sequence nor spoil a good one. A truncated sequence
    // is tested here with "c" where its next byte should be, not just with the end of the text.
    EXPECT_EQ(vel::validUtf8("ab" + c.bytes + "cd"), c.valid);
    // Zero means no whole valid sequence starts here, so a caller that advances by this result
    // must handle zero itself.
    EXPECT_EQ(vel::utf8SequenceAt(c.bytes, 0), c.valid ? c.bytes.size() : 0u);
    EXPECT_EQ(vel::utf8SequenceAt("x" + c.bytes, 1), c.valid ? c.bytes.size() : 0u);
    // A start value that no row has as its code point, so a decoder that returns true without
    // writing cp is caught.
    std::uint32_t cp = 0xdeadbeef;
    EXPECT_EQ(vel::decodeUtf8(c.bytes, cp), c.valid);
    if (c.valid) {
      EXPECT_EQ(cp, c.codePoint);
    }
  }
}

TEST(Utf8, ValidCodePointsEncodeToTheirSequences) {
  for (const auto& c : kSequences) {
    if (!c.valid) continue;
    SCOPED_TRACE(c.name);
    // The text starts non-empty to show that encoding appends and leaves what was there alone.
    std::string out = "x";
    vel::appendUtf8(out, c.codePoint);
    EXPECT_EQ(out, "x" + c.bytes);
  }
}

TEST(Utf8, DecodingTakesExactlyOneSequence) {
  std::uint32_t cp = 0;
  EXPECT_FALSE(vel::decodeUtf8("", cp));
  // Two valid characters are still refused: the whole input must be a single sequence, with
  // nothing left over.
  EXPECT_FALSE(vel::decodeUtf8("ab", cp));
  EXPECT_FALSE(vel::decodeUtf8("\xc3\xa9" "a", cp));
  EXPECT_TRUE(vel::validUtf8(""));
  EXPECT_TRUE(vel::validUtf8("plain \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"));
}

TEST(Utf8, SequenceLengthIsReadFromTheLeadByteAlone) {
  struct Lead {
    std::uint8_t byte;
    std::size_t length;
  };
  // 80 to BF are continuation bytes, C0 and C1 could only begin overlong forms, and F5 upwards
  // would pass U+10FFFF; none can lead, so they give 0. E0 gives 3 although some bytes after it
  // are refused: the length alone does not make a sequence valid.
  const Lead leads[] = {{0x00, 1}, {0x7f, 1}, {0x80, 0}, {0xbf, 0}, {0xc0, 0}, {0xc1, 0}, {0xc2, 2},
                        {0xdf, 2}, {0xe0, 3}, {0xef, 3}, {0xf0, 4}, {0xf4, 4}, {0xf5, 0}, {0xff, 0}};
  for (const auto& l : leads) EXPECT_EQ(vel::utf8SequenceLength(l.byte), l.length) << int(l.byte);
}

TEST(Utf8, SequenceAtThePositionNeverReadsPastTheEnd) {
  // Offsets: "a" at 0, a two-byte character at 1 and 2, then at 3 and 4 the first two bytes of a
  // three-byte one. The size is 5.
  const std::string s = "a\xc3\xa9\xe2\x82";
  EXPECT_EQ(vel::utf8SequenceAt(s, 0), 1u);
  EXPECT_EQ(vel::utf8SequenceAt(s, 1), 2u);
  EXPECT_EQ(vel::utf8SequenceAt(s, 2), 0u);  // inside a character
  EXPECT_EQ(vel::utf8SequenceAt(s, 3), 0u);  // cut short by the end
  EXPECT_EQ(vel::utf8SequenceAt(s, s.size()), 0u);
}

TEST(Utf8, CharactersAreCountedAndSteppedOverWhole) {
  // a, e-acute, euro sign, grinning face, z: five characters of 1, 2, 3, 4, 1 bytes.
  const std::string s = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z";
  // Byte offsets where the characters start, with the size of the text as the last entry: 0, 0+1,
  // 1+2, 3+3, 6+4, 10+1.
  const std::vector<std::size_t> starts = {0, 1, 3, 6, 10, 11};
  EXPECT_EQ(vel::utf8Length(s), 5u);
  EXPECT_EQ(vel::utf8Length(""), 0u);
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    // Each neighbouring pair is walked both ways, so the two steps must undo each other.
    EXPECT_EQ(vel::nextCharacter(s, starts[k]), starts[k + 1]);
    EXPECT_EQ(vel::previousCharacter(s, starts[k + 1]), starts[k]);
  }
  // At either end a step stays where it is, so a loop has to compare the position with the end and
  // not wait for a change.
  EXPECT_EQ(vel::nextCharacter(s, s.size()), s.size());
  EXPECT_EQ(vel::previousCharacter(s, 0), 0u);
}

TEST(Utf8, SteppingOverDamagedTextAlwaysMovesAndStaysInside) {
  // Stray continuation bytes stick to the character before them, or form one of their own at the start.
  const std::string s = "\x80\x80" "a\xbf\xe2";
  // The count is 2 although stepping makes three moves (0 to 2, 2 to 4, 4 to 5): the stray bytes
  // at the start are stepped over but not counted. On damaged text the length must not be used as
  // the number of steps.
  EXPECT_EQ(vel::utf8Length(s), 2u);
  EXPECT_EQ(vel::nextCharacter(s, 0), 2u);
  EXPECT_EQ(vel::nextCharacter(s, 2), 4u);
  EXPECT_EQ(vel::nextCharacter(s, 4), 5u);
  EXPECT_EQ(vel::previousCharacter(s, 5), 4u);
  EXPECT_EQ(vel::previousCharacter(s, 4), 2u);
  EXPECT_EQ(vel::previousCharacter(s, 2), 0u);
}

}  // namespace
