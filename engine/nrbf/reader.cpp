#include "engine/nrbf/reader.h"

namespace vel::nrbf {

std::string ReadError::message() const { return reason + " at byte " + std::to_string(offset); }

ReadResult readNrbf(std::string_view bytes) {
  (void)bytes;
  return ReadError{ReadErrorCode::Truncated, "reader not implemented yet", 0};
}

Result<Graph> readNrbfResult(std::string_view bytes) {
  ReadResult r = readNrbf(bytes);
  if (!r) return Error{r.error().message()};
  return std::move(r).value();
}

}  // namespace vel::nrbf
