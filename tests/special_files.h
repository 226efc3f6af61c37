#pragma once
// Things that are not regular files, made where a test's game expects one: each kind a
// start or a tool must refuse at once, without waiting on it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace test_files {

enum class Special { NamedPipe, Socket, Folder, LinkToPipe };

struct SpecialKind {
  Special kind;
  const char* name;
  const char* says;  // how the refusal describes it: "PATH: is a named pipe, not a regular file"
};

inline const std::vector<SpecialKind>& specialKinds() {
  static const std::vector<SpecialKind> kinds = {
      {Special::NamedPipe, "named pipe", "is a named pipe"},
      {Special::Socket, "socket", "is a socket"},
      {Special::Folder, "folder", "is a folder"},
      {Special::LinkToPipe, "link to a named pipe", "is a named pipe"},
  };
  return kinds;
}

// Makes one at `p` (a link points to a pipe beside it, "p.pipe").
inline void makeSpecial(Special kind, const std::filesystem::path& p) {
  switch (kind) {
    case Special::NamedPipe:
      ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p << ": " << std::strerror(errno);
      break;
    case Special::Socket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(fd, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      ASSERT_LT(p.string().size(), sizeof addr.sun_path) << p;
      std::strcpy(addr.sun_path, p.c_str());
      const int rc = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
      const int err = errno;
      ::close(fd);  // the socket file stays
      ASSERT_EQ(rc, 0) << p << ": " << std::strerror(err);
      break;
    }
    case Special::Folder:
      std::filesystem::create_directory(p);
      break;
    case Special::LinkToPipe: {
      std::filesystem::path pipe = p;
      pipe += ".pipe";
      ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0) << pipe << ": " << std::strerror(errno);
      std::filesystem::create_symlink(pipe, p);
      break;
    }
  }
}

}  // namespace test_files
