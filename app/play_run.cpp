/*
 * Plays one monkey run from a seed and sums up many of them. runPlay picks a preset and ad modes,
 * writes the preset into a data directory, then plays segment after segment there until the frame
 * budget is used, a breach or error turns up, or a segment runs no frames. Saves, claims and the
 * clock carry over between segments, while each segment gets a new BattleRun and its own seed. The
 * choices come from one generator in a fixed order, so adding or moving a draw changes what a seed
 * plays.
 */
#include "app/play_run.h"

#include <chrono>
#include <cstdio>

#include "app/battle_run.h"
#include "app/hero_presets.h"
#include "app/monkey.h"
#include "app/run_data_dir.h"
#include "app/scenes.h"
#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/pet_catalog.h"
#include "data/player_changes.h"
#include "engine/base/clock.h"
#include "engine/base/prefs.h"
#include "engine/base/random.h"

namespace app {
namespace {

// Two fixed ids, then the first three catalogue items of type "soul" in catalogue order. souls++
// sits behind the type test, so other items do not use up the three.
std::vector<std::int32_t> midItems() {
  std::vector<std::int32_t> out{1, 5};  // an iron shield and a second ball
  int souls = 0;
  for (const Item& it : ItemCatalog::items())
    if (it.type == "soul" && souls++ < 3) out.push_back(it.id);
  return out;
}

std::vector<std::int32_t> everyPetMaterial() {
  std::vector<std::int32_t> out;
  for (const PetOwn& p : PetCatalog::defaultPets())
    for (std::int32_t m : {p.material1, p.material2, p.material3, p.material4}) out.push_back(m);
  return out;
}

std::string hex16(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Scrambles two numbers into one. Swapping a and b generally changes the result, which makes the
// folded hash depend on the order of the segments. For a fixed a, different b give different
// results, so the segments of one play run do not share a seed.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
  std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

const std::vector<PlayPreset>& playPresets() {
  // Built on the first call, which is when the item and pet catalogues are read. runPlay draws a
  // row by its index, so adding or reordering rows changes the preset a seed gets.
  static const std::vector<PlayPreset> kPresets = {
      {"new", "new", 0, 0, {}},
      {"mid", "mid", 50'000, 2'000, midItems()},
      {"rich", "strong", 5'000'000, 200'000, everyPetMaterial()},
  };
  return kPresets;
}

// Stops at the first step that reports an error and leaves the earlier ones in place. The hero
// goes first, as gold, gems and items are added on top of it. The preferences are saved last, so
// the preset is on disk before a crash restart reopens the file.
vel::Status writePlayPreset(const PlayPreset& preset) {
  const HeroPreset* hero = findHeroPreset(preset.hero);
  if (!hero) return vel::Error{"no hero preset " + std::string(preset.hero)};
  if (vel::Status st = writeHeroPreset(*hero); !st) return st;
  if (preset.gold || preset.gem) SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, preset.gold, preset.gem, 0, 0, false, false);
  if (!preset.items.empty())
    if (vel::Status st = SaveSystem::grantItems(preset.items); !st) return st;
  return vel::prefs().save();
}

std::string PlayResult::line() const {
  return "seed " + std::to_string(seed) + " " + preset + " ads " + ads + " " + std::to_string(frames) + " frames " +
         std::to_string(restarts) + " restarts (" + std::to_string(crashes) + " crashes) " +
         std::to_string(scenes.size()) + " scenes hash " + hex16(hash) +
         (!error.empty() ? " error: " + error : breach ? " breach: " + breach->rule : " ok");
}

std::string PlayResult::describe() const {
  if (!breach) return error;
  std::string out = breach->describe() + "\n  the monkey's last actions:";
  for (const std::string& a : lastActions) out += "\n    " + a;
  return out;
}

PlayResult runPlay(const PlaySpec& spec) {
  PlayResult out;
  out.seed = spec.seed;
  vel::Random draws(mix(spec.seed, 0x706c6179));  // the play run's own choices
  const auto& presets = playPresets();
  // Drawn even when spec.preset names one, so that the ad modes and later draws are the same for a
  // seed either way. The upper bound is exclusive: three presets give an index from 0 to 2.
  const PlayPreset* preset = &presets[static_cast<std::size_t>(draws.range(0, static_cast<int>(presets.size())))];
  if (!spec.preset.empty()) {
    preset = nullptr;
    for (const PlayPreset& p : presets)
      if (p.name == spec.preset) preset = &p;
    if (!preset) {
      out.error = "no play preset " + spec.preset;
      return out;
    }
  }
  out.preset = preset->name;
  std::array<sdk::AdMode, 3> ads{};
  constexpr sdk::AdMode kModes[] = {sdk::AdMode::Watch, sdk::AdMode::Skip, sdk::AdMode::Fail, sdk::AdMode::None};
  const bool oneMode = draws.range(0, 2) == 0;
  // Three modes are drawn even if the first is then copied over the others, which keeps the number
  // of draws constant. Ask is not in the list; adModes would refuse it when the script is
  // replayed.
  for (auto& m : ads) m = kModes[draws.range(0, 4)];
  if (oneMode) ads[1] = ads[2] = ads[0];
  out.ads = adsText(ads);

  auto dir = RunDataDir::open("");
  if (!dir) {
    out.error = dir.error().message;
    return out;
  }
  try {
    if (vel::Status st = (*dir)->openPreferences(); !st) throw std::runtime_error(st.error().message);
    if (vel::Status st = writePlayPreset(*preset); !st) throw std::runtime_error(st.error().message);
  } catch (const std::exception& e) {
    out.error = e.what();
    return out;
  }

  const std::vector<std::string> codes = redeemCodesOfTheGame();
  vel::DateTime date = *vel::parseDateText(kPlayDate);
  std::set<std::string> claims;
  std::map<std::string, std::uint64_t> tapped;
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint64_t segment = 0; out.frames < spec.frames; ++segment) {
    const std::uint64_t left = spec.frames - out.frames;
    std::uint64_t length = left;
    // With more than 2000 frames left, two segments in three get a random length from 1000 to left
    // - 1, so 30000 may become 12000 and a rest of 18000. The cap at 2^30 keeps the cast to int in
    // range.
    if (spec.restarts && left > 2000 && draws.range(0, 3) != 0)
      length = static_cast<std::uint64_t>(draws.range(1000, static_cast<int>(std::min<std::uint64_t>(left, 1u << 30))));
    RunSpec rs;
    rs.scene = spec.firstScene.empty() ? std::string(defaultScene()) : spec.firstScene;
    rs.seed = mix(spec.seed, segment + 1);
    rs.date = vel::formatDateText(date);
    rs.ads = ads;
    // Each segment is recorded, since a breach is known only after it has happened.
    rs.record = true;
    rs.eventLines = spec.eventLines;
    rs.maxFrames = length;
    rs.extraScenes = spec.extraScenes;
    std::uint64_t ran = 0;
    bool quit = false;
    try {
      BattleRun run(rs);
      InvariantChecker& checker = *run.checker();
      checker.claims() = claims;
      checker.checkAllSaves();
      Monkey monkey(run.engine(), rs.seed, codes, &tapped);
      while (!run.over()) {
        try {
          run.step();
        } catch (const std::exception& e) {
          // Turning the exception into a breach keeps the script and the last actions; the outer
          // handler stores only an error text.
          checker.fail(std::string("an exception: ") + e.what(), run.engine().scene().name());
        }
      }
      if (!checker.breach()) checker.checkAllSaves();
      quit = run.engine().quitRequested();
      if (quit) monkey.learnQuit();
      RunResult r = run.result();
      ran = r.frames;
      hash = mix(hash, r.hash);
      claims = checker.claims();
      out.scenes.insert(monkey.scenesReached().begin(), monkey.scenesReached().end());
      for (const auto& [kind, n] : monkey.actionCounts()) out.actions[kind] += n;
      if (checker.breach()) {
        out.breach = checker.breach();
        out.lastActions.assign(monkey.lastActions().begin(), monkey.lastActions().end());
        out.script = std::move(r.recording);
        // What the monkey pushed after the breach's frame was never taken.
        if (out.script)
          std::erase_if(out.script->events, [&](const vel::ScriptedEvent& e) { return e.frame > out.script->frames; });
      }
    } catch (const std::exception& e) {
      out.error = e.what();
    }
    out.frames += ran;
    out.hash = hash;
    // A segment without frames would leave the budget untouched, and the loop would not end.
    if (out.breach || !out.error.empty() || ran == 0) break;
    if (out.frames >= spec.frames) break;
    // The restart: a clean quit saves the preferences; a crash loses what was not saved.
    ++out.restarts;
    // Without a quit, one restart in four is a crash; after a quit the restart is a clean one.
    if (!quit && draws.range(0, 3) == 0) {
      ++out.crashes;
      const std::filesystem::path file = vel::prefs().file();
      vel::prefs().close();
      if (vel::Status st = vel::prefs().open(file); !st) {
        out.error = st.error().message;
        break;
      }
    } else if (vel::Status st = vel::prefs().save(); !st) {
      out.error = st.error().message;
      break;
    }
    date = date.addSeconds(static_cast<double>(ran) * vel::Engine::kFrameSeconds);
    // Time away from the game, on top of the time played: one draw in ten skips a week, three a
    // day, and the other six 5 to 3599 seconds.
    const int jump = draws.range(0, 10);
    date = jump == 0 ? date.addDays(7) : jump < 4 ? date.addDays(1) : date.addSeconds(draws.range(5, 3600));
  }
  return out;
}

void PlaySummary::add(const PlayResult& r) {
  ++runs;
  frames += r.frames;
  restarts += r.restarts;
  crashes += r.crashes;
  if (r.breach) ++breaches;
  if (!r.error.empty()) ++errors;
  scenes.insert(r.scenes.begin(), r.scenes.end());
  for (const auto& [kind, n] : r.actions) actions[kind] += n;
}

std::string PlaySummary::text() const {
  std::string scenesText, actionsText;
  for (const std::string& s : scenes) scenesText += (scenesText.empty() ? "" : " ") + s;
  for (const auto& [kind, n] : actions) actionsText += (actionsText.empty() ? "" : ", ") + kind + " " + std::to_string(n);
  char wall[64];
  // 20 play runs in 40 s read as 30.0 a minute. With no time measured the rate is 0.0, which
  // avoids a division by zero.
  std::snprintf(wall, sizeof wall, "%.1f s, %.1f play runs a minute", wallSeconds,
                wallSeconds > 0 ? static_cast<double>(runs) * 60 / wallSeconds : 0.0);
  return "monkey: " + std::to_string(runs) + " play runs, " + std::to_string(frames) + " frames, " +
         std::to_string(restarts) + " restarts (" + std::to_string(crashes) + " crashes), " + std::to_string(breaches) +
         " breaches, " + std::to_string(errors) + " errors, " + wall + "; scenes reached: " + scenesText +
         "; actions: " + actionsText;
}

}  // namespace app
