#pragma once
// Lays a text out in a rectangle: lines broken at "\n" and, with wrapping, at the
// last space that keeps a line within the width (a word longer than the width is
// broken between characters); lines that do not fit the height are dropped when
// asked; each line placed by the alignment. With a tab width, a tab ("\t") moves the
// rest of its line on to the next multiple of that width from the line's start, so
// "HP\t: 45" and "ATK\t: 12" line their colons up; a line is then drawn as runs, the
// pieces between its tabs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/screen.h"

namespace vel {

// Text sizes in canvas units, from a font.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float width(std::string_view utf8, float size) const = 0;
  virtual float lineHeight(float size) const = 0;
};

// Every character equally wide (advance x size), lines lineFactor x size apart: the
// headless stand-in for a real font.
class FixedMetrics : public FontMetrics {
 public:
  explicit FixedMetrics(float advance = 0.5f, float lineFactor = 1.2f) : advance_(advance), line_(lineFactor) {}
  float width(std::string_view utf8, float size) const override;
  float lineHeight(float size) const override { return size * line_; }

 private:
  float advance_, line_;
};

// A piece of a line between tabs (the whole line when it has none), placed.
struct TextRun {
  std::string text;
  float x = 0;  // left edge, canvas units
  float width = 0;
};

struct TextLine {
  std::string text;  // tabs included
  float x = 0;       // left edge, canvas units
  float top = 0;     // top edge of the line's box (y up)
  float width = 0;   // tab advances included
  std::vector<TextRun> runs;  // its non-empty pieces, left to right
};

struct TextBlock {
  std::vector<TextLine> lines;
  float lineHeight = 0;
};

struct TextStyle {
  float size = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool clipLines = true;
  float tabWidth = 0;  // canvas units between tab stops; 0: a tab is an ordinary character
};

TextBlock layoutText(std::string_view text, const Rect& rect, const TextStyle& style, const FontMetrics& metrics);

}  // namespace vel
