#pragma once
// The data directory of a battle run: a fresh temporary one, removed at the end, or the
// one --data-dir names (kept). While it lives it is the game's data directory, locked
// against a second game, with its preference store open.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/folder_lock.h"
#include "engine/base/result.h"

namespace app {

class RunDataDir {
 public:
  // `given` empty: a fresh temporary directory. Fails when the folder cannot be made,
  // locked or its preferences read.
  static vel::Result<std::unique_ptr<RunDataDir>> open(const std::string& given);
  // Opens the preference store (after a replay wrote its files in).
  vel::Status openPreferences();
  ~RunDataDir();
  RunDataDir(const RunDataDir&) = delete;
  RunDataDir& operator=(const RunDataDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  bool temporary() const { return temporary_; }

 private:
  RunDataDir() = default;
  std::filesystem::path path_;
  bool temporary_ = false;
  std::optional<vel::FolderLock> lock_;
};

}  // namespace app
