/*
 * Plays a list of autopilot battles for a range of seeds and sums up how they ended. soakPlan() or
 * soakSample() gives the list, runSoak() walks it once per seed, and runSoakBattle() plays one
 * entry in its own data directory. SoakSummary::add() takes in each result, including those of
 * lost attempts that are played again. Layouts reached gather in the summary across all battles,
 * so checkLayouts() belongs after the run, and text() needs the wall time that runSoak() sets at
 * its end.
 */
#include "app/soak.h"

#include <chrono>
#include <memory>

#include "app/hero_presets.h"
#include "app/run_data_dir.h"
#include "battle/game_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "playfield/level_tables.h"

namespace app {
namespace {

constexpr std::string_view kWeekdayDungeons[] = {"blaze", "bolt", "gaia", "leviathan"};

// The hero that plays a world stage: the first-run hero on the first stages, the middle
// one through the first two locations, the strong one beyond.
std::string_view worldHero(std::string_view location, std::int32_t stage) {
  if (location == "grassland" && stage <= 3) return "new";
  // Grassland gets here from stage 4 on, since stages 1 to 3 have returned above.
  if (location == "grassland" || location == "forest") return "mid";
  return "strong";
}

// The battle of the first-run player: the tutorial.
SoakBattle tutorial() { return {"grassland", 1, "tutorial"}; }

}  // namespace

// 140 world battles, four dungeons, three single ones and the tutorial make 148 per seed. A
// battle's place in the list feeds soakMonth(), so reordering the plan changes the months drawn.
std::vector<SoakBattle> soakPlan() {
  std::vector<SoakBattle> plan;
  for (int l = 1; l <= 7; ++l) {
    const std::string location(playfield::LevelTables::worldLocation(l));
    for (std::int32_t s = 1; s <= 20; ++s) plan.push_back({location, s, worldHero(location, s)});
  }
  for (std::string_view d : kWeekdayDungeons) plan.push_back({std::string(d), 1, "strong"});
  for (const char* e : {"metal", "christmas", "easter"}) plan.push_back({e, 1, "strong"});
  plan.push_back(tutorial());
  return plan;
}

// Seven locations with three stages each, plus four more, make 25 battles.
std::vector<SoakBattle> soakSample() {
  std::vector<SoakBattle> plan;
  for (int l = 1; l <= 7; ++l) {
    const std::string location(playfield::LevelTables::worldLocation(l));
    for (std::int32_t s : {1, 10, 20}) plan.push_back({location, s, worldHero(location, s)});
  }
  plan.push_back({"gaia", 1, "strong"});
  plan.push_back({"metal", 1, "strong"});
  plan.push_back({"easter", 1, "strong"});
  plan.push_back(tutorial());
  return plan;
}

int soakMonth(std::uint64_t seed, std::size_t battleIndex) {
  // Seed and index are multiplied by different odd constants, so neighbouring battles and seeds
  // start different streams; unsigned overflow simply wraps. The same pair gives the same month
  // again.
  vel::Random r(seed * 0x2545F4914F6CDD1Dull + battleIndex * 0x9E3779B97F4A7C15ull + 7);
  constexpr int kMonths[] = {6, 10, 2};
  return kMonths[r.range(0, 3)];
}

SoakBattleResult runSoakBattle(const SoakBattle& battle, std::uint64_t seed, int month) {
  SoakBattleResult out;
  auto dir = RunDataDir::open("");
  if (!dir) {
    out.error = dir.error().message;
    return out;
  }
  // The store must be open before the preset and the chosen battle are written below.
  if (vel::Status st = (*dir)->openPreferences(); !st) {
    out.error = st.error().message;
    return out;
  }
  const HeroPreset* preset = findHeroPreset(battle.hero);
  if (!preset) {
    out.error = "no hero preset " + std::string(battle.hero);
    return out;
  }
  if (vel::Status st = writeHeroPreset(*preset); !st) {
    out.error = st.error().message;
    return out;
  }
  chooseBattle(battle.location, battle.stage);
  RunSpec spec;
  spec.seed = seed;
  spec.autopilot = true;
  spec.date = vel::formatDateText(vel::DateTime::fromParts(2025, month, 14, 18));
  // Declared after dir and so destroyed before it: the run ends while its data directory still
  // exists.
  BattleRun run(spec);
  std::int64_t lastKey = -1;
  while (!run.over()) {
    run.step();
    if (GameManager* gm = run.engine().scene().findObjectOfType<GameManager>(); gm && gm->gameEnable) {
      // Packs stage and level index into one number, so that a layout is looked up only when the
      // level changes, not on each step. Stage 3 at level index 2 gives 50, and stage 4 at index 0
      // gives 64. The stage belongs in the key because it is read from the running game, not from
      // the plan.
      const std::int64_t key = std::int64_t{gm->gameStage} * 16 + gm->currentLevelIndex;
      if (key != lastKey) {
        lastKey = key;
        out.layouts.insert(playfield::LevelTables::layoutPath(gm->gameLocation, gm->gameStage, gm->currentLevelIndex));
      }
    }
  }
  out.run = run.result();
  return out;
}

void SoakSummary::add(const SoakBattle& battle, const SoakBattleResult& r) {
  ++battles;
  const std::string where = battle.location + ":" + std::to_string(battle.stage) + " (" + std::string(battle.hero) + ")";
  // A battle that could not start counts as a battle and an error, but adds no frames, layouts or
  // outcome.
  if (!r.error.empty()) {
    ++errors;
    failures.push_back(where + ": " + r.error);
    return;
  }
  frames += r.run.frames;
  layouts.insert(r.layouts.begin(), r.layouts.end());
  const std::string& res = r.run.result;
  // Each attempt counts, so a loss followed by a win adds one to both. A loss alone writes no
  // failure line.
  if (res == "win") ++wins;
  else if (res == "loss") ++losses;
  else if (res == "stall") ++stalls;
  else if (res == "breach") ++breaches;
  else if (res == "blocked") ++blocked;
  else ++unfinished;
  if (r.run.breach) failures.push_back(where + ": " + r.run.breach->describe());
  else if (res == "unfinished") failures.push_back(where + ": did not reach the results");
  else if (res == "blocked") failures.push_back(where + ": blocked at " + r.run.blockedAt + ": nothing to tap for 30 seconds");
}

void SoakSummary::checkLayouts(const std::vector<std::string>& wanted) {
  std::size_t missing = 0;
  std::string first;
  for (const std::string& path : wanted)
    if (!layouts.count(path)) {
      // Names the first ten only: with 12 missing, the message gives the count 12, ten paths and a
      // closing ellipsis.
      if (missing < 10) first += (first.empty() ? "" : ", ") + path;
      ++missing;
    }
  if (missing > 0) failures.push_back(std::to_string(missing) + " layouts never reached: " + first + (missing > 10 ? ", ..." : ""));
}

std::string SoakSummary::text(long peakKilobytes) const {
  char rtf[32];
  std::snprintf(rtf, sizeof rtf, "%.0f", realTimeFactor());
  char wall[32];
  std::snprintf(wall, sizeof wall, "%.1f", wallSeconds);
  // The division drops the remainder, so 2047 kilobytes print as 1 MB.
  return "soak: " + std::to_string(battles) + " battles, " + std::to_string(wins) + " wins, " + std::to_string(losses) +
         " losses, " + std::to_string(stalls) + " stalls, " + std::to_string(breaches) + " breaches, " + std::to_string(blocked) + " blocked, " +
         std::to_string(layouts.size()) + " layouts reached, " + std::to_string(frames) + " frames, " + wall +
         " s, " + rtf + "x real time, peak memory " + std::to_string(peakKilobytes / 1024) + " MB";
}

SoakSummary runSoak(const std::vector<SoakBattle>& plan, std::uint64_t firstSeed, std::uint64_t seeds,
                    const std::function<void(const std::string&)>& out, const volatile int* stop) {
  SoakSummary summary;
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t s = 0; s < seeds; ++s) {
    const std::uint64_t seed = firstSeed + s;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      // A lost battle is played again, as a player would, with another of the
      // autopilot's streams, so that its later levels are reached too.
      for (std::uint64_t attempt = 0; attempt < kSoakAttempts; ++attempt) {
        // Leaves only the attempt loop; the outer loops run on, but no battle starts while the
        // flag stays raised, and the summary so far is still returned.
        if (stop && *stop) break;
        const std::uint64_t battleSeed = seed + attempt * kRetrySeedStep;
        // The month comes from the unshifted seed, so a retry keeps its month and changes only the
        // battle's seed: 5, then 1000008, then 2000011.
        const SoakBattleResult r = runSoakBattle(plan[i], battleSeed, soakMonth(seed, i));
        summary.add(plan[i], r);
        if (out)
          out("seed " + std::to_string(battleSeed) + " " + std::string(plan[i].hero) + " " +
              (r.error.empty() ? r.run.line() : "error: " + r.error));
        // Only a loss earns another attempt; an error or any other result moves on to the next
        // battle.
        if (!r.error.empty() || r.run.result != "loss") break;
      }
    }
  }
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return summary;
}

}  // namespace app
