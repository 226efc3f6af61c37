#include "data/save_file_error.h"

#include <utility>

namespace {

std::string describe(SaveFileError::Kind kind, const std::string& file, const std::string& reason) {
  const char* what = "";
  switch (kind) {
    case SaveFileError::Kind::Unreadable: what = "cannot read save file"; break;
    case SaveFileError::Kind::Damaged: what = "damaged save file"; break;
    case SaveFileError::Kind::WrongRecord: what = "save file holds another record"; break;
    case SaveFileError::Kind::WriteFailed: what = "cannot write save file"; break;
  }
  return std::string(what) + " " + file + ": " + reason;
}

}  // namespace

SaveFileError::SaveFileError(Kind kind, std::string file, std::string reason)
    : vel::FatalError(describe(kind, file, reason)),
      kind_(kind),
      file_(std::move(file)),
      reason_(std::move(reason)) {}
