#include "data/save_file_error.h"

#include <utility>

#include "engine/base/files.h"

namespace {

std::filesystem::path pathIn(const std::filesystem::path& dir, const std::string& file) {
  // The name starts with a slash: it goes below the directory, not at the root.
  return dir / std::filesystem::path(file).relative_path();
}

// The system's reasons start with the path they are about: said once is enough.
std::string withoutPath(std::string reason, const std::filesystem::path& path) {
  const std::string prefix = path.string() + ": ";
  if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
  return reason;
}

std::string describe(SaveFileError::Kind kind, const std::filesystem::path& path, const std::string& reason) {
  const char* what = "";
  switch (kind) {
    case SaveFileError::Kind::Unreadable: what = "cannot read save file"; break;
    case SaveFileError::Kind::Damaged: what = "damaged save file"; break;
    case SaveFileError::Kind::WrongRecord: what = "save file holds another record"; break;
    case SaveFileError::Kind::WriteFailed: what = "cannot write save file"; break;
  }
  return std::string(what) + " " + path.string() + ": " + reason;
}

}  // namespace

SaveFileError::SaveFileError(Kind kind, std::string file, std::string reason)
    : SaveFileError(kind, file, pathIn(vel::chosenDataDir(), file), std::move(reason)) {}

SaveFileError::SaveFileError(Kind kind, const std::string& file, std::filesystem::path path, std::string reason)
    : vel::FatalError(describe(kind, path, withoutPath(reason, path))),
      kind_(kind),
      file_(file),
      path_(std::move(path)),
      reason_(withoutPath(std::move(reason), path_)) {}
