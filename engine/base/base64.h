#pragma once
// Base64 (the standard alphabet, with padding), as the text files of the tools carry
// bytes. Decoding is strict: anything but whole, well-padded groups of the alphabet is
// refused.
#include <optional>
#include <string>
#include <string_view>

namespace vel {

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace vel
