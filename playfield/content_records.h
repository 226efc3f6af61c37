#pragma once
// The records of our battle content: plain descriptions of every object the battle
// builds from the content files in assets/battle/ (see battle_content.h for the files
// and content_builders.h for how each kind becomes objects). Positions are local to the
// object's parent (the layout root, or a boss core for boss parts); a record that is a
// registered template has its position at the origin. Every actor object carries the
// record it was built from in a RecordOf<> component, so an actor reads its template
// values from there:
//
//   auto* brick = gameObject().getComponent<playfield::RecordOf<playfield::BrickRecord>>();
//   hitsToBreak = brick->record.hitsToBreak;
//
// Template references (damageBox, attackSlow, ...) are resource paths: resolve them with
// vel::findTemplate when the object needs them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/colour.h"

namespace playfield {

// A box in world units: its centre and its full size.
struct BoxArea {
  vel::Vec2 center;
  vel::Vec2 size;
  float left() const { return center.x - size.x / 2; }
  float right() const { return center.x + size.x / 2; }
  float bottom() const { return center.y - size.y / 2; }
  float top() const { return center.y + size.y / 2; }
  bool operator==(const BoxArea&) const = default;
};

// The shape of an object's collider, in its local space.
enum class ColliderShape { None, Circle, Box, Polygon };

struct ColliderRecord {
  ColliderShape shape = ColliderShape::None;  // None: the object has no collider
  vel::Vec2 offset;                           // centre relative to the object
  vel::Vec2 size;                             // Box: full width and height
  float radius = 0;                           // Circle
  std::vector<vel::Vec2> points;              // Polygon: a simple outline (split by the physics layer)
  bool operator==(const ColliderRecord&) const = default;
};

// The parameters of an object's animator (our animators are their parameters only).
// Empty: the object has no animator of its own.
struct AnimatorRecord {
  std::vector<std::string> bools;  // e.g. "isHit", "isFlee", "isDisabled", "isBalance"
  std::vector<std::string> ints;   // e.g. "grade", "mode"
  bool present() const { return !bools.empty() || !ints.empty(); }
  bool operator==(const AnimatorRecord&) const = default;
};

// A particle burst played when its object starts; the builder copies it into the effect's
// vel::ParticleBurst.
struct BurstRecord {
  int count = 12;            // particles per burst
  float lifetime = 0.6f;     // seconds a particle lives
  float speed = 3;           // world units per second
  float size = 0.1f;         // world units
  // Each particle blends between A and B. The bricks, the ball's drop rule and the monsters
  // replace both with their colour rules when they create the burst; the template's pair
  // stays where no rule names the id ("gaiaBody", "leviBody").
  vel::Colour colourA;
  vel::Colour colourB;
  bool operator==(const BurstRecord&) const = default;
};

// An effect template: a short-lived picture or burst with no collider and no pickup tag
// (brick and hit bursts, coin effect, chest display, smoke, flame, death bursts, soul
// effect, damage box, skill icon). Created by the ball, bricks, monsters and the battle
// controller, which also decide when it goes.
struct EffectRecord {
  std::string path;              // template path, "Prefabs/Battle/Effect/..." (content_paths.h)
  // The sprite renderer's picture; empty for a burst without one. The damage box's is set
  // by whoever shows a number (DamageSprite), the skill icon's by the controller.
  std::string sprite;
  vel::Vec2 size{1, 1};          // sprite size in world units
  AnimatorRecord animator;       // the chest display and the soul effect: the int "grade", set by their creator
  std::optional<BurstRecord> burst;  // the bursts: brick, hit, smoke, flame, death
  bool operator==(const EffectRecord&) const = default;
};

// A falling pickup: a kinematic trigger that the effects' DropScript moves straight down
// at `speed` and removes below y -6; the shield catches it by its tag.
struct PickupRecord {
  std::string path;        // template path, "Prefabs/Battle/Drop/..."; created by the ball's drop rule
  std::string tag;         // "extraLife", "dropCoin", "dropGem" or "dropItem": what ShieldScript pays
  std::string sprite;      // its picture
  vel::Vec2 size{1, 1};    // sprite size
  ColliderRecord collider; // a trigger box, met by the shield
  float speed = 2;         // DropScript.speed, world units per second
  bool operator==(const PickupRecord&) const = default;
};

// One monster shot (MonsterAttackScript): a kinematic trigger tagged "monsterAttack" that
// falls along its path and is removed at "bottom"; the hero's body reads `attack`, which
// the firing monster sets at launch.
// Its fields are MonsterAttackScript's template values, copied in by the builder
// (shot_motion.h gives its paths).
struct ShotRecord {
  std::string path;        // template path of a single shot; for a volley child, the shot it copies
  // Its picture; the monster's volley replaces it with the battle's per-monster shot
  // sprite (GameManager::getAttackMonster), except on special shots, which keep it.
  std::string sprite;
  vel::Vec2 size{1, 1};    // sprite size
  ColliderRecord collider; // a trigger, met by "bottom" and the hero's body (ShieldCharScript)
  std::string type;        // "wave", "target", "left", "right"; "straight" (any other) falls straight down
  float atkSpeed = 0.05f;  // units per frame (wave: 10 x atkSpeed units per second)
  float frequency = 5;     // wave swing, radians per second
  float magnitude = 5;     // wave swing, world units either side (ours are small)
  bool isHaveParent = false;  // a child of a volley object: reaching "bottom" removes the volley
  bool operator==(const ShotRecord&) const = default;
};

// One shot of a volley: a copy of a shot template placed under the volley root.
struct VolleyChild {
  ShotRecord shot;         // the copied shot, with isHaveParent set
  vel::Vec2 offset;        // local to the volley root, which is created at the monster
  float rotation = 0;      // degrees; only a "wave" shot follows its own down direction
  bool operator==(const VolleyChild&) const = default;
};

// A volley template: a plain root (no collider, no tag) whose first children are the shots
// that MonsterAttackScript launches (the first two or three, by the monster's pattern row).
struct VolleyRecord {
  std::string path;
  std::vector<VolleyChild> children;
  bool operator==(const VolleyRecord&) const = default;
};

// The pet's shot (PetAttackScript): a kinematic trigger that climbs `attackSpeed` units per
// frame and is removed at "wallUpper", a monster or a brick.
struct PetShotRecord {
  std::string path;         // template path (PetScript.attackPet)
  std::string sprite;       // its picture; PetScript sets attackFalcon for the pet with id 1
  vel::Vec2 size{1, 1};     // sprite size
  ColliderRecord collider;  // a trigger, met by bricks, monsters and "wallUpper"
  float attackSpeed = 0.1f; // PetAttackScript.attackSpeed, units per frame upwards
  bool operator==(const PetShotRecord&) const = default;
};

// The templates a brick holds in its BrickScript fields, read by BrickScript (its hits,
// burning and gift boxes) and by the burning variant of the drop rule. Every brick of the
// content carries the kit its layout names.
struct BrickKit {
  std::string name;          // the kit's name in the content files
  std::string damageBox;     // BrickScript.damageBox: the damage number
  std::string explosion;     // BrickScript.explosion: burst of a brick destroyed by fire
  std::string hitExplosion;  // BrickScript.hitExplosion: burst of a hit
  std::string dropLife;      // BrickScript.dropLife: the falling life pickup ("extraLife")
  std::string dropCoin;      // BrickScript.dropCoin: the coin effect where a burning brick paid gold
  std::string dropItem;      // BrickScript.dropItem: the chest's item display, animated by "grade"
  std::string effectBurn;    // BrickScript.effectBurn: the flame attached to a burning brick
  std::string eventGiftBox;  // BrickScript.eventGiftBox: the Christmas gift box brick ("christmasbox")
  bool operator==(const BrickKit&) const = default;
};

// A brick (BrickScript): a static box tagged "brick" with bounciness 1 and friction 0, a
// sprite renderer and an animator with "isHit". Layout bricks and the field bricks that the
// controller creates (chests, gift boxes, eggs, seasonal objects) are both bricks.
// BrickScript takes its template values from here; the destroyers (balls, pet shot,
// laser, burning) read brickID, points and hitsToBreak.
struct BrickRecord {
  std::string path;          // template path of a field brick; empty inside a layout
  std::string brickID;       // BrickScript.brickID: selects the brick rules, the loot and the burst colour
  vel::Vec2 position;        // local to the layout root (from its grid cell)
  float rotation = 0;        // degrees (bricks stand unrotated)
  float scale = 1;           // uniform scale (bricks keep 1)
  vel::Vec2 size{0.46f, 0.26f};  // collider box and sprite size
  std::string sprite;        // its picture; GameManager sets a chest's picture by location
  std::int32_t hitsToBreak = 1;  // BrickScript.hitsToBreak: hit points at the start
  std::int32_t points = 0;       // BrickScript.points: gold paid with a 50 % chance when destroyed
  bool hpBar = false;        // "christmastree", "easterBasket": the HP bar is the first child (BrickScript)
  bool shadow = false;       // seasonal objects: a child tagged "monsterShadow", dressed by GameManager
  BrickKit kit;              // BrickScript's template fields
  bool operator==(const BrickRecord&) const = default;
};

// The templates every monster holds in its MonsterScript fields besides its own shots and
// death burst, read by MonsterScript (burning, damage numbers) and its soul drop.
struct MonsterKit {
  std::string name;        // the kit's name in the content files
  std::string effectBurn;  // MonsterScript.effectBurn: the flame attached to a burning monster
  std::string damageBox;   // MonsterScript.damageBox: the damage number
  std::string soulGet;     // MonsterScript.soulGet: the soul effect, animated by "grade"
  bool operator==(const MonsterKit&) const = default;
};

// A monster or boss part (MonsterScript): a kinematic body with a solid collider, tagged
// "monster" (or "monsterRare"), with the HP bar as child 0. Its stats are MonsterScript's
// template values, which the builder copies into it; its attacks fire its shot templates.
struct MonsterRecord {
  std::string path;          // the monster template it is, or was placed from
  std::string monsterID;     // MonsterScript.monsterID: selects every per-monster rule
  std::string tag = "monster";  // "monster", or "monsterRare" for the rare-monster templates
  vel::Vec2 position;        // local to the layout root, or to its boss core
  bool mirror = false;       // a boss part drawn and shaped mirrored left to right
  std::string sprite;        // its picture
  vel::Vec2 size{0.4f, 0.4f};  // sprite size
  ColliderRecord collider;   // circle or box; polygon for dungeon-boss wings and claws (switched off when disabled)
  std::int32_t maxhp = 1;    // MonsterScript.maxhp (hp starts there)
  std::int32_t atk = 1;      // MonsterScript.atk: copied into each of its shots as `attack`
  float spd = 1;             // MonsterScript.spd: a volley every 2 x spd seconds of play
  std::int32_t gold = 0;     // MonsterScript.gold: paid at its death
  std::int32_t exp = 0;      // MonsterScript.exp: paid at its death
  std::int32_t dropChance = 0;  // MonsterScript.dropChance: soul drop chance in percent
  std::string movementType;  // "leftright_small", "leftright_medium" (patrol.h), or "none": stands still
  std::string direction = "right";  // MonsterScript.direction: starting patrol direction
  MonsterKit kit;            // MonsterScript's shared template fields
  std::string effectMonsterHit;  // MonsterScript.effectMonsterHit: the death burst
  // MonsterScript's shot templates (a shot, or a volley root), as its pattern rows take
  // them (monster_attack_pattern.h); empty where its rows take none.
  std::string attackSlow;
  std::string attackNormal;
  std::string attackSpecial;
  // Its own animator: for a monster, the animator of its family's slot ("isHit"); for a boss
  // part, which hit-animates through its core, only the wings' `animatorWingOther` ("isBalance").
  AnimatorRecord animator;
  bool shadow = false;       // seasonal monsters: child 1 is tagged "monsterShadow", dressed by GameManager
  bool operator==(const MonsterRecord&) const = default;
};

// A multi-part boss: the boss core tagged "monsterCore" under the layout root, with its
// parts as children tagged "monster". The core's animator is every part's family slot and
// `animatorMonsterCore` ("isFlee"; "isDisabled" for dungeon bosses, "mode" for the yeti).
struct BossRecord {
  std::string path;          // template path, "Prefabs/Battle/Boss/..."
  std::string family;        // "golem", "raflesia", ..., "blaze", "bolt", "gaia", "levi" (boss_parts.h)
  vel::Vec2 position;        // the core, local to the layout root
  AnimatorRecord animator;   // the core's animator, read and set by every part's MonsterScript
  std::vector<MonsterRecord> parts;  // positions local to the core; every part the family names
  bool operator==(const BossRecord&) const = default;
};

// A position marker of a layout: no collider, no countable tag. "eventObjectPos" (gift
// boxes and the seasonal object), "chestPos" (the chest), "rareMonPos" (rare and seasonal
// monsters); the battle controller and the bricks find them by tag.
struct MarkerRecord {
  std::string tag;           // "eventObjectPos", "chestPos" or "rareMonPos"
  vel::Vec2 position;        // local to the layout root; what is placed there stands free
  float rotation = 0;        // degrees, taken by what is placed there
  bool operator==(const MarkerRecord&) const = default;
};

// A dash pad: a static trigger box tagged "dashUp" or "dashDown" that the ball reacts to.
struct DashPadRecord {
  std::string tag;           // "dashUp" or "dashDown": the push BallScript gives
  vel::Vec2 position;        // local to the layout root; BallScript moves the ball to its x
  vel::Vec2 size{0.4f, 0.3f};  // the trigger box
  bool operator==(const DashPadRecord&) const = default;
};

// One brick layout: the template of one level, a root tagged "stageLevel" built at the
// layout origin, holding its bricks, monsters, boss, markers and dash pads.
// GameManager creates it from GameLevelEngine::getLevelStage and counts its bricks and
// monsters; the layout is gone with its root (destroyStageLevel).
struct LayoutRecord {
  std::string path;          // the level tables' path, "Prefabs/Stage1Grass/1grass_1_0"
  std::string location;      // the location key the path belongs to
  std::int32_t stage = 1;    // 1..20
  std::int32_t level = 0;    // level index 0..2 (0 for the one-level modes)
  std::string brickKit;      // name of the kit its bricks hold
  std::vector<BrickRecord> bricks;      // tagged "brick", counted by the level-clear test
  std::vector<MonsterRecord> monsters;  // tagged "monster", counted by the level-clear test
  std::vector<BossRecord> bosses;       // one on a boss level, else none
  std::vector<MarkerRecord> markers;    // found by GameManager and BrickScript::dropGiftBox
  std::vector<DashPadRecord> dashPads;  // met by the main ball
  bool operator==(const LayoutRecord&) const = default;
};

// The battlefield's frame, one record that the battle scene's builder and the actors place
// their objects from. World units; the camera looks at the playfield centred on (0, 0).
// Boxes are world boxes except where they say they are relative to the paddle.
struct SceneGeometry {
  vel::Vec2 playfieldSize{5.4f, 9.6f};  // the view's width and height
  vel::Vec3 cameraPosition{0, 0, -10};  // the main camera; x stays 0: CameraScript's shake sets x absolutely
  float orthographicSize = 4.8f;        // the main camera's half height
  BoxArea wallMainLeft;      // solid walls tagged as named: the balls' side-wall rule
  BoxArea wallMainRight;
  BoxArea wallMainUpper;     // solid, tagged as named: the balls bounce off it
  BoxArea wallUpper;         // trigger strip just above the upper wall, where PetAttackScript ends
  BoxArea bottom;            // trigger strip below the paddle: BallScript loses the ball, shots end there
  BoxArea leftShield;        // solid side shields in the lower corners: BallScript's push up
  BoxArea rightShield;
  float paddleY = -3.6f;     // PaddleScript: the paddle's y, which never changes
  float paddleLeftEdge = -2; // PaddleScript.leftScreenEdge (below the right edge)
  float paddleRightEdge = 2; // PaddleScript.rightScreenEdge
  vel::Vec2 shieldSize{1, 0.16f};  // ShieldScript: the shield's collider, tagged "paddle", at the paddle
  vel::Vec2 ballRest{0, 0.2f};     // BallScript.paddle: the resting point, relative to the paddle
  BoxArea heroBody;          // ShieldCharScript: the hero's body trigger, relative to the paddle, under the shield
  vel::Vec2 house;           // BallScript.houseAnimator's house, a decoration
  float petY = -3.95f;       // PetScript: the walk's y,
  float petLeftEdge = -2.2f; // its edges (leftScreenEdge, rightScreenEdge)
  float petRightEdge = 2.2f;
  float petSpeed = 0.01f;    // and PetScript.speed, units per frame
  std::array<BoxArea, 3> laserBeam;  // AbilityLaser: the beam box per strength 1..3, relative to the paddle
  vel::Vec3 layoutOrigin{0, -1, 0};  // GameManager builds every layout root here
  float ballRadius = 0.12f;          // the main and shadow balls' circle colliders
  float minimumGapForce = 0.1f;      // BallScript.minimumGapForce
  // The layouts' brick grid (local to the layout root): cell (0, 0) is the top left; the
  // content files place layout bricks by cell.
  std::int32_t gridColumns = 10;
  std::int32_t gridRows = 15;
  vel::Vec2 gridCell{0.5f, 0.3f};        // cell width and height
  vel::Vec2 gridTopLeft{-2.25f, 4.95f};  // centre of cell (0, 0)
  float paddleZoneTop = -1.5f;  // world y: no brick, monster or marker stands below it

  // The field between the walls (world units), from the walls' inner edges and the bottom.
  BoxArea field() const;
  // Centre of grid cell (column, row), local to the layout root.
  vel::Vec2 cellCentre(int column, int row) const;
  bool operator==(const SceneGeometry&) const = default;
};

// The record an actor object was built from (see the top of this file).
template <class Record>
class RecordOf : public vel::Component {
 public:
  explicit RecordOf(Record r) : record(std::move(r)) {}
  Record record;
};

}  // namespace playfield
