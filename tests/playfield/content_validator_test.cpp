/*
 * Validation rules are tested by taking content that passes, changing one thing and looking for
 * the finding that names the rule, the path and the reason. fixture() builds the small content
 * once, and each breach works on its own copy, which goes through check(), where a complete set of
 * layouts is not demanded. all() turns findings into text, so a failed comparison prints them. The
 * last two tests use the validator's default options, first on the reduced content and then on the
 * content loaded from the asset folder.
 */
#include "playfield/content_validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "playfield/content_paths.h"
#include "playfield/standin_content.h"

namespace {

using playfield::BattleContent;
using playfield::Finding;
using playfield::LayoutRecord;

// The generated content cut down to a few layouts: a tutorial level, a level 2 and a
// level 3, the golem's and nessie's boss levels and the Christmas event.
const BattleContent& fixture() {
  // A static local, so the content is generated on the first call and reused by later ones. It is
  // const because the tests share it: a test that wants to change something has to copy it.
  static const BattleContent small = [] {
    BattleContent c = playfield::StandinContent::build();
    // Only layouts are cut. Bricks, monsters, bosses, volleys and geometry stay as built, so what
    // the kept layouts refer to remains there. A path in this list that the build lacks goes
    // unnoticed here, but layout() throws when a case asks for it.
    const std::vector<std::string> keep = {"Prefabs/Stage1Grass/1grass_1_0", "Prefabs/Stage1Grass/1grass_1_1",
                                           "Prefabs/Stage1Grass/1grass_2_2", "Prefabs/Stage1Grass/1grass_5_2",
                                           "Prefabs/Stage3River/1river_20_2", "Prefabs/Event/4christmast_1"};
    std::erase_if(c.layouts, [&keep](const LayoutRecord& l) { return std::find(keep.begin(), keep.end(), l.path) == keep.end(); });
    return c;
  }();
  return small;
}

std::vector<Finding> check(const BattleContent& c) {
  playfield::ValidationOptions options;
  // With the complete set demanded, the layouts that fixture() dropped would be reported as
  // missing and drown the finding under test.
  options.completeSet = false;
  return playfield::validateContent(c, options);
}

// Returns a reference into c.layouts, so a case can edit the layout in place. It stays valid until
// that vector itself is changed.
LayoutRecord& layout(BattleContent& c, std::string_view path) {
  for (auto& l : c.layouts)
    if (l.path == path) return l;
  // Throwing makes a mistyped path fail at once, rather than letting a breach change nothing.
  throw std::runtime_error("no layout " + std::string(path));
}

// One line per finding, so an empty string means that there were none. Comparing with it shows the
// findings themselves on failure, where a count would show just a number.
std::string all(const std::vector<Finding>& findings) {
  std::string out;
  for (const auto& f : findings) out += playfield::describe(f) + "\n";
  return out;
}

// The ground for the breach cases: as the unchanged fixture has no finding, whatever a case
// reports comes from the change it made.
TEST(ContentValidator, TheFixtureKeepsEveryRule) { EXPECT_EQ(all(check(fixture())), ""); }

// One way to break the content and the finding it must lead to. Rule and path have to match
// exactly, the detail only in part.
struct Breach {
  const char* what;
  // Gets the case's own copy by reference and changes it there.
  std::function<void(BattleContent&)> breakIt;
  const char* rule;
  // Where the finding is reported. That is a layout for a fault in a level, a template path for a
  // fault in a shared part, or a plain label such as geometry or brick kit standard.
  const char* path;
  const char* detail;  // part of the finding's detail
};

TEST(ContentValidator, EachBrokenRuleIsNamedWithItsPath) {
  // These six paths are the ones kept by fixture(). A path changed here has to be changed there
  // too.
  const char* tutorial = "Prefabs/Stage1Grass/1grass_1_0";
  const char* level2 = "Prefabs/Stage1Grass/1grass_1_1";
  const char* level3 = "Prefabs/Stage1Grass/1grass_2_2";
  const char* golem = "Prefabs/Stage1Grass/1grass_5_2";
  const char* nessie = "Prefabs/Stage3River/1river_20_2";
  const char* christmas = "Prefabs/Event/4christmast_1";
  // Removes one marker with the tag, not all of them, so the expected details are counts one
  // lower: 1 rareMonPos on level 2, 4 eventObjectPos on the event layout, 0 chestPos on level 3.
  // The layout must have such a marker, because erase may not be given the end iterator.
  auto removeMarker = [](LayoutRecord& l, std::string_view tag) {
    auto it = std::find_if(l.markers.begin(), l.markers.end(), [tag](const auto& m) { return m.tag == tag; });
    l.markers.erase(it);
  };
  // The breaches are stored here and run in the loop below. Many capture the paths and
  // removeMarker by reference, which holds because both live in this same function.
  const Breach cases[] = {
      {"brick of 0 hits", [&](BattleContent& c) { layout(c, tutorial).bricks[0].hitsToBreak = 0; }, "brick.hits", tutorial, "0"},
      {"rotated brick", [&](BattleContent& c) { layout(c, tutorial).bricks[3].rotation = 15; }, "brick.rotation", tutorial, "15"},
      {"scaled brick", [&](BattleContent& c) { layout(c, tutorial).bricks[3].scale = 1.5f; }, "brick.scale", tutorial, "1.5"},
      {"overlapping bricks", [&](BattleContent& c) { auto& b = layout(c, tutorial).bricks; b[1].position = b[0].position + vel::Vec2{0.2f, 0}; },
       "brick.overlap", tutorial, "overlaps"},
      {"brick under the paddle zone", [&](BattleContent& c) { layout(c, tutorial).bricks[0].position.y = -1.5f; },
       "brick.field", tutorial, "outside the field"},
      {"monster of 0 hit points", [&](BattleContent& c) { layout(c, level2).monsters[0].maxhp = 0; }, "monster.maxhp", level2, "maxhp 0"},
      {"monster firing every 2.5 s", [&](BattleContent& c) { layout(c, level2).monsters[0].spd = 1.25f; }, "monster.spd", level2, "1.25"},
      {"unknown walk", [&](BattleContent& c) { layout(c, level2).monsters[0].movementType = "zigzag"; }, "monster.movement", level2, "zigzag"},
      {"soul chance without a soul", [&](BattleContent& c) { layout(c, level2).monsters[0].monsterID = "slimeRed"; },
       "monster.dropChance", level2, "slimeRed"},
      {"level 3 without a chest position", [&](BattleContent& c) { removeMarker(layout(c, level3), "chestPos"); },
       "marker.chestPos", level3, "0 chestPos"},
      {"level 2 with one rare position", [&](BattleContent& c) { removeMarker(layout(c, level2), "rareMonPos"); },
       "marker.rareMonPos", level2, "1 rareMonPos"},
      {"event layout with four positions", [&](BattleContent& c) { removeMarker(layout(c, christmas), "eventObjectPos"); },
       "marker.eventObjectPos", christmas, "4 eventObjectPos"},
      {"tree of 19", [&](BattleContent& c) {
         // Only the tree's bricks get 19 hits. The other bricks of the event layout keep theirs.
         for (auto& b : layout(c, christmas).bricks)
           if (b.brickID == "christmastree") b.hitsToBreak = 19;
       }, "event.treeHits", christmas, "19"},
      {"left shot missing a narrow bottom strip", [](BattleContent& c) { c.geometry.bottom.size.x = 3.8f; },
       "shot.path", nessie, "left shot"},
      {"coin effect tagged dropCoin", [](BattleContent& c) { c.brickKits[0].dropCoin = playfield::ContentPaths::kDropEventGold; },
       "effect.pickupTag", "brick kit standard", "dropCoin"},
      {"boss without an end part", [&](BattleContent& c) { std::erase_if(layout(c, golem).bosses[0].parts, [](const auto& p) { return p.monsterID == "golemBody"; }); },
       "boss.endPart", golem, "no part"},
      {"two cores", [&](BattleContent& c) { auto& l = layout(c, golem); l.bosses.push_back(l.bosses[0]); },
       "boss.core", golem, "2 objects tagged monsterCore"},
      {"a core on a plain level", [&](BattleContent& c) { layout(c, level3).bosses.push_back(layout(c, golem).bosses[0]); },
       "boss.core", level3, "outside a boss level"},
      {"a wing without a polygon", [&](BattleContent& c) {
         // This changes the shared boss template, not a boss placed in a layout, which is why the
         // finding is expected at the template's path. The case relies on index 2 being blazeWing,
         // and the expected detail confirms it.
         for (auto& b : c.bosses)
           if (b.family == "blaze") b.parts[2].collider = {playfield::ColliderShape::Circle, {}, {}, 0.3f, {}};
       }, "boss.polygon", "Prefabs/Battle/Boss/blaze", "blazeWing"},
      {"unknown sprite", [&](BattleContent& c) { layout(c, level2).monsters[1].sprite = "Sprite/Battle/Monster/dragon"; },
       "sprite.unknown", level2, "dragon"},
      {"a shadow on a plain monster", [](BattleContent& c) { c.monsters[0].shadow = true; },
       "seasonal.shadow", "Prefabs/Battle/Monster/slime", "monsterShadow"},
      {"a volley shot without its parent flag", [](BattleContent& c) { c.volleys[0].children[1].shot.isHaveParent = false; },
       "volley.children", "Prefabs/Battle/Shot/pair", "isHaveParent"},
      {"a two-shot monster with a single shot", [](BattleContent& c) {
         // Found by id rather than by index, so the order of the monsters does not matter. batBig
         // gets a single shot as its slow attack where a volley of 2 is required.
         for (auto& m : c.monsters)
           if (m.monsterID == "batBig") m.attackSlow = playfield::ContentPaths::shot("drop");
       }, "monster.shots", "Prefabs/Battle/Monster/batBig", "volley of 2"},
      {"a balance breach in hits", [&](BattleContent& c) {
         // Here the hits are too many instead of too few: with 20 on each brick the finding wanted
         // is balance.hits, not the brick.hits of the first case.
         for (auto& b : layout(c, tutorial).bricks) b.hitsToBreak = 20;
       }, "balance.hits", tutorial, "new hero"},
      {"a balance breach in shots", [&](BattleContent& c) { layout(c, level2).monsters[0].atk = 4; },
       "balance.shots", level2, "new hero"},
      {"a paddle that never reaches the corners", [](BattleContent& c) { c.geometry.paddleRightEdge = 1.5f; },
       "pickup.reach", "Prefabs/Battle/Drop/dropLife", "shield's line"},
      {"an upper strip narrower than the pet's walk", [](BattleContent& c) { c.geometry.wallUpper.size.x = 4; },
       "petShot.reach", "Prefabs/Battle/Pet/attackPet", "wallUpper"},
      {"a resting ball touching a wide shield", [](BattleContent& c) { c.geometry.ballRest.y = 0.24f; },
       "geometry", "geometry", "a wide one too"},
      {"a side wall inside the field", [](BattleContent& c) { c.geometry.paddleLeftEdge = 3; }, "geometry", "geometry", "left edge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that breaches do not add up and the order of the cases has no
    // effect.
    BattleContent broken = fixture();
    c.breakIt(broken);
    const auto findings = check(broken);
    // One matching finding is enough and others may stand beside it, since a single change can
    // break more than one rule.
    const bool named = std::any_of(findings.begin(), findings.end(), [&c](const Finding& f) {
      return f.rule == c.rule && f.path == c.path && f.detail.find(c.detail) != std::string::npos;
    });
    EXPECT_TRUE(named) << "expected " << c.rule << " at " << c.path << ", found:\n" << all(findings);
  }
}

// Run without options, the validator also reports what is absent. The fixture holds just six
// layouts, so a cave layout outside them has to be named, and so does the chest template erased
// here.
TEST(ContentValidator, TheWholeGamesContentMustBeThere) {
  BattleContent c = fixture();
  c.fieldBricks.erase(c.fieldBricks.begin());  // the normal chest
  const auto findings = playfield::validateContent(c);
  auto has = [&findings](std::string_view rule, std::string_view path) {
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) { return f.rule == rule && f.path == path; });
  };
  EXPECT_TRUE(has("layout.missing", "Prefabs/Stage7Cave/1cave_20_2"));
  EXPECT_TRUE(has("template.missing", playfield::ContentPaths::kChestNormal));
  // The counterpart: a layout that is present must not be reported, which a validator naming every
  // path would fail.
  EXPECT_FALSE(has("layout.missing", "Prefabs/Stage1Grass/1grass_1_0"));
}

// Checks the stored asset files rather than generated content, with the default options, so a
// missing layout counts as a finding too.
TEST(ContentValidator, TheCommittedContentHasNoFinding) {
  auto loaded = playfield::loadContent(std::filesystem::path(VELLICOR_SOURCE_DIR) / "assets/battle");
  // Stops here with the loader's message, because *loaded may be read only after a successful
  // load.
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(all(playfield::validateContent(*loaded)), "");
}

}  // namespace
