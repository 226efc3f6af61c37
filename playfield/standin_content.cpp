/*
 * Generates the whole battle content from code: themes, strength curves, shots, bricks, monsters
 * and bosses. build() passes one BattleContent through a chain of add functions, which append
 * records and copy earlier ones into volleys, field bricks and bosses, so within a function the
 * templates must come first. Strength follows a tier number: tierOf() derives it from location and
 * stage, and the curves turn it into hero damage and monster attack, from which hit points and
 * rewards are set. files() and spriteEntries() each start from a fresh build().
 */
#include "playfield/standin_content.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "playfield/boss_parts.h"
#include "playfield/brick_colours.h"
#include "playfield/content_paths.h"
#include "playfield/content_sprites.h"
#include "playfield/content_text.h"
#include "playfield/level_tables.h"
#include "playfield/monster_attack_pattern.h"
#include "playfield/rare_monster_table.h"
#include "playfield/soul_drop_table.h"
#include "playfield/standin_themes.h"

namespace playfield {
namespace StandinThemes {

// The order of this list matters. theme() falls back to the first entry, styleOf() counts big
// monsters through it from the top, and searches by monster id stop at the first theme that has
// it. "seal" therefore belongs to snow although christmas lists it again.
const std::vector<Theme>& themes() {
  static const std::vector<Theme> list = {
      {"grassland", {"grass", "grassBall"}, {"woodenBox", "woodenBarrel", "stone"}, {},
       {"slime", "wolf", "bat"}, {"slimeBig", "batBig"}, "#6fbf5a"},
      {"forest", {"grassForest", "rootForest"}, {"stoneForestSmall", "stoneForest", "stonePlant", "stoneWood", "treeCut"},
       {"gemForest"}, {"mushroom", "snake", "bird"}, {"mushroomBig", "snakeBig"}, "#3f8f46"},
      {"river", {"lotusLeaf", "lotusFlower"}, {"riverBox", "riverBarrel", "riverStone"}, {"gemRiver"},
       {"fish", "crab", "frog"}, {"fishBig", "crabBig"}, "#4a90c8"},
      {"desert", {"sandPile", "cactusBall", "cactusTree"}, {"stoneDesert", "branchDesert"}, {"gemEarth"},
       {"worm", "scorpio", "spider"}, {"wormBig", "scorpioBig"}, "#d9a441"},
      {"snow", {"snowBall", "snowMan"}, {"snowSign", "snowStone", "snowWood"}, {"gemSnow"},
       {"seal", "penguin", "polar"}, {"walrus", "polarBig"}, "#9fc7e8"},
      {"graveyard", {"graveyardGrass", "graveyardGrassBall"}, {"graveyardBranch", "graveyardCross", "graveyardTomb"},
       {"gemGraveyard"}, {"ghost", "skull", "owl"}, {"ghostBig", "skullBig"}, "#8a7fa8"},
      {"cave", {"caveMound", "caveMushroom"}, {"caveBox", "caveStalakmit", "caveStone"}, {"gemCave"},
       {"mole", "mandrake", "hedgehog"}, {"moleBig", "mandrakeBig"}, "#a0785a"},
      {"blaze", {"grassFire", "branchFire"}, {"woodenBoxFire", "stoneFire"}, {"gemFire"},
       {"slimeRed", "batRed", "elementalRed"}, {"slimeBigRed", "batBigRed", "elementalBigRed"}, "#d04a3a"},
      {"bolt", {"boltGrass", "boltCactus"}, {"boltStone", "boltWood"}, {"gemBolt"},
       {"slimeYellow", "snakeYellow", "elementalYellow"}, {"slimeYellowBig", "snakeYellowBig", "elementalYellowBig"},
       "#e0c83a"},
      {"gaia", {"gaiaBamboo", "gaiaBush"}, {"gaiaTree", "gaiaStone"}, {"gemGaia"},
       {"slimeGreen", "mushroomGreen", "elementalGreen"}, {"slimeBigGreen", "mushroomBigGreen", "elementalGreenBig"},
       "#4fae5a"},
      {"leviathan", {"leviSeaweed", "leviBubble"}, {"leviClam", "leviCorral"}, {"gemLevi"},
       {"slimeBlue", "fishBlue", "elementalBlue"}, {"slimeBigBlue", "fishBigBlue", "elementalBlueBig"}, "#3a6ed0"},
      {"metal", {"stoneMetal"}, {"stoneMetal"}, {"gemUltra"}, {"slimeMetal"}, {}, "#a8a8b0"},
      {"christmas", {"snowBall", "snowMan"}, {"snowSign", "snowStone", "snowWood"}, {"gemSnow"},
       {"seal", "penguin"}, {}, "#9fc7e8"},
      {"easter", {"grassForest", "rootForest"}, {"stoneForestSmall", "stoneWood", "treeCut"}, {"gemForest"},
       {"mushroom", "bird"}, {}, "#3f8f46"},
  };
  return list;
}

// An unknown location yields grassland, the first entry, instead of a failure. The reference
// points into the static list and stays valid.
const Theme& theme(std::string_view location) {
  for (const Theme& t : themes())
    if (t.location == location) return t;
  return themes().front();
}

// Hit points are four times the hero's damage at tier n, rounded, while attack is cut down to a
// whole number; both are at least 1. Gold steps up every 5 tiers and exp every 4, by integer
// division. At n = 20 the damage is 8 and the attack 7.6, giving 32 hp, 7 atk, 5 gold and 6 exp.
Stats smallAt(float n) {
  using StandinContent::heroDamageAt, StandinContent::monsterAtkAt;
  return {std::max(1, static_cast<int>(std::lround(heroDamageAt(n) * 4))),
          std::max(1, static_cast<int>(monsterAtkAt(n))), 1 + static_cast<int>(n) / 5, 1 + static_cast<int>(n) / 4};
}

// Same scheme as smallAt() with nine times the hero's damage and triple rewards. At n = 20 this
// gives 72 hp, 8 atk (7.6 x 1.15 = 8.8, cut), 15 gold and 18 exp.
Stats bigAt(float n) {
  using StandinContent::heroDamageAt, StandinContent::monsterAtkAt;
  return {std::max(1, static_cast<int>(std::lround(heroDamageAt(n) * 9))),
          std::max(1, static_cast<int>(monsterAtkAt(n) * 1.15f)), 3 * (1 + static_cast<int>(n) / 5),
          3 * (1 + static_cast<int>(n) / 4)};
}

// A boss part's hit points in units of the tier's hero damage: the end parts carry the most.
float partWeight(std::string_view id) {
  // Searched before the suffix rules below, because those would give some of these parts another
  // weight: "terrorBody" is 10 here but would be 16 by its ending.
  static constexpr std::pair<std::string_view, float> kWorld[] = {
      {"golemBody", 16},   {"golemArm", 6},      {"raflesiaFlower", 12}, {"raflesiaBody", 14}, {"raflesiaRoot", 5},
      {"nessieBody", 16},  {"nessieTail", 6},    {"nessieHand", 6},      {"basiliskHead", 16}, {"basiliskTail", 6},
      {"basiliskSickle", 6}, {"yetiHead", 10},   {"yetiBody", 14},       {"yetiHand", 5},      {"yetiWood", 5},
      {"terrorHead", 16},  {"terrorBody", 10},   {"terrorHand", 5},      {"cyclopBody", 16},   {"cyclopLeg", 5},
      {"cyclopHand", 5}};
  for (const auto& [part, w] : kWorld)
    if (part == id) return w;
  // The dungeon bosses: body, head, then wings and claws.
  if (id.ends_with("Body")) return 16;
  // "blazeHead" gets 12 here; wings, claws and any id that matches nothing above get 5.
  if (id.ends_with("Head")) return 12;
  return 5;
}

// Only the hit points depend on the part; attack and rewards depend on the tier alone. For
// "golemBody" at n = 20: 8 x 16 = 128 hp, 9 atk, 20 gold and 24 exp.
Stats partAt(float n, std::string_view id) {
  using StandinContent::heroDamageAt, StandinContent::monsterAtkAt;
  return {std::max(1, static_cast<int>(std::lround(heroDamageAt(n) * partWeight(id)))),
          std::max(1, static_cast<int>(monsterAtkAt(n) * 1.2f)), 4 * (1 + static_cast<int>(n) / 5),
          4 * (1 + static_cast<int>(n) / 4)};
}

// Picks the shots of a monster and its spd. The strings are names of shots or volleys registered
// in addShots(), and an empty one leaves that attack slot without a shot; monsterTemplate() turns
// them into paths. A new name here needs a matching entry there.
MonsterStyle styleOf(std::string_view id) {
  using MonsterAttackPattern::row;
  // Small monsters of a theme fire by their place in it: a drop, an aimed shot, a wave.
  static constexpr std::string_view kSingles[] = {"drop", "aim", "wave"};
  static constexpr float kSingleSpd[] = {2, 2.5f, 1.5f};
  // The pattern row decides first. Rows without a case go on to the rules after the switch, which
  // look at the kind of part and the place in the theme.
  switch (row(id)) {
    case 1: return {"", "", "", 2};
    case 2: return {"", "drop", "", 2};
    case 3: return {"aim", "", "", 2};
    case 4: {
      if (BossParts::isBossPart(id)) return {"pair", "", "", 2};
      // i counts big monsters across all themes, so the volleys alternate: slimeBig is 0 and gets
      // "pair", batBig is 1 and gets "pairAim", mushroomBig is 2 and gets "pair" again. Inserting
      // a big monster in an early theme flips the choice for those after it.
      int i = 0;
      for (const Theme& t : themes())
        for (auto big : t.bigMonsters)
          if (big == id) return {i % 2 == 0 ? "pair" : "pairAim", "", "", 2};
          else ++i;
      return {"pair", "", "", 2};
    }
    // Three dungeon bodies are named; whatever else has this row takes "leviWaves".
    case 5:
      if (id == "blazeBody") return {"", "", "blazeFire", 1.5f};
      if (id == "gaiaBody") return {"", "", "gaiaRock", 1.5f};
      if (id == "boltBody") return {"", "", "boltSparks", 1.5f};
      return {"", "", "leviWaves", 1.5f};
    case 6: {
      // partsOf() gives nessie no head, so its body is named here to take the fan that heads take
      // in other bosses. The remaining parts of this row fire three parallel shots.
      const bool central = id == "nessieBody" || id == "yetiHead" || id.ends_with("Head");
      return {central ? "fan" : "triple", "", "", 2};
    }
    default:
      break;
  }
  // Wings are tested before boss parts in general, since a wing that also counts as a boss part
  // would otherwise end up with "drop".
  if (BossParts::isWing(id)) return {"wave", "", "", 2.5f};
  if (BossParts::isBossPart(id)) return {"drop", "", "", 2};
  // Place 0, 1 or 2 in the theme selects the shot and its spd: slime drops, wolf aims, bat waves.
  // The first theme wins: bird is third in forest and gets "wave", although it is second in
  // easter.
  for (const Theme& t : themes())
    for (std::size_t i = 0; i < t.monsters.size(); ++i)
      if (t.monsters[i] == id) return {kSingles[i % 3], "", "", kSingleSpd[i % 3]};
  return {"drop", "", "", 2};
}

}  // namespace StandinThemes

namespace StandinContent {
namespace {

using StandinThemes::Stats;
using StandinThemes::Theme;
using StandinThemes::bigAt;
using StandinThemes::smallAt;

// Piecewise linear through the points (x ascending), flat outside them.
float curve(float x, std::initializer_list<std::pair<float, float>> points) {
  // Needs at least one point, as the first is read without a check. With the hero damage points, x
  // = 15 lies between (10, 4) and (20, 8) and gives 4 + 4 x 5 / 10 = 6.
  const auto* p = points.begin();
  if (x <= p->first) return p->second;
  for (auto it = points.begin() + 1; it != points.end(); ++it) {
    // it starts at the second point, so it - 1 is always a valid left neighbour.
    const auto& [x1, y1] = *it;
    const auto& [x0, y0] = *(it - 1);
    if (x <= x1) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  }
  return (points.end() - 1)->second;
}

std::string hex(vel::Colour c) {
  // Room for '#', six hex digits and the terminating null, with nothing to spare.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", vel::Colour::toByte(c.r), vel::Colour::toByte(c.g),
                vel::Colour::toByte(c.b));
  return buf;
}

// r is a radius and a box takes its full size: in partsOf() a circle of 0.28 goes with a picture
// of 0.56, and a box has the same size as its picture.
ColliderRecord circle(float r) { return {ColliderShape::Circle, {}, {}, r, {}}; }
ColliderRecord box(vel::Vec2 s) { return {ColliderShape::Box, {}, s, 0, {}}; }
ColliderRecord polygon(std::vector<vel::Vec2> pts) { return {ColliderShape::Polygon, {}, {}, 0, std::move(pts)}; }

// The first colour of every burst; burst() fills it in, so callers choose only the second one.
constexpr vel::Colour kBurstDark = vel::Colour::bytes(68, 51, 85);

// Positions are in world units around the middle of the playfield, with y pointing up. Many of
// these numbers depend on one another, so changing the playfield size means going through the
// walls, paddle limits and grid as well.
SceneGeometry geometry() {
  SceneGeometry g;
  g.playfieldSize = {5.4f, 9.6f};
  g.cameraPosition = {0, 0, -10};
  // Half the view height: 9.6 / 2, so the camera shows the full playfield height.
  g.orthographicSize = 4.8f;
  // An area is its centre, then its full size. This wall spans x from -2.7 to -2.5, so its outer
  // edge meets half of the 5.4 width; the right wall mirrors it.
  g.wallMainLeft = {{-2.6f, 0}, {0.2f, 9.6f}};
  g.wallMainRight = {{2.6f, 0}, {0.2f, 9.6f}};
  g.wallMainUpper = {{0, 4.3f}, {5.4f, 0.2f}};
  g.wallUpper = {{0, 4.55f}, {5.4f, 0.3f}};
  g.bottom = {{0, -4.9f}, {24, 0.4f}};
  g.leftShield = {{-2.45f, -3}, {0.1f, 0.6f}};
  g.rightShield = {{2.45f, -3}, {0.1f, 0.6f}};
  g.paddleY = -3.6f;
  g.paddleLeftEdge = -2;
  g.paddleRightEdge = 2;
  g.shieldSize = {1, 0.16f};
  g.ballRest = {0, 0.28f};
  g.heroBody = {{0, -0.45f}, {0.9f, 0.4f}};
  g.house = {0, -4.5f};
  g.petY = -3.95f;
  g.petLeftEdge = -2.2f;
  g.petRightEdge = 2.2f;
  g.petSpeed = 0.01f;
  // A centre at 3.95 with a height of 7.9 makes each beam start at y = 0 and reach upwards. The
  // three entries differ only in width.
  g.laserBeam = {BoxArea{{0, 3.95f}, {0.3f, 7.9f}}, BoxArea{{0, 3.95f}, {0.6f, 7.9f}},
                 BoxArea{{0, 3.95f}, {0.9f, 7.9f}}};
  g.layoutOrigin = {0, -1, 0};
  g.ballRadius = 0.12f;
  g.minimumGapForce = 0.1f;
  g.gridColumns = 10;
  g.gridRows = 15;
  g.gridCell = {0.5f, 0.3f};
  // Ten columns stepping by 0.5 from -2.25 end at 2.25, symmetric about x = 0; fifteen rows
  // stepping down by 0.3 from 4.95 end at 0.75.
  g.gridTopLeft = {-2.25f, 4.95f};
  g.paddleZoneTop = -1.5f;
  return g;
}

BurstRecord burst(int count, float life, float speed, float size, vel::Colour b) {
  return {count, life, speed, size, kBurstDark, b};
}

void addEffects(BattleContent& c) {
  using namespace ContentPaths;
  // Effects with an empty sprite name consist of a burst or of nothing drawn from a picture;
  // addSprite() later skips them, so they add no line to the sprite list.
  auto effect = [&c](std::string_view path, std::string sprite, vel::Vec2 size, AnimatorRecord anim,
                     std::optional<BurstRecord> b) {
    c.effects.push_back({std::string(path), std::move(sprite), size, std::move(anim), b});
  };
  const AnimatorRecord none;
  const AnimatorRecord grade{{}, {"grade"}};
  effect(kDamageBox, "", {0.45f, 0.3f}, none, std::nullopt);
  effect(kSkillIcon, "Sprite/Battle/Effect/skillIcon", {0.4f, 0.4f}, none, std::nullopt);
  effect(kBrickExplosion, "", {1, 1}, none, burst(14, 0.6f, 3, 0.08f, vel::Colour::bytes(108, 170, 119)));
  effect(kHitExplosion, "", {1, 1}, none, burst(6, 0.4f, 2, 0.06f, vel::Colour::bytes(108, 170, 119)));
  effect(kCoinEffect, "Sprite/Battle/Effect/coin", {0.25f, 0.25f}, none, std::nullopt);
  effect(kChestDisplay, "Sprite/Battle/Effect/chestDisplay", {0.5f, 0.5f}, grade, std::nullopt);
  effect(kSmoke, "", {1, 1}, none, burst(10, 0.5f, 1.5f, 0.12f, vel::Colour::bytes(180, 180, 180)));
  effect(kFlame, "Sprite/Battle/Effect/flame", {0.3f, 0.3f}, none, burst(4, 0.5f, 0.6f, 0.06f, vel::Colour::bytes(245, 130, 48)));
  effect(kDeathBurst, "", {1, 1}, none, burst(16, 0.8f, 3, 0.1f, vel::Colour::bytes(200, 200, 200)));
  // These two keep their bosses' colours: no colour row names them.
  effect(kDeathBurstGaia, "", {1, 1}, none, burst(16, 0.8f, 3, 0.1f, vel::Colour::bytes(108, 170, 119)));
  effect(kDeathBurstLevi, "", {1, 1}, none, burst(16, 0.8f, 3, 0.1f, vel::Colour::bytes(78, 95, 146)));
  effect(kSoulEffect, "Sprite/Battle/Effect/soul", {0.4f, 0.4f}, grade, std::nullopt);

  // The tag doubles as the last part of the sprite path, and spriteEntries() tests it to give
  // "dropGem" another shape, so renaming a tag changes both.
  for (auto [path, tag] : {std::pair{kDropLife, "extraLife"}, std::pair{kDropEventGold, "dropCoin"},
                           std::pair{kDropEventGem, "dropGem"}, std::pair{kDropEventItem, "dropItem"}})
    c.pickups.push_back({std::string(path), tag, "Sprite/Battle/Drop/" + std::string(tag), {0.3f, 0.3f},
                         box({0.28f, 0.28f}), 2});
  c.petShots.push_back({std::string(kPetShot), "Sprite/Battle/Pet/attackPet", {0.15f, 0.15f}, box({0.12f, 0.12f}), 0.1f});
}

void addShots(BattleContent& c) {
  const std::string plain = "Sprite/Battle/Attack/monsterAttackSlime";
  // Registers one shot under the path that ContentPaths::shot() makes from its short name;
  // styleOf() and the volleys refer to it by that name.
  auto shot = [&c](std::string_view name, std::string type, float atkSpeed, std::string sprite, float size) {
    ShotRecord s;
    s.path = ContentPaths::shot(name);
    s.type = std::move(type);
    s.atkSpeed = atkSpeed;
    s.sprite = std::move(sprite);
    s.size = {size, size};
    // The collider is 0.02 smaller than the picture on each axis, so a 0.14 shot gets a box of
    // about 0.12.
    s.collider = box(ContentText::quantised(vel::Vec2{size - 0.02f, size - 0.02f}));
    s.frequency = 5;
    // In ShotMotion::waveOffset() this is the largest sideways distance from the centre line, so a
    // wave swings 0.2 to either side. stepFrame() takes neither frequency nor magnitude, so the
    // value 5 plays no part in the other paths.
    s.magnitude = s.type == "wave" ? 0.2f : 5;
    c.shots.push_back(s);
  };
  shot("drop", "straight", 0.05f, plain, 0.14f);
  shot("aim", "target", 0.06f, plain, 0.14f);
  // The speeds are not on one scale: a wave moves by frame time x atkSpeed x 10, so 0.25 means 2.5
  // units per second, while the 0.05 of "drop" is a distance per frame.
  shot("wave", "wave", 0.25f, plain, 0.14f);
  shot("driftLeft", "left", 0.08f, plain, 0.14f);
  shot("driftRight", "right", 0.08f, plain, 0.14f);
  // Special shots keep their own pictures.
  shot("blazeFire", "straight", 0.09f, "Sprite/Battle/Attack/specialBlaze", 0.22f);
  shot("gaiaRock", "straight", 0.07f, "Sprite/Battle/Attack/specialGaia", 0.22f);
  shot("boltSpark", "target", 0.07f, "Sprite/Battle/Attack/specialBolt", 0.18f);
  shot("leviWater", "wave", 0.25f, "Sprite/Battle/Attack/specialLevi", 0.18f);

  auto volley = [&c](std::string_view name, std::initializer_list<std::pair<std::string_view, float>> shots) {
    VolleyRecord v;
    v.path = ContentPaths::shot(name);
    for (auto [s, x] : shots) {
      VolleyChild child;
      // The shot must already be registered, because the result of findShot() is dereferenced
      // unchecked. The child holds its own copy, so isHaveParent is set on the copy and the single
      // shot in c.shots stays without it.
      child.shot = *c.findShot(ContentPaths::shot(s));
      child.shot.isHaveParent = true;
      child.offset = {x, 0};
      v.children.push_back(child);
    }
    c.volleys.push_back(v);
  };
  volley("pair", {{"drop", -0.15f}, {"drop", 0.15f}});
  volley("pairAim", {{"aim", -0.15f}, {"aim", 0.15f}});
  volley("triple", {{"drop", -0.2f}, {"drop", 0}, {"drop", 0.2f}});
  // The outer shots drift away from the middle one by 0.02 each frame, so the fan widens as it
  // falls.
  volley("fan", {{"driftLeft", -0.15f}, {"drop", 0}, {"driftRight", 0.15f}});
  volley("boltSparks", {{"boltSpark", -0.15f}, {"boltSpark", 0.15f}});
  volley("leviWaves", {{"leviWater", -0.15f}, {"leviWater", 0.15f}});
}

void addBricks(BattleContent& c) {
  // Themes share bricks, such as snowBall in snow and christmas, and "stoneMetal" is both a soft
  // and a hard brick of metal. The set keeps one record per id.
  std::set<std::string_view> seen;
  auto kind = [&c, &seen](std::string_view id, vel::Vec2 size = {0.46f, 0.26f}, bool hpBar = false) {
    // The first call for an id decides its size and hpBar; a later call with other values is
    // ignored.
    if (!seen.insert(id).second) return;
    BrickRecord b;
    b.brickID = std::string(id);
    b.sprite = ContentSprites::brickSprite(id);
    b.size = size;
    b.hpBar = hpBar;
    c.brickKinds.push_back(b);
  };
  for (const Theme& t : StandinThemes::themes())
    for (const auto* list : {&t.softBricks, &t.hardBricks, &t.gemBricks})
      for (auto id : *list) kind(id);
  for (auto id : {"chestNormal", "chestSilver", "chestGold"}) kind(id, {0.44f, 0.26f});
  kind("christmastree", {0.9f, 0.5f}, true);
  kind("easterBasket", {0.9f, 0.5f}, true);
  for (auto id : {"christmasbox", "easterEgg1", "easterEgg2", "halloweenpumpkin", "chineseLantern"})
    kind(id, {0.4f, 0.26f});

  using namespace ContentPaths;
  // Must precede the field() calls, which copy the front kit into each brick.
  c.brickKits.push_back({std::string(kBrickKit), std::string(kDamageBox), std::string(kBrickExplosion),
                         std::string(kHitExplosion), std::string(kDropLife), std::string(kCoinEffect),
                         std::string(kChestDisplay), std::string(kFlame), std::string(kGiftBox)});
  // Makes a placed brick from its kind: look and size are copied, then path, kit, hits, points and
  // shadow are set. The id must have been given to kind() above, as the lookup is dereferenced
  // unchecked.
  auto field = [&c](std::string_view path, std::string_view id, std::int32_t hits, bool shadow) {
    BrickRecord b = *c.findBrickKind(id);
    b.path = std::string(path);
    b.kit = c.brickKits.front();
    b.hitsToBreak = hits;
    b.points = 0;
    b.shadow = shadow;
    c.fieldBricks.push_back(b);
  };
  // Small fixed hits: these appear on every tier.
  field(kChestNormal, "chestNormal", 3, false);
  field(kChestSilver, "chestSilver", 4, false);
  field(kChestGold, "chestGold", 5, false);
  field(kGiftBox, "christmasbox", 2, false);
  field(kEasterEgg1, "easterEgg1", 2, false);
  field(kEasterEgg2, "easterEgg2", 2, false);
  field(kHalloweenObj, "halloweenpumpkin", 3, true);
  field(kChineseObj, "chineseLantern", 3, true);
}

// The order of the tests matters. Without a soul the chance is 0 whatever the monster is, so the
// boss piece "yetiWood" gets 0 and not 40. After that boss parts come before pattern row 4 and the
// two seasonal monsters, and the rest get 10.
std::int32_t dropChanceOf(std::string_view id) {
  if (!SoulDropTable::soulOf(id)) return 0;
  if (BossParts::isBossPart(id)) return 40;
  if (MonsterAttackPattern::row(id) == 4 || id == "halloweenpumpkin" || id == "chineseTiger") return 30;
  return 10;
}

void setStats(MonsterRecord& m, const Stats& s) {
  m.maxhp = s.maxhp;
  m.atk = s.atk;
  m.gold = s.gold;
  m.exp = s.exp;
}

// Fills what all monsters have in common; the caller then adjusts the returned record.
// c.monsterKits must hold a kit already, since front() on an empty vector is undefined.
MonsterRecord monsterTemplate(const BattleContent& c, std::string path, std::string_view id, std::string tag,
                              ColliderRecord collider, vel::Vec2 size) {
  const auto style = StandinThemes::styleOf(id);
  MonsterRecord m;
  m.path = std::move(path);
  m.monsterID = std::string(id);
  m.tag = std::move(tag);
  m.sprite = ContentSprites::monsterSprite(id);
  m.size = size;
  m.collider = std::move(collider);
  m.spd = style.spd;
  // Tier 1 is a starting value: 8 hp and 2 atk. addMonsters() overwrites it for big, rare and
  // seasonal monsters, while small ones and boss parts keep it in their templates.
  setStats(m, smallAt(1));
  m.dropChance = dropChanceOf(id);
  m.movementType = "none";
  m.direction = "right";
  m.kit = c.monsterKits.front();
  m.effectMonsterHit = std::string(id == "gaiaBody"   ? ContentPaths::kDeathBurstGaia
                                   : id == "leviBody" ? ContentPaths::kDeathBurstLevi
                                                      : ContentPaths::kDeathBurst);
  // An empty name must stay empty; passing it to shot() would make a path for a shot that does not
  // exist.
  auto path_of = [](std::string_view name) { return name.empty() ? std::string() : ContentPaths::shot(name); };
  m.attackSlow = path_of(style.slow);
  m.attackNormal = path_of(style.normal);
  m.attackSpecial = path_of(style.special);
  // A boss part gets no "isHit" of its own, because the boss record carries it for the whole body.
  // Wings get "isBalance" and the other parts keep an empty animator.
  if (!BossParts::isBossPart(id)) m.animator = {{"isHit"}, {}};
  else if (BossParts::isWing(id)) m.animator = {{"isBalance"}, {}};
  return m;
}

// One boss part of a template: its monster id, place on the core, shape and look.
struct PartLook {
  std::string_view id;
  vel::Vec2 at;
  ColliderRecord collider;
  vel::Vec2 size;
  // Set on the second of a left and right pair. The collider is passed as it is, with the same
  // points for both sides.
  bool mirror = false;
};

// An id that occurs twice is shaped by its first entry: addMonsters() makes the template from that
// one and takes only position and mirror from the second. A family not named here is treated as a
// dungeon boss and must be known to BossParts, with at least four parts in the order head, body,
// wing, claw.
std::vector<PartLook> partsOf(std::string_view family) {
  const auto wing = polygon({{0.35f, 0.25f}, {-0.45f, 0.05f}, {0.25f, -0.3f}});
  const auto claw = polygon({{-0.18f, 0.15f}, {0.18f, 0.15f}, {0.05f, -0.2f}, {-0.05f, -0.2f}});
  if (family == "golem")
    return {{"golemBody", {0, 0}, box({1, 0.8f}), {1, 0.8f}},
            {"golemArm", {-0.85f, -0.1f}, circle(0.28f), {0.56f, 0.56f}},
            {"golemArm", {0.85f, -0.1f}, circle(0.28f), {0.56f, 0.56f}, true}};
  if (family == "raflesia")
    return {{"raflesiaFlower", {0, 0.3f}, circle(0.38f), {0.76f, 0.76f}},
            {"raflesiaBody", {0, -0.4f}, box({0.9f, 0.36f}), {0.9f, 0.36f}},
            {"raflesiaRoot", {-0.9f, -0.4f}, circle(0.24f), {0.48f, 0.48f}},
            {"raflesiaRoot", {0.9f, -0.4f}, circle(0.24f), {0.48f, 0.48f}, true}};
  if (family == "nessie")
    return {{"nessieBody", {0, 0}, box({0.9f, 0.8f}), {0.9f, 0.8f}},
            {"nessieTail", {0.9f, 0.1f}, circle(0.28f), {0.56f, 0.56f}},
            {"nessieHand", {-0.9f, -0.1f}, circle(0.28f), {0.56f, 0.56f}}};
  if (family == "basilisk")
    return {{"basiliskHead", {0, 0.4f}, circle(0.34f), {0.68f, 0.68f}},
            {"basiliskTail", {0.9f, -0.2f}, circle(0.28f), {0.56f, 0.56f}},
            {"basiliskSickle", {-0.9f, -0.2f}, circle(0.28f), {0.56f, 0.56f}}};
  if (family == "yeti")
    return {{"yetiHead", {0, 0.55f}, circle(0.28f), {0.56f, 0.56f}},
            {"yetiBody", {0, -0.2f}, box({0.9f, 0.6f}), {0.9f, 0.6f}},
            {"yetiHand", {-0.85f, -0.1f}, circle(0.24f), {0.48f, 0.48f}},
            {"yetiHand", {0.85f, -0.1f}, circle(0.24f), {0.48f, 0.48f}, true},
            {"yetiWood", {0.95f, 0.55f}, box({0.2f, 0.5f}), {0.2f, 0.5f}}};
  if (family == "terror")
    return {{"terrorHead", {0, 0.45f}, circle(0.34f), {0.68f, 0.68f}},
            {"terrorBody", {0, -0.35f}, box({0.9f, 0.5f}), {0.9f, 0.5f}},
            {"terrorHand", {-0.9f, 0}, circle(0.26f), {0.52f, 0.52f}},
            {"terrorHand", {0.9f, 0}, circle(0.26f), {0.52f, 0.52f}, true}};
  if (family == "cyclop")
    return {{"cyclopBody", {0, 0.2f}, circle(0.44f), {0.88f, 0.88f}},
            {"cyclopLeg", {-0.35f, -0.55f}, box({0.3f, 0.36f}), {0.3f, 0.36f}},
            {"cyclopLeg", {0.35f, -0.55f}, box({0.3f, 0.36f}), {0.3f, 0.36f}, true},
            {"cyclopHand", {-0.9f, 0.1f}, circle(0.24f), {0.48f, 0.48f}},
            {"cyclopHand", {0.9f, 0.1f}, circle(0.24f), {0.48f, 0.48f}, true}};
  // The dungeon bosses: a head above the body, wings and claws either side.
  return {{BossParts::family(family)->parts[0], {0, 0.65f}, circle(0.28f), {0.56f, 0.56f}},
          {BossParts::family(family)->parts[1], {0, -0.1f}, box({0.8f, 0.7f}), {0.8f, 0.7f}},
          {BossParts::family(family)->parts[2], {-0.85f, 0.3f}, wing, {0.8f, 0.55f}},
          {BossParts::family(family)->parts[2], {0.85f, 0.3f}, wing, {0.8f, 0.55f}, true},
          {BossParts::family(family)->parts[3], {-0.55f, -0.65f}, claw, {0.36f, 0.35f}},
          {BossParts::family(family)->parts[3], {0.55f, -0.65f}, claw, {0.36f, 0.35f}, true}};
}

void addMonsters(BattleContent& c) {
  using namespace ContentPaths;
  // monsterTemplate() copies the front kit, so this comes before the first monster.
  c.monsterKits.push_back({std::string(kMonsterKit), std::string(kFlame), std::string(kDamageBox),
                           std::string(kSoulEffect)});
  // Shared by the theme monsters and the boss parts, so that each id has one template although
  // seasonal themes repeat monsters and bosses repeat parts.
  std::set<std::string_view> seen;
  auto plain = [&](std::string_view id, bool big) {
    if (!seen.insert(id).second) return;
    // The picture is as wide as the circle: 0.76 for a big monster and 0.4 for a small one.
    const float r = big ? 0.38f : 0.2f;
    c.monsters.push_back(monsterTemplate(c, monster(id), id, "monster", circle(r), {2 * r, 2 * r}));
    // Replaces the small values from the template: 18 hp instead of 8 at tier 1.
    if (big) setStats(c.monsters.back(), bigAt(1));
  };
  for (const Theme& t : StandinThemes::themes()) {
    for (auto id : t.monsters) plain(id, false);
    for (auto id : t.bigMonsters) plain(id, true);
  }
  // Boss parts: one template per id, shaped as its first place in the boss.
  for (const auto& family : BossParts::families())
    for (const PartLook& p : partsOf(family.name))
      if (seen.insert(p.id).second) c.monsters.push_back(monsterTemplate(c, monster(p.id), p.id, "monster", p.collider, p.size));

  // Rare monsters keep one set of stats for their band: those of its middle stage.
  for (const auto& row : RareMonsterTable::rows()) {
    const bool metal = row.location == "metal";
    MonsterRecord m = monsterTemplate(c, rareMonster(row.monsterID), row.monsterID, "monsterRare", circle(0.38f),
                                      {0.76f, 0.76f});
    // The middle stage is a whole number, cut down: stages 3 to 6 give 4.
    const float n = static_cast<float>(tierOf(row.location, (row.firstStage + row.lastStage) / 2));
    setStats(m, bigAt(n));
    // Set after setStats(), which would otherwise leave the 225 hp of tier 60.
    if (metal) m.maxhp = 15;  // a metal slime takes 1 a hit
    c.monsters.push_back(m);
  }
  // Seasonal monsters come on every tier, so they are as weak as the first stages need.
  for (auto [path, id] : {std::pair{kHalloweenMonster, "halloweenpumpkin"}, std::pair{kChineseMonster, "chineseTiger"}}) {
    // The same id may also name a brick kind, as "halloweenpumpkin" does; the records live in
    // separate lists.
    MonsterRecord m = monsterTemplate(c, std::string(path), id, "monster", circle(0.3f), {0.6f, 0.6f});
    m.maxhp = 8;
    m.atk = 3;
    m.gold = 5;
    m.exp = 5;
    m.shadow = true;
    c.monsters.push_back(m);
  }

  // Runs last because bosses are assembled from the part templates made above.
  for (const auto& family : BossParts::families()) {
    BossRecord b;
    b.path = boss(family.name);
    b.family = std::string(family.name);
    b.animator.bools = {"isHit", "isFlee"};
    // Dungeon bosses have one more animator flag, and the yeti alone has an integer "mode".
    if (family.dungeon) b.animator.bools.push_back("isDisabled");
    if (family.name == "yeti") b.animator.ints = {"mode"};
    for (const PartLook& p : partsOf(family.name)) {
      // A full copy of the template, so stats, shots and kit come along and a later change to
      // c.monsters does not reach the boss. The lookup is dereferenced unchecked and relies on the
      // part loop above having covered the id.
      MonsterRecord part = *c.findMonster(monster(p.id));
      part.position = p.at;
      part.mirror = p.mirror;
      b.parts.push_back(part);
    }
    c.bosses.push_back(b);
  }
}

void addSprite(std::vector<StandInSprites::Entry>& out, std::set<std::string>& seen, const std::string& path,
               std::string shape, std::string colour, std::string label) {
  // The first entry for a path wins, so the order of the calls in spriteEntries() decides the
  // shape and colour of a shared picture. An empty path means that the record has no picture.
  if (!path.empty() && seen.insert(path).second) out.push_back({path, std::move(shape), std::move(colour), std::move(label)});
}

// A boss part takes the colour of the theme at its family's location, any other monster that of
// the first theme listing it, and the rest orange.
std::string monsterColour(std::string_view id) {
  if (const auto* f = BossParts::familyOf(id)) return std::string(StandinThemes::theme(f->location).colour);
  for (const Theme& t : StandinThemes::themes())
    for (const auto* list : {&t.monsters, &t.bigMonsters})
      for (auto m : *list)
        if (m == id) return std::string(t.colour);
  return "orange";
}

}  // namespace

// Hit points scale with this curve, so raising a point makes monsters tougher, not weaker. Tier 80
// lies halfway between 60 and 100 and gives 37.5, hence 150 hp for a small monster. Beyond 140 it
// stays at 80.
float heroDamageAt(float n) { return curve(n, {{1, 2}, {10, 4}, {20, 8}, {60, 25}, {100, 50}, {140, 80}}); }
float monsterAtkAt(float n) { return curve(n, {{1, 2}, {5, 3}, {60, 20}, {140, 55}}); }

// Puts every location on one strength scale. The first seven layout rows are the worlds in order,
// 20 tiers apart: stage 5 of the third row is 2 x 20 + 5 = 45, and stage 20 of the seventh is 140,
// where the curves end. Reordering those rows changes the strength of the worlds.
int tierOf(std::string_view location, int stage) {
  const auto& rows = LevelTables::layoutRows();
  for (std::size_t i = 0; i < 7; ++i)
    if (rows[i].location == location) return static_cast<int>(i) * 20 + stage;
  const auto* row = LevelTables::layoutRow(location);
  // Dungeons climb faster: stage 10 is already tier 60. The fixed tiers below apply to locations
  // that are not dungeon rows, and an unknown location counts as tier 1.
  if (row != nullptr && row->kind == LevelTables::LayoutKind::Dungeon) return 6 * stage;
  if (location == "metal") return 60;
  if (location == "christmas" || location == "easter") return 40;
  return 1;
}

// Each step appends to the same c, and the lookups in the steps shown above find records that the
// same step has just added. Layouts come last, when shots, bricks, monsters and bosses are all in
// place.
BattleContent build() {
  BattleContent c;
  c.geometry = geometry();
  addEffects(c);
  addShots(c);
  addBricks(c);
  addMonsters(c);
  StandinThemes::addLayouts(c);
  return c;
}

std::vector<ContentFile> files() { return writeContent(build()); }

// Lists a simple picture for each sprite path the content uses. Bosses, volleys and field bricks
// need no pass of their own, as their sprites are copied from the monsters, shots and brick kinds
// walked here.
std::vector<StandInSprites::Entry> spriteEntries() {
  const BattleContent c = build();
  std::vector<StandInSprites::Entry> out;
  std::set<std::string> seen;
  // Paths that ContentSprites already describes count as seen from the start, so they are not
  // listed a second time.
  for (const auto& e : ContentSprites::entries()) seen.insert(e.path);
  for (const auto& b : c.brickKinds) {
    const bool chest = b.brickID.starts_with("chest");
    // Chests are brown and other bricks take their explosion colour. Only bricks with an hp bar,
    // the tree and the basket, carry a label.
    addSprite(out, seen, b.sprite, "box", chest ? "brown" : hex(BrickColours::explodeColour(b.brickID)),
              b.hpBar ? b.brickID : "");
  }
  for (const auto& m : c.monsters) addSprite(out, seen, m.sprite, "circle", monsterColour(m.monsterID), m.monsterID);
  // The five plain shots share one picture and so yield a single entry.
  for (const auto& s : c.shots) addSprite(out, seen, s.sprite, "circle", "orange", "");
  for (const auto& p : c.pickups) addSprite(out, seen, p.sprite, p.tag == "dropGem" ? "soul" : "circle", "yellow", "");
  for (const auto& e : c.effects) addSprite(out, seen, e.sprite, "circle", "white", "");
  for (const auto& p : c.petShots) addSprite(out, seen, p.sprite, "circle", "#80e0ff", "");
  // The two dash pads belong to no record in c, so their paths are written out here.
  for (std::string_view pad : {"dashUp", "dashDown"})
    addSprite(out, seen, "Sprite/Battle/" + std::string(pad), "box", "#3cc8c8", std::string(pad == "dashUp" ? "up" : "down"));
  return out;
}

}  // namespace StandinContent
}  // namespace playfield
