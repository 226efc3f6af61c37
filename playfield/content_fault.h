#pragma once
// A fault of our battle content met during play (a volley short of shots, a shot that
// left the field): logged as an error the first time its key is met in this run, so a
// fault that repeats every volley writes one line.
#include <string_view>

namespace playfield {

void reportContentFault(std::string_view key, std::string_view message);

}  // namespace playfield
