#pragma once
// The savedump command line, callable from tests (tools/savedump/main.cpp runs it).
//   savedump FILE              prints the root object (dump.h); exit 0
//   savedump --rewrite IN OUT  decodes IN and writes the same graph to OUT atomically
//   damaged stream: one line "savedump: FILE: damaged save file: <reason> at byte <n>", exit 1
//   missing or unreadable file, bad arguments: a message, exit 2
// A record-aware mode can reuse loadSaveGraph() for the same reading and messages:
//   vel::nrbf::Graph g;
//   if (int rc = vel::nrbf::loadSaveGraph(path, g, std::cerr); rc != 0) return rc;
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "engine/nrbf/graph.h"

namespace vel::nrbf {

enum SavedumpExit { kSavedumpOk = 0, kSavedumpDamaged = 1, kSavedumpUsage = 2 };

// Runs with the arguments after the program name; returns the exit status.
int runSavedump(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Reads and decodes one file. On failure writes savedump's one-line message
// to err and returns kSavedumpDamaged (bad stream) or kSavedumpUsage (missing or
// unreadable).
int loadSaveGraph(const std::string& path, Graph& graph, std::ostream& err);

}  // namespace vel::nrbf
