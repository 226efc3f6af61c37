#pragma once
// Small UTF-8 helpers of the serialiser (strict: no overlong forms, no
// surrogates, nothing above U+10FFFF).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vel::nrbf {

bool validUtf8(std::string_view s);
// Bytes of the sequence that starts with this lead byte; 0 when it cannot lead.
std::size_t utf8SequenceLength(std::uint8_t lead);
// Decodes exactly one whole sequence; false when s is not one valid sequence.
bool decodeUtf8(std::string_view s, std::uint32_t& codePoint);
void appendUtf8(std::string& out, std::uint32_t codePoint);

}  // namespace vel::nrbf
