#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vel {
namespace fs = std::filesystem;

namespace {

std::mutex& hookMutex() {
  static std::mutex m;
  return m;
}
WriteFaultHook& hook() {
  static WriteFaultHook h;
  return h;
}

// A temporary file is ".NAME" followed by this and mkstemp's six characters.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;

bool injected(const fs::path& path, WriteStep step) {
  std::lock_guard lock(hookMutex());
  return hook() && hook()(path, step);
}

Error sysError(const fs::path& path, const char* what, int err) {
  return Error{path.string() + ": " + what + ": " + std::strerror(err)};
}

Error notRegular(const fs::path& path, mode_t mode) {
  const char* what = S_ISDIR(mode)    ? "a folder"
                     : S_ISFIFO(mode) ? "a named pipe"
                     : S_ISSOCK(mode) ? "a socket"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                                      : "something else";
  return Error{path.string() + ": is " + what + ", not a regular file"};
}

struct DataDirState {
  std::mutex mutex;
  fs::path dir;
  bool chosen = false;
  bool made = false;  // created (or found) since it was chosen

  // Call with the mutex held.
  const fs::path& choose() {
    if (!chosen) {
      dir = defaultDataDir();
      chosen = true;
    }
    return dir;
  }
};
DataDirState& dataDirState() {
  static DataDirState s;
  return s;
}

}  // namespace

void setWriteFaultHook(WriteFaultHook h) {
  std::lock_guard lock(hookMutex());
  hook() = std::move(h);
}

Result<FileRead> readWholeFile(const fs::path& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a named pipe waits for a writer, and a device may wait for
  // anything; with it the open returns at once, and fstat of what was opened (not of
  // the path again, which may have been replaced meanwhile) refuses all but a regular
  // file. Reads of a regular file ignore the flag.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int e = errno;
    if (e == ENOENT) return FileRead{};
    // A socket cannot be opened at all: say what is there rather than the system's reason.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return notRegular(path, st.st_mode);
    return sysError(path, "cannot open", e);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int e = errno;
    ::close(fd);
    return sysError(path, "cannot stat", e);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return notRegular(path, st.st_mode);
  }
  if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return Error{path.string() + ": file too large (" + std::to_string(st.st_size) + " bytes)"};
  }
  FileRead out;
  out.exists = true;
  // Room for the size fstat gave and one byte more: a file that grew since then
  // shows it in the same read, and one that did not ends in one read.
  const auto known = static_cast<std::size_t>(st.st_size);
  out.bytes.resize(known + 1);
  std::size_t got = 0;
  while (true) {
    if (got == out.bytes.size()) {
      // It grew: read on, within the cap.
      if (got > maxBytes) {
        ::close(fd);
        return Error{path.string() + ": file too large"};
      }
      out.bytes.resize(std::min(maxBytes + 1, got + 4096));
    }
    ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return sysError(path, "cannot read", e);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    // A short read that ends at the known size is the end of the file.
    if (got == known && got < out.bytes.size()) break;
  }
  out.bytes.resize(got);
  ::close(fd);
  return out;
}

Status writeFileAtomic(const fs::path& path, std::string_view bytes) {
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::string tmpl =
      (dir / ("." + path.filename().string() + std::string(kTempMark) + std::string(kTempRandomChars, 'X'))).string();
  if (injected(path, WriteStep::Open)) return Error{path.string() + ": cannot create temporary file: injected failure"};
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return sysError(path, "cannot create temporary file", errno);
  const fs::path tmp = tmpl;
  auto fail = [&](Error e) -> Status {
    ::close(fd);
    ::unlink(tmp.c_str());
    return e;
  };
  if (injected(path, WriteStep::Write)) return fail(Error{path.string() + ": cannot write: injected failure"});
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(sysError(path, "cannot write", errno));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, 0644) != 0) return fail(sysError(path, "cannot set permissions", errno));
  if (injected(path, WriteStep::Fsync)) return fail(Error{path.string() + ": cannot sync: injected failure"});
  if (::fsync(fd) != 0) return fail(sysError(path, "cannot sync", errno));
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return sysError(path, "cannot close", e);
  }
  if (injected(path, WriteStep::Rename)) {
    ::unlink(tmp.c_str());
    return Error{path.string() + ": cannot replace: injected failure"};
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return sysError(path, "cannot replace", e);
  }
  if (injected(path, WriteStep::DirSync)) return Error{path.string() + ": cannot sync folder: injected failure"};
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return sysError(dir, "cannot open folder", errno);
  int rc = ::fsync(dfd);
  int e = errno;
  ::close(dfd);
  if (rc != 0) return sysError(dir, "cannot sync folder", e);
  return Status::success();
}

bool isTemporaryFileName(std::string_view name) {
  const std::size_t tail = kTempMark.size() + kTempRandomChars;
  if (name.size() < 2 + tail || name[0] != '.') return false;  // at least one character of NAME
  if (name.substr(name.size() - tail, kTempMark.size()) != kTempMark) return false;
  for (char c : name.substr(name.size() - kTempRandomChars)) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) return false;
  }
  return true;
}

LeftoverCleanup removeLeftoverTemporaryFiles(const fs::path& dir) {
  LeftoverCleanup out;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isTemporaryFileName(name)) continue;
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;  // ours are plain files only
    if (::unlink(it->path().c_str()) == 0) {
      out.removed.push_back(name);
    } else {
      out.failures.push_back(sysError(it->path(), "cannot remove leftover temporary file", errno).message);
    }
  }
  if (ec) out.failures.push_back(dir.string() + ": cannot list the folder: " + ec.message());
  return out;
}

fs::path defaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x != nullptr && x[0] == '/') return fs::path(x) / "vellicor";
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] != '\0') return fs::path(h) / ".local/share/vellicor";
  return fs::current_path() / "vellicor-data";
}

void setDataDir(const fs::path& dir) {
  auto& s = dataDirState();
  std::lock_guard lock(s.mutex);
  s.dir = dir;
  s.chosen = true;
  s.made = false;
}

Result<fs::path> dataDir() {
  auto& s = dataDirState();
  std::lock_guard lock(s.mutex);
  const fs::path& dir = s.choose();
  if (!s.made) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return Error{dir.string() + ": cannot create data directory: " + ec.message()};
    s.made = true;
  }
  return dir;
}

fs::path chosenDataDir() {
  auto& s = dataDirState();
  std::lock_guard lock(s.mutex);
  return s.choose();
}

}  // namespace vel
