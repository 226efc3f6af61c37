/*
 * Turns a map of preferences into text and reads such text back. The writer walks the map in key
 * order and escapes keys and string values on the way out. The reader first checks the text as a
 * whole, for UTF-8 and a final line feed, then takes it line by line through header, entries and
 * closing line, and gives up at the first fault with its line number. Writer and reader share the
 * tags and must agree on the escapes, so a change to either belongs in both.
 */
#include "engine/base/pref_file.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/base/utf8.h"

namespace vel {

namespace {

constexpr std::string_view kHeader = "# vellicor preferences 2";
constexpr std::string_view kFirstHeader = "# vellicor preferences 1";  // no closing line
constexpr std::string_view kClosingTag = "# end, entries: ";
// The two entry tags must keep the same length: the reader skips kIntTag.size() bytes for either
// kind.
constexpr std::string_view kIntTag = "int ";
constexpr std::string_view kStrTag = "str ";

constexpr char kHex[] = "0123456789abcdef";

// Copies valid multi-byte sequences whole and decides on other bytes one at a time. The key "a=b"
// becomes "a\=b", and a lone byte 0xFF becomes "\xff" (0xFF >> 4 and 0xFF & 0xF are both 15, the
// digit f).
void appendEscaped(std::string& out, std::string_view s, bool isKey) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      // A high byte that starts no valid sequence falls through and is escaped alone, and the byte
      // after it gets a fresh look: C3 28 comes out as "\xc3(".
      if (std::size_t n = utf8SequenceAt(s, i); n > 0) {
        out.append(s.substr(i, n));
        i += n;
        continue;
      }
    }
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      // A bare "=" ends a key on reading, so one inside a key needs the escape; a value runs to
      // the end of its line and does not.
      out += "\\t";
    } else if (c == '=' && isKey) {
      out += "\\=";
    } else if (c < 0x20 || c == 0x7F || c >= 0x80) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads an escaped text from `in` starting at `pos`. A key stops at the first
// unescaped "=" (which it consumes); a value runs to the end. Returns false
// with a reason on any malformed text.
bool readEscaped(std::string_view in, std::size_t& pos, bool isKey, std::string& out, std::string& why) {
  while (pos < in.size()) {
    const char c = in[pos];
    const unsigned char u = static_cast<unsigned char>(c);
    // An escaped "=" never gets here, because the backslash branch below consumes both of its
    // characters.
    if (isKey && c == '=') {
      ++pos;
      return true;
    }
    if (u < 0x20 || u == 0x7F) {
      why = "raw control character";
      return false;
    }
    if (c != '\\') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 >= in.size()) {
      why = "backslash at end of line";
      return false;
    }
    const char e = in[pos + 1];
    // Moves past the backslash and its letter before the switch, so the hex case finds its digits
    // at pos and pos + 1.
    pos += 2;
    switch (e) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '=':
        if (!isKey) {
          why = "unknown escape \\=";
          return false;
        }
        out += '=';
        break;
      case 'x': {
        // A digit cut off by the end of the line counts as -1, like a wrong one. "\x41" gives 4 *
        // 16 + 1 = 65, the letter A.
        const int hi = pos < in.size() ? hexDigit(in[pos]) : -1;
        const int lo = pos + 1 < in.size() ? hexDigit(in[pos + 1]) : -1;
        if (hi < 0 || lo < 0) {
          why = "bad \\x escape";
          return false;
        }
        out += static_cast<char>(hi * 16 + lo);
        pos += 2;
        break;
      }
      default:
        why = std::string("unknown escape \\") + e;
        return false;
    }
  }
  // Running out of text is the normal end for a value, but means a key was never closed.
  if (isKey) {
    why = "no '=' after the key";
    return false;
  }
  return true;
}

// The number is turned back into text and compared, so "007" is refused because 7 prints as "7";
// 2147483648 is refused as out of range. `out` may already have changed when this returns false.
bool parseInt32(std::string_view text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // Only the canonical decimal form: no "+", no leading zeros, no "-0".
  return ec == std::errc() && p == end && std::to_string(out) == text;
}

std::string closingLine(std::size_t entries) { return std::string(kClosingTag) + std::to_string(entries); }

}  // namespace

std::string preferenceFileText(const PrefValues& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    // PrefValue holds just these two types; with a third one, the std::get in the else branch
    // would throw.
    if (const auto* i = std::get_if<int32_t>(&value)) {
      out += kIntTag;
      appendEscaped(out, key, true);
      out += '=';
      out += std::to_string(*i);
    } else {
      out += kStrTag;
      appendEscaped(out, key, true);
      out += '=';
      appendEscaped(out, std::get<std::string>(value), false);
    }
    out += '\n';
  }
  // An empty map still gets its header and a closing line with the count 0, so it reads back as a
  // whole file.
  out += closingLine(values.size());
  out += '\n';
  return out;
}

Result<PrefValues> parsePreferenceFile(std::string_view text, const std::string& fileName) {
  auto damaged = [&](std::size_t line, std::string_view why) {
    return Error{fileName + ": damaged preference file (line " + std::to_string(line) + ": " +
                 std::string(why) + ")"};
  };
  // The whole file must be UTF-8 (other bytes are always escaped).
  for (std::size_t i = 0, line = 1; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '\n') ++line;
      ++i;
    } else if (std::size_t n = utf8SequenceAt(text, i); n > 0) {
      i += n;
    } else {
      return damaged(line, "not UTF-8 text");
    }
  }
  if (text.empty()) return damaged(1, "empty file");
  // Past this check the text ends in a line feed, so the find() in the loop below always meets one
  // and `end` is never npos.
  if (text.back() != '\n') return damaged(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                                          "last line not terminated (file cut short?)");
  PrefValues values;
  // Starts out true and is cleared by the current header, which makes the check after the loop
  // demand a closing line.
  bool closed = true;  // a file of the first version needs no closing line
  std::size_t lineNo = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (lineNo == 1) {
      if (line == kHeader) {
        closed = false;
      } else if (line != kFirstHeader) {
        return damaged(lineNo, "missing header \"" + std::string(kHeader) + "\"");
      }
      continue;
    }
    // In a file of the first version `closed` is already true, so a closing line there goes on to
    // the tag check below and is damage.
    if (!closed && line.starts_with(kClosingTag)) {
      std::size_t counted = 0;
      const std::string_view number = line.substr(kClosingTag.size());
      const char* last = number.data() + number.size();
      auto [p, ec] = std::from_chars(number.data(), last, counted);
      if (ec != std::errc() || p != last || std::to_string(counted) != number)
        return damaged(lineNo, "bad count in the closing line");
      // Repeated keys are refused further down, so the size of the map equals the number of entry
      // lines read so far.
      if (counted != values.size())
        return damaged(lineNo, "the closing line counts " + std::to_string(counted) + " entries, the file holds " +
                                   std::to_string(values.size()) + "; after an edit by hand, make it \"" +
                                   closingLine(values.size()) + "\"");
      // `start` already points past the closing line, so anything left, even a blank line, is
      // damage.
      if (start < text.size()) return damaged(lineNo + 1, "a line after the closing line");
      closed = true;
      continue;
    }
    const bool isInt = line.starts_with(kIntTag);
    if (!isInt && !line.starts_with(kStrTag)) return damaged(lineNo, "expected \"int \" or \"str \"");
    std::size_t pos = kIntTag.size();
    std::string key, why;
    // Leaves pos just after the "=". In "int music_enable=1" it goes from 4 to 17, and the rest of
    // the line is "1".
    if (!readEscaped(line, pos, true, key, why)) return damaged(lineNo, why);
    PrefValue value;
    if (isInt) {
      int32_t v = 0;
      if (!parseInt32(line.substr(pos), v)) return damaged(lineNo, "bad integer");
      value = v;
    } else {
      std::string s;
      if (!readEscaped(line, pos, false, s, why)) return damaged(lineNo, why);
      value = std::move(s);
    }
    // emplace() keeps the earlier entry and reports the clash. Keys are compared unescaped and
    // without regard to type, so "int a=1" and "str \x61=b" collide.
    if (!values.emplace(std::move(key), std::move(value)).second) return damaged(lineNo, "key written twice");
  }
  // Catches a file cut off exactly at a line end, which passes the other checks; the line reported
  // is where the closing line would have stood.
  if (!closed)
    return damaged(lineNo + 1, "no closing line \"" + closingLine(values.size()) + "\" (file cut short?)");
  return values;
}

}  // namespace vel
