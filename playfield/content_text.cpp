/*
 * Reads and writes the tab-separated content lines, holding every number to one spelling. Parsing
 * runs in two stages: numberShape refuses any other spelling, then from_chars converts and catches
 * overflow. lines() cuts the text with split() and returns views into it, so the caller's text
 * must outlive every Line. LineWriter goes the other way, appending columns to its own string and
 * using the same format functions.
 */
#include "playfield/content_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/base/utf8.h"

namespace playfield::ContentText {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-?digits(.digits)?": the one spelling of a number.
bool numberShape(std::string_view t, bool allowFraction) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  const std::size_t intStart = i;
  while (i < t.size() && isDigit(t[i])) ++i;
  if (i == intStart) return false;
  if (i - intStart > 1 && t[intStart] == '0') return false;  // no leading zeros
  if (i == t.size()) return true;
  if (!allowFraction || t[i] != '.') return false;
  // Steps over the point, so fracStart marks the first decimal.
  const std::size_t fracStart = ++i;
  while (i < t.size() && isDigit(t[i])) ++i;
  // At least one decimal is needed and the last may not be 0: "1.5" passes, "1." and "1.50" fail.
  return i == t.size() && i > fracStart && t.back() != '0';
}

}  // namespace

std::string formatFloat(float v) {
  // The largest float prints as 39 digits, a point and four decimals, so 64 bytes hold it with its
  // sign.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
  std::string s(buf);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The zeros go before the point, which shields those of the whole part: "10.0000" becomes "10."
  // and then "10".
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0", which parseFloat
  // refuses.
  if (s == "-0") s = "0";
  return s;
}

// Infinity and NaN format as words that parseFloat refuses, so they become 0.
float quantised(float v) { return parseFloat(formatFloat(v)).value_or(0); }
vel::Vec2 quantised(vel::Vec2 v) { return {quantised(v.x), quantised(v.y)}; }

std::string formatVec2(vel::Vec2 v) { return formatFloat(v.x) + "," + formatFloat(v.y); }
std::string formatVec3(vel::Vec3 v) { return formatFloat(v.x) + "," + formatFloat(v.y) + "," + formatFloat(v.z); }

std::string formatColour(vel::Colour c) {
  return std::to_string(vel::Colour::toByte(c.r)) + "," + std::to_string(vel::Colour::toByte(c.g)) + "," +
         std::to_string(vel::Colour::toByte(c.b)) + "," + std::to_string(vel::Colour::toByte(c.a));
}

std::optional<std::int32_t> parseInt(std::string_view t) {
  // from_chars alone would take "007". "-0" has a valid shape, hence its own test.
  if (!numberShape(t, false) || t == "-0") return std::nullopt;
  std::int32_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Catches values beyond 32 bits, such as "3000000000".
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

std::optional<float> parseFloat(std::string_view t) {
  if (!numberShape(t, true) || t == "-0") return std::nullopt;
  float v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Keeps empty pieces, so n separators give n + 1 pieces and an empty text gives one. lines()
// relies on that when it reads cols[0], and parseVec2 refuses "1,2," because it has three pieces.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<vel::Vec2> parseVec2(std::string_view t) {
  const auto parts = split(t, ',');
  if (parts.size() != 2) return std::nullopt;
  auto x = parseFloat(parts[0]), y = parseFloat(parts[1]);
  if (!x || !y) return std::nullopt;
  return vel::Vec2{*x, *y};
}

std::optional<vel::Vec3> parseVec3(std::string_view t) {
  const auto parts = split(t, ',');
  if (parts.size() != 3) return std::nullopt;
  auto x = parseFloat(parts[0]), y = parseFloat(parts[1]), z = parseFloat(parts[2]);
  if (!x || !y || !z) return std::nullopt;
  return vel::Vec3{*x, *y, *z};
}

std::optional<vel::Colour> parseColour(std::string_view t) {
  const auto parts = split(t, ',');
  if (parts.size() != 4) return std::nullopt;
  int c[4];
  for (std::size_t i = 0; i < 4; ++i) {
    auto v = parseInt(parts[i]);
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    c[i] = *v;
  }
  return vel::Colour::bytes(c[0], c[1], c[2], c[3]);
}

std::variant<std::vector<Line>, SyntaxError> lines(std::string_view text) {
  std::vector<Line> out;
  const auto raw = split(text, '\n');
  for (std::size_t i = 0; i < raw.size(); ++i) {
    std::string_view l = raw[i];
    // Skipped lines count too, so the number matches what an editor shows.
    const int number = static_cast<int>(i) + 1;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // Comes before the comment test, so bad bytes inside a comment fail as well.
    if (!vel::validUtf8(l)) return SyntaxError{number, "not UTF-8 text"};
    if (l.empty() || l.front() == '#') continue;
    Line line;
    line.number = number;
    const auto cols = split(l, '\t');
    line.kind = cols[0];
    // Starts at column 0 so that an empty kind is refused like any other empty column.
    for (std::size_t c = 0; c < cols.size(); ++c) {
      if (cols[c].empty()) return SyntaxError{number, "empty column " + std::to_string(c + 1)};
      if (c == 0) continue;
      // The first "=" divides name from value: "a=b=c" is the field a with the value "b=c".
      const auto eq = cols[c].find('=');
      if (eq == std::string_view::npos) {
        if (!line.fields.empty())
          return SyntaxError{number, "argument \"" + std::string(cols[c]) + "\" after the fields"};
        line.args.push_back(cols[c]);
        continue;
      }
      const auto name = cols[c].substr(0, eq);
      if (name.empty()) return SyntaxError{number, "field without a name in column " + std::to_string(c + 1)};
      for (const auto& [n, v] : line.fields)
        if (n == name) return SyntaxError{number, "field \"" + std::string(name) + "\" given twice"};
      line.fields.emplace_back(name, cols[c].substr(eq + 1));
    }
    out.push_back(std::move(line));
  }
  return out;
}

// Nothing is escaped: an argument must not be empty or hold a tab, line break or "=", or it reads
// back differently.
LineWriter& LineWriter::arg(std::string_view a) {
  text_.append("\t").append(a);
  return *this;
}

LineWriter& LineWriter::field(std::string_view name, std::string_view value) {
  if (!value.empty()) text_.append("\t").append(name).append("=").append(value);
  return *this;
}

// Zero is written as "name=0"; the skipping of empty values does not apply to numbers.
LineWriter& LineWriter::field(std::string_view name, std::int32_t value) {
  return field(name, std::string_view(std::to_string(value)));
}

LineWriter& LineWriter::field(std::string_view name, float value) {
  return field(name, std::string_view(formatFloat(value)));
}

LineWriter& LineWriter::field(std::string_view name, vel::Vec2 value) {
  return field(name, std::string_view(formatVec2(value)));
}

LineWriter& LineWriter::field(std::string_view name, bool value) {
  return value ? field(name, std::string_view("1")) : *this;
}

}  // namespace playfield::ContentText
