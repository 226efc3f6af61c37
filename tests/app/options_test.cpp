// The command line: every flag, and the wrong flags and values that are refused.
#include <gtest/gtest.h>

#include <string>

#include "app/options.h"

namespace {

std::optional<app::Options> parse(std::vector<std::string> args, std::string* err = nullptr) {
  std::string e;
  auto o = app::parseOptions(args, e);
  if (err) *err = e;
  return o;
}

TEST(Options, EveryFlagIsRead) {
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
  EXPECT_FALSE(d->seedGiven);
}

TEST(Options, WrongFlagsAndValuesAreRejectedWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--frames"},           {"--frames", "0"},   {"--frames", "-3"},
      {"--frames", "12x"},  {"--frames", "+5"},     {"--seed", "abc"},   {"--seed"},
      {"--scene"},          {"--data-dir"},         {"--data-dir", ""},  {"--screenshot", "a.png"},
      {"headless"},         {"--frames", "99999999999999999999999"},
  };
  for (const auto& args : bad) {
    std::string err;
    EXPECT_FALSE(parse(args, &err)) << args[0];
    EXPECT_FALSE(err.empty()) << args[0];
  }
}

}  // namespace

namespace {

TEST(Options, AdModesAndTheSignInOutcome) {
  using sdk::AdMode;
  auto all = parse({"--ads", "skip", "--sign-in", "fail"});
  ASSERT_TRUE(all);
  EXPECT_EQ(all->ads, (std::array{AdMode::Skip, AdMode::Skip, AdMode::Skip}));
  EXPECT_EQ(all->signInSucceeds, false);
  auto each = parse({"--ads", "none,ask,watch", "--sign-in", "ok"});
  ASSERT_TRUE(each);
  EXPECT_EQ(each->ads, (std::array{AdMode::None, AdMode::Ask, AdMode::Watch}));
  EXPECT_EQ(each->signInSucceeds, true);
  auto none = parse({});
  EXPECT_FALSE(none->ads);
  EXPECT_FALSE(none->signInSucceeds);
  for (const char* bad : {"", "watch,skip", "watch,skip,fail,none", "Watch", "watch,,fail", "watch, skip, fail"}) {
    std::string err;
    EXPECT_FALSE(parse({"--ads", bad}, &err)) << bad;
  }
  std::string err;
  EXPECT_FALSE(parse({"--ads", "often"}, &err));
  EXPECT_NE(err.find("watch, skip, fail, none, ask"), std::string::npos);
  EXPECT_FALSE(parse({"--sign-in", "yes"}, &err));
  EXPECT_FALSE(parse({"--sign-in"}, &err));
}

}  // namespace
