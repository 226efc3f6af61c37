#pragma once
// The text of the preference file, and its reader. The file is UTF-8 text, one
// entry a line, sorted by key, between a header and a closing line that counts them:
//
//   # vellicor preferences 2
//   int music_enable=1
//   str sys_nextEnergyTime=01/02/2026 10:00:00
//   # end, entries: 2
//
// A file is whole only with its closing line, and only when the count there is the
// number of entry lines above it: a file cut short anywhere (even at a line end)
// lacks it and is damaged. After adding or removing an entry by hand, change the
// count to match; changing a value needs nothing else.
//
// In keys and string values a backslash is written "\\", a line feed "\n", a
// carriage return "\r", a tab "\t", other control bytes and bytes that are not
// valid UTF-8 "\xHH"; in keys "=" is written "\=". Integers are plain decimal.
// Every line, the last one too, ends with a line feed. The reader accepts nothing
// else: any other line marks the whole file as damaged. A file of the first version
// ("# vellicor preferences 1", written by earlier builds of the game) has no closing
// line and is read as it stands; every save writes the current version.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/result.h"

namespace vel {

using PrefValue = std::variant<int32_t, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

std::string preferenceFileText(const PrefValues& values);

// The entries of a file's text; a damaged text is an error naming `fileName` and the
// line: "FILE: damaged preference file (line 3: bad integer)".
Result<PrefValues> parsePreferenceFile(std::string_view text, const std::string& fileName);

}  // namespace vel
