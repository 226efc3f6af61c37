#pragma once
// Key-value preference store, kept in memory and persisted as one
// human-readable file (engine/base/pref_file.h) written atomically. Main thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/pref_file.h"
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
  // Atomic write when dirty (no-op when clean or unbound). After a failed open() it
  // writes nothing and returns an error naming the unreadable file.
  Status save();
  // Saves at most once a second while dirty (nowSeconds: any steady clock in seconds).
  Status saveIfDue(double nowSeconds);
  bool dirty() const;

  // The file the store is bound to (empty when unbound).
  const std::filesystem::path& file() const { return file_; }
  // Unbinds and empties the store, forgetting a failed open (tests, and a fresh start).
  void close();

 private:
  using Value = PrefValue;
  void set(std::string_view key, Value value);

  PrefValues values_;
  std::filesystem::path file_;
  bool dirty_ = false;
  std::optional<double> lastSaveAttempt_;
  // Set when open() could not read its file: save() then reports this error
  // instead of success, and writes nothing.
  std::optional<Error> failedOpen_;
};

PreferenceStore& prefs();  // the game's one store (in memory until open() binds it)

// Where the game keeps its preferences: "preferences.txt" in the data directory
// (created if missing; fails when it cannot be).
Result<std::filesystem::path> preferenceFilePath();

}  // namespace vel
