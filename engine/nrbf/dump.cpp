#include "engine/nrbf/dump.h"

namespace vel::nrbf {

std::string escapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string formatValue(const Graph& graph, const Value& value) {
  (void)graph;
  (void)value;
  return {};
}

std::vector<std::string> dumpLines(const Graph& graph) {
  (void)graph;
  return {};
}

void printDump(const Graph& graph, std::ostream& out) {
  for (const std::string& line : dumpLines(graph)) out << line << '\n';
}

}  // namespace vel::nrbf
