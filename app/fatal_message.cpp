/*
 * Builds the player's message from an error's own text followed by a line on the state of the
 * file.
 */
#include "app/fatal_message.h"

namespace app {
namespace {

constexpr const char* kLeftUntouched = "\nThe game has stopped and left the file untouched.";

}  // namespace

FatalMessage saveFailureMessage(const SaveFileError& error) {
  // Only a failed write is told apart; every other kind is reported as a failed read.
  if (error.kind() == SaveFileError::Kind::WriteFailed)
    return {"a save file cannot be written",
            std::string(error.what()) + "\nThe game has stopped; the file keeps what was saved in it before."};
  return {"a save file cannot be read", std::string(error.what()) + kLeftUntouched};
}

FatalMessage preferenceFailureMessage(const vel::Error& error) {
  return {"the preference file cannot be read", error.message + kLeftUntouched};
}

}  // namespace app
