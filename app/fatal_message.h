#pragma once
// What the player is told when a save file or the preference file stops the game: a
// title that says whether a file could not be read or not be written, and a text
// naming the file by its full path, with the reason and what became of the file.
#include <string>

#include "data/save_file_error.h"
#include "engine/base/result.h"

namespace app {

struct FatalMessage {
  std::string title;
  std::string text;
};

FatalMessage saveFailureMessage(const SaveFileError& error);
// The preference file could not be read at start (damaged, or no regular file): the
// error names it, and the line for a damaged one.
FatalMessage preferenceFailureMessage(const vel::Error& error);

}  // namespace app
