// One libFuzzer target: FUZZ_PROPERTY names the header of what must hold for any input,
// FUZZ_CHECK its function, which returns what broke ("" when nothing did). Built once
// per target by tests/fuzz/CMakeLists.txt; the same functions replay the seed corpora in
// the normal tests.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include FUZZ_PROPERTY

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broke = FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broke.empty()) {
    std::fprintf(stderr, "%s\n", broke.c_str());
    std::abort();
  }
  return 0;
}
