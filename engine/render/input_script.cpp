/*
 * Writes recorded input as lines of text, reads it back under strict checks, and connects
 * recording and replay to the Input service. A script is a fixed header, then data lines, then
 * events in frame order, then one end line. InputRecorder stamps each pushed event with the frame
 * that will take it, and InputReplayer pushes it again when that frame starts, so both must count
 * frames the same way. readInputScript stops at the first error and returns no partial script.
 */
#include "engine/render/input_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/base/base64.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/utf8.h"
#include "engine/core/engine.h"

namespace vel {
namespace {

// The first line must equal this text exactly, so a change to the format needs a change here for
// old scripts to be refused.
constexpr std::string_view kMagic = "vellicor-input 1";
// The only names a data line may carry; one with a directory in it matches none of them and is
// refused.
constexpr std::string_view kDataNames[] = {"player.wps", "item.wps",   "pet.wps",         "skill.wps",
                                           "stage.wps",  "quest.wps",  "questEvent.wps",  "reward.wps",
                                           "code.wps",   "consume.wps", "preferences.txt"};

// Keeps empty words instead of skipping them, so the caller can refuse doubled, leading and
// trailing spaces. "a b" gives two words, "a " gives "a" and an empty one, and an empty line gives
// none. The views point into the line.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t j = line.find(' ', i);
    const std::size_t end = j == std::string_view::npos ? line.size() : j;
    out.push_back(line.substr(i, end - i));  // two spaces in a row make an empty word: refused
    if (j == std::string_view::npos) break;
    i = j + 1;
    if (i == line.size()) out.emplace_back();
  }
  return out;
}

bool wholeNumber(std::string_view w, std::uint64_t& out) {
  // 20 digits are enough for the largest 64-bit value; a larger 20-digit number is caught by the
  // error code of from_chars.
  if (w.empty() || w.size() > 20 || w[0] == '+' || w[0] == '-') return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The end pointer must reach the end of the word, or "12x" would pass as 12.
  return ec == std::errc() && p == w.data() + w.size();
}

bool finiteFloat(std::string_view w, float& out) {
  if (w.empty() || w.size() > 40 || w[0] == '+') return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // from_chars also accepts words such as "inf" and "nan", so the value itself has to be tested.
  return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

bool keyName(std::string_view w) {
  if (w.empty() || w.size() > 32) return false;
  for (char c : w)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Checks the characters only; which modes exist is not tested here.
bool adsWord(std::string_view w) {
  if (w.empty() || w.size() > 40) return false;
  for (char c : w)
    if (!((c >= 'a' && c <= 'z') || c == ',')) return false;
  return true;
}

bool sceneName(std::string_view w) {
  if (w.empty() || w.size() > 64) return false;
  for (char c : w)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::string text(float v) { return shortestText(v); }

// Pads with zeros to 16 digits, the exact length the reader demands: 31 becomes
// "000000000000001f". The buffer has one more place for the closing zero.
std::string hex16(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Must stay in step with the event branch of readInputScript, which checks the number and order of
// the words. A cancel has no position but writes "0 0", because the reader wants six words for
// each touch event.
std::string eventLine(const ScriptedEvent& e) {
  std::string line = "f " + std::to_string(e.frame) + " ";
  const InputEvent& ev = e.event;
  auto touch = [&](const char* kind, int id, Vec2 p) {
    line += std::string(kind) + " " + std::to_string(id) + " " + text(p.x) + " " + text(p.y);
  };
  if (const auto* d = std::get_if<TouchDownEvent>(&ev)) touch("down", d->id, d->position);
  else if (const auto* m = std::get_if<TouchMoveEvent>(&ev)) touch("move", m->id, m->position);
  else if (const auto* u = std::get_if<TouchUpEvent>(&ev)) touch("up", u->id, u->position);
  else if (const auto* c = std::get_if<TouchCancelEvent>(&ev)) line += "cancel " + std::to_string(c->id) + " 0 0";
  else if (const auto* kd = std::get_if<KeyDownEvent>(&ev)) line += "key " + kd->key + " down";
  else if (const auto* ku = std::get_if<KeyUpEvent>(&ev)) line += "key " + ku->key + " up";
  else if (const auto* t = std::get_if<TextEvent>(&ev)) line += "text " + base64Encode(t->utf8);
  else if (const auto* w = std::get_if<WheelEvent>(&ev))
    line += "wheel " + text(w->position.x) + " " + text(w->position.y) + " " + text(w->delta);
  return line;
}

}  // namespace

bool scriptDataName(std::string_view name) {
  for (std::string_view n : kDataNames)
    if (n == name) return true;
  return false;
}

// The order of the lines is the order the reader's stages expect. Nothing is checked here, so a
// value the reader refuses still gets written.
std::string writeInputScript(const InputScript& s) {
  std::string out;
  out += std::string(kMagic) + "\n";
  out += "seed " + std::to_string(s.seed) + "\n";
  out += "date " + s.date + "\n";
  out += "scene " + s.scene + "\n";
  out += "ads " + s.ads + "\n";
  for (const auto& [name, bytes] : s.data) out += "data " + name + " " + base64Encode(bytes) + "\n";
  for (const ScriptedEvent& e : s.events) out += eventLine(e) + "\n";
  out += "end " + std::to_string(s.frames) + " " + hex16(s.hash) + "\n";
  return out;
}

// Goes through the text line by line. Each header stage accepts one kind of line and moves to the
// next; in the body the first word picks the branch. The caller sets maxEvents to bound how much a
// script can make it store.
Result<InputScript> readInputScript(std::string_view all, std::string_view file, std::size_t maxEvents) {
  InputScript s;
  std::size_t lineNo = 0;
  // Takes lineNo by reference, so the message names the line being read at the time of the call.
  auto fail = [&](const std::string& reason) -> Result<InputScript> {
    return Error{std::string(file) + ":" + std::to_string(lineNo) + ": " + reason};
  };
  enum class Stage { Magic, Seed, Date, Scene, Ads, Body, Done } stage = Stage::Magic;
  std::set<std::string, std::less<>> dataSeen;
  std::uint64_t lastFrame = 0;
  std::size_t at = 0;
  while (at < all.size()) {
    const std::size_t nl = all.find('\n', at);
    // A missing final line break is refused, so a file cut off in the middle of a line is noticed.
    if (nl == std::string_view::npos) {
      ++lineNo;
      return fail("the last line does not end in a line break");
    }
    std::string_view line = all.substr(at, nl - at);
    at = nl + 1;
    ++lineNo;
    // Tested before the line is split, so even an empty line after the end is refused.
    if (stage == Stage::Done) return fail("text after the end line");
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) return fail("empty line");
    for (std::string_view x : w)
      if (x.empty()) return fail("words are separated by one space");
    switch (stage) {
      case Stage::Magic:
        if (line != kMagic) return fail("not an input script of version 1 (want \"" + std::string(kMagic) + "\")");
        stage = Stage::Seed;
        // Continues the outer while loop, not the switch: a header line is done with here and
        // never reaches the body code.
        continue;
      case Stage::Seed:
        if (w.size() != 2 || w[0] != "seed" || !wholeNumber(w[1], s.seed)) return fail("want \"seed N\"");
        stage = Stage::Date;
        continue;
      case Stage::Date: {
        // The date contains a space and so spans two words; it is taken from the whole line behind
        // "date ". The length test comes first because substr(5) would throw on a bare "date".
        if (w[0] != "date" || line.size() < 5 || !parseDateText(line.substr(5)))
          return fail("want \"date MM/dd/yyyy HH:mm:ss\"");
        s.date = std::string(line.substr(5));
        stage = Stage::Scene;
        continue;
      }
      case Stage::Scene:
        if (w.size() != 2 || w[0] != "scene" || !sceneName(w[1])) return fail("want \"scene NAME\"");
        s.scene = std::string(w[1]);
        stage = Stage::Ads;
        continue;
      case Stage::Ads:
        if (w.size() != 2 || w[0] != "ads" || !adsWord(w[1])) return fail("want \"ads MODE[,MODE,MODE]\"");
        s.ads = std::string(w[1]);
        stage = Stage::Body;
        continue;
      case Stage::Body:
      case Stage::Done:
        break;
    }
    if (w[0] == "data") {
      if (!s.events.empty()) return fail("data lines come before the events");
      if (w.size() != 3) return fail("want \"data NAME BASE64\"");
      if (!scriptDataName(w[1])) return fail("\"" + std::string(w[1]) + "\" is not a save file or preferences.txt");
      if (dataSeen.count(w[1])) return fail("\"" + std::string(w[1]) + "\" comes twice");
      // The base64 length of the largest allowed file, tested before decoding so an oversized word
      // is never decoded. The length rounds up to groups of three bytes: a limit of 10 would allow
      // 16 characters, which can hold 12 bytes, so the decoded size is tested again below.
      if (w[2].size() > (InputScript::kMaxDataBytes + 2) / 3 * 4) return fail("a data file of more than 1 MiB");
      std::optional<std::string> bytes = base64Decode(w[2]);
      if (!bytes) return fail("bad base64");
      if (bytes->size() > InputScript::kMaxDataBytes) return fail("a data file of more than 1 MiB");
      dataSeen.emplace(w[1]);
      // dataSeen only finds duplicates; the vector keeps the files in script order.
      s.data.emplace_back(std::string(w[1]), std::move(*bytes));
      continue;
    }
    if (w[0] == "end") {
      // The length test on the hash comes before the parse, which reads exactly 16 characters.
      if (w.size() != 3 || !wholeNumber(w[1], s.frames) || w[2].size() != 16) return fail("want \"end FRAMES HASH\"");
      auto [p, ec] = std::from_chars(w[2].data(), w[2].data() + 16, s.hash, 16);
      if (ec != std::errc() || p != w[2].data() + 16) return fail("the hash is 16 hexadecimal digits");
      if (s.frames > InputScript::kMaxFrames) return fail("too many frames");
      // The end may name the frame of the last event but not an earlier one. With no events
      // lastFrame is 0, so any count passes this test.
      if (s.frames < lastFrame) return fail("the end comes before the last event's frame");
      stage = Stage::Done;
      continue;
    }
    if (w[0] != "f") return fail("unknown line \"" + std::string(w[0]) + "\"");
    if (w.size() < 3) return fail("want \"f FRAME KIND ...\"");
    std::uint64_t frame = 0;
    if (!wholeNumber(w[1], frame) || frame > InputScript::kMaxFrames) return fail("bad frame number");
    // Equal frames are allowed, as several events can fall into one; their order in the script is
    // kept. The replayer relies on this order.
    if (frame < lastFrame) return fail("frames go back");
    // Tested before adding, so a script with exactly maxEvents events is still accepted.
    if (s.events.size() >= maxEvents) return fail("too many events");
    lastFrame = frame;
    const std::string_view kind = w[2];
    ScriptedEvent e;
    e.frame = frame;
    if (kind == "down" || kind == "move" || kind == "up" || kind == "cancel") {
      if (w.size() != 6) return fail("want \"f FRAME " + std::string(kind) + " ID X Y\"");
      std::uint64_t id = 0;
      // Compared as an unsigned 64-bit number, before the cast to int below could change a huge
      // value.
      if (!wholeNumber(w[3], id) || id >= static_cast<std::uint64_t>(InputScript::kMaxFingers))
        return fail("a touch id is 0 to 9");
      Vec2 p;
      if (!finiteFloat(w[4], p.x) || !finiteFloat(w[5], p.y)) return fail("bad position");
      // Also applies to a cancel, whose position is checked and then dropped.
      if (std::fabs(p.x) > InputScript::kMaxCoordinate || std::fabs(p.y) > InputScript::kMaxCoordinate)
        return fail("a position far off the screen");
      const int i = static_cast<int>(id);
      if (kind == "down") e.event = TouchDownEvent{i, p};
      else if (kind == "move") e.event = TouchMoveEvent{i, p};
      else if (kind == "up") e.event = TouchUpEvent{i, p};
      else e.event = TouchCancelEvent{i};
    } else if (kind == "key") {
      if (w.size() != 5 || !keyName(w[3]) || (w[4] != "down" && w[4] != "up"))
        return fail("want \"f FRAME key NAME down|up\"");
      if (w[4] == "down") e.event = KeyDownEvent{std::string(w[3])};
      else e.event = KeyUpEvent{std::string(w[3])};
    } else if (kind == "text") {
      if (w.size() != 4) return fail("want \"f FRAME text BASE64\"");
      std::optional<std::string> t = base64Decode(w[3]);
      if (!t) return fail("bad base64");
      // The limit counts decoded bytes, not characters.
      if (t->size() > InputScript::kMaxTextBytes || !validUtf8(*t)) return fail("typed text is at most 1024 bytes of UTF-8");
      e.event = TextEvent{std::move(*t)};
    } else if (kind == "wheel") {
      if (w.size() != 6) return fail("want \"f FRAME wheel X Y DELTA\"");
      WheelEvent wheel{};
      if (!finiteFloat(w[3], wheel.position.x) || !finiteFloat(w[4], wheel.position.y) || !finiteFloat(w[5], wheel.delta))
        return fail("bad number");
      if (std::fabs(wheel.position.x) > InputScript::kMaxCoordinate ||
          std::fabs(wheel.position.y) > InputScript::kMaxCoordinate ||
          std::fabs(wheel.delta) > InputScript::kMaxCoordinate)
        return fail("a position far off the screen");
      e.event = wheel;
    } else {
      return fail("unknown event \"" + std::string(kind) + "\"");
    }
    s.events.push_back(std::move(e));
  }
  ++lineNo;
  if (stage == Stage::Magic) return fail("empty file");
  if (stage != Stage::Body && stage != Stage::Done) return fail("the header ends early");
  // Without an end line there is no frame count and no hash, so a recording that was cut short is
  // not accepted.
  if (stage != Stage::Done) return fail("no end line");
  return s;
}

// Takes the observer slot of Input, which holds a single function. Events pushed before this are
// not recorded.
InputRecorder::InputRecorder(Engine& engine) : engine_(engine) {
  Input& input = engine_.service<Input>();
  input.setObserver([this, &input](const InputEvent& e) {
    // Pushed between frames: the next frame takes it; pushed by a feeder: this one.
    const std::uint64_t frame = engine_.frameCount() + (input.feeding() ? 0 : 1);
    // With a frame count of 41, an event pushed between frames is stored for frame 42; one pushed
    // by a feeder during frame 42 is stored for 42 as well.
    events_.push_back({frame, e});
  });
}

// The observer captures this, so it has to be removed before the recorder goes.
InputRecorder::~InputRecorder() { engine_.service<Input>().setObserver({}); }

// Expects the events sorted by frame, as readInputScript delivers them: the feeder stops at the
// first event of a later frame, and an earlier one behind it would come late.
InputReplayer::InputReplayer(Engine& engine, std::vector<ScriptedEvent> events)
    : engine_(engine), events_(std::move(events)) {
  Input& input = engine_.service<Input>();
  input.setFeeder([this, &input] {
    // The test is "at or before", so events of frames already past when the replayer is set up are
    // pushed at the first chance instead of blocking the rest. next_ only grows, so each event is
    // pushed once.
    const std::uint64_t frame = engine_.frameCount();
    while (next_ < events_.size() && events_[next_].frame <= frame) input.push(events_[next_++].event);
  });
}

// Clears the feeder, which captures this. Events it has already pushed stay in the queue of Input.
InputReplayer::~InputReplayer() { engine_.service<Input>().setFeeder({}); }

}  // namespace vel
