// The content validator's rules on records and geometry. Rule names, by what they guard:
//   layout.missing, template.missing, monster.missing  the whole game's content is there
//   geometry                                           the frame's relations
//   sprite.unknown                                     every named sprite has a stand-in
//   kit.reference, effect.pickupTag                    the templates bricks and monsters hold
//   pickup.tag, pickup.record, pickup.reach, shot.record, volley.children, petShot.record, petShot.reach
//   fieldBrick.record, seasonal.shadow                 chests, gift boxes, eggs, seasonal objects
//   monster.maxhp, monster.spd, monster.collider, monster.movement, monster.dropChance,
//   monster.tag, monster.shots, monster.reference      every monster template and placement
//   boss.parts, boss.polygon, boss.endPart, boss.core, boss.family
//   layout.path, layout.root, layout.overlap           a layout as a whole
//   brick.id, brick.hits, brick.rotation, brick.scale, brick.field, brick.hpBar,
//   event.tree, event.treeHits                         bricks
//   marker.tag, marker.eventObjectPos, marker.chestPos, marker.rareMonPos, marker.field
//   monster.field, dashPad.record                      where things stand
//   shot.path (content_shot_paths.cpp), balance.hits, balance.shots (content_balance.cpp)
#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "playfield/boss_parts.h"
#include "playfield/content_paths.h"
#include "playfield/content_validator_rules.h"
#include "playfield/level_tables.h"
#include "playfield/monster_attack_pattern.h"
#include "playfield/patrol.h"
#include "playfield/rare_monster_table.h"
#include "playfield/shield_rules.h"
#include "playfield/soul_drop_table.h"
#include "playfield/sprite_manifest.h"

namespace playfield {
namespace ValidatorRules {

// The tolerance shrinks the test, so boxes that merely touch do not overlap: spans 0 to 1 and 1 to
// 2 fail 1 < 1 - 0.0001. A box of no size still overlaps one that surrounds it, which matters for
// markers whose footprint is zero.
bool Box::overlaps(const Box& o) const {
  constexpr float eps = 1e-4f;
  return min.x < o.max.x - eps && o.min.x < max.x - eps && min.y < o.max.y - eps && o.min.y < max.y - eps;
}

// Here the tolerance widens the outer box, so a footprint flush with the field's edge passes in
// spite of rounding.
bool Box::inside(const Box& o) const {
  constexpr float eps = 1e-4f;
  return min.x >= o.min.x - eps && max.x <= o.max.x + eps && min.y >= o.min.y - eps && max.y <= o.max.y + eps;
}

// Takes a centre and a full size, not half extents: centre (1, 2) with size (4, 2) gives (-1, 1)
// to (3, 3).
Box boxAround(vel::Vec2 c, vel::Vec2 s) { return {{c.x - s.x / 2, c.y - s.y / 2}, {c.x + s.x / 2, c.y + s.y / 2}}; }

// Returns the upright box around a collider standing at the given place, or nothing when there is
// no shape to measure. For a polygon this is the bounding box, so two polygons can count as
// overlapping although their outlines do not meet.
std::optional<Box> colliderBox(const ColliderRecord& c, vel::Vec2 at, bool mirror, float patrol) {
  // Mirroring flips x alone, in the offset here and in each polygon point below; both are needed
  // to reflect the whole shape about its position.
  const vel::Vec2 centre = at + vel::Vec2{mirror ? -c.offset.x : c.offset.x, c.offset.y};
  Box b;
  switch (c.shape) {
    case ColliderShape::None:
      return std::nullopt;
    case ColliderShape::Circle:
      b = boxAround(centre, {2 * c.radius, 2 * c.radius});
      break;
    case ColliderShape::Box:
      b = boxAround(centre, c.size);
      break;
    case ColliderShape::Polygon: {
      if (c.points.empty()) return std::nullopt;
      // Starts inside out, so the first point sets all four sides. The empty test above keeps this
      // inverted box from being returned.
      b = {{1e9f, 1e9f}, {-1e9f, -1e9f}};
      for (vel::Vec2 p : c.points) {
        const vel::Vec2 q = centre + vel::Vec2{mirror ? -p.x : p.x, p.y};
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
      }
      break;
    }
  }
  // A patrolling monster covers its whole walk: a collider 1 wide with a patrol of 2 either side
  // takes up a width of 5.
  b.min.x -= patrol;
  b.max.x += patrol;
  return b;
}

// Gives the rare monster that the table names for this location and stage, on level 2 alone. A row
// whose template is absent yields an empty list here; completeness() is what reports the absence.
std::vector<const MonsterRecord*> rareMonstersFor(const BattleContent& c, const LayoutRecord& l) {
  std::vector<const MonsterRecord*> out;
  if (l.level != 2) return out;
  if (const auto* row = RareMonsterTable::rowFor(l.location, l.stage))
    if (const MonsterRecord* m = c.findMonster(ContentPaths::rareMonster(row->monsterID))) out.push_back(m);
  return out;
}

// Both seasonal monsters can come on level 1 of a World layout; any other layout gets an empty
// list. Templates that cannot be found are left out.
std::vector<const MonsterRecord*> seasonalMonstersFor(const BattleContent& c, const LayoutRecord& l) {
  std::vector<const MonsterRecord*> out;
  const auto* row = LevelTables::layoutRow(l.location);
  if (row == nullptr || row->kind != LevelTables::LayoutKind::World || l.level != 1) return out;
  for (auto path : {ContentPaths::kHalloweenMonster, ContentPaths::kChineseMonster})
    if (const MonsterRecord* m = c.findMonster(path)) out.push_back(m);
  return out;
}

// Lists every monster that can stand in the layout with its world position and patrol half width:
// placed monsters, boss parts, then rare and seasonal ones at their markers. The entries point at
// records inside the content and the layout, so both must outlive the result and stay unchanged.
std::vector<Place> placesOf(const BattleContent& c, const LayoutRecord& l) {
  std::vector<Place> out;
  const vel::Vec2 origin = c.geometry.layoutOrigin.xy();
  for (const MonsterRecord& m : l.monsters) {
    const auto patrol = patrolOf(m.movementType);
    out.push_back({&m, origin + m.position, patrol ? patrol->halfWidth : 0});
  }
  // A part's position is relative to its boss and the boss's to the layout, hence the sum of
  // three. Parts get no patrol.
  for (const BossRecord& b : l.bosses)
    for (const MonsterRecord& p : b.parts) out.push_back({&p, origin + b.position + p.position, 0});
  // Collected in layout order, because the seasonal monsters below take the first marker while a
  // rare monster is listed at each one.
  std::vector<const MarkerRecord*> rarePositions;
  for (const MarkerRecord& m : l.markers)
    if (m.tag == "rareMonPos") rarePositions.push_back(&m);
  for (const MonsterRecord* rare : rareMonstersFor(c, l))
    for (const MarkerRecord* at : rarePositions) out.push_back({rare, origin + at->position, 0});
  // Guards front(), which must not be called on an empty vector.
  if (!rarePositions.empty())
    for (const MonsterRecord* seasonal : seasonalMonstersFor(c, l))
      out.push_back({seasonal, origin + rarePositions.front()->position, 0});
  return out;
}

}  // namespace ValidatorRules

namespace {

using namespace ValidatorRules;

// Up to six significant digits without padding, so messages say 0.5 and not 0.500000.
std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Boss levels fall on stages divisible by 5: a World needs level 2 as well, a Dungeon has one at
// any level. World stage 10 level 2 is a boss level, stage 10 level 1 is not. A location without a
// table row is not one.
bool isBossLevel(const LayoutRecord& l) {
  const auto* row = LevelTables::layoutRow(l.location);
  if (row == nullptr || l.stage % 5 != 0) return false;
  return (row->kind == LevelTables::LayoutKind::World && l.level == 2) || row->kind == LevelTables::LayoutKind::Dungeon;
}

// The monster ids the battle's tables name, each of which needs a template.
std::set<std::string> partMonsterIDs() {
  // A set, because the tables may name the same id more than once and each should be reported
  // once.
  std::set<std::string> ids;
  for (const auto& row : SoulDropTable::rows())
    for (auto id : row.monsterIDs) ids.emplace(id);
  for (auto id : SoulDropTable::idsWithoutSoul()) ids.emplace(id);
  for (const auto& f : BossParts::families())
    for (auto id : f.parts) ids.emplace(id);
  for (const auto& row : RareMonsterTable::rows()) ids.emplace(row.monsterID);
  return ids;
}

// Walks the content and adds a finding for each broken rule. Checks generally carry on after a
// finding, so one run lists many problems; boss() alone gives up early, on an unknown family. It
// holds references to the content, options and findings, which must outlive it, and changes
// nothing but the findings.
class Validator {
 public:
  Validator(const BattleContent& c, const ValidationOptions& o, Findings& f) : c_(c), o_(o), f_(f) {}

  void run() {
    // Completeness is asked for by an option, so that a partial content set can be checked without
    // a finding for everything it leaves out.
    if (o_.completeSet) completeness();
    geometry();
    kits();
    // An effect may have no sprite, hence the true; if it names one, that sprite must still exist.
    for (const auto& e : c_.effects) sprite(e.path, e.sprite, true);
    for (const auto& p : c_.pickups) pickup(p);
    for (const auto& s : c_.shots) shot(s.path, s);
    for (const auto& v : c_.volleys) volley(v);
    for (const auto& p : c_.petShots) petShot(p);
    for (const auto& b : c_.brickKinds) sprite("brick " + b.brickID, b.sprite);
    for (const auto& b : c_.fieldBricks) fieldBrick(b);
    for (const auto& m : c_.monsters) monster(m.path, m);
    // Boss templates are checked here under their own path; bosses placed in a layout go through
    // boss() again under the layout's path.
    for (const auto& b : c_.bosses) boss(b.path, b);
    for (const auto& l : c_.layouts) layout(l);
  }

 private:
  void add(std::string rule, const std::string& path, std::string detail) {
    f_.add(std::move(rule), path, std::move(detail));
  }

  void sprite(const std::string& where, const std::string& path, bool optional = false) {
    if (path.empty()) {
      if (!optional) add("sprite.unknown", where, "no sprite");
      return;
    }
    // Calls the lookup without testing that it is set; validateContent fills in a default before
    // it builds the Validator.
    if (!o_.spriteExists(path)) add("sprite.unknown", where, "no stand-in for \"" + path + "\"");
  }

  void completeness() {
    std::vector<std::string> layouts = LevelTables::allLayoutPaths();
    layouts.emplace_back(LevelTables::kFallbackLayout);
    for (const auto& p : layouts)
      if (c_.findLayout(p) == nullptr) add("layout.missing", p, "no layout template");
    using namespace ContentPaths;
    // This asks just for the existence of some template at each path. Whether it is of the right
    // kind and has the right values is left to kits(), pickup(), fieldBrick() and the other record
    // checks.
    for (auto p : {kChestNormal, kChestSilver, kChestGold, kGiftBox, kEasterEgg1, kEasterEgg2, kHalloweenObj,
                   kChineseObj, kHalloweenMonster, kChineseMonster, kDropLife, kDropEventGold, kDropEventGem,
                   kDropEventItem, kDamageBox, kSkillIcon, kBrickExplosion, kHitExplosion, kCoinEffect, kChestDisplay,
                   kSmoke, kFlame, kDeathBurst, kSoulEffect, kPetShot})
      if (!c_.hasTemplate(p)) add("template.missing", std::string(p), "no template");
    for (const auto& row : RareMonsterTable::rows())
      if (c_.findMonster(rareMonster(row.monsterID)) == nullptr)
        add("template.missing", rareMonster(row.monsterID), "no rare-monster template");
    // The search goes by monsterID across all templates, not by path, so a template filed
    // elsewhere still counts. The path in the finding is where one would be expected.
    for (const auto& id : partMonsterIDs()) {
      bool found = false;
      for (const MonsterRecord& m : c_.monsters) found = found || m.monsterID == id;
      if (!found) add("monster.missing", ContentPaths::monster(id), "no monster template with the id \"" + id + "\"");
    }
    for (const auto& f : BossParts::families())
      if (c_.findBoss(ContentPaths::boss(f.name)) == nullptr)
        add("template.missing", ContentPaths::boss(f.name), "no boss template");
  }

  void geometry() {
    const SceneGeometry& g = c_.geometry;
    // The detail text states the relation that should hold, not what went wrong: a finding that
    // says "the left wall is left of the right wall" means that it is not.
    auto rule = [this](bool ok, std::string detail) {
      if (!ok) add("geometry", "geometry", std::move(detail));
    };
    const BoxArea field = g.field();
    rule(g.playfieldSize.y == 2 * g.orthographicSize, "the view's height is twice the orthographic size");
    rule(g.cameraPosition.x == 0 && g.cameraPosition.y == 0 && g.cameraPosition.z < 0,
         "the camera stands at x 0, y 0, in front of the playfield");
    rule(g.wallMainLeft.right() < g.wallMainRight.left(), "the left wall is left of the right wall");
    // A side wall's outer edge may lie at most 0.3 inside the view. With a view 20 wide, the left
    // wall must start at -9.7 or further left and the right wall must end at 9.7 or further right.
    rule(g.wallMainLeft.left() <= -g.playfieldSize.x / 2 + 0.3f && g.wallMainRight.right() >= g.playfieldSize.x / 2 - 0.3f,
         "the side walls stand at the view's edges");
    rule(g.wallMainUpper.bottom() > g.paddleY && g.wallMainUpper.top() <= g.playfieldSize.y / 2 + 0.3f,
         "the upper wall closes the view's top");
    // The strip's underside may lie from 0.05 below the upper wall's top to 0.5 above it.
    rule(g.wallUpper.bottom() >= g.wallMainUpper.top() - 0.05f && g.wallUpper.bottom() <= g.wallMainUpper.top() + 0.5f,
         "the wallUpper strip lies just above the upper wall");
    rule(g.wallUpper.left() <= field.left() && g.wallUpper.right() >= field.right(), "wallUpper spans the field");
    const float shieldBottom = g.paddleY - g.shieldSize.y / 2;
    rule(g.bottom.top() < shieldBottom + g.heroBody.bottom(), "the bottom strip lies below the paddle and the hero");
    rule(g.bottom.bottom() > -6, "the bottom strip lies above y -6");
    rule(g.bottom.left() <= -12 && g.bottom.right() >= 12, "the bottom strip spans x -12 to 12");
    rule(g.paddleLeftEdge < g.paddleRightEdge, "the paddle's left edge is below its right edge");
    // The paddle's edges limit its centre, so half the shield reaches past them. With a shield 2
    // wide and a right edge of 5, the field must extend to at least 6.
    rule(g.paddleLeftEdge - g.shieldSize.x / 2 >= field.left() - 1e-4f &&
             g.paddleRightEdge + g.shieldSize.x / 2 <= field.right() + 1e-4f,
         "the shield stays between the walls");
    // Clear of the shield by more than the physics' contact skin, so that a resting ball
    // touches nothing: its contact bookkeeping starts with its first real contact.
    // "Wide Shield" makes the shield taller too: the ball rests clear of the tallest one.
    float tallest = 1;
    // Starts from 1, the plain shield. Levels 1 to 4 must each have a scale, since the result is
    // dereferenced directly.
    for (int32_t level = 1; level <= 4; ++level) tallest = std::max(tallest, ShieldRules::wideShieldScale(level)->y);
    // The lower limit uses the tallest shield, the upper one the plain shield. With a shield 0.4
    // high, a tallest scale of 1.5 and a ball radius of 0.2, the ball's lowest point must lie
    // above 0.32 and below 0.4, measured from the paddle's centre line.
    rule(g.ballRest.y - g.ballRadius > tallest * g.shieldSize.y / 2 + 0.02f &&
             g.ballRest.y - g.ballRadius < g.shieldSize.y / 2 + g.ballRadius,
         "the resting ball sits just above the shield, a wide one too");
    rule(g.heroBody.top() <= -g.shieldSize.y / 2 && g.heroBody.size.x > 0 && g.heroBody.size.y > 0,
         "the hero's body lies under the shield");
    for (const BoxArea* s : {&g.leftShield, &g.rightShield})
      rule(s->left() >= field.left() - 1e-4f && s->right() <= field.right() + 1e-4f && s->bottom() > g.paddleY &&
               s->top() < g.paddleZoneTop,
           "the side shields stand in the lower corners, above the paddle");
    rule(std::abs(g.house.x) < g.playfieldSize.x / 2 && g.house.y < g.paddleY, "the house stands below the paddle");
    rule(g.petLeftEdge < g.petRightEdge && g.petLeftEdge > field.left() && g.petRightEdge < field.right() &&
             g.petY < g.paddleZoneTop && g.petSpeed > 0,
         "the pet walks between the walls, below the bricks");
    for (std::size_t i = 0; i < 3; ++i) {
      const BoxArea& b = g.laserBeam[i];
      // Beam areas are relative to the paddle, so paddleY is added before comparing with the wall.
      // Each beam after the first must also be strictly wider than the one before it.
      rule(g.paddleY + b.top() >= g.wallMainUpper.bottom(), "laser beam " + std::to_string(i + 1) + " reaches the upper wall");
      if (i > 0) rule(b.size.x > g.laserBeam[i - 1].size.x, "the laser beams widen with their strength");
    }
    // Layout positions are relative to this origin, and layout() and placesOf() add it: a brick at
    // y 3 stands at world y 2.
    rule(g.layoutOrigin == vel::Vec3{0, -1, 0}, "layouts are built at (0, -1, 0)");
    rule(g.ballRadius > 0 && g.minimumGapForce >= 0, "the ball has a radius and a side-wall threshold");
    rule(g.gridCell.x > 0 && g.gridCell.y > 0, "the grid cells have a size");
    rule(g.paddleZoneTop > g.paddleY + g.ballRest.y && g.paddleZoneTop < field.top(), "the paddle zone lies above the paddle");
  }

  // What a reference must be: a template of that kind.
  void kitRef(const std::string& where, std::string_view field, const std::string& path, bool effect) {
    // With effect set, a path that leads to a template of another kind is refused too.
    const bool ok = effect ? c_.findEffect(path) != nullptr : c_.hasTemplate(path);
    if (!ok) add("kit.reference", where, std::string(field) + " \"" + path + "\" is not " + (effect ? "an effect" : "a template"));
  }

  void kits() {
    for (const BrickKit& k : c_.brickKits) {
      const std::string where = "brick kit " + k.name;
      // The coin effect and the chest's display show where a brick paid: never a pickup.
      for (auto [field, path] : {std::pair{"dropCoin", &k.dropCoin}, std::pair{"dropItem", &k.dropItem}})
        if (c_.findEffect(*path) == nullptr)
          add("effect.pickupTag", where,
              std::string(field) + " \"" + *path + "\" must be an effect without collider or pickup tag");
      for (auto [field, path] : {std::pair{"damageBox", &k.damageBox}, std::pair{"explosion", &k.explosion},
                                 std::pair{"hitExplosion", &k.hitExplosion}, std::pair{"effectBurn", &k.effectBurn}})
        kitRef(where, field, *path, true);
      // Both the template and its tag matter: a pickup with any other tag is refused just like a
      // missing one.
      const PickupRecord* life = c_.findPickup(k.dropLife);
      if (life == nullptr || life->tag != "extraLife")
        add("kit.reference", where, "dropLife \"" + k.dropLife + "\" is not a pickup tagged extraLife");
      const BrickRecord* gift = c_.findFieldBrick(k.eventGiftBox);
      if (gift == nullptr || gift->brickID != "christmasbox")
        add("kit.reference", where, "eventGiftBox \"" + k.eventGiftBox + "\" is not the christmasbox brick");
    }
    for (const MonsterKit& k : c_.monsterKits) {
      const std::string where = "monster kit " + k.name;
      kitRef(where, "effectBurn", k.effectBurn, true);
      kitRef(where, "damageBox", k.damageBox, true);
      // The soul effect needs an animator int named "grade", so finding the effect is not enough.
      const EffectRecord* soul = c_.findEffect(k.soulGet);
      if (soul == nullptr || std::find(soul->animator.ints.begin(), soul->animator.ints.end(), "grade") == soul->animator.ints.end())
        add("kit.reference", where, "soulGet \"" + k.soulGet + "\" is not an effect with the int \"grade\"");
    }
  }

  void pickup(const PickupRecord& p) {
    using namespace ContentPaths;
    // These four paths have fixed tags. A pickup at any other path may carry any tag, but still
    // goes through the checks below.
    for (auto [path, tag] : {std::pair{kDropLife, "extraLife"}, std::pair{kDropEventGold, "dropCoin"},
                             std::pair{kDropEventGem, "dropGem"}, std::pair{kDropEventItem, "dropItem"}})
      if (p.path == path && p.tag != tag) add("pickup.tag", p.path, "tagged \"" + p.tag + "\", not \"" + tag + "\"");
    if (p.speed <= 0) add("pickup.record", p.path, "does not fall (speed " + num(p.speed) + ")");
    if (p.collider.shape == ColliderShape::None) add("pickup.record", p.path, "no trigger");
    // It falls straight down from wherever it dropped in the field: the shield must be
    // able to stand under every such place before the pickup is cleared below it.
    const SceneGeometry& g = c_.geometry;
    const BoxArea field = g.field();
    // A circle is measured by its radius; every other shape uses size.x.
    const float half = (p.collider.shape == ColliderShape::Circle ? p.collider.radius : p.collider.size.x / 2);
    // The shield catches a pickup as soon as their edges meet, so half of each counts. With a
    // shield 2 wide and a pickup 0.6 wide the reach is 1.3, and a field from -6 to 6 needs paddle
    // edges at -4.7 and 4.7 or further out.
    const float reach = g.shieldSize.x / 2 + half;
    if (g.paddleLeftEdge - reach > field.left() + 1e-4f || g.paddleRightEdge + reach < field.right() - 1e-4f ||
        g.paddleY - g.shieldSize.y / 2 <= -6)
      add("pickup.reach", p.path, "a pickup falling at some place of the field misses the shield's line");
    sprite(p.path, p.sprite);
  }

  // Serves both standalone shots and the shots of a volley, which is why the place to report is
  // passed in and not taken from the record.
  void shot(const std::string& where, const ShotRecord& s) {
    static const std::set<std::string, std::less<>> kTypes = {"straight", "target", "left", "right", "wave"};
    if (!kTypes.count(s.type)) add("shot.record", where, "unknown path type \"" + s.type + "\"");
    if (s.atkSpeed <= 0) add("shot.record", where, "atkSpeed " + num(s.atkSpeed) + " is not positive");
    if (s.collider.shape == ColliderShape::None) add("shot.record", where, "no trigger");
    // The sign just sets the side the swing starts on for this test, so the size alone counts: 0.5
    // passes, -0.6 fails.
    if (s.type == "wave" && std::abs(s.magnitude) > 0.5f)
      add("shot.record", where, "a wave swings " + num(s.magnitude) + " either side");
    sprite(where, s.sprite);
  }

  void volley(const VolleyRecord& v) {
    if (v.children.empty()) add("volley.children", v.path, "no shots");
    for (std::size_t i = 0; i < v.children.size(); ++i) {
      const VolleyChild& ch = v.children[i];
      // Every shot in a volley must be marked as having a parent; a standalone shot is not asked
      // for this.
      if (!ch.shot.isHaveParent) add("volley.children", v.path, "shot " + std::to_string(i + 1) + " lacks isHaveParent");
      shot(v.path + " shot " + std::to_string(i + 1), ch.shot);
    }
  }

  void petShot(const PetShotRecord& p) {
    const SceneGeometry& g = c_.geometry;
    if (p.attackSpeed <= 0) add("petShot.record", p.path, "attackSpeed " + num(p.attackSpeed) + " is not positive");
    if (p.collider.shape == ColliderShape::None) add("petShot.record", p.path, "no trigger");
    // The walk is widened by petSpeed and half the shot on each side. With a right edge of 4, a
    // petSpeed of 0.5 and a shot 0.4 wide, the strip must reach at least 4.7. The pet must also
    // stand below the strip.
    const float half = p.size.x / 2;
    if (g.petLeftEdge - g.petSpeed - half < g.wallUpper.left() || g.petRightEdge + g.petSpeed + half > g.wallUpper.right() ||
        g.petY >= g.wallUpper.bottom())
      add("petShot.reach", p.path, "a shot from some place of the pet's walk misses the wallUpper strip");
    sprite(p.path, p.sprite);
  }

  void fieldBrick(const BrickRecord& b) {
    using namespace ContentPaths;
    static const std::pair<std::string_view, std::string_view> kIds[] = {
        {kChestNormal, "chestNormal"}, {kChestSilver, "chestSilver"},       {kChestGold, "chestGold"},
        {kGiftBox, "christmasbox"},    {kEasterEgg1, "easterEgg1"},          {kEasterEgg2, "easterEgg2"},
        {kHalloweenObj, "halloweenpumpkin"}, {kChineseObj, "chineseLantern"}};
    // Ties the id to the path in one direction: a brick at one of these paths must have the paired
    // id.
    for (auto [path, id] : kIds)
      if (b.path == path && b.brickID != id)
        add("fieldBrick.record", b.path, "brick id \"" + b.brickID + "\", not \"" + std::string(id) + "\"");
    brickRecord(b.path, b);
    // The shadow must match exactly, so a seasonal object without one and any other field brick
    // with one are both reported.
    const bool seasonal = b.path == kHalloweenObj || b.path == kChineseObj;
    if (b.shadow != seasonal) add("seasonal.shadow", b.path, seasonal ? "no monsterShadow child" : "a monsterShadow child");
  }

  // Shared by field bricks and bricks placed in layouts. For the latter the place reported is the
  // whole layout, so the messages carry the brickID to tell which brick is meant.
  void brickRecord(const std::string& where, const BrickRecord& b) {
    if (b.brickID.empty()) add("brick.id", where, "no brickID");
    if (b.hitsToBreak < 1) add("brick.hits", where, b.brickID + " has hitsToBreak " + std::to_string(b.hitsToBreak));
    // layout() measures bricks as upright boxes, which would not fit a rotated one.
    if (b.rotation != 0) add("brick.rotation", where, b.brickID + " is rotated by " + num(b.rotation));
    if (b.scale != 1) add("brick.scale", where, b.brickID + " has scale " + num(b.scale));
    // The two event bricks must have an HP bar and all others must not. Their hits must divide by
    // 5: 50 passes, 52 does not. Zero divides too, but the hitsToBreak test above has already
    // reported it.
    const bool big = b.brickID == "christmastree" || b.brickID == "easterBasket";
    if (b.hpBar != big) add("brick.hpBar", where, b.brickID + (big ? " has no HP bar" : " has an HP bar"));
    if (big && b.hitsToBreak % 5 != 0)
      add("event.treeHits", where, b.brickID + " of " + std::to_string(b.hitsToBreak) + " hits (a multiple of 5)");
    sprite(where, b.sprite);
  }

  // Used for monster templates, for monsters placed in layouts and, through boss(), for each boss
  // part, so a rule added here applies to all three.
  void monster(const std::string& where, const MonsterRecord& m) {
    using namespace ContentPaths;
    if (m.maxhp < 1) add("monster.maxhp", where, m.monsterID + " has maxhp " + std::to_string(m.maxhp));
    // 1.5 doubles to 3 and passes; 1.25 doubles to 2.5 and fails. Writing the test as !(twice > 0)
    // also catches NaN, for which any comparison is false.
    const float twice = 2 * m.spd;
    if (!(twice > 0) || twice != std::floor(twice))
      add("monster.spd", where, m.monsterID + " has spd " + num(m.spd) + " (2 x spd must be a positive whole number)");
    // A polygon with fewer than three points encloses no area and counts as no collider.
    if (m.collider.shape == ColliderShape::None ||
        (m.collider.shape == ColliderShape::Polygon && m.collider.points.size() < 3))
      add("monster.collider", where, m.monsterID + " has no collider");
    // "none" is accepted by name, as standing still needs no patrol entry.
    if (m.movementType != "none" && !patrolOf(m.movementType))
      add("monster.movement", where, "unknown movementType \"" + m.movementType + "\"");
    if (m.direction != "right" && m.direction != "left")
      add("monster.movement", where, "unknown direction \"" + m.direction + "\"");
    // A chance above 0 needs a soul in the table. A monster without a soul passes with 0 and fails
    // with 30.
    if (m.dropChance < 0 || m.dropChance > 100 || (m.dropChance != 0 && !SoulDropTable::soulOf(m.monsterID)))
      add("monster.dropChance", where, m.monsterID + " has dropChance " + std::to_string(m.dropChance));
    // Decided by the record's own path, not by the place reported, which for a placed monster is
    // the layout's path.
    const bool rare = m.path.starts_with("Prefabs/Battle/Rare/");
    if (m.tag != (rare ? "monsterRare" : "monster")) add("monster.tag", where, m.monsterID + " is tagged \"" + m.tag + "\"");
    if (rare) {
      bool named = false;
      for (const auto& row : RareMonsterTable::rows()) named = named || row.monsterID == m.monsterID;
      if (!named) add("monster.tag", where, "\"" + m.monsterID + "\" is not a rare monster's id");
    }
    const bool seasonal = m.path == kHalloweenMonster || m.path == kChineseMonster;
    if (m.shadow != seasonal) add("seasonal.shadow", where, seasonal ? "no monsterShadow child" : "a monsterShadow child");
    const EffectRecord* burst = c_.findEffect(m.effectMonsterHit);
    if (burst == nullptr || !burst->burst)
      add("monster.reference", where, "effectMonsterHit \"" + m.effectMonsterHit + "\" is not a burst effect");
    shots(where, m);
    sprite(where, m.sprite);
  }

  // The shot templates a monster's pattern rows take, shaped as the rows take them.
  void shots(const std::string& where, const MonsterRecord& m) {
    using MonsterAttackPattern::ShotTemplate;
    // Looks at the main volley and the follow-up separately. A volley of no shots means the
    // monster lacks that attack, so its template slot is not checked.
    for (const auto& v : {MonsterAttackPattern::mainVolley(m.monsterID), MonsterAttackPattern::followUpVolley(m.monsterID)}) {
      if (v.shots == 0) continue;
      const std::string& path = v.shotTemplate == ShotTemplate::Slow     ? m.attackSlow
                                : v.shotTemplate == ShotTemplate::Normal ? m.attackNormal
                                                                         : m.attackSpecial;
      const char* slot = v.shotTemplate == ShotTemplate::Slow ? "attackSlow"
                         : v.shotTemplate == ShotTemplate::Normal ? "attackNormal" : "attackSpecial";
      // When the shots come from children, one volley must hold at least as many as the row fires;
      // extra children are allowed. Otherwise the slot must name a single shot.
      if (v.fromChildren) {
        const VolleyRecord* volley = c_.findVolley(path);
        if (volley == nullptr || volley->children.size() < static_cast<std::size_t>(v.shots))
          add("monster.shots", where,
              m.monsterID + ": " + slot + " \"" + path + "\" must be a volley of " + std::to_string(v.shots) + " shots");
      } else if (c_.findShot(path) == nullptr) {
        add("monster.shots", where, m.monsterID + ": " + slot + " \"" + path + "\" must be a shot");
      }
    }
  }

  void boss(const std::string& where, const BossRecord& b) {
    const BossParts::Family* family = BossParts::family(b.family);
    // Everything below reads the family, so an unknown one ends the check here.
    if (family == nullptr) {
      add("boss.parts", where, "unknown boss \"" + b.family + "\"");
      return;
    }
    bool endsBoth = false;
    // Checks both directions: this loop wants every part of the family present, and the next one
    // refuses parts that belong to no family or another.
    for (auto id : family->parts) {
      bool present = false;
      for (const MonsterRecord& p : b.parts) present = present || p.monsterID == id;
      if (!present) add("boss.parts", where, "no part \"" + std::string(id) + "\"");
    }
    for (const MonsterRecord& p : b.parts) {
      // Compares addresses, so both lookups must return pointers into the same table.
      if (BossParts::familyOf(p.monsterID) != family)
        add("boss.parts", where, "\"" + p.monsterID + "\" is not a part of " + b.family);
      if (BossParts::isWingOrClaw(p.monsterID) && p.collider.shape != ColliderShape::Polygon)
        add("boss.polygon", where, p.monsterID + " needs a polygon collider");
      // One single part must end the boss for both causes; a part for hits and another for burns
      // do not add up.
      endsBoth = endsBoth || (BossParts::endsBoss(p.monsterID, BossParts::DeathCause::Hit) &&
                              BossParts::endsBoss(p.monsterID, BossParts::DeathCause::Burn));
      // Puts the part's id after the place, so that the general monster findings say which part
      // they concern.
      monster(where + " " + p.monsterID, p);
    }
    if (!endsBoth) add("boss.endPart", where, "no part whose death by a hit and by a burn ends the boss");
    const auto has = [&b](std::string_view name) {
      return std::find(b.animator.bools.begin(), b.animator.bools.end(), name) != b.animator.bools.end();
    };
    // isHit and isFlee are needed by every boss, isDisabled by dungeon bosses alone.
    if (!has("isHit") || !has("isFlee") || (family->dungeon && !has("isDisabled")))
      add("boss.core", where, "the core's animator lacks a named parameter");
  }

  // The field cut off at the paddle zone, at full width. With the zone's top at -2 and the field's
  // top at 8, it is centred at y 3 and 10 high.
  BoxArea fieldAbovePaddle() const {
    const SceneGeometry& g = c_.geometry;
    const BoxArea f = g.field();
    return {{f.center.x, (g.paddleZoneTop + f.top()) / 2}, {f.size.x, f.top() - g.paddleZoneTop}};
  }

  // What the battle may create at a marker: its largest footprint.
  std::optional<vel::Vec2> landingSize(const LayoutRecord& l, const MarkerRecord& m) const {
    // Width and height grow separately, so chests of 2 by 1 and 1 by 3 give 2 by 3. A known tag
    // with no template found keeps size zero, which differs from the empty result for an unknown
    // tag.
    vel::Vec2 size{0, 0};
    auto widen = [&size](vel::Vec2 s) { size = {std::max(size.x, s.x), std::max(size.y, s.y)}; };
    using namespace ContentPaths;
    if (m.tag == "chestPos") {
      for (auto p : {kChestNormal, kChestSilver, kChestGold})
        if (const auto* b = c_.findFieldBrick(p)) widen(b->size);
    } else if (m.tag == "eventObjectPos") {
      for (auto p : {kGiftBox, kEasterEgg1, kEasterEgg2, kHalloweenObj, kChineseObj})
        if (const auto* b = c_.findFieldBrick(p)) widen(b->size);
    } else if (m.tag == "rareMonPos") {
      std::vector<const MonsterRecord*> all = rareMonstersFor(c_, l);
      for (const auto* s : seasonalMonstersFor(c_, l)) all.push_back(s);
      // Measured at the origin and unmirrored, since just the extent is used and mirroring leaves
      // that unchanged.
      for (const auto* r : all)
        if (auto b = colliderBox(r->collider, {}, false)) widen(b->max - b->min);
    } else {
      return std::nullopt;
    }
    return size;
  }

  void layout(const LayoutRecord& l) {
    const std::string& at = l.path;
    // Rebuilds the path from location, stage and level and compares it with the record's own, so
    // the three values cannot drift from where the layout is filed.
    if (LevelTables::layoutRow(l.location) == nullptr || LevelTables::layoutPath(l.location, l.stage, l.level) != l.path)
      add("layout.path", at, "location \"" + l.location + "\" stage " + std::to_string(l.stage) + " level " +
                                 std::to_string(l.level) + " does not name this path");
    if (l.bricks.empty() && l.monsters.empty() && l.bosses.empty()) add("layout.root", at, "no brick and no monster");

    const vel::Vec2 origin = c_.geometry.layoutOrigin.xy();
    const ValidatorRules::Box field = boxAround(fieldAbovePaddle().center, fieldAbovePaddle().size);
    struct Footprint {
      std::string what;
      ValidatorRules::Box box;
    };
    std::vector<Footprint> prints;
    // Records a footprint even when it lies outside the field, so that it still takes part in the
    // overlap test. The name is moved into the list last, because the finding's text needs it
    // first.
    auto place = [&](std::string rule, std::string what, ValidatorRules::Box b) {
      if (!b.inside(field)) add(std::move(rule), at, what + " stands outside the field above the paddle zone");
      prints.push_back({std::move(what), b});
    };

    for (const BrickRecord& b : l.bricks) {
      brickRecord(at, b);
      place("brick.field", "brick " + b.brickID, boxAround(origin + b.position, b.size * b.scale));
    }
    for (const MonsterRecord& m : l.monsters) {
      monster(at, m);
      // The footprint covers the whole patrol, so a monster that would walk into a brick or out of
      // the field is found even if it starts clear.
      const auto patrol = patrolOf(m.movementType);
      // A monster without a measurable collider leaves no footprint; monster() has just reported
      // it.
      if (auto b = colliderBox(m.collider, origin + m.position, m.mirror, patrol ? patrol->halfWidth : 0))
        place("monster.field", "monster " + m.monsterID, *b);
    }
    for (const BossRecord& b : l.bosses) {
      boss(at, b);
      for (const MonsterRecord& p : b.parts)
        if (auto box = colliderBox(p.collider, origin + b.position + p.position, p.mirror))
          place("monster.field", "boss part " + p.monsterID, *box);
    }
    int events = 0, chests = 0, rares = 0;
    for (const MarkerRecord& m : l.markers) {
      // Each comparison adds 0 or 1. The three counts are handed to markers() after the loop.
      events += m.tag == "eventObjectPos";
      chests += m.tag == "chestPos";
      rares += m.tag == "rareMonPos";
      // An unknown tag gives no size; the marker is reported and then skipped, as there is nothing
      // to place.
      const auto size = landingSize(l, m);
      if (!size) {
        add("marker.tag", at, "unknown marker \"" + m.tag + "\"");
        continue;
      }
      place("marker.field", "marker " + m.tag, boxAround(origin + m.position, *size));
    }
    for (const DashPadRecord& d : l.dashPads) {
      if (d.tag != "dashUp" && d.tag != "dashDown") add("dashPad.record", at, "unknown dash pad \"" + d.tag + "\"");
      place("dashPad.record", "dash pad " + d.tag, boxAround(origin + d.position, d.size));
    }
    // Starting j after i compares each pair once and nothing with itself: 40 footprints make 780
    // pairs. The rule is picked by whether both names begin with "brick", so the wording handed to
    // place() matters.
    for (std::size_t i = 0; i < prints.size(); ++i)
      for (std::size_t j = i + 1; j < prints.size(); ++j)
        if (prints[i].box.overlaps(prints[j].box))
          add(prints[i].what.starts_with("brick") && prints[j].what.starts_with("brick") ? "brick.overlap" : "layout.overlap",
              at, prints[i].what + " overlaps " + prints[j].what);

    markers(l, events, chests, rares);
    bosses(l);
    // Each of the two event locations needs its own large brick at least once in every layout.
    if (l.location == "christmas" || l.location == "easter") {
      const std::string tree = l.location == "christmas" ? "christmastree" : "easterBasket";
      bool found = false;
      for (const BrickRecord& b : l.bricks) found = found || b.brickID == tree;
      if (!found) add("event.tree", at, "no " + tree);
    }
  }

  // Compares the counts with what the layout's kind and level call for. A location without a table
  // row still needs 5 event markers, but no chest or rare-monster ones.
  void markers(const LayoutRecord& l, int events, int chests, int rares) {
    const auto* row = LevelTables::layoutRow(l.location);
    const bool world = row != nullptr && row->kind == LevelTables::LayoutKind::World;
    const bool metal = row != nullptr && row->kind == LevelTables::LayoutKind::Metal;
    if (events != 5) add("marker.eventObjectPos", l.path, std::to_string(events) + " eventObjectPos markers, not 5");
    const int wantChests = world && l.level == 2 ? 1 : 0;
    if (chests != wantChests)
      add("marker.chestPos", l.path, std::to_string(chests) + " chestPos markers, not " + std::to_string(wantChests));
    // A World at level 1 or above, or a Metal layout at level 2, needs exactly two; every other
    // layout must have none.
    const int wantRares = (world && l.level >= 1) || (metal && l.level == 2) ? 2 : 0;
    if (rares != wantRares)
      add("marker.rareMonPos", l.path, std::to_string(rares) + " rareMonPos markers, not " + std::to_string(wantRares));
  }

  // A boss level must have exactly one boss and any other level none. On a boss level each boss
  // present is also matched against the location's family, so a surplus boss can be reported
  // twice.
  void bosses(const LayoutRecord& l) {
    const bool bossLevel = isBossLevel(l);
    if (bossLevel && l.bosses.size() != 1)
      add("boss.core", l.path, std::to_string(l.bosses.size()) + " objects tagged monsterCore on a boss level, not 1");
    if (!bossLevel && !l.bosses.empty()) add("boss.core", l.path, "a boss core outside a boss level");
    if (bossLevel)
      for (const BossRecord& b : l.bosses) {
        const BossParts::Family* family = BossParts::familyOfLocation(l.location);
        if (family == nullptr || family->name != b.family)
          add("boss.family", l.path, "\"" + b.family + "\" is not the boss of " + l.location);
      }
  }

  const BattleContent& c_;
  const ValidationOptions& o_;
  Findings& f_;
};

// Builds the path set once, even when several threads call at the same time; after that it is just
// read. The transparent comparator lets a string_view be looked up without making a string.
bool inGameManifest(std::string_view path) {
  static std::once_flag once;
  static std::set<std::string, std::less<>> paths;
  std::call_once(once, [] {
    for (const auto& e : SpriteManifest::entries()) paths.insert(e.path);
  });
  return paths.count(path) > 0;
}

}  // namespace

std::vector<Finding> validateContent(const BattleContent& content, const ValidationOptions& options) {
  // Works on a copy, so a default lookup can be filled in without touching the caller's options.
  // The copy has to live until run() returns, as the Validator keeps a reference to it.
  ValidationOptions o = options;
  if (!o.spriteExists) o.spriteExists = inGameManifest;
  Findings findings;
  Validator(content, o, findings).run();
  // Shot paths and balance add to the same list, so their findings follow those on records and
  // geometry.
  checkShotPaths(content, findings);
  checkBalance(content, findings);
  // The list is a member of a local, which a plain return would copy; the move hands over its
  // storage.
  return std::move(findings.list);
}

std::string describe(const Finding& f) { return f.rule + " at " + f.path + ": " + f.detail; }

}  // namespace playfield
