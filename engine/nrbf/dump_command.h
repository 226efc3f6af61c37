#pragma once
// The savedump command, callable from tests. A record-aware printer can hook in
// through loadGraph() (read and decode with savedump's messages) and its own mode.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "engine/nrbf/graph.h"

namespace savedump {

enum Exit { kOk = 0, kDamaged = 1, kUsage = 2 };

// Runs with the arguments after the program name; returns the exit status.
int run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Reads and decodes one file. On failure writes savedump's one-line message
// to err and returns kDamaged (bad stream) or kUsage (missing or unreadable).
int loadGraph(const std::string& path, vel::nrbf::Graph& graph, std::ostream& err);

}  // namespace savedump
