#pragma once
// One process at a time in a folder: an advisory lock (flock on the folder itself, so
// that it leaves no file behind), held as long as the FolderLock lives and dropped by
// the system when the process ends, however it ends.
//
//   auto lock = vel::claimDataDir();   // the game and savedump --defaults, at start
//   if (!lock) return stop(lock.error().message);   // "DIR: in use by another game ..."
#include <filesystem>
#include <string>

#include "engine/base/result.h"

namespace vel {

class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Takes the lock on an existing folder. Fails when another process (or another
  // FolderLock) holds it, or when the folder cannot be opened. On a file system that
  // keeps no such locks the lock is not held, and note() says so.
  static Result<FolderLock> take(const std::filesystem::path& dir);

  bool held() const { return fd_ >= 0; }
  const std::string& note() const { return note_; }

 private:
  int fd_ = -1;
  std::string note_;
};

// The data directory for a process that writes in it: created (dataDir()), locked for as
// long as the lock lives, and then cleared of the temporary files that writes stopped
// part way (a crash, a kill) left behind. Nothing is touched when the lock is refused.
Result<FolderLock> claimDataDir();

}  // namespace vel
