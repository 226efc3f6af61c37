// Input scripts: what the recorder hears comes back bit for bit through the text form and
// is pushed again before the same frames; a bad script is one clear error naming its line.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/render/input.h"
#include "engine/render/input_script.h"

namespace {

constexpr const char* kHeader = "vellicor-input 1\nseed 17\ndate 06/14/2025 18:00:00\nscene BattleScene\nads watch\n";

// What a frame's snapshot shows, as one line.
std::string snapshot(vel::Input& in) {
  // Positions go through std::to_string, which prints six decimals, so 1e-7 shows as 0.000000.
  // That is enough to compare two runs frame by frame; exact float equality is left to sameBits.
  // Of the keys, a press of "escape" is the one shown, so its release leaves no mark in the line.
  std::string line;
  for (const vel::Touch& t : in.touches())
    line += std::to_string(t.fingerId) + vel::toString(t.phase) + std::to_string(t.position.x) + "," +
            std::to_string(t.position.y) + " ";
  if (in.getKeyDown("escape")) line += "back ";
  return line + in.typedText();
}

// Floats are compared by bit pattern, not with ==, so 0.0 and -0.0 count as different and a value
// that lost its last bit on the way through the text is caught.
bool sameBits(const vel::InputEvent& a, const vel::InputEvent& b) {
  // Past this check both variants hold the same alternative, so the get_if calls on b give no null
  // and the std::get calls do not throw.
  if (a.index() != b.index()) return false;
  auto bits = [](vel::Vec2 p) { return std::pair{std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y)}; };
  if (auto* x = std::get_if<vel::TouchDownEvent>(&a)) {
    auto* y = std::get_if<vel::TouchDownEvent>(&b);
    return x->id == y->id && bits(x->position) == bits(y->position);
  }
  if (auto* x = std::get_if<vel::TouchMoveEvent>(&a)) {
    auto* y = std::get_if<vel::TouchMoveEvent>(&b);
    return x->id == y->id && bits(x->position) == bits(y->position);
  }
  if (auto* x = std::get_if<vel::TouchUpEvent>(&a)) {
    auto* y = std::get_if<vel::TouchUpEvent>(&b);
    return x->id == y->id && bits(x->position) == bits(y->position);
  }
  if (auto* x = std::get_if<vel::TouchCancelEvent>(&a)) return x->id == std::get<vel::TouchCancelEvent>(b).id;
  if (auto* x = std::get_if<vel::KeyDownEvent>(&a)) return x->key == std::get<vel::KeyDownEvent>(b).key;
  if (auto* x = std::get_if<vel::KeyUpEvent>(&a)) return x->key == std::get<vel::KeyUpEvent>(b).key;
  if (auto* x = std::get_if<vel::TextEvent>(&a)) return x->utf8 == std::get<vel::TextEvent>(b).utf8;
  // The wheel is what remains once the seven branches above have been ruled out. A new kind of
  // event needs its own branch before this point, because get_if would give null here and the
  // lines below dereference it.
  auto* x = std::get_if<vel::WheelEvent>(&a);
  auto* y = std::get_if<vel::WheelEvent>(&b);
  return bits(x->position) == bits(y->position) &&
         std::bit_cast<std::uint32_t>(x->delta) == std::bit_cast<std::uint32_t>(y->delta);
}

// Goes round the whole loop: record a run, write it as text, read that back, write it again, then
// replay the events that were read into a second engine and compare what the frames show.
TEST(InputScript, RecordedEventsComeBackBitForBitAndReplayBeforeTheSameFrames) {
  // The events pushed before each frame, some in the same frame as their opposite.
  const std::vector<std::vector<vel::InputEvent>> pushes = {
      {},
      {vel::TouchDownEvent{0, {270.1f, 480.3f}}, vel::TouchUpEvent{0, {0.1f + 0.2f, 1e-7f}}, vel::KeyDownEvent{"escape"}},
      {vel::KeyUpEvent{"escape"}, vel::TextEvent{"\xc3\xa9!"}, vel::WheelEvent{{10, 20}, -1.5f}},
      {vel::TouchDownEvent{1, {-3.25f, std::nextafter(960.0f, 0.0f)}}, vel::TouchMoveEvent{1, {5, 5}},
       vel::TouchCancelEvent{1}},
      {},
      {},
  };
  // Both outlive the block below, whose engine and recorder are gone before the replay starts, so
  // the second run can take nothing from the first but these values.
  std::vector<vel::ScriptedEvent> recorded;
  std::vector<std::string> seen;
  {
    vel::Engine engine;
    // Made before the first push, so that it hears the events from the start.
    vel::InputRecorder recorder(engine);
    auto& in = engine.service<vel::Input>();
    // Events go in before the step and the snapshot is taken after it. The two empty frames at the
    // end matter: a press and release pushed together take two frames to show, and what waits
    // behind them comes later still, so the queue needs frames in which to drain.
    for (const auto& frame : pushes) {
      for (const vel::InputEvent& e : frame) in.push(e);
      engine.step();
      seen.push_back(snapshot(in));
    }
    recorded = recorder.events();
  }
  // Three events before each of the second, third and fourth frames make 9. Frames count from 1
  // and the first pushes nothing, so events 0 to 2 belong to frame 2, 3 to 5 to frame 3 and 6 to 8
  // to frame 4. The recorder notes the frame an event was pushed before, not the later one in
  // which a held-back event shows.
  ASSERT_EQ(recorded.size(), 9u);
  EXPECT_EQ(recorded[0].frame, 2u);
  EXPECT_EQ(recorded[3].frame, 3u);
  EXPECT_EQ(recorded[8].frame, 4u);

  vel::InputScript script;
  script.seed = 17;
  script.date = "06/14/2025 18:00:00";
  script.scene = "BattleScene";
  script.ads = "watch,skip,none";
  // The length 3 is given because the first byte is a NUL, which would otherwise end the string at
  // once. Together with 0xff it shows that data files are carried as bytes, not as text.
  script.data = {{"player.wps", std::string("\0\x01\xff", 3)}, {"preferences.txt", "a=1\n"}};
  script.events = recorded;
  // One per entry of pushes. The reader refuses an end that lies before the last event's frame,
  // here 4.
  script.frames = 6;
  // The top bit is set, so the value does not fit a signed 64-bit number and a reader going
  // through one would fail here.
  script.hash = 0xfedcba9876543210ull;
  const std::string text = vel::writeInputScript(script);
  auto back = vel::readInputScript(text, "s.vin");
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back->seed, 17u);
  EXPECT_EQ(back->date, script.date);
  EXPECT_EQ(back->scene, script.scene);
  EXPECT_EQ(back->ads, script.ads);
  EXPECT_EQ(back->data, script.data);
  EXPECT_EQ(back->frames, 6u);
  EXPECT_EQ(back->hash, script.hash);
  // An assertion that stops the test, since the loop indexes the read events by the recorded
  // count.
  ASSERT_EQ(back->events.size(), recorded.size());
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    EXPECT_EQ(back->events[i].frame, recorded[i].frame) << i;
    EXPECT_TRUE(sameBits(back->events[i].event, recorded[i].event)) << i;
  }
  // Writing what was read gives the same text again, so the text form of a script is stable over a
  // round trip.
  EXPECT_EQ(vel::writeInputScript(*back), text);

  // Replayed, every frame's snapshot is the recorded run's.
  vel::Engine engine;
  // Fed with the events from the text, not with the recorded ones. Nothing is pushed by hand in
  // this run, so what the snapshots show comes from the replayer.
  vel::InputReplayer replayer(engine, back->events);
  std::vector<std::string> replayed;
  for (std::size_t i = 0; i < pushes.size(); ++i) {
    engine.step();
    replayed.push_back(snapshot(engine.service<vel::Input>()));
  }
  EXPECT_EQ(replayed, seen);
  EXPECT_TRUE(replayer.done());
}

TEST(InputScript, ABadScriptIsOneErrorNamingItsLine) {
  // A std::string, so that the cases can join literals to it with +.
  const std::string head = kHeader;
  // Ends at frame 10: an event at frame 5 lies within it, one at frame 50 or 11 does not.
  const std::string end = "end 10 0000000000000001\n";
  // Rounded up to whole groups of four characters with one group more, so the base64 itself is
  // well formed and its size is the one thing wrong. For a limit of 1048576 bytes this gives
  // 1398108 characters, which decode to 1048581 bytes.
  const std::string big((vel::InputScript::kMaxDataBytes + 3) / 3 * 4 + 4, 'A');
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "s:1: empty file"},
      {"vellicor-input 2\n", "s:1: not an input script of version 1"},
      {"vellicor-input 1\nseed -1\n", "s:2: want \"seed N\""},
      {"vellicor-input 1\nseed 1\ndate 13/40/2025 10:00:00\n", "s:3: want \"date"},
      {"vellicor-input 1\nseed 1\ndate 06/14/2025 18:00:00\nscene ../etc\n", "s:4: want \"scene NAME\""},
      {"vellicor-input 1\nseed 1\n", "s:3: the header ends early"},
      {head + "data ../player.wps AAAA\n" + end, "s:6: \"../player.wps\" is not a save file or preferences.txt"},
      {head + "data settings.txt AAAA\n" + end, "s:6: \"settings.txt\" is not a save file"},
      {head + "data player.wps AAA\n" + end, "s:6: bad base64"},
      {head + "data player.wps AAAA\ndata player.wps AAAA\n" + end, "s:7: \"player.wps\" comes twice"},
      {head + "data player.wps " + big + "\n" + end, "s:6: a data file of more than 1 MiB"},
      {head + "f 5 down 0 1 x\n" + end, "s:6: bad position"},
      {head + "f 5 down 0 nan 1\n" + end, "s:6: bad position"},
      {head + "f 5 down 0 inf 1\n" + end, "s:6: bad position"},
      {head + "f 5 down 0 1e30 1\n" + end, "s:6: a position far off the screen"},
      {head + "f 5 down 12 1 1\n" + end, "s:6: a touch id is 0 to 9"},
      {head + "f 5 down 0 1 1\nf 4 up 0 1 1\n" + end, "s:7: frames go back"},
      {head + "f 5 jump 0 1 1\n" + end, "s:6: unknown event \"jump\""},
      {head + "f 5 key Escape down\n" + end, "s:6: want \"f FRAME key NAME down|up\""},
      {head + "f 5 text //79\n" + end, "s:6: typed text is at most 1024 bytes of UTF-8"},
      {head + "f 5 wheel 1 1 nan\n" + end, "s:6: bad number"},
      {head + "f 5 down  0 1 1\n" + end, "s:6: words are separated by one space"},
      {head + "g 5\n" + end, "s:6: unknown line \"g\""},
      {head + "f 5 down 0 1 1\n", "s:7: no end line"},
      {head + "f 50 down 0 1 1\n" + end, "s:7: the end comes before the last event's frame"},
      {head + "end 10 xyz\n", "s:6: want \"end FRAMES HASH\""},
      {head + end + "f 11 down 0 1 1\n", "s:7: text after the end line"},
      {head + "f 5 down 0 1 1\nend 10 0000000000000001", "s:7: the last line does not end in a line break"},
      {head + "f 5 down 0 1 1\ndata player.wps AAAA\n" + end, "s:7: data lines come before the events"},
  };
  for (const auto& c : cases) {
    auto r = vel::readInputScript(c.text, "s");
    ASSERT_FALSE(r) << c.error;
    // rfind from position 0 can match at the very start and nowhere else, so this is a prefix
    // test. That is why some expected texts stop in the middle of a message.
    EXPECT_EQ(r.error().message.rfind(c.error, 0), 0u) << r.error().message << "\n  wanted: " << c.error;
  }
  // The counterpart to the cases: the same header, a good event and the same end line are
  // accepted, so the errors above come from the line each case changes.
  EXPECT_TRUE(vel::readInputScript(head + "f 5 down 0 1 1\n" + end, "s"));
}

TEST(InputScript, TooManyEventsAreRefusedAtTheFirstOneTooMany) {
  std::string text = kHeader;
  for (int i = 0; i < 101; ++i) text += "f 1 cancel 0 0 0\n";
  text += "end 1 0000000000000000\n";
  auto r = vel::readInputScript(text, "s", 100);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "s:106: too many events");
  EXPECT_TRUE(vel::readInputScript(text, "s", 101));
}

}  // namespace
