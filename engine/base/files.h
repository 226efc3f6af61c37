#pragma once
// Whole-file reads and atomic whole-file writes, and the game's data directory.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace vel {

// What a read found. A missing file is not an error: callers decide what it means.
struct FileRead {
  bool exists = false;
  std::string bytes;
};

// Reads the whole file: one open, one fstat and, while the file keeps the size
// fstat gave, one read. Fails (with the path and the system's reason) when the
// file exists but cannot be read, or is larger than maxBytes. Anything but a regular
// file (a folder, a named pipe, a socket, a device, or a link to one) is refused at
// once, without waiting on it: "PATH: is a named pipe, not a regular file".
Result<FileRead> readWholeFile(const std::filesystem::path& path,
                               std::size_t maxBytes = 64u * 1024u * 1024u);

// Writes the whole file atomically: a temporary file in the same folder, fsync,
// rename over the old file, fsync of the folder. On any failure the old file
// is left as it was and the temporary file is removed.
Status writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that atomic writes stopped part way (a crash, a kill)
// left in `dir`: regular files named as writeFileAtomic names them, ".NAME.tmp-XXXXXX"
// (six letters or digits), and nothing else. Only for a folder this process has locked
// (folder_lock.h): another process's write under way looks the same.
struct LeftoverCleanup {
  std::vector<std::string> removed;   // the names of the files removed
  std::vector<std::string> failures;  // what could not be looked at or removed, and why
};
LeftoverCleanup removeLeftoverTemporaryFiles(const std::filesystem::path& dir);
// Whether a file name is one that writeFileAtomic gives its temporary files.
bool isTemporaryFileName(std::string_view name);

// Test hook: called before each step of an atomic write ("open", "write",
// "fsync", "rename", "dirsync"); returning true makes that step fail.
enum class WriteStep { Open, Write, Fsync, Rename, DirSync };
using WriteFaultHook = std::function<bool(const std::filesystem::path& path, WriteStep step)>;
void setWriteFaultHook(WriteFaultHook hook);

// The app's private data directory. Chosen once at start-up (from --data-dir,
// else $XDG_DATA_HOME/vellicor, else ~/.local/share/vellicor); created on first use.
std::filesystem::path defaultDataDir();
void setDataDir(const std::filesystem::path& dir);
// The directory, created on the first call after it is chosen (later calls touch
// nothing); fails when it cannot be created.
Result<std::filesystem::path> dataDir();
// The directory chosen, without creating it (for messages about files in it).
std::filesystem::path chosenDataDir();

}  // namespace vel
