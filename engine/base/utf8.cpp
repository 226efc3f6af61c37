/*
 * Checks, decodes, writes and steps through UTF-8 bytes. Strict checking goes from the length the
 * lead byte promises to a full decode of that many bytes, and validUtf8() repeats this along a
 * text. Counting and stepping skip those checks and look at continuation bits alone.
 */
#include "engine/base/utf8.h"

#include <cstring>

namespace vel {

namespace {
bool isContinuation(char c) { return (static_cast<std::uint8_t>(c) & 0xc0) == 0x80; }
}  // namespace

std::size_t utf8SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

// The code point may already be overwritten when this returns false, so use it only on true.
bool decodeUtf8(std::string_view s, std::uint32_t& cp) {
  if (s.empty()) return false;
  auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  std::size_t n = utf8SequenceLength(b(0));
  if (n == 0 || n != s.size()) return false;
  if (n == 1) {
    cp = b(0);
    return true;
  }
  // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for two, three or four
  // bytes. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  cp = b(0) & (0x7f >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if (!isContinuation(s[i])) return false;
    cp = (cp << 6) | (b(i) & 0x3f);
  }
  // Smallest code point for each length, indexed by n. E0 80 80 decodes to 0, below 0x800, and is
  // refused as overlong.
  static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
  return true;
}

std::size_t utf8SequenceAt(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  std::size_t n = utf8SequenceLength(static_cast<std::uint8_t>(s[i]));
  std::uint32_t cp = 0;
  if (n == 0 || n > s.size() - i || !decodeUtf8(s.substr(i, n), cp)) return 0;
  return n;
}

bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // Plain ASCII, eight bytes at a time.
    std::uint64_t word = 0;
    // The mask tests the top bit of all eight bytes at once, so byte order does not matter; memcpy
    // allows any alignment.
    if (s.size() - i >= sizeof word && (std::memcpy(&word, s.data() + i, sizeof word), (word & 0x8080808080808080u) == 0)) {
      i += sizeof word;
      continue;
    }
    if (static_cast<std::uint8_t>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = utf8SequenceAt(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The shortest form is chosen by size: 0xE9 becomes C3 A9 (0xE9 >> 6 is 3, 0xE9 & 0x3f is 0x29).
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

std::size_t utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

std::size_t nextCharacter(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && isContinuation(s[i])) ++i;
  return i;
}

// An index past the end counts as the end. In the three bytes of "aé", 3 leads to 1 and 1 to 0.
std::size_t previousCharacter(std::string_view s, std::size_t i) {
  if (i > s.size()) i = s.size();
  if (i == 0) return 0;
  --i;
  while (i > 0 && isContinuation(s[i])) --i;
  return i;
}

}  // namespace vel
