#include "data/save_dump.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "data/record_streams.h"
#include "data/save_files.h"
#include "engine/base/files.h"
#include "engine/base/folder_lock.h"
#include "engine/base/prefs.h"
#include "engine/nrbf/dump.h"
#include "engine/nrbf/dump_command.h"
#include "engine/nrbf/writer.h"

namespace fs = std::filesystem;
using vel::nrbf::Graph;

namespace {

// Reads a file; a record stream comes back as the game would write it.
int readAsGame(const std::string& path, Graph& out, std::ostream& err) {
  Graph g;
  if (int rc = vel::nrbf::loadSaveGraph(path, g, err); rc != vel::nrbf::kSavedumpOk) return rc;
  auto normal = normalizeRecordGraph(g);
  if (!normal) {
    out = std::move(g);
    return vel::nrbf::kSavedumpOk;
  }
  if (!normal->ok()) {
    err << "savedump: " << path << ": damaged save file: " << normal->error().message << "\n";
    return vel::nrbf::kSavedumpDamaged;
  }
  out = std::move(normal->value());
  return vel::nrbf::kSavedumpOk;
}

int printFile(const std::string& path, std::ostream& out, std::ostream& err) {
  Graph g;
  if (int rc = readAsGame(path, g, err); rc != vel::nrbf::kSavedumpOk) return rc;
  vel::nrbf::printDump(g, out);
  return vel::nrbf::kSavedumpOk;
}

int rewrite(const std::string& in, const std::string& outPath, std::ostream& err) {
  std::error_code ec;
  if (fs::equivalent(in, outPath, ec)) {
    err << "savedump: " << outPath << ": is the input file; write the copy elsewhere\n";
    return vel::nrbf::kSavedumpUsage;
  }
  Graph g;
  if (int rc = readAsGame(in, g, err); rc != vel::nrbf::kSavedumpOk) return rc;
  // A game's data directory is written by that game alone while it runs.
  fs::path folder = fs::path(outPath).parent_path();
  auto lock = vel::FolderLock::take(folder.empty() ? fs::path(".") : folder);
  if (!lock) {
    err << "savedump: " << outPath << ": not written: " << lock.error().message << "\n";
    return vel::nrbf::kSavedumpUsage;
  }
  if (vel::Status s = vel::writeFileAtomic(outPath, vel::nrbf::writeNrbf(g)); !s) {
    err << "savedump: " << outPath << ": cannot write: " << s.error().message << "\n";
    return vel::nrbf::kSavedumpUsage;
  }
  return vel::nrbf::kSavedumpOk;
}

// The ten loads: a missing file is written with its default (the first run for the player).
int loadAll(std::ostream& err) {
  try {
    SaveSystem::LoadPlayer();
    SaveSystem::LoadItemOwn();
    SaveSystem::LoadPetOwn();
    SaveSystem::LoadSkill();
    SaveSystem::LoadStage();
    SaveSystem::LoadQuest();
    SaveSystem::LoadQuestEvent();
    SaveSystem::LoadReward();
    SaveSystem::LoadCodeReward();
    SaveSystem::LoadConsume();
  } catch (const SaveFileError& e) {
    err << "savedump: " << e.what() << "\n";  // it names the file by its full path
    return e.kind() == SaveFileError::Kind::WriteFailed || e.kind() == SaveFileError::Kind::Unreadable
               ? vel::nrbf::kSavedumpUsage
               : vel::nrbf::kSavedumpDamaged;
  }
  return vel::nrbf::kSavedumpOk;
}

int defaults(const std::string& dir, std::ostream& out, std::ostream& err) {
  vel::setDataDir(dir);
  auto lock = vel::claimDataDir();  // not while a game runs on the folder
  if (!lock) {
    err << "savedump: " << lock.error().message << "\n";
    return vel::nrbf::kSavedumpUsage;
  }
  // The first run sets preferences: they go to the folder's preference file, as the
  // game keeps them, so that the folder is a whole fresh install. A preference file
  // that cannot be read stops everything before a save file is written.
  auto prefsFile = vel::preferenceFilePath();
  if (!prefsFile) {
    err << "savedump: " << dir << ": " << prefsFile.error().message << "\n";
    return vel::nrbf::kSavedumpUsage;
  }
  if (vel::Status s = vel::prefs().open(*prefsFile); !s) {
    err << "savedump: " << dir << ": " << s.error().message << " (the file was left as it is)\n";
    return vel::nrbf::kSavedumpUsage;
  }
  int rc = loadAll(err);
  // Also after a failed load: a first run that already wrote the player keeps its keys.
  if (vel::Status s = vel::prefs().save(); !s) {
    err << "savedump: " << dir << ": " << s.error().message << "\n";
    return vel::nrbf::kSavedumpUsage;
  }
  if (rc != vel::nrbf::kSavedumpOk) return rc;
  for (const SaveFileInfo& f : SaveSystem::saveFiles()) {
    std::error_code ec;
    if (fs::is_regular_file(SaveSystem::saveFilePath(f.name), ec)) out << f.name << "\n";
  }
  return vel::nrbf::kSavedumpOk;
}

}  // namespace

int runGameSavedump(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && !args[0].starts_with("-")) return printFile(std::string(args[0]), out, err);
  if (args.size() == 3 && args[0] == "--rewrite") return rewrite(std::string(args[1]), std::string(args[2]), err);
  if (args.size() == 2 && args[0] == "--defaults") return defaults(std::string(args[1]), out, err);
  const bool help = args.size() == 1 && (args[0] == "--help" || args[0] == "-h");
  (help ? out : err) << "usage: savedump FILE\n"
                        "       savedump --rewrite IN OUT\n"
                        "       savedump --defaults DIR\n"
                        "       savedump --help\n";
  return help ? vel::nrbf::kSavedumpOk : vel::nrbf::kSavedumpUsage;
}
