/*
 * Loads a save file into a graph, then prints it or writes it back out, and turns the outcome into
 * an exit code. Both modes go through loadGraph(), which reports its own errors, so run() just
 * passes a failing code on.
 */
#include "tools/savedump/savedump.h"

#include "engine/base/files.h"
#include "engine/nrbf/dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace savedump {
namespace {

constexpr const char* kUsageText =
    "usage: savedump FILE\n"
    "       savedump --rewrite IN OUT\n";

}  // namespace

// Fills the graph on success and leaves it untouched on any failure.
int loadGraph(const std::string& path, vel::nrbf::Graph& graph, std::ostream& err) {
  // Read a little past the stream cap so an oversized file is reported as damaged.
  auto file = vel::readWholeFile(path, vel::nrbf::kMaxStreamBytes + 1);
  if (!file) {
    // An oversized file is recognised by the wording of the read error, so this text must match
    // what readWholeFile() reports; otherwise the file counts as unreadable and returns kUsage
    // instead of kDamaged.
    if (file.error().message.find("larger than") != std::string::npos) {
      err << "savedump: " << path << ": damaged save file: stream over "
          << vel::nrbf::kMaxStreamBytes << " bytes at byte 0\n";
      return kDamaged;
    }
    err << "savedump: " << path << ": cannot read: " << file.error().message << "\n";
    return kUsage;
  }
  if (!file->exists) {
    err << "savedump: " << path << ": no such file\n";
    return kUsage;
  }
  vel::nrbf::ReadResult r = vel::nrbf::readNrbf(file->bytes);
  if (!r) {
    err << "savedump: " << path << ": damaged save file: " << r.error().reason << " at byte "
        << r.error().offset << "\n";
    return kDamaged;
  }
  graph = std::move(r).value();
  return kOk;
}

int run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  // A lone argument starting with a dash falls through to the usage text.
  if (args.size() == 1 && !args[0].starts_with("-")) {
    vel::nrbf::Graph g;
    if (int rc = loadGraph(std::string(args[0]), g, err); rc != kOk) return rc;
    vel::nrbf::printDump(g, out);
    return kOk;
  }
  if (args.size() == 3 && args[0] == "--rewrite") {
    std::string in(args[1]), outPath(args[2]);
    vel::nrbf::Graph g;
    if (int rc = loadGraph(in, g, err); rc != kOk) return rc;
    vel::Status s = vel::writeFileAtomic(outPath, vel::nrbf::writeNrbf(g));
    if (!s) {
      err << "savedump: " << outPath << ": cannot write: " << s.error().message << "\n";
      return kUsage;
    }
    return kOk;
  }
  err << kUsageText;
  return kUsage;
}

}  // namespace savedump
