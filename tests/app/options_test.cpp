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
