#include "app/options.h"

#include <charconv>

#include "app/scenes.h"

namespace app {
namespace {

bool parseNumber(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// "MODE" for all three networks, or "MODE,MODE,MODE" one each in waterfall order.
std::optional<std::array<sdk::AdMode, 3>> parseAdModes(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() != 1 && parts.size() != 3) return std::nullopt;
  std::array<sdk::AdMode, 3> modes{};
  for (std::size_t i = 0; i < 3; ++i) {
    auto m = sdk::parseAdMode(parts[parts.size() == 1 ? 0 : i]);
    if (!m) return std::nullopt;
    modes[i] = *m;
  }
  return modes;
}

}  // namespace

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
         "  --sign-in ok|fail  whether games-service sign-ins succeed (default ok)\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  if (!o.screenshot.empty() && !o.frames) {
    error = "--screenshot needs --frames N (the frame to render)";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
