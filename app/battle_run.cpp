/*
 * Runs one whole game session around an engine and condenses how it ended into a result or a
 * replayable script. The constructor puts the clock, random seed and event log in place before the
 * engine, then adds whichever of checker, autopilot, replayer and recorder the spec asks for, and
 * loads the first scene last. The caller alternates over() and step(), or calls runToEnd(), and
 * reads result() while the run object still lives. The snapshot and restore functions carry the
 * data directory into and out of a script.
 */
#include "app/battle_run.h"

#include <cstdio>
#include <filesystem>

#include "app/autopilot.h"
#include "app/scenes.h"
#include "battle/battle_scene.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "engine/base/random.h"
#include "engine/core/persistence.h"
#include "services/ad_settings.h"
#include "services/games_sign_in.h"
#include "title/cover_settings.h"
#include "worldmap/map_settings.h"

namespace app {
namespace {

// Pads with zeros to 16 digits, so 0xabc gives "0000000000000abc"; the buffer's 17th byte holds
// the terminator.
std::string hex16(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// A script names a save file without its leading slash: "player.wps".
std::string scriptName(std::string_view saveName) { return std::string(saveName.substr(saveName.front() == '/' ? 1 : 0)); }

}  // namespace

std::string RunResult::line() const {
  return (location.empty() ? "-" : location) + " " + std::to_string(stage) + " " + result + " " +
         std::to_string(stars) + " stars " + std::to_string(frames) + " frames hash " + hex16(hash);
}

// Three equal modes collapse into one word; otherwise all three are written in array order,
// separated by commas.
std::string adsText(const std::array<sdk::AdMode, 3>& ads) {
  if (ads[0] == ads[1] && ads[1] == ads[2]) return std::string(sdk::toString(ads[0]));
  return std::string(sdk::toString(ads[0])) + "," + std::string(sdk::toString(ads[1])) + "," +
         std::string(sdk::toString(ads[2]));
}

void chooseBattle(std::string_view location, std::int32_t stage) {
  setPrefText(PrefKey::selLocation, location);
  setPrefInt(PrefKey::selStage, stage);
}

std::vector<std::pair<std::string, std::string>> snapshotDataDir() {
  std::vector<std::pair<std::string, std::string>> out;
  (void)vel::prefs().save();
  // A save file that does not exist or cannot be read is left out, so the list may be shorter than
  // the set of save files.
  for (const SaveFileInfo& f : SaveSystem::saveFiles()) {
    auto read = vel::readWholeFile(SaveSystem::saveFilePath(f.name), vel::InputScript::kMaxDataBytes);
    if (read && read->exists) out.emplace_back(scriptName(f.name), std::move(read->bytes));
  }
  if (auto prefsFile = vel::preferenceFilePath())
    if (auto read = vel::readWholeFile(*prefsFile, vel::InputScript::kMaxDataBytes); read && read->exists)
      out.emplace_back("preferences.txt", std::move(read->bytes));
  return out;
}

// Stops at the first failure; files written before it stay written.
vel::Status restoreDataDir(const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, bytes] : files) {
    // The name is checked before a path is built from it, so a script can write only names that
    // scriptDataName accepts.
    if (!vel::scriptDataName(name)) return vel::Error{"\"" + name + "\" is not a data file of the game"};
    std::filesystem::path path;
    if (name == "preferences.txt") {
      auto p = vel::preferenceFilePath();
      if (!p) return p.error();
      path = *p;
    } else {
      // Puts back the slash that scriptName removed: "player.wps" becomes "/player.wps".
      path = SaveSystem::saveFilePath("/" + name);
    }
    if (vel::Status st = vel::writeFileAtomic(path, bytes); !st) return st;
  }
  return vel::Status::success();
}

BattleRun::BattleRun(const RunSpec& spec) : spec_(spec) {
  const std::optional<vel::DateTime> start = vel::parseDateText(spec_.date);
  // A date that does not parse falls back to kRunDate.
  clock_ = std::make_shared<vel::FakeClock>(start.value_or(*vel::parseDateText(kRunDate)));
  vel::setClock(clock_);
  // The snapshot is taken before settings and scenes load, so the script holds the data as the run
  // found it.
  if (spec_.record) {
    start_.emplace();
    start_->seed = spec_.seed;
    start_->date = spec_.date;
    start_->scene = spec_.scene;
    start_->ads = adsText(spec_.ads);
    start_->data = snapshotDataDir();
  }
  // Seeded before the engine and its first scene exist, so random draws made while they start up
  // follow the seed too.
  vel::seedRandom(spec_.seed);
  (void)loadAdSettings();
  (void)loadCoverSettings();
  (void)loadMapSettings();

  active_ = std::make_unique<vel::ActiveEventLog>(log_);
  log_.setWriter(spec_.eventLines);
  engine_ = std::make_unique<vel::Engine>();
  engine_->service<sdk::AdSimulation>().setModes(spec_.ads);
  engine_->service<sdk::GamesSignIn>().setSignInSucceeds(true);
  registerGameScenes(*engine_);
  if (spec_.extraScenes) spec_.extraScenes(*engine_);
  vel::attachPreferenceSaving(*engine_);
  // Game time follows frames, not real time: at 0.02 s a frame, 50 steps move the clock one second
  // however fast they run.
  clockHook_ = engine_->addFrameHook(vel::FramePhase::AfterFrame, [this] { clock_->advanceSeconds(vel::Engine::kFrameSeconds); });
  if (spec_.checks) checker_ = std::make_unique<InvariantChecker>(*engine_, log_);
  // A run that starts outside a battle (a play run, or its replay) also watches that every
  // screen keeps a way out.
  if (checker_ && spec_.scene != BattleScene::kName) checker_->watchWayOut(true);
  if (spec_.autopilot) autopilot_ = std::make_unique<Autopilot>(*engine_, spec_.seed);
  // The spec's copy holds only a pointer to the script, which over() reads again, so the script
  // must outlive the run.
  if (spec_.replay) replayer_ = std::make_unique<vel::InputReplayer>(*engine_, spec_.replay->events);
  if (spec_.record) recorder_ = std::make_unique<vel::InputRecorder>(*engine_);
  // Loaded last, when the scenes are registered and the hooks and checker are already attached.
  engine_->loadSceneNow(spec_.scene);
}

// The helpers go before the engine they refer to; the autopilot's destructor, for one, still
// removes its hook from it. The log and the fake clock stay in place until the engine is gone,
// because its teardown may still use them.
BattleRun::~BattleRun() {
  recorder_.reset();
  replayer_.reset();
  autopilot_.reset();
  checker_.reset();
  engine_->removeFrameHook(clockHook_);
  engine_.reset();
  log_.setWriter(nullptr);
  active_.reset();
  vel::setClock(nullptr);
}

bool BattleRun::over() const {
  if (checker_ && checker_->breach()) return true;
  if (engine_->quitRequested()) return true;
  // A replay ends by its script's frame count alone; maxFrames does not apply to it.
  if (spec_.replay) return engine_->frameCount() >= spec_.replay->frames;
  if (autopilot_ && (autopilot_->finished() || !autopilot_->blockedAt().empty())) return true;
  return engine_->frameCount() >= spec_.maxFrames;
}

void BattleRun::step() { engine_->step(); }

void BattleRun::runToEnd() {
  while (!over()) engine_->step();
}

// Later checks override earlier ones: a breach or stall replaces "blocked", which replaces a win
// or loss. A battle that is won but has a breach therefore reports "breach". Before any of these
// holds, the result is "unfinished".
RunResult BattleRun::result() const {
  RunResult r;
  r.frames = engine_->frameCount();
  r.hash = log_.hash();
  r.result = "unfinished";
  if (GameManager* gm = engine_->scene().findObjectOfType<GameManager>()) {
    r.location = gm->gameLocation;
    r.stage = gm->gameStage;
    if (gm->gameOver && gm->winPanel && gm->winPanel->activeInHierarchy()) r.result = "win";
    else if (gm->gameOver && gm->losePanel && gm->losePanel->activeInHierarchy()) r.result = "loss";
    // Stars are counted from the animators' "isShow" flags, that is, from what the results panel
    // shows.
    for (const vel::Animator* a : gm->starCompletion)
      if (a && a->getBool("isShow")) ++r.stars;
  }
  if (autopilot_ && !autopilot_->blockedAt().empty()) {
    r.result = "blocked";
    r.blockedAt = autopilot_->blockedAt();
  }
  if (checker_ && checker_->breach()) {
    r.breach = checker_->breach();
    r.result = r.breach->stall ? "stall" : "breach";
  }
  // Completes a copy of the starting data with the input, frame count and hash; start_ itself
  // stays unchanged, so result() can be called again.
  if (recorder_ && start_) {
    r.recording = *start_;
    r.recording->events = recorder_->events();
    r.recording->frames = r.frames;
    r.recording->hash = r.hash;
  }
  return r;
}

}  // namespace app
