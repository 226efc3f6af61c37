// Writes our stand-in battle content: standin_content [DIR]
// (default: battle/ in the asset folder). It refuses content that the game could not
// read back or that breaks a rule of the content validator, and then writes nothing.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "engine/render/sprite_registry.h"
#include "playfield/battle_content.h"
#include "playfield/content_validator.h"
#include "playfield/standin_content.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || argv[1][0] == '\0'))) {
    std::fprintf(stderr, "usage: standin_content [DIR]\n");
    return 2;
  }
  const auto dir = argc == 2 ? std::filesystem::path(argv[1]) : vel::assetDir() / "battle";
  const auto files = playfield::StandinContent::files();

  auto parsed = playfield::parseContent(files);
  if (!parsed) {
    std::fprintf(stderr, "standin_content: the generated files do not read back: %s\n", parsed.error().message.c_str());
    return 1;
  }
  const auto findings = playfield::validateContent(*parsed);
  if (!findings.empty()) {
    for (const auto& f : findings) std::fprintf(stderr, "standin_content: %s\n", playfield::describe(f).c_str());
    std::fprintf(stderr, "standin_content: %zu broken rules, nothing written\n", findings.size());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& f : files) {
    if (auto st = vel::writeFileAtomic(dir / f.name, f.text); !st) {
      std::fprintf(stderr, "standin_content: %s\n", st.error().message.c_str());
      return 1;
    }
  }
  std::printf("wrote %zu files (%zu layouts) to %s\n", files.size(), parsed->layouts.size(), dir.string().c_str());
  return 0;
}
