/*
 * Claims a folder for one process through flock on a descriptor of the folder itself. A FolderLock
 * owns that descriptor: moving hands it over and destruction closes it. claimDataDir() depends on
 * its order: the folder must exist before it can be opened for locking, and a refused lock returns
 * before any leftover file is deleted.
 */
#include "engine/base/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vel {

// Leaving -1 in the source means only one object closes the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), note_(std::move(other.note_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    note_ = std::move(other.note_);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
}

Result<FolderLock> FolderLock::take(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Error{dir.string() + ": cannot open folder to lock it: " + std::strerror(errno)};
  FolderLock lock;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lock.fd_ = fd;
    return lock;
  }
  // Saved first because close() may overwrite errno.
  const int e = errno;
  ::close(fd);
  if (e == EWOULDBLOCK)
    return Error{dir.string() + ": in use by another game (or savedump); only one at a time can use a data directory"};
  // Any other flock failure still returns a value, with fd_ at -1; callers tell it apart through
  // held().
  lock.note_ = dir.string() + ": cannot be locked here (" + std::strerror(e) +
               "): nothing stops a second game from using it at the same time";
  return lock;
}

Result<FolderLock> claimDataDir() {
  auto dir = dataDir();
  if (!dir) return dir.error();
  auto lock = FolderLock::take(*dir);
  if (!lock) return lock;
  if (!lock->held()) logWarn(lock->note());
  const LeftoverCleanup cleanup = removeLeftoverTemporaryFiles(*dir);
  for (const std::string& name : cleanup.removed) logInfo("removed " + name + ", left by a write that did not finish");
  for (const std::string& failure : cleanup.failures) logWarn(failure);  // in the way of nothing
  return lock;
}

}  // namespace vel
