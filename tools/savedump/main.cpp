// savedump: prints a save file's root object as key=value lines, or rewrites
// it with the game's own writer (see engine/nrbf/dump_command.h). The ten save
// records go through their record classes, and --defaults DIR creates the ten
// files there (see data/save_dump.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "data/save_dump.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return runGameSavedump(args, std::cout, std::cerr);
}
