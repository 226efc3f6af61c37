#pragma once
// Lays a text out in a rectangle: lines broken at "\n" and, with wrapping, at the
// last space that keeps a line within the width (a word longer than the width is
// broken between characters); lines that do not fit the height are dropped when
// asked; each line placed by the alignment.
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

struct TextLine {
  std::string text;
  float x = 0;    // left edge, canvas units
  float top = 0;  // top edge of the line's box (y up)
  float width = 0;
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
};

TextBlock layoutText(std::string_view text, const Rect& rect, const TextStyle& style, const FontMetrics& metrics);

}  // namespace vel
