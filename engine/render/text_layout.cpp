#include "engine/render/text_layout.h"

#include <cmath>

#include "engine/base/utf8.h"

namespace vel {

namespace {

constexpr float kSlack = 1e-3f;  // width and height comparisons forgive rounding

// Measures a line from its start, with its tab stops.
class LineMeasure {
 public:
  LineMeasure(const FontMetrics& m, float size, float tabWidth) : m_(m), size_(size), tab_(tabWidth) {}

  // Where the next tab stop after x lies.
  float nextStop(float x) const {
    return (std::floor(x / tab_ + kSlack) + 1) * tab_;
  }
  // Calls piece(text, x, width) for each piece between tabs; returns the line's width.
  template <class F>
  float walk(std::string_view line, F&& piece) const {
    float x = 0;
    std::size_t start = 0;
    while (true) {
      constexpr std::size_t kNone = std::string_view::npos;
      const std::size_t tab = tab_ > 0 ? line.find('\t', start) : kNone;
      const std::string_view run = line.substr(start, tab == kNone ? kNone : tab - start);
      const float w = m_.width(run, size_);
      piece(run, x, w);
      x += w;
      if (tab == kNone) return x;
      x = nextStop(x);
      start = tab + 1;
    }
  }
  float width(std::string_view line) const {
    return walk(line, [](std::string_view, float, float) {});
  }

 private:
  const FontMetrics& m_;
  float size_;
  float tab_;
};

// Breaks one paragraph (no "\n") into lines no wider than maxWidth.
void wrapParagraph(std::string_view para, float maxWidth, const LineMeasure& measure, std::vector<std::string>& out) {
  std::string line;
  std::size_t i = 0;
  auto fits = [&](const std::string& s) { return measure.width(s) <= maxWidth + kSlack; };
  while (i < para.size()) {
    // The next run of spaces and the word after it.
    std::size_t j = i;
    while (j < para.size() && para[j] == ' ') ++j;
    std::size_t k = j;
    while (k < para.size() && para[k] != ' ') ++k;
    const std::string_view spaces = para.substr(i, j - i);
    const std::string_view word = para.substr(j, k - j);
    std::string candidate = line;
    candidate.append(spaces).append(word);
    if (fits(candidate)) {
      line = std::move(candidate);
      i = k;
      continue;
    }
    if (word.empty()) {  // spaces at the paragraph's end that do not fit: dropped
      i = k;
      continue;
    }
    if (!line.empty()) {  // the word goes to a new line; the spaces before it are dropped
      out.push_back(std::move(line));
      line.clear();
      i = j;
      continue;
    }
    // A word wider than the line: as many characters as fit (at least one) per line.
    std::string_view rest = word;
    while (!rest.empty()) {
      std::size_t cut = nextCharacter(rest, 0);
      while (cut < rest.size()) {
        const std::size_t next = nextCharacter(rest, cut);
        if (!fits(std::string(rest.substr(0, next)))) break;
        cut = next;
      }
      if (cut == rest.size()) {
        line = std::string(rest);  // the tail stays open for the next word
        break;
      }
      out.emplace_back(rest.substr(0, cut));
      rest = rest.substr(cut);
    }
    i = k;
  }
  out.push_back(std::move(line));
}

}  // namespace

float FixedMetrics::width(std::string_view utf8, float size) const {
  return static_cast<float>(utf8Length(utf8)) * advance_ * size;
}

TextBlock layoutText(std::string_view text, const Rect& rect, const TextStyle& style, const FontMetrics& m) {
  TextBlock block;
  block.lineHeight = m.lineHeight(style.size);
  const LineMeasure measure(m, style.size, style.tabWidth);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (style.wrap)
      wrapParagraph(para, rect.width, measure, lines);
    else
      lines.emplace_back(para);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  if (text.empty()) lines.clear();

  if (style.clipLines) {
    std::size_t keep = 0;
    while (keep < lines.size() && static_cast<float>(keep + 1) * block.lineHeight <= rect.height + kSlack) ++keep;
    lines.resize(keep);
  }

  const float total = static_cast<float>(lines.size()) * block.lineHeight;
  const int a = static_cast<int>(style.alignment);
  const int row = a / 3, col = a % 3;  // row 0 upper, 1 middle, 2 lower; col 0 left, 1 centre, 2 right
  float top = rect.yMax();
  if (row == 1) top = rect.yMax() - (rect.height - total) / 2;
  if (row == 2) top = rect.y + total;
  for (auto& s : lines) {
    TextLine l;
    l.width = measure.width(s);
    l.x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - l.width) / 2 : rect.xMax() - l.width;
    measure.walk(s, [&l](std::string_view run, float x, float w) {
      if (!run.empty()) l.runs.push_back({std::string(run), l.x + x, w});
    });
    l.top = top;
    l.text = std::move(s);
    top -= block.lineHeight;
    block.lines.push_back(std::move(l));
  }
  return block;
}

}  // namespace vel
