#pragma once
// A settings file: the game's configuration values, one "key = value" a line.
// Blank lines and lines starting with "#" are skipped; keys are letters, digits and
// "._-"; a value is the rest of its line, trimmed, and may not be empty. Anything
// else, a key given twice or bytes that are not UTF-8 make the whole file an error
// naming the file and the line (never the line's content, which may hold a key).
//
//   # ad networks
//   AdUnityEngine.rewardedVideoAd = Rewarded_Android
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace vel {

class Settings {
 public:
  struct Entry {
    std::string value;
    int line = 0;  // 1-based
  };

  static Result<Settings> parse(std::string_view text, std::string_view fileName);
  // A missing or unreadable file is an error too.
  static Result<Settings> read(const std::filesystem::path& file);

  // The entry of a key, or null.
  const Entry* find(std::string_view key) const;
  const std::string& fileName() const { return fileName_; }
  std::size_t size() const { return entries_.size(); }

 private:
  std::string fileName_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace vel
