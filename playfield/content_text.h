#pragma once
// The text form of the battle content files: line-based UTF-8, one record a line,
// tab-separated: a kind, its positional arguments, then name=value fields.
//
//   # a comment
//   version<TAB>1
//   monster<TAB>Prefabs/Battle/Monster/slime<TAB>slime<TAB>maxhp=6<TAB>spd=1.5 ...
//
// Numbers have one spelling: integers "-12", decimals "0.25" (no exponent, no "+",
// no trailing zeros), so the generated files compare byte for byte. Pairs are "x,y",
// lists are ";"-separated.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/colour.h"

namespace playfield::ContentText {

inline constexpr int kVersion = 1;

// Fixed formatting: at most four decimals, trailing zeros dropped, never "-0".
std::string formatFloat(float v);
std::string formatVec2(vel::Vec2 v);
// The value as the files keep it: what formatting and reading it back gives.
float quantised(float v);
vel::Vec2 quantised(vel::Vec2 v);
std::string formatVec3(vel::Vec3 v);
std::string formatColour(vel::Colour c);  // "r,g,b,a" in 0..255

// Strict parsing: nothing is accepted that the formatting would not write (other than
// digits beyond the fourth decimal).
std::optional<std::int32_t> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<vel::Vec2> parseVec2(std::string_view text);
std::optional<vel::Vec3> parseVec3(std::string_view text);
std::optional<vel::Colour> parseColour(std::string_view text);

std::vector<std::string_view> split(std::string_view text, char sep);

// One record line as read: the kind, positional arguments and fields in file order.
struct Line {
  int number = 0;  // 1-based
  std::string_view kind;
  std::vector<std::string_view> args;
  std::vector<std::pair<std::string_view, std::string_view>> fields;
};

// Splits a file into its record lines (comments and empty lines left out). A line that
// breaks the syntax (an empty column, a positional argument after a field, a field
// without a name, a name given twice) fails with its line number.
struct SyntaxError {
  int line;
  std::string message;
};
std::variant<std::vector<Line>, SyntaxError> lines(std::string_view text);

// Builds one line: kind, then arguments, then fields (written only when given).
class LineWriter {
 public:
  explicit LineWriter(std::string_view kind) : text_(kind) {}
  LineWriter& arg(std::string_view a);
  LineWriter& field(std::string_view name, std::string_view value);  // written unless empty
  LineWriter& field(std::string_view name, const char* value) { return field(name, std::string_view(value)); }
  LineWriter& field(std::string_view name, std::int32_t value);
  LineWriter& field(std::string_view name, float value);
  LineWriter& field(std::string_view name, vel::Vec2 value);
  LineWriter& field(std::string_view name, bool value);  // written only when true, as "1"
  std::string done() const { return text_ + "\n"; }

 private:
  std::string text_;
};

}  // namespace playfield::ContentText
