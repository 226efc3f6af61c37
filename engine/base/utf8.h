#pragma once
// UTF-8 helpers shared by the engine. Validation and decoding are strict: no
// overlong forms, no surrogates (U+D800..U+DFFF), nothing above U+10FFFF.
// Character counting and stepping only tell lead bytes from continuation bytes
// (10xxxxxx), so they never stop inside a sequence and are cheap on long texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vel {

// True when the whole of s is valid UTF-8 (the empty string is).
bool validUtf8(std::string_view s);

// Bytes of the sequence that starts with this lead byte; 0 when it cannot lead
// (a continuation byte, C0, C1, F5..FF).
std::size_t utf8SequenceLength(std::uint8_t lead);

// Bytes of the valid sequence starting at s[i] (1 for ASCII); 0 when the bytes
// there are not one valid sequence (bad lead, truncated, overlong, surrogate,
// above U+10FFFF) or i is past the end.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i);

// Decodes exactly one whole sequence; false when s is not one valid sequence.
bool decodeUtf8(std::string_view s, std::uint32_t& codePoint);

// Appends the encoding of a code point (the caller passes one up to U+10FFFF).
void appendUtf8(std::string& out, std::uint32_t codePoint);

// The number of characters: bytes that are not continuation bytes.
std::size_t utf8Length(std::string_view s);

// Where the character after the one starting at s[i] starts (s.size() at the
// end); always past i while i < s.size().
std::size_t nextCharacter(std::string_view s, std::size_t i);

// Where the character that ends just before s[i] starts (0 at the start).
std::size_t previousCharacter(std::string_view s, std::size_t i);

}  // namespace vel
