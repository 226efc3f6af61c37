#pragma once
// Prints a decoded graph's root object as "key=value" lines (the savedump format):
//   class=<root class name>
//   then each member in stream order:
//     <member>=<value>              integer in decimal, true/false, string text with each
//                                   line feed as the two characters "\n", null as empty
//     <member>.count=<n>            an array or generic list (a list: its first _size
//     <member>[<i>]=<value>         elements of _items), then each element: primitives
//     <member>[<i>].<field>=<value> and strings as values, class records field by field
//   A member holding a class record that is not a list prints its fields as
//   <member>.<field>=<value>; nesting stops at a fixed depth and at cycles.
//
//   std::vector<std::string> lines = dumpLines(graph);   // without line ends
//   printDump(graph, std::cout);                          // each line + '\n'
// A record-aware printer can reuse formatValue() / escapeText() for its own keys.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/graph.h"

namespace vel::nrbf {

std::vector<std::string> dumpLines(const Graph& graph);
void printDump(const Graph& graph, std::ostream& out);

// A line feed becomes the two characters "\n"; everything else is kept.
std::string escapeText(std::string_view text);
// A primitive or string value as printed after '=' (null: empty); other
// references print as "<object N>".
std::string formatValue(const Graph& graph, const Value& value);

}  // namespace vel::nrbf
