// Fuzz target of the save-file reader. Any input must decode or fail with a
// typed error; whatever decodes must survive our writer: the written stream
// decodes again, and writing that graph gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nrbf/dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vel::nrbf::ReadResult r = vel::nrbf::readNrbf(bytes);
  if (!r) {
    if (r.error().offset > size || r.error().reason.empty()) std::abort();
    return 0;
  }
  (void)vel::nrbf::dumpLines(r.value());
  std::string once = vel::nrbf::writeNrbf(r.value());
  vel::nrbf::ReadResult again = vel::nrbf::readNrbf(once);
  if (!again) std::abort();
  if (vel::nrbf::writeNrbf(again.value()) != once) std::abort();
  return 0;
}
