#pragma once
// What must hold for any bytes given to the serialiser's reader: they decode or fail
// with a reason and an offset inside the bytes; whatever decodes survives our writer
// (the written stream decodes again, and writing that graph gives the same bytes).
// Returns what broke, or "" (the fuzz target aborts on it, the corpus test reports it).
#include <string>
#include <string_view>

#include "engine/nrbf/dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

inline std::string checkNrbfBytes(std::string_view bytes) {
  vel::nrbf::ReadResult r = vel::nrbf::readNrbf(bytes);
  if (!r) {
    if (r.error().offset > bytes.size()) return "an error offset past the end";
    if (r.error().reason.empty()) return "an error without a reason";
    return "";
  }
  (void)vel::nrbf::dumpLines(r.value());
  const std::string once = vel::nrbf::writeNrbf(r.value());
  vel::nrbf::ReadResult again = vel::nrbf::readNrbf(once);
  if (!again) return "our own stream does not decode: " + again.error().message();
  if (vel::nrbf::writeNrbf(again.value()) != once) return "writing the decoded stream again gives other bytes";
  return "";
}
