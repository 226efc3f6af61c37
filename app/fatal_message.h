#pragma once
// What the player is told when a save file stops the game: a title that says whether
// a file could not be read or not be written, and a text naming the file by its full
// path, with the reason and what became of the file.
#include <string>

#include "data/save_file_error.h"

namespace app {

struct FatalMessage {
  std::string title;
  std::string text;
};

FatalMessage saveFailureMessage(const SaveFileError& error);

}  // namespace app
