/*
 * Checks the path of the battle content from tab-separated text to records, back to text, and into
 * the template registry. A small two-file content is parsed whole and then with one line broken at
 * a time, and each fault must come back with its file and line. The files under assets/battle are
 * compared byte for byte with what the writer and the generator produce, so the three must change
 * together. The loading tests write files to a temporary folder and look at what reaches the
 * registry, which is shared by the whole process. The last test pins the number format on which
 * the byte comparisons rest.
 */
#include "playfield/battle_content.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/fatal_error.h"
#include "engine/core/templates.h"
#include "playfield/content_text.h"
#include "playfield/standin_content.h"
#include "tests/playfield/template_guard.h"

namespace {

using playfield::ContentFile;

// The real geometry and a small content of one of everything a layout needs.
std::vector<ContentFile> smallContent() {
  // The geometry is the first of the generator's files. Being static, it is fetched once, while
  // each call returns fresh copies that a test may edit.
  static const std::string geometry = playfield::StandinContent::files().front().text;
  const std::string rest =
      "# a small content\n"
      "version\t1\n"
      "effect\tE/box\n"
      "pickup\tP/life\ttag=extraLife\tsprite=S/life\tsize=0.3,0.3\tcollider=box:0.2,0.2\tspeed=2\n"
      "brick\tgrass\tsprite=S/grass\tsize=0.46,0.26\n"
      "brick\tchristmasbox\tsprite=S/box\tsize=0.4,0.26\n"
      "brickKit\tstandard\tdamageBox=E/box\texplosion=E/box\thitExplosion=E/box\tdropLife=P/life\tdropCoin=E/box\t"
      "dropItem=E/box\teffectBurn=E/box\teventGiftBox=F/gift\n"
      "fieldBrick\tF/gift\tchristmasbox\tkit=standard\thitsToBreak=2\tpoints=0\n"
      "shot\tS/drop\ttype=straight\tatkSpeed=0.05\tsprite=S/shot\tsize=0.14,0.14\tcollider=box:0.12,0.12\n"
      "monsterKit\tstandard\teffectBurn=E/box\tdamageBox=E/box\tsoulGet=E/box\n"
      "monster\tM/slime\tslime\ttag=monster\tkit=standard\tsprite=S/slime\tsize=0.4,0.4\tcollider=circle:0.2\t"
      "maxhp=8\tatk=2\tspd=2\tgold=1\texp=1\tdropChance=10\tmovementType=none\tdirection=right\t"
      "effectMonsterHit=E/box\tattackSlow=S/drop\n"
      "layout\tL/one\tlocation=grassland\tstage=1\tlevel=0\tbrickKit=standard\n"
      "key\ta\tgrass\thitsToBreak=2\tpoints=1\n"
      "row\taa........\n"
      "row\t.........a\n"
      "monster\tM/slime\tposition=0,2\tmaxhp=9\tatk=2\tspd=2\tgold=1\texp=1\tmovementType=leftright_small\n"
      "marker\teventObjectPos\tposition=1,1\n";
  // The order matters: tests edit the geometry as files[0] and the small content as files[1].
  return {{"geometry.tsv", geometry}, {"small.tsv", rest}};
}

// Replaces line `n` (1-based) of a text.
std::string withLine(const std::string& text, int n, const std::string& line) {
  // Replacing a line in place keeps the numbers of all the others, so an expected error line stays
  // valid. A number outside the text changes nothing, and the test would then see the unbroken
  // content.
  auto lines = playfield::ContentText::split(text, '\n');
  std::string out;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    out += i + 1 == n ? line : std::string(lines[static_cast<std::size_t>(i)]);
    if (i + 1 < static_cast<int>(lines.size())) out += "\n";
  }
  return out;
}

TEST(ContentReader, ReadsEveryKindIntoRecords) {
  auto parsed = playfield::parseContent(smallContent());
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const auto& c = *parsed;
  ASSERT_EQ(c.layouts.size(), 1u);
  const auto& l = c.layouts[0];
  // Two cells marked a in the first row and one at the end of the second make three bricks; dots
  // are empty cells. The last brick is therefore index 2, at column 9 of row 1, both counted from
  // 0.
  ASSERT_EQ(l.bricks.size(), 3u);
  // Bricks take their place from the grid, their look from their id and the layout's kit.
  EXPECT_EQ(l.bricks[0].position, c.geometry.cellCentre(0, 0));
  EXPECT_EQ(l.bricks[2].position, c.geometry.cellCentre(9, 1));
  EXPECT_EQ(l.bricks[2].sprite, "S/grass");
  EXPECT_EQ(l.bricks[2].hitsToBreak, 2);
  EXPECT_EQ(l.bricks[2].kit.eventGiftBox, "F/gift");
  // A placed monster is its template with the placement's stats and walk.
  ASSERT_EQ(l.monsters.size(), 1u);
  // The placement's 9 replaces the template's 8 in the layout's copy, while the template itself
  // still says 8 below. The attack is not named in the placement, so it comes from the template.
  EXPECT_EQ(l.monsters[0].maxhp, 9);
  EXPECT_EQ(l.monsters[0].movementType, "leftright_small");
  EXPECT_EQ(l.monsters[0].attackSlow, "S/drop");
  EXPECT_EQ(c.findMonster("M/slime")->maxhp, 8);
  EXPECT_EQ(c.fieldBricks[0].kit.dropLife, "P/life");
}

// One fault: the line to replace, counted from 1, its new text, and a piece of the message to
// expect.
struct Malformed {
  const char* what;
  int line;              // in small.tsv
  const char* replacement;
  const char* message;   // part of the error
};

const Malformed kMalformed[] = {
    {"truncated line", 11, "monster\tM/slime\tslime\ttag=monster\tkit=standard\tsprite=S/slime", "missing field"},
    {"unknown kind", 3, "effekt\tE/other", "unknown kind \"effekt\""},
    {"unknown field", 4, "pickup\tP/life\ttag=extraLife\tsprite=S/life\tsize=0.3,0.3\tcollider=box:0.2,0.2\tspeed=2\tcolour=red",
     "unknown field \"colour\""},
    {"bad number", 16, "monster\tM/slime\tposition=0,2\tmaxhp=9x\tatk=2\tspd=2\tgold=1\texp=1", "bad value \"9x\""},
    {"number spelled twice", 16, "monster\tM/slime\tposition=0,2\tmaxhp=09\tatk=2\tspd=2\tgold=1\texp=1", "bad value \"09\""},
    {"duplicate path", 8, "fieldBrick\tE/box\tchristmasbox\tkit=standard\thitsToBreak=2\tpoints=0", "duplicate path \"E/box\""},
    {"dangling reference", 11,
     "monster\tM/slime\tslime\ttag=monster\tkit=standard\tsprite=S/slime\tsize=0.4,0.4\tcollider=circle:0.2\tmaxhp=8\t"
     "atk=2\tspd=2\tgold=1\texp=1\tdropChance=10\tmovementType=none\tdirection=right\teffectMonsterHit=E/box\t"
     "attackSlow=S/none",
     "\"S/none\" is not a template"},
    {"placement of nothing", 16, "monster\tM/none\tposition=0,2\tmaxhp=9\tatk=2\tspd=2\tgold=1\texp=1", "M/none"},
    {"row of the wrong width", 14, "row\taaa", "row of 3 cells"},
    {"row with an unknown key", 15, "row\t.........z", "no key \"z\""},
    {"wrong version", 2, "version\t2", "unsupported version 2"},
    {"empty column", 17, "marker\t\tposition=1,1", "empty column"},
    {"a byte that is not UTF-8", 3, "effect\tE/b\xc3x", "not UTF-8"},
};

// Each fault is one error naming the file and the line.
TEST(ContentReader, AMalformedLineIsOneErrorNamingFileAndLine) {
  for (const auto& c : kMalformed) {
    auto files = smallContent();
    files[1].text = withLine(files[1].text, c.line, c.replacement);
    auto parsed = playfield::parseContent(files);
    ASSERT_FALSE(parsed.ok()) << c.what;
    const std::string& msg = parsed.error().message;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the message must begin with the file and line.
    EXPECT_EQ(msg.rfind("small.tsv:" + std::to_string(c.line) + ": ", 0), 0u) << c.what << ": " << msg;
    EXPECT_NE(msg.find(c.message), std::string::npos) << c.what << ": " << msg;
  }
}

TEST(ContentReader, AGeometryItemMissingOrUnknownIsAnError) {
  auto files = smallContent();
  // The misspelt name also leaves "bottom" undefined, yet the unknown name with its line is what
  // must be reported.
  files[0].text = withLine(files[0].text, 10, "geometry\tbottomm\tcenter=0,-4.9\tsize=24,0.4");
  auto parsed = playfield::parseContent(files);
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().message.find("geometry.tsv:10: unknown geometry \"bottomm\""), std::string::npos)
      << parsed.error().message;
  files = smallContent();
  // A comment in place of the item keeps the line count. An item that is absent has no line of its
  // own, so the check asks just for its name.
  files[0].text = withLine(files[0].text, 10, "# gone");
  parsed = playfield::parseContent(files);
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().message.find("geometry \"bottom\" missing"), std::string::npos) << parsed.error().message;
  files = smallContent();
  // Equal edges are refused as well: the left edge must be strictly below the right one.
  files[0].text = withLine(files[0].text, 13, "geometry\tpaddle\ty=-3.6\tleftEdge=2\trightEdge=2");
  parsed = playfield::parseContent(files);
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().message.find("geometry.tsv:13: the paddle's left edge 2 is not below its right edge 2"),
            std::string::npos)
      << parsed.error().message;
}

// The game's files written again from their records are the same bytes.
TEST(ContentWriter, TheCommittedFilesReadAndWriteBackUnchanged) {
  auto loaded = playfield::loadContent(std::filesystem::path(VELLICOR_SOURCE_DIR) / "assets/battle");
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  const auto written = playfield::writeContent(*loaded);
  ASSERT_EQ(written.size(), playfield::contentFileNames().size());
  for (const auto& f : written) {
    // Binary mode keeps line ends as they are on disk, which a byte comparison needs.
    std::ifstream in(std::filesystem::path(VELLICOR_SOURCE_DIR) / "assets/battle" / f.name, std::ios::binary);
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of both whole
    // texts.
    EXPECT_TRUE(committed == f.text) << f.name << " does not write back as read";
  }
}

// Nothing of the generated records is lost on the way through the files.
TEST(ContentWriter, TheGeneratedRecordsReadBackAsTheyWere) {
  const playfield::BattleContent built = playfield::StandinContent::build();
  auto parsed = playfield::parseContent(playfield::writeContent(built));
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_TRUE(parsed->geometry == built.geometry);
  EXPECT_TRUE(parsed->effects == built.effects);
  EXPECT_TRUE(parsed->shots == built.shots);
  EXPECT_TRUE(parsed->volleys == built.volleys);
  EXPECT_TRUE(parsed->fieldBricks == built.fieldBricks);
  EXPECT_TRUE(parsed->monsters == built.monsters);
  EXPECT_TRUE(parsed->bosses == built.bosses);
  // Comparing layout by layout names the ones that differ. The bound on both sizes guards the
  // indexing when the counts differ, and the whole comparison below then catches that difference.
  for (std::size_t i = 0; i < built.layouts.size() && i < parsed->layouts.size(); ++i)
    EXPECT_TRUE(parsed->layouts[i] == built.layouts[i]) << built.layouts[i].path;
  EXPECT_TRUE(*parsed == built);
}

TEST(ContentFiles, TheCommittedFilesAreTheGeneratorsOutput) {
  for (const auto& f : playfield::StandinContent::files()) {
    std::ifstream in(std::filesystem::path(VELLICOR_SOURCE_DIR) / "assets/battle" / f.name, std::ios::binary);
    // Without this check a missing file would read as empty text and be reported as out of date.
    ASSERT_TRUE(in) << f.name;
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(committed == f.text)
        << "assets/battle/" << f.name << " is out of date or was edited by hand: run the standin_content tool";
  }
}

// The game's own loading: a broken file stops the game with nothing registered. The
// registry is the process's own, so what other tests registered comes back afterwards.
class GameContent : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folder, and
  // removing the folder first clears leftovers of an earlier run. The guard member already exists
  // when SetUp runs, so the registry is emptied after the guard was made.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vel_content_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "battle");
    vel::clearTemplates();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  TemplateRegistryGuard registry_;
  // Writes every file the loader knows by name. One that is not given gets just a version line,
  // and a given file whose name is not on the list is not written at all. That is why the tests
  // rename small.tsv to effects.tsv.
  void install(const std::vector<ContentFile>& files) {
    for (const auto& name : playfield::contentFileNames()) {
      std::string text = "version\t1\n";
      for (const auto& f : files)
        if (f.name == name) text = f.text;
      // The stream is a temporary, so it is closed and flushed at the end of this statement,
      // before anything is loaded.
      std::ofstream(dir_ / "battle" / name, std::ios::binary | std::ios::trunc) << text;
    }
  }
  std::filesystem::path dir_;
};

TEST_F(GameContent, ABrokenFileIsFatalNamingFileAndLineAndRegistersNothing) {
  for (const auto& c : kMalformed) {
    auto files = smallContent();
    files[1].name = "effects.tsv";
    files[1].text = withLine(files[1].text, c.line, c.replacement);
    install(files);
    try {
      playfield::loadAndRegisterContent(dir_ / "battle");
      FAIL() << c.what << ": a broken content file loaded";
    } catch (const vel::FatalError& e) {
      const std::string where = "battle/effects.tsv:" + std::to_string(c.line) + ": ";
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << c.what << ": " << e.what();
    }
    // Nothing may be registered even when the fault is on the last line, after many good records.
    // The registry is not cleared between the cases, so a template left by one would fail the
    // following ones too.
    EXPECT_TRUE(vel::templatePaths().empty()) << c.what;
  }
}

TEST_F(GameContent, RegistersEveryTemplate) {
  auto files = smallContent();
  files[1].name = "effects.tsv";
  install(files);
  playfield::loadAndRegisterContent(dir_ / "battle");
  for (const char* path : {"E/box", "P/life", "F/gift", "S/drop", "M/slime", "L/one"})
    EXPECT_NE(vel::findTemplate(path), nullptr) << path;
  // One each of effect, pickup, field brick, shot, monster and layout. Brick looks and kits are
  // not templates of their own, so they do not count.
  EXPECT_EQ(vel::templatePaths().size(), 6u);
}

TEST(GameContentOnce, TheGameLoadsTheAssetFolderOnceAndRegistersItsLayouts) {
  const auto& content = playfield::battleContent();
  // The same address on a second call shows that the content is kept and not built again.
  EXPECT_EQ(&playfield::battleContent(), &content);
  EXPECT_NE(vel::findTemplate("Prefabs/Stage1Grass/1grass_1_0"), nullptr);
}

TEST(ContentText, NumbersHaveOneSpelling) {
  using playfield::ContentText::formatFloat;
  using playfield::ContentText::parseFloat;
  using playfield::ContentText::parseInt;
  // Negative zero and a value too small for the format both become "0", while 0.0125 keeps its
  // four decimals.
  const std::pair<float, const char*> formats[] = {
      {0.1f, "0.1"}, {-0.0f, "0"}, {1.25f, "1.25"}, {100, "100"}, {0.00004f, "0"}, {-4.9f, "-4.9"}, {0.0125f, "0.0125"}};
  for (auto [v, text] : formats) {
    EXPECT_EQ(formatFloat(v), text);
    // The round trip is checked on the text, not the value: 0.00004 is written as "0" and reads
    // back as 0, so the value itself does not survive.
    EXPECT_EQ(formatFloat(*parseFloat(text)), text);
  }
  // Many of these are second spellings of a number that already has one, such as "1.50" for 1.5 or
  // "-0" for 0. Accepting them would let a file read well and write back with other bytes.
  for (const char* bad : {"1e3", "+1", "01", "1.", ".5", "1.50", "-0", "nan", "inf", " 1", "1 ", "", "-", "0x1", "1,5"})
    EXPECT_FALSE(parseFloat(bad)) << bad;
  // The first two lie one beyond the limits of a 32-bit integer and must be refused, not wrapped
  // or clamped; the limits themselves are accepted below.
  for (const char* bad : {"2147483648", "-2147483649", "1.0", "08", "-0", "", "+3"}) EXPECT_FALSE(parseInt(bad)) << bad;
  EXPECT_EQ(parseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(parseInt("2147483647"), INT32_MAX);
}

}  // namespace
