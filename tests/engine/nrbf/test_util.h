#pragma once
// Shared helpers of the serialiser's tests.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vel::nrbf::test {

inline std::string dataPath(const std::string& name) { return std::string(VELLICOR_TEST_DATA) + "/" + name; }

inline std::string fileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline std::vector<std::string> fileLines(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<std::string> out;
  for (std::string line; std::getline(f, line);) out.push_back(line);
  return out;
}

// The platform serialiser's fixtures (NAME.wps with NAME.txt, what it reads back).
inline const std::vector<std::string>& platformFixtures() {
  static const std::vector<std::string> names = {
      "player", "item", "item_spare", "item_emptied", "item_same_element", "pet", "skill",
      "stage", "quest", "questEvent", "reward", "code", "consume"};
  return names;
}

}  // namespace vel::nrbf::test
