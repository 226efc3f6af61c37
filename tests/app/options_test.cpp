// The command line: every flag, and the wrong flags and values that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/options.h"
#include "app/scenes.h"

namespace {

// Wraps the parser for the tests. The arguments come without a program name, and err, when given,
// is overwritten on success as well as on failure, so no text from an earlier call is left in it.
std::optional<app::Options> parse(std::vector<std::string> args, std::string* err = nullptr) {
  std::string e;
  auto o = app::parseOptions(args, e);
  if (err) *err = e;
  return o;
}

TEST(Options, EveryFlagIsRead) {
  // The screenshot is asked for together with --headless and --frames here; the same flag on its
  // own is among the refused lines in the next test.
  auto o = parse({"--headless", "--frames", "120", "--scene", "WorldScene", "--seed", "42", "--data-dir", "/tmp/x",
                  "--screenshot", "a.png"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120u);
  EXPECT_EQ(o->scene, "WorldScene");
  EXPECT_TRUE(o->seedGiven);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_FALSE(o->help);
  EXPECT_TRUE(parse({"--help"})->help);
  auto d = parse({});
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->frames);
  // Whether a seed was given needs a field of its own, because 0 is a valid seed and cannot stand
  // for "not given". A frame count of 0 is refused, so frames needs no such companion.
  EXPECT_FALSE(d->seedGiven);
}

TEST(Options, WrongFlagsAndValuesAreRejectedWithAReason) {
  // The list covers a flag at the end of the line without its value, an empty value, a bare word
  // without dashes, and numbers that a lenient parser would let through: "12x" has trailing text,
  // "+5" a sign, and the long row of nines is beyond 64 bits, so it must be refused rather than
  // wrapped or cut to the maximum.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--frames"},           {"--frames", "0"},   {"--frames", "-3"},
      {"--frames", "12x"},  {"--frames", "+5"},     {"--seed", "abc"},   {"--seed"},
      {"--scene"},          {"--data-dir"},         {"--data-dir", ""},  {"--screenshot", "a.png"},
      {"headless"},         {"--frames", "99999999999999999999999"},
  };
  for (const auto& args : bad) {
    std::string err;
    EXPECT_FALSE(parse(args, &err)) << args[0];
    // A refusal without a message would leave the user guessing, so the reason is checked
    // separately from the empty result.
    EXPECT_FALSE(err.empty()) << args[0];
  }
}

TEST(Options, AWrongNumberSaysWhatANumberMayBe) {
  // These messages are compared whole, including the quoted value. The wording differs because the
  // ranges do: a seed may be zero, a frame count may not.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--seed", "-1"}, "--seed needs a whole number of zero or more, not \"-1\""},
      {{"--seed", "1.5"}, "--seed needs a whole number of zero or more, not \"1.5\""},
      {{"--frames", "0"}, "--frames needs a positive whole number, not \"0\""},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(parse(c.args, &err));
    EXPECT_EQ(err, c.error);
  }
  // Zero is the lower edge of the seed's range, just beside the "-1" refused above.
  EXPECT_EQ(parse({"--seed", "0"})->seed, 0u);
}

TEST(Options, HelpNamesTheSceneTheGameOpensOn) {
  const std::string usage = app::usageText();
  const std::string first(app::defaultScene());
  // The column spacing is part of the match, so realigning the help text means changing this
  // string too. The parenthesis is left open because more words may follow the scene's name.
  EXPECT_NE(usage.find("--scene NAME       first scene (default " + first), std::string::npos) << usage;
  const auto names = app::sceneNames();
  EXPECT_NE(std::find(names.begin(), names.end(), first), names.end()) << first << " is not listed";
  // The listed names are checked against an engine with the game's scenes registered, so the help
  // cannot offer a scene that would fail to open. The check goes one way: a registered scene that
  // is not listed passes.
  vel::Engine engine;
  app::registerGameScenes(engine);
  for (std::string_view name : names) EXPECT_TRUE(engine.hasScene(name)) << name;
  if (first != app::kTitleScene) {  // until the title exists, the help says it is not there yet
    EXPECT_NE(usage.find("until the title scene CoverScene is built"), std::string::npos) << usage;
  }
}

}  // namespace

namespace {

TEST(Options, AdModesAndTheSignInOutcome) {
  using sdk::AdMode;
  // A single mode is spread over all three ad slots: "skip" becomes Skip, Skip, Skip.
  auto all = parse({"--ads", "skip", "--sign-in", "fail"});
  ASSERT_TRUE(all);
  EXPECT_EQ(all->ads, (std::array{AdMode::Skip, AdMode::Skip, AdMode::Skip}));
  EXPECT_EQ(all->signInSucceeds, false);
  // Three modes are taken by position, so three different ones show that none is swapped or
  // repeated.
  auto each = parse({"--ads", "none,ask,watch", "--sign-in", "ok"});
  ASSERT_TRUE(each);
  EXPECT_EQ(each->ads, (std::array{AdMode::None, AdMode::Ask, AdMode::Watch}));
  EXPECT_EQ(each->signInSucceeds, true);
  auto none = parse({});
  // Without the flag ads stays empty rather than holding a default mode, so the caller can tell
  // that nothing was chosen.
  EXPECT_FALSE(none->ads);
  EXPECT_FALSE(none->signInSucceeds);
  // Exactly one or three modes are accepted, so two and four both fail. Names are matched as
  // written: a capital letter, an empty part between commas or a space after a comma is refused.
  for (const char* bad : {"", "watch,skip", "watch,skip,fail,none", "Watch", "watch,,fail", "watch, skip, fail"}) {
    std::string err;
    EXPECT_FALSE(parse({"--ads", bad}, &err)) << bad;
  }
  std::string err;
  EXPECT_FALSE(parse({"--ads", "often"}, &err));
  // The error lists the accepted modes, so a new mode has to be added to this text as well.
  EXPECT_NE(err.find("watch, skip, fail, none, ask"), std::string::npos);
  EXPECT_FALSE(parse({"--sign-in", "yes"}, &err));
  EXPECT_FALSE(parse({"--sign-in"}, &err));
}

}  // namespace

namespace {

TEST(Options, TheBattleRunFlagsAreRead) {
  // The battle value is split at the colon: "forest:12" gives the location "forest" and the stage
  // number 12.
  auto o = parse({"--battle", "forest:12", "--autopilot", "--hero", "mid", "--date", "10/31/2025 20:00:00", "--record",
                  "r.vin", "--event-log", "e.log", "--headless"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->battleLocation, "forest");
  EXPECT_EQ(o->battleStage, 12);
  EXPECT_TRUE(o->autopilot);
  EXPECT_EQ(o->hero, "mid");
  EXPECT_EQ(o->date, "10/31/2025 20:00:00");
  EXPECT_EQ(o->record, "r.vin");
  EXPECT_EQ(o->eventLog, "e.log");
  EXPECT_TRUE(o->battleRun());
  auto r = parse({"--replay", "r.vin", "--event-log", "e.log"});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->replay, "r.vin");
  auto s = parse({"--soak", "3", "--seed", "9", "--headless"});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->soak, 3u);
  // A monkey run may be recorded, while --soak refuses --record in the next test. It also does not
  // count as a battle run, although it shares flags with one.
  auto m = parse({"--monkey", "200", "--seed", "4", "--frames", "6000", "--record", "b.script", "--headless"});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->monkey, 200u);
  EXPECT_EQ(m->frames, 6000u);
  EXPECT_FALSE(m->battleRun());
  EXPECT_FALSE(parse({})->battleRun());
}

TEST(Options, BattleRunFlagsThatConflictOrAreWrongAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* error;  // the start of the message
  } cases[] = {
      {{"--battle", "forest"}, "--battle needs LOCATION:STAGE"},
      {{"--battle", "forest:0"}, "--battle needs LOCATION:STAGE"},
      {{"--battle", "forest:21"}, "--battle needs LOCATION:STAGE"},
      {{"--battle", "moon:1"}, "--battle needs LOCATION:STAGE"},
      {{"--battle", "../x:1"}, "--battle needs LOCATION:STAGE"},
      {{"--hero", "godlike"}, "--hero needs one of tutorial, new, mid, strong"},
      {{"--date", "2025-10-31"}, "--date needs \"MM/dd/yyyy HH:mm:ss\""},
      {{"--soak", "0"}, "--soak needs a number of seeds"},
      {{"--replay", "r.vin", "--battle", "forest:1"}, "--replay cannot be used with --battle"},
      {{"--replay", "r.vin", "--seed", "1"}, "--replay cannot be used with --seed"},
      {{"--replay", "r.vin", "--date", "10/31/2025 20:00:00"}, "--replay cannot be used with --date"},
      {{"--replay", "r.vin", "--hero", "new"}, "--replay cannot be used with --hero"},
      {{"--replay", "r.vin", "--ads", "skip"}, "--replay cannot be used with --ads"},
      {{"--battle", "forest:1", "--scene", "WorldScene"}, "--battle cannot be used with --scene"},
      {{"--autopilot"}, "--autopilot cannot be used with no --battle"},
      {{"--soak", "1", "--battle", "forest:1"}, "--soak cannot be used with"},
      {{"--soak", "1", "--record", "r.vin"}, "--soak cannot be used with"},
      {{"--record"}, "--record needs a value"},
      {{"--monkey", "0"}, "--monkey needs a number of play runs"},
      {{"--monkey", "many"}, "--monkey needs a number of play runs"},
      {{"--monkey", "1", "--battle", "forest:1"}, "--monkey cannot be used with"},
      {{"--monkey", "1", "--soak", "1"}, "--monkey cannot be used with"},
      {{"--monkey", "1", "--data-dir", "d"}, "--monkey cannot be used with"},
      {{"--monkey", "1", "--scene", "ShopScene"}, "--monkey cannot be used with"},
  };
  // Searching backwards from position 0 can only match at the start, so each expected text is a
  // prefix. That lets entries such as "--soak cannot be used with" stop before the name of the
  // other flag.
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(parse(c.args, &err)) << c.error;
    EXPECT_EQ(err.rfind(c.error, 0), 0u) << err << "\n  wanted: " << c.error;
  }
}

}  // namespace
