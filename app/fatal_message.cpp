#include "app/fatal_message.h"

namespace app {

FatalMessage saveFailureMessage(const SaveFileError& error) {
  if (error.kind() == SaveFileError::Kind::WriteFailed)
    return {"a save file cannot be written",
            std::string(error.what()) + "\nThe game has stopped; the file keeps what was saved in it before."};
  return {"a save file cannot be read",
          std::string(error.what()) + "\nThe game has stopped and left the file untouched."};
}

}  // namespace app
