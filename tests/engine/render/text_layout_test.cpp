// Text layout at its boundaries: where lines break, which lines are dropped, where
// each line sits. Metrics: every character 5 wide at size 10, lines 12 apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_layout.h"

namespace {

using vel::Rect;
using vel::TextAnchor;

// Factors of the font size: at size 10, 0.5 gives the width 5 and 1.2 the line height 12. The
// numbers in the tables below are worked out from these two.
const vel::FixedMetrics kMetrics(0.5f, 1.2f);

// Lays the text out in a rectangle at the origin and returns the text of the lines that are kept.
// The style gives no tab width, so tabs play no part here.
std::vector<std::string> lines(const std::string& text, float w, float h, bool wrap = true, bool clip = true) {
  vel::TextStyle style{10, TextAnchor::UpperLeft, wrap, clip};
  std::vector<std::string> out;
  for (auto& l : vel::layoutText(text, Rect{0, 0, w, h}, style, kMetrics).lines) out.push_back(l.text);
  return out;
}

struct BreakCase {
  const char* name;
  std::string text;
  float width, height;
  bool wrap, clip;
  std::vector<std::string> expected;
};

// Widths are counted in characters of 5. "abcd efgh" has nine and needs 45, so at 44.9 it breaks
// at the space, which belongs to neither line. At 25 a line holds five: "abcdefg hi" leaves "fg",
// and "fg hi" is again five and fits, while "fgh ij" would be six. Heights work alike: three lines
// need 36, and at 35.9 the third is dropped whole.
const BreakCase kBreaks[] = {
    {"fits exactly", "abcd efgh", 45, 100, true, true, {"abcd efgh"}},
    {"a hair too narrow breaks at the space", "abcd efgh", 44.9f, 100, true, true, {"abcd", "efgh"}},
    {"a long word breaks between characters", "abcdefghij", 20, 100, true, true, {"abcd", "efgh", "ij"}},
    {"a word filling the line exactly", "abcdef gh", 30, 100, true, true, {"abcdef", "gh"}},
    {"the tail of a broken word takes the next word", "abcdefg hi", 25, 100, true, true, {"abcde", "fg hi"}},
    {"the tail of a broken word without room for the next", "abcdefgh ij", 25, 100, true, true,
     {"abcde", "fgh", "ij"}},
    {"narrower than one character keeps one per line", "abc", 3, 100, true, true, {"a", "b", "c"}},
    {"new lines break", "ab\ncd", 100, 100, true, true, {"ab", "cd"}},
    {"an empty line is kept", "ab\n\ncd", 100, 100, true, true, {"ab", "", "cd"}},
    {"trailing spaces that do not fit make no line", "ab   ", 10, 100, true, true, {"ab"}},
    {"spaces between words are kept", "a  b", 100, 100, true, true, {"a  b"}},
    {"characters, not bytes, are measured", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 20, 100, true, true,
     {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}},
    {"without wrapping a line runs on", "abcd efgh", 10, 100, false, true, {"abcd efgh"}},
    {"three lines fit exactly in 36", "a\nb\nc", 100, 36, true, true, {"a", "b", "c"}},
    {"a hair lower drops the last line", "a\nb\nc", 100, 35.9f, true, true, {"a", "b"}},
    {"lower than one line shows nothing", "a", 100, 11, true, true, {}},
    {"lines may overflow when allowed", "a\nb\nc", 100, 11, true, false, {"a", "b", "c"}},
    {"an empty text has no lines", "", 100, 100, true, true, {}},
};

// GoogleTest finds this through the type's namespace and prints the case by name when a test
// fails, in place of its raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, Match) {
  const auto& c = GetParam();
  EXPECT_EQ(lines(c.text, c.width, c.height, c.wrap, c.clip), c.expected);
}

// Test names may hold letters, digits and underscores, so other characters are replaced. Two case
// names must still differ after that, since GoogleTest refuses duplicates. The cast is needed
// because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, LineBreaks, ::testing::ValuesIn(kBreaks), [](const auto& info) {
  std::string n = info.param.name;
  for (auto& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

struct PlaceCase {
  TextAnchor anchor;
  // Vertical positions grow upwards, so the top of the rectangle is 300 and a later line has a
  // smaller top.
  float x0, top0;  // the first line of "ab\nabcd" in (100, 200) .. (200, 300)
  float x1;        // the second line's left edge
};

TEST(TextPlacement, AlignmentPlacesEachLine) {
  // "ab" is 10 wide and "abcd" 20, and each line is aligned by its own width: centred in 100 they
  // start at 100 + 45 = 145 and 100 + 40 = 140. Vertically the two lines move as one block 24
  // high: in the middle its top is 300 - 38 = 262, at the bottom 200 + 24 = 224.
  const PlaceCase cases[] = {
      {TextAnchor::UpperLeft, 100, 300, 100},
      {TextAnchor::UpperCenter, 145, 300, 140},
      {TextAnchor::UpperRight, 190, 300, 180},
      {TextAnchor::MiddleLeft, 100, 262, 100},  // 24 high block centred in 100
      {TextAnchor::LowerRight, 190, 224, 180},
  };
  for (const auto& c : cases) {
    vel::TextStyle style{10, c.anchor, true, true};
    const auto block = vel::layoutText("ab\nabcd", Rect{100, 200, 100, 100}, style, kMetrics);
    ASSERT_EQ(block.lines.size(), 2u);
    SCOPED_TRACE(static_cast<int>(c.anchor));
    EXPECT_FLOAT_EQ(block.lines[0].x, c.x0);
    EXPECT_FLOAT_EQ(block.lines[0].top, c.top0);
    EXPECT_FLOAT_EQ(block.lines[1].x, c.x1);
    // One line height below the first, whatever the anchor.
    EXPECT_FLOAT_EQ(block.lines[1].top, c.top0 - 12);
    EXPECT_FLOAT_EQ(block.lines[1].width, 20);
  }
}

}  // namespace

namespace {

// Tab stops every 20 units (four characters at size 10).
struct TabCase {
  const char* name;
  std::string text;
  vel::TextAnchor anchor;
  float width;  // of the rectangle at (0, 0)
  // A tab is in no run; it shows as the gap between the end of one run and the left edge of the
  // next.
  std::vector<std::vector<std::pair<std::string, float>>> runs;  // per line: each run and its left edge
  // Measured from the line's start to the end of its last run, gaps included.
  std::vector<float> lineWidths;
};

// Stops count from the start of the line, not from the rectangle. "HP" ends at 10, so the tab
// leads to 20, and ": 45" ends at 40. "abcd" ends on the stop at 20 and the tab still moves on, to
// 40. Aligned right in 100, "a\tb" is 25 wide and starts at 75, so its stop lies at 95. When
// wrapping, "ab\tcd ef" needs 20 + 25 = 45; at 44.9 "ef" moves to the next line.
const TabCase kTabs[] = {
    {"a tab moves on to the next stop", "HP\t: 45", TextAnchor::UpperLeft, 200, {{{"HP", 0}, {": 45", 20}}}, {40}},
    {"a longer label reaches the same stop", "ATK\t: 12", TextAnchor::UpperLeft, 200, {{{"ATK", 0}, {": 12", 20}}},
     {40}},
    {"text ending on a stop goes to the one after", "abcd\tx", TextAnchor::UpperLeft, 200, {{{"abcd", 0}, {"x", 40}}},
     {45}},
    {"a tab at the start", "\tx", TextAnchor::UpperLeft, 200, {{{"x", 20}}}, {25}},
    {"two tabs in a row skip a stop", "a\t\tb", TextAnchor::UpperLeft, 200, {{{"a", 0}, {"b", 40}}}, {45}},
    {"each line counts from its own start", "HP\t: 45\nATK\t: 12", TextAnchor::UpperLeft, 200,
     {{{"HP", 0}, {": 45", 20}}, {{"ATK", 0}, {": 12", 20}}}, {40, 40}},
    {"alignment places the line with its advances", "a\tb", TextAnchor::UpperRight, 100, {{{"a", 75}, {"b", 95}}},
     {25}},
    {"wrapping counts the advance: fits exactly", "ab\tcd ef", TextAnchor::UpperLeft, 45,
     {{{"ab", 0}, {"cd ef", 20}}}, {45}},
    {"wrapping counts the advance: a hair too narrow", "ab\tcd ef", TextAnchor::UpperLeft, 44.9f,
     {{{"ab", 0}, {"cd", 20}}, {{"ef", 0}}}, {30, 10}},
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabStops : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabStops, PlaceTheRunsOfEachLine) {
  const TabCase& c = GetParam();
  // The last value is the tab width, in the same units as the rectangle.
  vel::TextStyle style{10, c.anchor, true, true, 20};
  const auto block = vel::layoutText(c.text, Rect{0, 0, c.width, 100}, style, kMetrics);
  // Stops here on a wrong count, since the loop indexes the lines by the expected ones.
  ASSERT_EQ(block.lines.size(), c.runs.size());
  for (std::size_t i = 0; i < c.runs.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& line = block.lines[i];
    EXPECT_FLOAT_EQ(line.width, c.lineWidths[i]);
    std::vector<std::pair<std::string, float>> got;
    for (const auto& r : line.runs) {
      got.emplace_back(r.text, r.x);
      // A run's width is that of its own text, without the tab's advance.
      EXPECT_FLOAT_EQ(r.width, kMetrics.width(r.text, 10));
    }
    // Compares the left edges exactly, with no tolerance, so a new case should have edges that
    // floats hold exactly, such as whole numbers.
    EXPECT_EQ(got, c.runs[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TabStops, ::testing::ValuesIn(kTabs), [](const auto& info) {
  std::string n = info.param.name;
  for (auto& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// The style leaves the tab width out. The tab then measures 5 like any other character, so the
// line is 15 wide and stays one run with the tab inside it.
TEST(TabStops, WithoutATabWidthATabIsAnOrdinaryCharacter) {
  vel::TextStyle style{10, TextAnchor::UpperLeft, true, true};
  const auto block = vel::layoutText("a\tb", Rect{0, 0, 200, 100}, style, kMetrics);
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_FLOAT_EQ(block.lines[0].width, 15);
  ASSERT_EQ(block.lines[0].runs.size(), 1u);
  EXPECT_EQ(block.lines[0].runs[0].text, "a\tb");
}

}  // namespace
