// savedump: prints a save file's root object as key=value lines, or rewrites
// it with the game's own writer.
//   savedump FILE              print; exit 0, damaged file 1, bad use or unreadable 2
//   savedump --rewrite IN OUT  decode IN, write the same graph to OUT atomically
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/savedump/savedump.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return savedump::run(args, std::cout, std::cerr);
}
