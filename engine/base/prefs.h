#pragma once
// Key-value preference store, kept in memory and persisted as one
// human-readable file written atomically.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/result.h"

namespace vel {

class PreferenceStore {
 public:
  int32_t getInt(std::string_view key) const;         // 0 when never written (or holds a string)
  std::string getString(std::string_view key) const;  // "" when never written (or holds an int)
  void setInt(std::string_view key, int32_t value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Binds the store to a file and loads it: a missing file is an empty store; a damaged or
  // unreadable one is an error naming the file (the store is then left empty and unbound,
  // and nothing is ever written over that file).
  Status open(const std::filesystem::path& file);
  Status save();                        // atomic write when dirty (no-op when clean or unbound)
  Status saveIfDue(double nowSeconds);  // saves at most once a second while dirty
  bool dirty() const;

  // The file the store is bound to (empty when unbound).
  const std::filesystem::path& file() const { return file_; }
  // Unbinds and empties the store (tests, and a fresh start).
  void close();

 private:
  using Value = std::variant<int32_t, std::string>;
  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
  bool dirty_ = false;
  bool savedOnce_ = false;
  double lastSave_ = 0.0;
};

PreferenceStore& prefs();  // the game's one store (in memory until open() binds it)

}  // namespace vel
