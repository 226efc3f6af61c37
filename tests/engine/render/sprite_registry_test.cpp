/*
 * Checks how a sprite registry is filled from a tab-separated manifest and then asked for sprites
 * by path. Most tests load the same small good manifest first and then look up, miss, reload or
 * clear, so the count of three sprites is a fixed point throughout. A load either replaces nothing
 * and reports an error with its file and line, or succeeds as a whole. The last two tests stand
 * apart: one parses colours directly, the other changes the process environment to move the asset
 * directory and puts it back to unset.
 */
#include "engine/render/sprite_registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"

namespace {

// Each row has a reason: a comment and a blank line to be skipped, a CRLF line end, a hex colour
// in mixed case, and a last row whose final tab is followed by no label. Three rows are sprites,
// and the sizes expected below rely on that.
const char* kManifest =
    "# path\tshape\tcolour\tlabel\n"
    "Sprite/Equip/weapon_ball_iron\tball\tblue\tIron\n"
    "\n"
    "Sprite/Monster/MonsterIcon_slime\tsoul\t#0a0B0c\tSlime\r\n"
    "Sprite/Battle/charMain_front_1base\tbody\tgrey\t\n";

TEST(SpriteRegistry, FindsSpritesByExactPath) {
  vel::SpriteRegistry reg;
  ASSERT_TRUE(reg.loadManifestText(kManifest).ok());
  EXPECT_EQ(reg.size(), 3u);

  auto ball = reg.find("Sprite/Equip/weapon_ball_iron");
  // Stops the test on a miss, because the next lines dereference the pointer.
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->path, "Sprite/Equip/weapon_ball_iron");
  EXPECT_EQ(ball->shape, "ball");
  EXPECT_EQ(ball->colourName, "blue");
  EXPECT_EQ(ball->label, "Iron");

  auto soul = reg.find("Sprite/Monster/MonsterIcon_slime");
  ASSERT_NE(soul, nullptr);
  // Two hex digits per channel, in either case: 0a, 0B and 0c are 10, 11 and 12.
  EXPECT_EQ(soul->colour, (vel::Rgb{10, 11, 12}));
  EXPECT_EQ(soul->label, "Slime") << "a CRLF line end is not part of the label";

  auto body = reg.find("Sprite/Battle/charMain_front_1base");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->label, "");

  // The same path always gives the same sprite.
  EXPECT_EQ(reg.find("Sprite/Equip/weapon_ball_iron"), ball);
}

// Lookup is by the exact string: a change of case, a space at either end, a cut-off name or an
// added slash is a miss. The heading of the comment line is not an entry either.
TEST(SpriteRegistry, OtherPathsAreAbsent) {
  vel::SpriteRegistry reg;
  ASSERT_TRUE(reg.loadManifestText(kManifest).ok());
  for (const char* p : {"", "sprite/equip/weapon_ball_iron", "Sprite/Equip/weapon_ball_iron ",
                        " Sprite/Equip/weapon_ball_iron", "Sprite/Equip/weapon_ball_",
                        "Sprite/Equip/weapon_ball_iron/", "# path"}) {
    EXPECT_EQ(reg.find(p), nullptr) << '"' << p << '"';
    EXPECT_FALSE(reg.contains(p));
  }
}

TEST(SpriteRegistry, AbsentPathIsLoggedOnce) {
  vel::SpriteRegistry reg;
  ASSERT_TRUE(reg.loadManifestText(kManifest).ok());
  EXPECT_EQ(reg.find("Sprite/Equip/none"), nullptr);
  EXPECT_NE(vel::lastLogLine().find("Sprite/Equip/none"), std::string::npos);

  // Puts a known line at the end of the log, so that a second message about the same path would
  // show up as a different last line.
  vel::logDebug("marker");
  EXPECT_EQ(reg.find("Sprite/Equip/none"), nullptr);
  EXPECT_EQ(vel::lastLogLine(), "marker") << "a second miss of the same path is not logged again";

  EXPECT_NE(reg.find("Sprite/Equip/weapon_ball_iron"), nullptr);
  EXPECT_EQ(vel::lastLogLine(), "marker") << "a found sprite is not logged";
}

TEST(SpriteRegistry, MalformedManifestIsRejectedAndChangesNothing) {
  struct Case {
    const char* name;
    const char* text;
    // Looked for anywhere in the message, so a case may leave out the file and line.
    const char* message;  // part of the error
  };
  const Case cases[] = {
      {"three columns", "a\tball\tblue\n", "m.tsv:1: expected 4"},
      {"five columns", "a\tball\tblue\tA\tx\n", "m.tsv:1: expected 4"},
      {"spaces, not tabs", "a ball blue A\n", "m.tsv:1: expected 4"},
      {"empty path", "\tball\tblue\tA\n", "m.tsv:1: empty sprite path"},
      {"empty shape", "a\t\tblue\tA\n", "m.tsv:1: empty shape"},
      {"unknown colour", "a\tball\tmauve\tA\n", "unknown colour \"mauve\""},
      {"colour in capitals", "a\tball\tBlue\tA\n", "unknown colour"},
      {"short hex", "a\tball\t#fff\tA\n", "unknown colour"},
      {"bad hex", "a\tball\t#12345g\tA\n", "unknown colour"},
      {"duplicate on line 3", "a\tball\tblue\tA\n# c\na\tsoul\tred\tB\n",
       "m.tsv:3: duplicate sprite path \"a\""},
  };
  for (const auto& c : cases) {
    // A fresh registry with the good manifest for each case, so the failed load has something it
    // could damage. The duplicate case is the telling one: its first row is valid, and a loader
    // that stored rows as it read them would no longer hold exactly three sprites.
    vel::SpriteRegistry reg;
    ASSERT_TRUE(reg.loadManifestText(kManifest).ok());
    auto st = reg.loadManifestText(c.text, "m.tsv");
    ASSERT_FALSE(st.ok()) << c.name;
    EXPECT_NE(st.error().message.find(c.message), std::string::npos)
        << c.name << ": " << st.error().message;
    EXPECT_EQ(reg.size(), 3u) << c.name;
    EXPECT_NE(reg.find("Sprite/Equip/weapon_ball_iron"), nullptr) << c.name;
  }
}

TEST(SpriteRegistry, LoadsFromFileAndReportsAMissingOne) {
  // Of this process alone: CTest may run this test twice at once (alone and with its program).
  auto dir = std::filesystem::temp_directory_path() / ("vellicor_sprite_registry_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before it is loaded.
    std::ofstream(dir / "sprites.tsv") << kManifest;
  }
  vel::SpriteRegistry reg;
  ASSERT_TRUE(reg.loadManifest(dir / "sprites.tsv").ok());
  EXPECT_TRUE(reg.loaded());
  EXPECT_TRUE(reg.contains("Sprite/Equip/weapon_ball_iron"));

  auto st = reg.loadManifest(dir / "missing.tsv");
  ASSERT_FALSE(st.ok());
  EXPECT_NE(st.error().message.find("missing.tsv"), std::string::npos) << st.error().message;
  // A file that cannot be read leaves the three loaded sprites in place, as a malformed one does.
  EXPECT_EQ(reg.size(), 3u);

  reg.clear();
  EXPECT_FALSE(reg.loaded());
  EXPECT_EQ(reg.find("Sprite/Equip/weapon_ball_iron"), nullptr);
  std::filesystem::remove_all(dir);
}

TEST(SpriteRegistry, PaletteColours) {
  // A colour is a palette name or # with exactly six hex digits; FF0080 in the second line gives
  // 255, 0, 128. Anything else yields an empty optional, including five or seven digits too few or
  // many, a missing # or a trailing space.
  EXPECT_EQ(vel::parseColour("green"), (vel::Rgb{60, 180, 75}));
  EXPECT_EQ(vel::parseColour("#FF0080"), (vel::Rgb{255, 0, 128}));
  for (const char* name : {"green", "blue", "red", "yellow", "purple", "grey", "white", "black"})
    EXPECT_TRUE(vel::parseColour(name).has_value()) << name;
  for (const char* bad : {"", "#", "gray ", "FF0080", "#FF00800"})
    EXPECT_FALSE(vel::parseColour(bad).has_value()) << bad;
}

// The variable is unset first, since the shell running the test may have set it. The directory is
// worked out anew on each call, which is why a change of the variable shows at once.
TEST(SpriteRegistry, AssetDirCanBeOverriddenFromTheEnvironment) {
  ::unsetenv("VELLICOR_ASSETS");
  const auto configured = vel::assetDir();
  EXPECT_EQ(configured, std::filesystem::path(VELLICOR_SOURCE_DIR) / "assets");
  ::setenv("VELLICOR_ASSETS", "/tmp/other-assets", 1);
  EXPECT_EQ(vel::assetDir(), std::filesystem::path("/tmp/other-assets"));
  ::setenv("VELLICOR_ASSETS", "", 1);
  EXPECT_EQ(vel::assetDir(), configured);
  ::unsetenv("VELLICOR_ASSETS");
}

}  // namespace
