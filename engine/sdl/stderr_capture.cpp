/*
 * Points the stderr descriptor at a temporary file and later restores it, so output that bypasses
 * this program's own streams is caught too.
 */
#include "engine/sdl/stderr_capture.h"

#include <cstdio>
#include <unistd.h>

namespace vel {

StderrCapture::StderrCapture() {
  std::FILE* tmp = std::tmpfile();
  if (!tmp) return;  // nothing held back: the text just shows
  // The duplicate keeps the temporary file alive after fclose().
  file_ = ::dup(::fileno(tmp));
  std::fclose(tmp);
  // Text buffered earlier must still reach the real stderr.
  std::fflush(stderr);
  saved_ = ::dup(STDERR_FILENO);
  if (file_ < 0 || saved_ < 0 || ::dup2(file_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    if (file_ >= 0) ::close(file_);
    saved_ = file_ = -1;
  }
}

std::string StderrCapture::release() {
  if (saved_ < 0) return {};
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  saved_ = -1;
  std::string text;
  char buf[4096];
  constexpr std::size_t kMostKept = 64 * 1024;
  for (off_t at = 0; text.size() < kMostKept;) {
    // Reads from an explicit offset, as the shared file position stands at the end of what was
    // written.
    const ssize_t n = ::pread(file_, buf, sizeof buf, at);
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    at += n;
  }
  ::close(file_);
  file_ = -1;
  return text;
}

}  // namespace vel
