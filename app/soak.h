#pragma once
// Soak runs: per seed, the autopilot battles that reach every brick layout (the 140 world
// stages, the four 20-stage weekday dungeon runs, "metal", "christmas", "easter") plus
// the tutorial battle, each in a fresh temporary data directory with its hero preset and
// a month drawn among a plain month, October and February. A breach, a stall or a layout
// never reached fails the soak.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/battle_run.h"

namespace app {

struct SoakBattle {
  std::string location;
  std::int32_t stage = 1;
  std::string_view hero;
};

// Every battle of one seed's soak, the tutorial last.
std::vector<SoakBattle> soakPlan();
// A sample of it for the slow builds: stages 1, 10 and 20 of every world location, one
// dungeon run, "metal", an event and the tutorial.
std::vector<SoakBattle> soakSample();

// The month a soak battle runs in: 6 (no season), 10 or 2, from the soak's own stream.
int soakMonth(std::uint64_t seed, std::size_t battleIndex);

struct SoakBattleResult {
  RunResult run;
  std::set<std::string> layouts;  // the layout paths whose levels were played
  std::string error;              // the run could not start
};

// One battle of a soak in a fresh temporary data directory.
SoakBattleResult runSoakBattle(const SoakBattle& battle, std::uint64_t seed, int month);

struct SoakSummary {
  std::uint64_t battles = 0, wins = 0, losses = 0, stalls = 0, breaches = 0, blocked = 0, unfinished = 0, errors = 0;
  std::uint64_t frames = 0;
  double wallSeconds = 0;
  std::set<std::string> layouts;
  std::vector<std::string> failures;  // what failed the soak, one line each
  double realTimeFactor() const { return wallSeconds > 0 ? static_cast<double>(frames) * 0.02 / wallSeconds : 0; }
  void add(const SoakBattle& battle, const SoakBattleResult& r);
  // Fails for each layout of the level tables that no battle reached.
  void checkLayouts(const std::vector<std::string>& wanted);
  std::string text(long peakKilobytes) const;
};

// A lost battle is played up to this many times in all, the next time with the seed
// this much further on.
inline constexpr std::uint64_t kSoakAttempts = 3;
inline constexpr std::uint64_t kRetrySeedStep = 1000003;

// Runs `plan` for `seeds` seeds from `firstSeed`, printing a line per battle to `out`
// (may be null); a lost battle is played again (kSoakAttempts). `stop` is polled
// between battles.
SoakSummary runSoak(const std::vector<SoakBattle>& plan, std::uint64_t firstSeed, std::uint64_t seeds,
                    const std::function<void(const std::string&)>& out, const volatile int* stop = nullptr);

}  // namespace app
