/*
 * Implements both savedump forms on one loading path: loadSaveGraph reads and decodes, then
 * runSavedump prints the graph or writes it back. Messages go to err and only the dump goes to
 * out.
 */
#include "engine/nrbf/dump_command.h"

#include <filesystem>
#include <system_error>

#include "engine/base/files.h"
#include "engine/nrbf/dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace vel::nrbf {
namespace {

constexpr const char* kUsageText =
    "usage: savedump FILE\n"
    "       savedump --rewrite IN OUT\n";

}  // namespace

int loadSaveGraph(const std::string& path, Graph& graph, std::ostream& err) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  // Checked before reading, so an oversized file counts as damaged (exit 1), where a failed read
  // gives exit 2. If the size cannot be had, the read below reports the problem.
  if (!ec && size > kMaxStreamBytes) {
    err << "savedump: " << path << ": damaged save file: stream over " << kMaxStreamBytes
        << " bytes at byte 0\n";
    return kSavedumpDamaged;
  }
  auto file = readWholeFile(path, kMaxStreamBytes);
  if (!file) {
    err << "savedump: " << file.error().message << "\n";  // it names the file
    return kSavedumpUsage;
  }
  if (!file->exists) {
    err << "savedump: " << path << ": no such file\n";
    return kSavedumpUsage;
  }
  ReadResult r = readNrbf(file->bytes);
  if (!r) {
    err << "savedump: " << path << ": damaged save file: " << r.error().reason << " at byte "
        << r.error().offset << "\n";
    return kSavedumpDamaged;
  }
  // Assigned only on success, so the caller's graph is untouched after a failure.
  graph = std::move(r).value();
  return kSavedumpOk;
}

int runSavedump(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && !args[0].starts_with("-")) {
    Graph g;
    if (int rc = loadSaveGraph(std::string(args[0]), g, err); rc != kSavedumpOk) return rc;
    printDump(g, out);
    return kSavedumpOk;
  }
  if (args.size() == 3 && args[0] == "--rewrite") {
    std::string in(args[1]), outPath(args[2]);
    std::error_code ec;
    // Compares the files, not the spelling of the paths, so a link to IN is caught too. It is
    // false when OUT does not exist yet, and the rewrite goes on.
    if (std::filesystem::equivalent(in, outPath, ec)) {
      err << "savedump: " << outPath << ": is the input file; write the copy elsewhere\n";
      return kSavedumpUsage;
    }
    Graph g;
    if (int rc = loadSaveGraph(in, g, err); rc != kSavedumpOk) return rc;
    Status s = writeFileAtomic(outPath, writeNrbf(g));
    if (!s) {
      err << "savedump: " << outPath << ": cannot write: " << s.error().message << "\n";
      return kSavedumpUsage;
    }
    return kSavedumpOk;
  }
  err << kUsageText;
  return kSavedumpUsage;
}

}  // namespace vel::nrbf
