#include "engine/nrbf/writer.h"

namespace vel::nrbf {

std::string gameListTypeName(std::string_view elementClass) {
  std::string s = "System.Collections.Generic.List`1[[";
  s += elementClass;
  s += ", ";
  s += kGameLibraryName;
  s += "]]";
  return s;
}

std::string writeNrbf(const Graph& graph) {
  (void)graph;
  return {};
}

}  // namespace vel::nrbf
