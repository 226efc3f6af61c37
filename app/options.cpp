/*
 * Turns the command line into an Options record and writes the help text. parseOptions walks the
 * arguments once from left to right, checks each value as it is read, then tests the finished
 * record for options that do not go together. An error comes back as text in the caller's string
 * beside an empty result; nothing is printed here. The number and ad-mode helpers only report
 * failure, and the calling branch words the message with what the user typed. Whether the data
 * directory already holds saves is left to the code that runs the command.
 */
#include "app/options.h"

#include <charconv>

#include "app/hero_presets.h"
#include "app/scenes.h"
#include "engine/base/clock.h"
#include "playfield/level_tables.h"

namespace app {
namespace {

// Reads a whole decimal number into out. The text has to be used up to its last character, so "42"
// gives 42 while "", "+5", "-1", " 7" and "7x" are refused, as is a value too big for 64 bits such
// as 18446744073709551616. On false, out can already hold the leading digits ("7x" leaves 7), so a
// caller must not use it then.
bool parseNumber(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// "MODE" for all three networks, or "MODE,MODE,MODE" one each in waterfall order.
std::optional<std::array<sdk::AdMode, 3>> parseAdModes(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // A part is pushed before the end is tested, so the text after the last comma counts even when
  // it is empty: "watch" gives one part, "watch,skip,fail" three, and "watch," two, which the
  // count below refuses.
  while (true) {
    const auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() != 1 && parts.size() != 3) return std::nullopt;
  std::array<sdk::AdMode, 3> modes{};
  for (std::size_t i = 0; i < 3; ++i) {
    // With one part the index stays 0 and its mode fills all three slots; with three, slot i takes
    // part i. One unknown name refuses the whole text.
    auto m = sdk::parseAdMode(parts[parts.size() == 1 ? 0 : i]);
    if (!m) return std::nullopt;
    modes[i] = *m;
  }
  return modes;
}

}  // namespace

// The default scene and the hero names are asked for at each call, so the help follows when they
// change. The option names and ranges in the literal are typed by hand and have to be kept in step
// with parseOptions.
std::string usageText() {
  const std::string first(defaultScene());
  const std::string sceneDefault =
      first == kTitleScene ? "default " + first + ", the title scene"
                           : "default " + first + " until the title scene " + std::string(kTitleScene) + " is built";
  return "usage: vellicor [options]\n"
         "  --help             show this text\n"
         "  --headless         run without a window or audio device\n"
         "  --frames N         stop after N frames (50 frames a second)\n"
         "  --scene NAME       first scene (" + sceneDefault + ")\n"
         "  --seed N           seed of the game's random draws, 0 or more (default: from the clock)\n"
         "  --data-dir DIR     where saves and preferences live\n"
         "                     (default $XDG_DATA_HOME/vellicor or ~/.local/share/vellicor)\n"
         "  --screenshot FILE  render frame N (with --frames N) into a PNG file, then exit\n"
         "  --ads MODE[,MODE,MODE]\n"
         "                     what the stand-in ad networks do, one mode for all or one each in\n"
         "                     waterfall order: watch, skip, fail, none or ask (default: ask in a\n"
         "                     window, watch headless)\n"
         "  --sign-in ok|fail  whether games-service sign-ins succeed (default ok)\n"
         "  --battle LOCATION:STAGE\n"
         "                     open the battle of a stage (\"grassland:1\" .. \"cave:20\", \"blaze:1\",\n"
         "                     \"metal:1\", \"christmas:1\", ...) in place of the title\n"
         "  --autopilot        play the battle by input alone to its results, then exit\n"
         "  --hero NAME        start from a preset hero (" + heroPresetNames() + ");\n"
         "                     refuses a data directory that already holds saves\n"
         "  --date \"MM/dd/yyyy HH:mm:ss\"\n"
         "                     a fake clock starting there, 0.02 s a frame (autopilot runs\n"
         "                     default to 06/14/2025 18:00:00)\n"
         "  --record FILE      write the run's input as a script\n"
         "  --replay FILE      run a recorded script again and check its hash\n"
         "  --event-log FILE   write every logged event as a line\n"
         "  --soak N           headless: for N seeds (from --seed on), the battles of every\n"
         "                     layout with the autopilot, and a summary\n"
         "  --monkey N         headless: N play runs of a random player over every screen\n"
         "                     (seeds from --seed on, --frames frames each, default 30000),\n"
         "                     a line per play run and a summary; a breach's script goes to\n"
         "                     --record FILE (default monkey-breach-SEED.script)\n"
         "Autopilot, replay and soak runs use a fresh temporary data directory unless\n"
         "--data-dir is given. A battle run prints one line per battle and exits 0, 1 on\n"
         "a breach, stall, hash mismatch or unreadable script, 2 on a usage error.\n";
}

// Stops at the first bad argument with error set and hands back no partial Options; on success
// error stays as the caller passed it. An option given twice keeps its last value, since its
// branch assigns again.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current one and moves i onto it, so the loop's own ++i goes on
    // behind the value. An empty string counts as missing, which lets the checks below read an
    // empty field as "not given". The next argument is taken as it stands, even when it begins
    // with dashes.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      std::uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n == 0) {
        error = "--frames needs a positive whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.seed)) {
        error = "--seed needs a whole number of zero or more, not \"" + v + "\"";
        return std::nullopt;
      }
      // Keeps "--seed 0" apart from no --seed at all, as o.seed is 0 in both cases; the replay
      // check below and the commands look at this flag.
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      o.ads = parseAdModes(v);
      if (!o.ads) {
        error = "--ads needs one mode or three separated by commas (watch, skip, fail, none, ask), not \"" + v +
                "\"";
        return std::nullopt;
      }
    } else if (a == "--sign-in") {
      if (!value(v)) return std::nullopt;
      if (v != "ok" && v != "fail") {
        error = "--sign-in needs ok or fail, not \"" + v + "\"";
        return std::nullopt;
      }
      o.signInSucceeds = v == "ok";
    } else if (a == "--battle") {
      if (!value(v)) return std::nullopt;
      // The split is at the first colon: "cave:20" gives the location cave and stage 20, while
      // "cave:2:3" fails because "2:3" is not a whole number. The missing colon is tested first in
      // the condition, which keeps colon + 1 from wrapping round to 0 and reading the whole text
      // as a stage. The range test is done on the 64-bit number, so the cast to 32 bits further
      // down cannot change it.
      const auto colon = v.find(':');
      std::uint64_t stage = 0;
      const std::string location = colon == std::string::npos ? "" : v.substr(0, colon);
      if (colon == std::string::npos || !playfield::LevelTables::layoutRow(location) ||
          !parseNumber(v.substr(colon + 1), stage) || stage < 1 || stage > 20) {
        error = "--battle needs LOCATION:STAGE with a location key and a stage 1..20, not \"" + v + "\"";
        return std::nullopt;
      }
      o.battleLocation = location;
      o.battleStage = static_cast<std::int32_t>(stage);
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--hero") {
      if (!value(o.hero)) return std::nullopt;
      if (!findHeroPreset(o.hero)) {
        error = "--hero needs one of " + heroPresetNames() + ", not \"" + o.hero + "\"";
        return std::nullopt;
      }
    } else if (a == "--date") {
      if (!value(o.date)) return std::nullopt;
      // Only tests that the text can be read; o.date keeps the text itself, and runBattleCommand
      // passes it on in that form.
      if (!vel::parseDateText(o.date)) {
        error = "--date needs \"MM/dd/yyyy HH:mm:ss\", not \"" + o.date + "\"";
        return std::nullopt;
      }
    } else if (a == "--record") {
      if (!value(o.record)) return std::nullopt;
    } else if (a == "--replay") {
      if (!value(o.replay)) return std::nullopt;
    } else if (a == "--event-log") {
      if (!value(o.eventLog)) return std::nullopt;
    } else if (a == "--soak") {
      std::uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n == 0 || n > 1000) {
        error = "--soak needs a number of seeds 1..1000, not \"" + v + "\"";
        return std::nullopt;
      }
      o.soak = n;
    } else if (a == "--monkey") {
      std::uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n == 0 || n > 1'000'000) {
        error = "--monkey needs a number of play runs 1..1000000, not \"" + v + "\"";
        return std::nullopt;
      }
      o.monkey = n;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Tested after the loop, so --frames may stand before or after --screenshot.
  if (!o.screenshot.empty() && !o.frames) {
    error = "--screenshot needs --frames N (the frame to render)";
    return std::nullopt;
  }
  // What a run takes from elsewhere cannot also be given.
  auto conflict = [&](bool both, const char* a, const char* b) {
    // Returns its condition so that the calls can be chained with ||: the chain ends at the first
    // clash, and a later one cannot overwrite its message.
    if (both) error = std::string(a) + " cannot be used with " + b;
    return both;
  };
  const bool battle = !o.battleLocation.empty();
  // The order picks the message: --replay with --autopilot is caught before the test for an
  // autopilot without a battle, so the user reads about the replay. The --monkey test uses
  // battleRun(), which also covers --soak. --seed, --frames, --record and --event-log stay allowed
  // with --monkey, as runMonkeyCommand reads them.
  if (conflict(!o.replay.empty() && battle, "--replay", "--battle") ||
      conflict(!o.replay.empty() && o.seedGiven, "--replay", "--seed (the script holds it)") ||
      conflict(!o.replay.empty() && !o.date.empty(), "--replay", "--date (the script holds it)") ||
      conflict(!o.replay.empty() && !o.hero.empty(), "--replay", "--hero (the script holds the data)") ||
      conflict(!o.replay.empty() && o.ads.has_value(), "--replay", "--ads (the script holds them)") ||
      conflict(!o.replay.empty() && o.autopilot, "--replay", "--autopilot") ||
      conflict(!o.replay.empty() && !o.scene.empty(), "--replay", "--scene (the script holds it)") ||
      conflict(battle && !o.scene.empty(), "--battle", "--scene") ||
      conflict(o.autopilot && !battle, "--autopilot", "no --battle (it needs a battle to play)") ||
      conflict(o.soak && (battle || !o.replay.empty() || !o.record.empty() || o.autopilot || !o.hero.empty() ||
                          !o.scene.empty() || !o.screenshot.empty() || o.frames.has_value() || !o.date.empty()),
               "--soak", "--battle, --replay, --record, --autopilot, --hero, --scene, --screenshot, --frames or --date") ||
      conflict(o.battleRun() && !o.screenshot.empty(), "--screenshot", "a battle run") ||
      conflict(o.monkey && (o.battleRun() || !o.hero.empty() || !o.scene.empty() || !o.screenshot.empty() ||
                            !o.date.empty() || !o.dataDir.empty() || o.ads.has_value()),
               "--monkey", "--battle, --replay, --soak, --autopilot, --hero, --scene, --screenshot, --date, --data-dir or --ads"))
    return std::nullopt;
  return o;
}

}  // namespace app
