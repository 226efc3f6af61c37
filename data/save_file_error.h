#pragma once
// The one error of the save files. A load that cannot give the file's record, and a
// save that could not replace the file, throw SaveFileError; a load never returns a
// made-up or empty record instead. The file is never touched on the way: a damaged
// file stays as it is for the player (or support) to recover.
//
// The game's top level catches it, shows the player what() (what went wrong, the
// file's full path and the reason) and stops, so that nothing more is written:
//   try { runGame(); } catch (const SaveFileError& e) { showFatal(e.what()); return 1; }
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/fatal_error.h"

class SaveFileError : public vel::FatalError {
 public:
  enum class Kind {
    Unreadable,   // the file exists but cannot be read (or the data folder is unusable)
    Damaged,      // not a valid stream, or a member missing or of the wrong kind
    WrongRecord,  // a valid stream whose root is another class
    WriteFailed,  // the new content could not be written; the old file is whole
  };

  // `file` is the save file's name, which lives in the data directory.
  SaveFileError(Kind kind, std::string file, std::string reason);

  Kind kind() const { return kind_; }
  const std::string& file() const { return file_; }            // "/player.wps"
  const std::filesystem::path& path() const { return path_; }  // the data directory + file
  const std::string& reason() const { return reason_; }        // without the file name

 private:
  SaveFileError(Kind kind, const std::string& file, std::filesystem::path path, std::string reason);

  Kind kind_;
  std::string file_;
  std::filesystem::path path_;
  std::string reason_;
};
