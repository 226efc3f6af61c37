// savedump: prints a save file's root object as key=value lines, or rewrites
// it with the game's own writer (see engine/nrbf/dump_command.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "engine/nrbf/dump_command.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return vel::nrbf::runSavedump(args, std::cout, std::cerr);
}
