// Reads the battle content files into records. Every kind of line and its fields:
//
//   geometry <item> ...                 the scene geometry, one line per item (see kGeometryItems)
//   effect <path> [sprite= size= animatorBools= animatorInts= burst=count,lifetime,speed,size
//                  colours=r,g,b,a;r,g,b,a]
//   pickup <path> tag= sprite= size= collider= speed=
//   petShot <path> sprite= size= collider= attackSpeed=
//   shot <path> type= atkSpeed= sprite= size= collider= [frequency= magnitude= isHaveParent=]
//   volley <path>, then its shots:  child <shot path> offset=x,y [rotation=]
//   brick <brickID> sprite= size= [hpBar=1]                    the look of a brick id
//   brickKit <name> damageBox= explosion= hitExplosion= dropLife= dropCoin= dropItem=
//            effectBurn= eventGiftBox=
//   fieldBrick <path> <brickID> kit= hitsToBreak= points= [shadow=1 rotation= scale=]
//   monsterKit <name> effectBurn= damageBox= soulGet=
//   monster <path> <monsterID> tag= kit= sprite= size= collider= maxhp= atk= spd= gold= exp=
//           dropChance= movementType= direction= effectMonsterHit= [attackSlow= attackNormal=
//           attackSpecial= animatorBools= animatorInts= shadow=1]
//   boss <path> <family> animatorBools= [animatorInts=], then its parts:
//           part <monster path> position= [mirror=1]
//   layout <path> location= stage= level= brickKit=, then until the next layout:
//     key <char> <brickID> hitsToBreak= points= [rotation= scale=]
//     row <one character a grid column: "." empty, else a key>     rows from the top
//     monster <monster path> position= maxhp= atk= spd= gold= exp= [movementType= direction=]
//     boss <boss path> position=, then one line per part in the boss's order:
//           part <monsterID> maxhp= atk= spd= gold= exp=
//     marker <tag> position= [rotation=]
//     dashPad <tag> position= size=
//
// Colliders: collider=circle:R, box:W,H or polygon:x,y;x,y;... with colliderOffset=x,y.
#include <map>
#include <set>

#include "engine/base/files.h"
#include "playfield/battle_content.h"
#include "playfield/content_text.h"

namespace playfield {
namespace {

using ContentText::Line;

// A fault found while reading one line; the reader adds the file and line.
struct Failure {
  std::string message;
};
// A fault with its file and line.
struct LocatedFailure {
  // Kept apart from Failure so that the handler in Reader::read() does not catch it: a fault that
  // finishLayoutBoss() raises during dispatch passes through with the boss's own line instead of
  // the current one.
  std::string message;
};

struct Where {
  std::string file;
  int line = 0;
  std::string at() const { return file + ":" + std::to_string(line); }
};

// Used in two ways: geometry() refuses an item that is not listed here, and finish() refuses
// content that lacks one that is. A new item therefore needs a name here, a branch in geometry()
// and a line in the content.
constexpr std::string_view kGeometryItems[] = {
    "playfield", "camera",      "wallMainLeft", "wallMainRight", "wallMainUpper", "wallUpper",
    "bottom",    "leftShield",  "rightShield",  "paddle",        "shield",        "heroBody",
    "house",     "pet",         "laser1",       "laser2",        "laser3",        "layout",
    "grid",      "paddleZone",  "ball"};

// The fields of one line: each read marks its name used; done() refuses the rest.
class Fields {
  template <class F>
  static auto parsed(std::string_view name, std::string_view text, F parse) {
    // The parsers hand back an optional; an empty one becomes a Failure that quotes both the text
    // and the field name.
    auto v = parse(text);
    if (!v) throw Failure{"bad value \"" + std::string(text) + "\" for field \"" + std::string(name) + "\""};
    return *v;
  }

 public:
  // Holds a reference to the line, so the Line must outlive this object. used_ runs parallel to
  // line.fields, one mark per field.
  explicit Fields(const Line& line) : line_(line), used_(line.fields.size(), false) {}

  // Marks the first field of that name. A second one with the same name would stay unmarked, and
  // done() would then refuse it.
  std::optional<std::string_view> find(std::string_view name) {
    for (std::size_t i = 0; i < line_.fields.size(); ++i)
      if (line_.fields[i].first == name) {
        used_[i] = true;
        return line_.fields[i].second;
      }
    return std::nullopt;
  }
  // A field that is absent and a field that is given without a value are both refused, with
  // different messages.
  std::string_view need(std::string_view name) {
    auto v = find(name);
    if (!v) throw Failure{"missing field \"" + std::string(name) + "\""};
    if (v->empty()) throw Failure{"empty field \"" + std::string(name) + "\""};
    return *v;
  }
  std::string text(std::string_view name) { return std::string(need(name)); }
  // The fallback stands in for an absent field; a field given with an empty value yields empty
  // text, not the fallback.
  std::string textOr(std::string_view name, std::string_view otherwise = {}) {
    auto v = find(name);
    return std::string(v ? *v : otherwise);
  }
  std::int32_t integer(std::string_view name) { return parsed(name, need(name), ContentText::parseInt); }
  float number(std::string_view name) { return parsed(name, need(name), ContentText::parseFloat); }
  // The fallback covers absence alone: a value that is present but does not parse is still a
  // fault, so a typing error cannot quietly turn into the default.
  float numberOr(std::string_view name, float otherwise) {
    auto v = find(name);
    return v ? parsed(name, *v, ContentText::parseFloat) : otherwise;
  }
  vel::Vec2 vec2(std::string_view name) { return parsed(name, need(name), ContentText::parseVec2); }
  vel::Vec2 vec2Or(std::string_view name, vel::Vec2 otherwise) {
    auto v = find(name);
    return v ? parsed(name, *v, ContentText::parseVec2) : otherwise;
  }
  vel::Vec3 vec3(std::string_view name) { return parsed(name, need(name), ContentText::parseVec3); }
  // Absent means false and "1" means true. Other values, "0" included, are refused, so switching a
  // flag off means leaving the field out.
  bool flag(std::string_view name) {
    auto v = find(name);
    if (!v) return false;
    if (*v != "1") throw Failure{"field \"" + std::string(name) + "\" must be 1 when given"};
    return true;
  }
  // Splits a comma-separated list, giving an empty vector when the field is absent. A gap such as
  // "a,,b" is refused, because it would give an animator parameter without a name.
  std::vector<std::string> names(std::string_view name) {
    std::vector<std::string> out;
    auto v = find(name);
    if (!v) return out;
    for (auto part : ContentText::split(*v, ','))
      if (part.empty()) throw Failure{"empty name in field \"" + std::string(name) + "\""};
      else out.emplace_back(part);
    return out;
  }
  // Must run after the line's handler has looked up what it accepts, since a field counts as known
  // once it has been asked for. An optional field that a handler skips on some path is refused on
  // that path.
  void done() const {
    for (std::size_t i = 0; i < used_.size(); ++i)
      if (!used_[i]) throw Failure{"unknown field \"" + std::string(line_.fields[i].first) + "\" for " +
                                   std::string(line_.kind)};
  }

 private:
  const Line& line_;
  std::vector<bool> used_;
};

// Checks the exact count, so handlers can index line.args up to n - 1 once this has returned.
void needArgs(const Line& line, std::size_t n) {
  if (line.args.size() != n)
    throw Failure{std::string(line.kind) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
                  ", got " + std::to_string(line.args.size())};
}

// Splits the text at its first colon: "box:2,1" gives the shape "box" and the value "2,1", which
// is parsed as the size. The members of the other shapes keep their defaults.
ColliderRecord readCollider(Fields& f) {
  ColliderRecord c;
  const std::string_view text = f.need("collider");
  const auto colon = text.find(':');
  const std::string_view shape = text.substr(0, colon);
  // Without a colon the value is left empty. The test is needed because npos + 1 wraps to 0, and
  // substr would then return the whole text as the value.
  const std::string_view value = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
  auto bad = [&] { return Failure{"bad collider \"" + std::string(text) + "\""}; };
  if (shape == "circle") {
    auto r = ContentText::parseFloat(value);
    if (!r) throw bad();
    c.shape = ColliderShape::Circle;
    c.radius = *r;
  } else if (shape == "box") {
    auto s = ContentText::parseVec2(value);
    if (!s) throw bad();
    c.shape = ColliderShape::Box;
    c.size = *s;
  } else if (shape == "polygon") {
    c.shape = ColliderShape::Polygon;
    // The points keep the order of the file, and one bad point refuses the whole collider.
    for (auto p : ContentText::split(value, ';')) {
      auto v = ContentText::parseVec2(p);
      if (!v) throw bad();
      c.points.push_back(*v);
    }
  } else {
    throw bad();
  }
  // Read for the three shapes alike, after the shape has been accepted.
  c.offset = f.vec2Or("colliderOffset", {});
  return c;
}

AnimatorRecord readAnimator(Fields& f) { return AnimatorRecord{f.names("animatorBools"), f.names("animatorInts")}; }

// Shared by monster templates, placed monsters and the parts of a placed boss. The five fields are
// required in each of these places, so a placed monster states its own numbers instead of
// inheriting the template's.
void readStats(Fields& f, MonsterRecord& m) {
  m.maxhp = f.integer("maxhp");
  m.atk = f.integer("atk");
  m.spd = f.number("spd");
  m.gold = f.integer("gold");
  m.exp = f.integer("exp");
}

// Turns lines into records over several read() calls, followed by one finish(). Definitions gather
// across files, so a later file can use the templates of an earlier one. Lines that belong to a
// block (volley, boss, layout) find their parent through a pointer to the open record. The first
// fault throws and leaves the reader half filled, so its content is to be used only after finish()
// has returned.
class Reader {
 public:
  void read(const ContentFile& file) {
    file_ = file.name;
    line_ = 0;
    // Blocks do not run on from one file to the next: with the open layout, volley and boss
    // cleared, a child or part line at the top of a file is refused.
    closeLayout();
    volley_ = nullptr;
    templateBoss_ = nullptr;
    // The whole file is split before a line is interpreted, so a syntax error near its end is
    // reported ahead of a bad field near its top.
    auto parsed = ContentText::lines(file.text);
    if (auto* e = std::get_if<ContentText::SyntaxError>(&parsed)) {
      line_ = e->line;
      fail(e->message);
    }
    const auto& lines = std::get<std::vector<Line>>(parsed);
    bool versioned = false;
    for (const Line& line : lines) {
      line_ = line.number;
      try {
        // The first line must be the version line. It is checked on its own, without Fields or
        // dispatch(), before other lines are trusted to have the expected form.
        if (!versioned) {
          version(line);
          versioned = true;
          continue;
        }
        Fields f(line);
        dispatch(line, f);
        // By now the handler has usually stored its record, but a refusal here abandons the whole
        // parse, so the record does not reach the caller.
        f.done();
      } catch (const Failure& e) {
        // Adds the position and rethrows as a LocatedFailure, which ends the reading at the first
        // fault.
        fail(e.message);
      }
    }
    if (!versioned) fail("no version line");
    // The last layout has no following line to end it, so this is where its final boss is checked
    // for missing part lines.
    closeLayout();
  }

  // Checks what can be judged only when the files have been read: that the geometry is complete
  // and that the referenced paths exist.
  void finish() {
    for (std::string_view item : kGeometryItems)
      if (!geometrySeen_.count(std::string(item))) {
        file_ = geometryFile_.file.empty() ? "geometry" : geometryFile_.file;
        line_ = geometryFile_.line;
        fail("geometry \"" + std::string(item) + "\" missing");
      }
    // References wait until here so that a kit or monster may name a template defined further down
    // or in a later file. The test is for a defined path, whatever kind of record it belongs to.
    for (const auto& ref : refs_)
      if (!defined_.count(ref.path)) {
        file_ = ref.where.file;
        line_ = ref.where.line;
        fail("\"" + ref.path + "\" is not a template of the content");
      }
  }

  BattleContent content;

 private:
  struct Reference {
    std::string path;
    Where where;
  };

  [[noreturn]] void fail(const std::string& message) const {
    throw LocatedFailure{file_ + ":" + std::to_string(line_) + ": " + message};
  }
  Where here() const { return {file_, line_}; }

  // The number is compared as text, so it must be written exactly as std::to_string writes it; a
  // leading zero is refused.
  void version(const Line& line) {
    if (line.kind != "version" || line.args.size() != 1 || !line.fields.empty())
      throw Failure{"expected the version line \"version<TAB>" + std::to_string(ContentText::kVersion) + "\""};
    if (line.args[0] != std::to_string(ContentText::kVersion))
      throw Failure{"unsupported version " + std::string(line.args[0]) + " (this game reads " +
                    std::to_string(ContentText::kVersion) + ")"};
  }

  // Paths share one namespace across the kinds of record: a pickup cannot take the path of an
  // effect. emplace leaves an existing entry alone, so the message can quote the first definition.
  void define(const std::string& path) {
    auto [it, fresh] = defined_.emplace(path, here());
    if (!fresh) throw Failure{"duplicate path \"" + path + "\" (first at " + it->second.at() + ")"};
  }
  // Empty paths are skipped because a monster's attack fields are optional. The position is stored
  // now, as the check in finish() comes long after this line.
  void refer(const std::string& path) {
    if (!path.empty()) refs_.push_back({path, here()});
  }

  void dispatch(const Line& line, Fields& f) {
    const std::string_view k = line.kind;
    // Tested first because a layout line is valid both outside and inside a layout, where it
    // closes the one before.
    if (k == "layout") return layout(line, f);
    // An open layout changes the meaning of "monster", "boss" and "part" from defining a template
    // to placing one. It stays open until the next layout or the end of the file, so templates
    // must stand above the layouts of their file.
    if (layout_ != nullptr) {
      // A line of another kind ends the run of part lines, so the count is checked before that
      // line is handled. This also clears layoutBoss_ before another boss is added to the vector
      // it points into.
      if (k != "part") finishLayoutBoss();
      if (k == "key") return key(line, f);
      if (k == "row") return row(line, f);
      if (k == "monster") return placeMonster(line, f);
      if (k == "boss") return placeBoss(line, f);
      if (k == "part") return placePart(line, f);
      if (k == "marker") return marker(line, f);
      if (k == "dashPad") return dashPad(line, f);
      throw Failure{"unknown kind \"" + std::string(k) + "\" inside a layout"};
    }
    // A volley's children and a template boss's parts must follow their parent without a break.
    // Dropping the pointers here also ensures that none is left when a later push_back moves the
    // vector's elements.
    if (k != "child") volley_ = nullptr;
    if (k != "part") templateBoss_ = nullptr;
    if (k == "geometry") return geometry(line, f);
    if (k == "effect") return effect(line, f);
    if (k == "pickup") return pickup(line, f);
    if (k == "petShot") return petShot(line, f);
    if (k == "shot") return shot(line, f);
    if (k == "volley") return volley(line);
    if (k == "child") return child(line, f);
    if (k == "brick") return brickKind(line, f);
    if (k == "brickKit") return brickKit(line, f);
    if (k == "fieldBrick") return fieldBrick(line, f);
    if (k == "monsterKit") return monsterKit(line, f);
    if (k == "monster") return monster(line, f);
    if (k == "boss") return boss(line, f);
    if (k == "part") return bossPart(line, f);
    throw Failure{"unknown kind \"" + std::string(k) + "\""};
  }

  // --- geometry ---

  static BoxArea box(Fields& f) { return {f.vec2("center"), f.vec2("size")}; }

  void geometry(const Line& line, Fields& f) {
    needArgs(line, 1);
    const std::string item(line.args[0]);
    bool known = false;
    // Checked against the list before the branches below, which have no final else to refuse an
    // unknown name.
    for (auto name : kGeometryItems) known = known || name == item;
    if (!known) throw Failure{"unknown geometry \"" + item + "\""};
    if (!geometrySeen_.insert(item).second) throw Failure{"geometry \"" + item + "\" given twice"};
    // Remembered for finish(), which needs a place to report an item that is absent.
    if (geometryFile_.file.empty()) geometryFile_ = here();
    SceneGeometry& g = content.geometry;
    if (item == "playfield") g.playfieldSize = f.vec2("size");
    else if (item == "camera") {
      g.cameraPosition = f.vec3("position");
      g.orthographicSize = f.number("orthographicSize");
    } else if (item == "wallMainLeft") g.wallMainLeft = box(f);
    else if (item == "wallMainRight") g.wallMainRight = box(f);
    else if (item == "wallMainUpper") g.wallMainUpper = box(f);
    else if (item == "wallUpper") g.wallUpper = box(f);
    else if (item == "bottom") g.bottom = box(f);
    else if (item == "leftShield") g.leftShield = box(f);
    else if (item == "rightShield") g.rightShield = box(f);
    else if (item == "paddle") {
      g.paddleY = f.number("y");
      g.paddleLeftEdge = f.number("leftEdge");
      g.paddleRightEdge = f.number("rightEdge");
      // Written as a negated "less than" so that equal edges are refused and a NaN would be too,
      // as it fails the comparison.
      if (!(g.paddleLeftEdge < g.paddleRightEdge))
        throw Failure{"the paddle's left edge " + ContentText::formatFloat(g.paddleLeftEdge) +
                      " is not below its right edge " + ContentText::formatFloat(g.paddleRightEdge)};
    } else if (item == "shield") {
      g.shieldSize = f.vec2("size");
      g.ballRest = f.vec2("ballRest");
    } else if (item == "heroBody") g.heroBody = box(f);
    else if (item == "house") g.house = f.vec2("position");
    else if (item == "pet") {
      g.petY = f.number("y");
      g.petLeftEdge = f.number("leftEdge");
      g.petRightEdge = f.number("rightEdge");
      g.petSpeed = f.number("speed");
    } else if (item == "laser1") g.laserBeam[0] = box(f);
    else if (item == "laser2") g.laserBeam[1] = box(f);
    else if (item == "laser3") g.laserBeam[2] = box(f);
    else if (item == "layout") g.layoutOrigin = f.vec3("origin");
    else if (item == "grid") {
      g.gridColumns = f.integer("columns");
      g.gridRows = f.integer("rows");
      g.gridCell = f.vec2("cell");
      g.gridTopLeft = f.vec2("topLeft");
      // row() relies on these bounds: with at least one column, its cast of gridColumns to an
      // unsigned size cannot wrap.
      if (g.gridColumns < 1 || g.gridColumns > 64 || g.gridRows < 1 || g.gridRows > 64)
        throw Failure{"grid of " + std::to_string(g.gridColumns) + " x " + std::to_string(g.gridRows) +
                      " cells (1 to 64 each way)"};
    } else if (item == "paddleZone") g.paddleZoneTop = f.number("top");
    else if (item == "ball") {
      g.ballRadius = f.number("radius");
      g.minimumGapForce = f.number("minimumGapForce");
    }
  }

  // --- field templates ---

  void effect(const Line& line, Fields& f) {
    needArgs(line, 1);
    EffectRecord e;
    e.path = std::string(line.args[0]);
    define(e.path);
    // Sprite and burst are both optional, so an effect can be particles without a picture; the
    // size then falls back to 1 by 1.
    e.sprite = f.textOr("sprite");
    e.size = f.vec2Or("size", {1, 1});
    e.animator = readAnimator(f);
    if (auto b = f.find("burst")) {
      // For example, "12,0.5,3,0.2" gives count 12, lifetime 0.5, speed 3 and size 0.2. With
      // another number of values the four optionals stay empty, so parts is not indexed out of
      // range and one test below reports both kinds of fault.
      const auto parts = ContentText::split(*b, ',');
      auto count = parts.size() == 4 ? ContentText::parseInt(parts[0]) : std::nullopt;
      auto life = parts.size() == 4 ? ContentText::parseFloat(parts[1]) : std::nullopt;
      auto speed = parts.size() == 4 ? ContentText::parseFloat(parts[2]) : std::nullopt;
      auto size = parts.size() == 4 ? ContentText::parseFloat(parts[3]) : std::nullopt;
      if (!count || !life || !speed || !size) throw Failure{"bad burst \"" + std::string(*b) + "\""};
      // Required once a burst is given. Without a burst this field is not looked up, so done()
      // refuses colours that would have no use.
      const std::string_view colours = f.need("colours");
      const auto pair = ContentText::split(colours, ';');
      // Takes exactly two colours separated by a semicolon, guarded by size in the same way as the
      // burst values.
      auto a = pair.size() == 2 ? ContentText::parseColour(pair[0]) : std::nullopt;
      auto c = pair.size() == 2 ? ContentText::parseColour(pair[1]) : std::nullopt;
      if (!a || !c) throw Failure{"bad colours \"" + std::string(colours) + "\""};
      e.burst = BurstRecord{*count, *life, *speed, *size, *a, *c};
    }
    content.effects.push_back(std::move(e));
  }

  // The start of every record with a path, a picture and a trigger.
  template <class Record>
  Record pictured(const Line& line, Fields& f) {
    needArgs(line, 1);
    Record r;
    r.path = std::string(line.args[0]);
    // The path is claimed before the other fields are read, so a duplicate is reported ahead of a
    // missing sprite.
    define(r.path);
    r.sprite = f.text("sprite");
    r.size = f.vec2("size");
    r.collider = readCollider(f);
    return r;
  }

  void pickup(const Line& line, Fields& f) {
    auto p = pictured<PickupRecord>(line, f);
    p.tag = f.text("tag");
    p.speed = f.number("speed");
    content.pickups.push_back(std::move(p));
  }

  void petShot(const Line& line, Fields& f) {
    auto p = pictured<PetShotRecord>(line, f);
    p.attackSpeed = f.number("attackSpeed");
    content.petShots.push_back(std::move(p));
  }

  void shot(const Line& line, Fields& f) {
    auto s = pictured<ShotRecord>(line, f);
    s.type = f.text("type");
    s.atkSpeed = f.number("atkSpeed");
    // Both default to 5, so a shot that leaves them out still carries values.
    s.frequency = f.numberOr("frequency", 5);
    s.magnitude = f.numberOr("magnitude", 5);
    s.isHaveParent = f.flag("isHaveParent");
    content.shots.push_back(std::move(s));
  }

  void volley(const Line& line) {
    needArgs(line, 1);
    VolleyRecord v;
    v.path = std::string(line.args[0]);
    define(v.path);
    content.volleys.push_back(std::move(v));
    // Child lines append through this pointer. It is good until the next push_back on volleys, and
    // dispatch() clears it before a volley line gets that far.
    volley_ = &content.volleys.back();
  }

  void child(const Line& line, Fields& f) {
    needArgs(line, 1);
    if (volley_ == nullptr) throw Failure{"child outside a volley"};
    // The shot must already be defined, unlike the paths given to refer(), because its record is
    // copied into the child right here.
    const ShotRecord* shot = content.findShot(line.args[0]);
    if (shot == nullptr) throw Failure{"\"" + std::string(line.args[0]) + "\" is not a shot defined above"};
    VolleyChild c;
    c.shot = *shot;
    // Set on the copy, whatever the shot's own line says; the shot stored in content.shots keeps
    // its value for use outside a volley.
    c.shot.isHaveParent = true;
    c.offset = f.vec2("offset");
    c.rotation = f.numberOr("rotation", 0);
    volley_->children.push_back(std::move(c));
  }

  void brickKind(const Line& line, Fields& f) {
    needArgs(line, 1);
    BrickRecord b;
    b.brickID = std::string(line.args[0]);
    // Brick ids are not paths, so they stay out of define() and have a duplicate check of their
    // own.
    if (content.findBrickKind(b.brickID) != nullptr) throw Failure{"brick \"" + b.brickID + "\" given twice"};
    b.sprite = f.text("sprite");
    b.size = f.vec2("size");
    b.hpBar = f.flag("hpBar");
    content.brickKinds.push_back(std::move(b));
  }

  void brickKit(const Line& line, Fields& f) {
    needArgs(line, 1);
    BrickKit k;
    k.name = std::string(line.args[0]);
    for (const auto& other : content.brickKits)
      if (other.name == k.name) throw Failure{"brick kit \"" + k.name + "\" given twice"};
    // Pairs a field name with the member it fills, so the eight paths are read and registered in
    // one loop. The first entry spells out std::pair because the type of the list is deduced from
    // it. The eight fields are required.
    for (auto [name, field] : {std::pair{"damageBox", &BrickKit::damageBox}, {"explosion", &BrickKit::explosion},
                               {"hitExplosion", &BrickKit::hitExplosion}, {"dropLife", &BrickKit::dropLife},
                               {"dropCoin", &BrickKit::dropCoin}, {"dropItem", &BrickKit::dropItem},
                               {"effectBurn", &BrickKit::effectBurn}, {"eventGiftBox", &BrickKit::eventGiftBox}}) {
      k.*field = f.text(name);
      refer(k.*field);
    }
    content.brickKits.push_back(std::move(k));
  }

  // Returns a reference into content.brickKits, which a later push_back may invalidate; the
  // callers copy from it at once.
  const BrickKit& findBrickKit(std::string_view name) const {
    for (const auto& k : content.brickKits)
      if (k.name == name) return k;
    throw Failure{"brick kit \"" + std::string(name) + "\" is not defined above"};
  }

  const BrickRecord& findBrickKind(std::string_view id) const {
    const BrickRecord* b = content.findBrickKind(id);
    if (b == nullptr) throw Failure{"brick \"" + std::string(id) + "\" is not defined above"};
    return *b;
  }

  void fieldBrick(const Line& line, Fields& f) {
    needArgs(line, 2);
    // Starts as a copy of the brick kind, which brings the sprite, the size and the HP bar flag.
    // The lines below add what belongs to this template.
    BrickRecord b = findBrickKind(line.args[1]);
    b.path = std::string(line.args[0]);
    define(b.path);
    b.kit = findBrickKit(f.need("kit"));
    b.hitsToBreak = f.integer("hitsToBreak");
    b.points = f.integer("points");
    b.shadow = f.flag("shadow");
    b.rotation = f.numberOr("rotation", 0);
    b.scale = f.numberOr("scale", 1);
    content.fieldBricks.push_back(std::move(b));
  }

  void monsterKit(const Line& line, Fields& f) {
    needArgs(line, 1);
    MonsterKit k;
    k.name = std::string(line.args[0]);
    for (const auto& other : content.monsterKits)
      if (other.name == k.name) throw Failure{"monster kit \"" + k.name + "\" given twice"};
    k.effectBurn = f.text("effectBurn");
    k.damageBox = f.text("damageBox");
    k.soulGet = f.text("soulGet");
    // Registers the three paths for finish(); the effects themselves may be defined later.
    for (const auto* p : {&k.effectBurn, &k.damageBox, &k.soulGet}) refer(*p);
    content.monsterKits.push_back(std::move(k));
  }

  const MonsterKit& findMonsterKit(std::string_view name) const {
    for (const auto& k : content.monsterKits)
      if (k.name == name) return k;
    throw Failure{"monster kit \"" + std::string(name) + "\" is not defined above"};
  }

  void monster(const Line& line, Fields& f) {
    needArgs(line, 2);
    MonsterRecord m;
    m.path = std::string(line.args[0]);
    define(m.path);
    m.monsterID = std::string(line.args[1]);
    m.tag = f.text("tag");
    m.kit = findMonsterKit(f.need("kit"));
    m.sprite = f.text("sprite");
    m.size = f.vec2("size");
    m.collider = readCollider(f);
    readStats(f, m);
    m.dropChance = f.integer("dropChance");
    m.movementType = f.text("movementType");
    m.direction = f.text("direction");
    m.effectMonsterHit = f.text("effectMonsterHit");
    // The attacks may be left out, which leaves their paths empty; refer() passes over those.
    m.attackSlow = f.textOr("attackSlow");
    m.attackNormal = f.textOr("attackNormal");
    m.attackSpecial = f.textOr("attackSpecial");
    for (const auto* p : {&m.effectMonsterHit, &m.attackSlow, &m.attackNormal, &m.attackSpecial}) refer(*p);
    m.animator = readAnimator(f);
    m.shadow = f.flag("shadow");
    content.monsters.push_back(std::move(m));
  }

  const MonsterRecord& findMonster(std::string_view path) const {
    const MonsterRecord* m = content.findMonster(path);
    if (m == nullptr) throw Failure{"\"" + std::string(path) + "\" is not a monster defined above"};
    return *m;
  }

  void boss(const Line& line, Fields& f) {
    needArgs(line, 2);
    BossRecord b;
    b.path = std::string(line.args[0]);
    define(b.path);
    b.family = std::string(line.args[1]);
    b.animator = readAnimator(f);
    content.bosses.push_back(std::move(b));
    // The part lines that follow attach to this boss until a line of another kind clears the
    // pointer.
    templateBoss_ = &content.bosses.back();
  }

  void bossPart(const Line& line, Fields& f) {
    needArgs(line, 1);
    if (templateBoss_ == nullptr) throw Failure{"part outside a boss"};
    // The part is a full copy of a monster template, stats included, so the monster must be
    // defined above. The order of these lines becomes the order that placePart() demands in a
    // layout.
    MonsterRecord m = findMonster(line.args[0]);
    m.position = f.vec2("position");
    m.mirror = f.flag("mirror");
    templateBoss_->parts.push_back(std::move(m));
  }

  // --- layouts ---

  void layout(const Line& line, Fields& f) {
    // dispatch() comes here without passing its own check for an unfinished boss, so the previous
    // layout's last boss is checked by this call. It has to precede the push_back below, which can
    // move the layout that layout_ points to.
    closeLayout();
    needArgs(line, 1);
    // row() measures its cells against the grid and takes positions from it, so the grid must be
    // known before a layout starts.
    if (!geometrySeen_.count("grid")) throw Failure{"layout before the grid geometry"};
    LayoutRecord l;
    l.path = std::string(line.args[0]);
    define(l.path);
    l.location = f.text("location");
    l.stage = f.integer("stage");
    l.level = f.integer("level");
    l.brickKit = f.text("brickKit");
    // Looked up once for the layout; key() then copies it into the bricks that the layout's
    // characters stand for.
    kit_ = findBrickKit(l.brickKit);
    l.bricks.reserve(40);  // a usual layout's bricks, without growing
    content.layouts.push_back(std::move(l));
    layout_ = &content.layouts.back();
    // Keys and the row count belong to one layout: the same character may mean another brick in
    // the next.
    keys_.clear();
    rows_ = 0;
  }

  void closeLayout() {
    // Must come before layout_ is cleared, because the message for an unfinished boss reads its
    // path through layout_.
    finishLayoutBoss();
    layout_ = nullptr;
  }

  void key(const Line& line, Fields& f) {
    needArgs(line, 2);
    const std::string_view k = line.args[0];
    // The cast matters where char is signed: a byte above 127 would otherwise be negative and pass
    // the test. The full stop is reserved for an empty cell.
    if (k.size() != 1 || k == "." || static_cast<unsigned char>(k[0]) > 127)
      throw Failure{"key \"" + std::string(k) + "\" is not one character other than \".\""};
    if (keys_.count(k[0])) throw Failure{"key \"" + std::string(k) + "\" given twice in this layout"};
    // Builds a complete brick apart from its position; row() copies it for the cells that show
    // this character.
    BrickRecord b = findBrickKind(line.args[1]);
    b.kit = kit_;
    b.hitsToBreak = f.integer("hitsToBreak");
    b.points = f.integer("points");
    b.rotation = f.numberOr("rotation", 0);
    b.scale = f.numberOr("scale", 1);
    keys_.emplace(k[0], std::move(b));
  }

  void row(const Line& line, Fields&) {
    needArgs(line, 1);
    const SceneGeometry& g = content.geometry;
    // rows_ counts the rows already read, so the test refuses one row too many. A layout may have
    // fewer rows than the grid, which leaves the lower cells empty.
    if (rows_ >= g.gridRows) throw Failure{"more than " + std::to_string(g.gridRows) + " rows"};
    const std::string_view cells = line.args[0];
    // The width must match exactly, since a cell's index in the text is its column.
    if (cells.size() != static_cast<std::size_t>(g.gridColumns))
      throw Failure{"row of " + std::to_string(cells.size()) + " cells, the grid has " +
                    std::to_string(g.gridColumns)};
    for (int c = 0; c < g.gridColumns; ++c) {
      const char ch = cells[static_cast<std::size_t>(c)];
      if (ch == '.') continue;
      // Keys are looked up as the row is read, so a key line must stand above the first row that
      // uses it.
      auto it = keys_.find(ch);
      if (it == keys_.end()) throw Failure{"no key \"" + std::string(1, ch) + "\" in this layout"};
      BrickRecord b = it->second;
      // With three columns, a first row "A.B" places bricks at column 0 and column 2 of row 0; the
      // empty cell still takes up its column.
      b.position = g.cellCentre(c, rows_);
      layout_->bricks.push_back(std::move(b));
    }
    ++rows_;
  }

  void placeMonster(const Line& line, Fields& f) {
    needArgs(line, 1);
    MonsterRecord m = findMonster(line.args[0]);
    m.position = f.vec2("position");
    // Replaces the template's stats with this line's required ones, while movementType and
    // direction fall back to the template's values.
    readStats(f, m);
    m.movementType = f.textOr("movementType", m.movementType);
    m.direction = f.textOr("direction", m.direction);
    layout_->monsters.push_back(std::move(m));
  }

  void placeBoss(const Line& line, Fields& f) {
    needArgs(line, 1);
    const BossRecord* b = content.findBoss(line.args[0]);
    if (b == nullptr) throw Failure{"\"" + std::string(line.args[0]) + "\" is not a boss defined above"};
    // Copied with its parts, so that placePart() can change their stats for this layout without
    // touching the template.
    BossRecord placed = *b;
    placed.position = f.vec2("position");
    layout_->bosses.push_back(std::move(placed));
    partsGiven_ = 0;
    layoutBoss_ = &layout_->bosses.back();
    // Kept because a shortage of parts shows up only on a later line, while the message should
    // point at the boss.
    bossLine_ = here();
  }

  void placePart(const Line& line, Fields& f) {
    needArgs(line, 1);
    if (layoutBoss_ == nullptr) throw Failure{"part outside a boss"};
    // Tested before the indexing below. With two parts, partsGiven_ goes through 0 and 1, and a
    // third part line is refused.
    if (partsGiven_ >= layoutBoss_->parts.size())
      throw Failure{"boss \"" + layoutBoss_->path + "\" has " + std::to_string(layoutBoss_->parts.size()) + " parts"};
    MonsterRecord& m = layoutBoss_->parts[partsGiven_];
    // The id is a cross-check, as the part is chosen by its turn. Lines in the wrong order are
    // refused instead of giving one part the stats of another.
    if (line.args[0] != m.monsterID)
      throw Failure{"part " + std::to_string(partsGiven_ + 1) + " of \"" + layoutBoss_->path + "\" is \"" +
                    m.monsterID + "\", not \"" + std::string(line.args[0]) + "\""};
    // Overwrites the stats alone; the part's position and mirroring stay as the template set them.
    readStats(f, m);
    ++partsGiven_;
  }

  void finishLayoutBoss() {
    if (layoutBoss_ == nullptr) return;
    if (partsGiven_ != layoutBoss_->parts.size()) {
      // Moves the reported position back from the current line to the boss line.
      file_ = bossLine_.file;
      line_ = bossLine_.line;
      const auto expected = layoutBoss_->parts.size();
      // Cleared before fail() throws, so a further call would not report the same boss again. The
      // count is taken first because the message needs it.
      layoutBoss_ = nullptr;
      fail("boss \"" + layout_->bosses.back().path + "\" needs " + std::to_string(expected) + " part lines, got " +
           std::to_string(partsGiven_));
    }
    layoutBoss_ = nullptr;
  }

  void marker(const Line& line, Fields& f) {
    needArgs(line, 1);
    // The tag is taken as written, without a check against a list. The rotation is 0 when left
    // out.
    layout_->markers.push_back({std::string(line.args[0]), f.vec2("position"), f.numberOr("rotation", 0)});
  }

  void dashPad(const Line& line, Fields& f) {
    needArgs(line, 1);
    layout_->dashPads.push_back({std::string(line.args[0]), f.vec2("position"), f.vec2("size")});
  }

  // The position that fail() reports. read() moves it along line by line, while finish() and
  // finishLayoutBoss() set it back to an earlier place.
  std::string file_;
  int line_ = 0;
  std::map<std::string, Where, std::less<>> defined_;
  std::vector<Reference> refs_;
  std::set<std::string> geometrySeen_;
  Where geometryFile_;
  // This pointer and the three below point into vectors under content and are null when no such
  // block is open. Adding an element to the same vector can invalidate them, so they are cleared
  // or set afresh around each push_back.
  VolleyRecord* volley_ = nullptr;
  BossRecord* templateBoss_ = nullptr;
  LayoutRecord* layout_ = nullptr;
  BossRecord* layoutBoss_ = nullptr;
  // Both the number of part lines accepted for the open boss and the index of the part that comes
  // next.
  std::size_t partsGiven_ = 0;
  Where bossLine_;
  BrickKit kit_;
  std::map<char, BrickRecord> keys_;
  int rows_ = 0;
};

}  // namespace

// The order is part of the contract: layouts copy bricks and monsters and need the grid, so the
// files defining these come first. The list is built on the first call and lives on, which keeps
// the returned reference valid.
const std::vector<std::string>& contentFileNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out = {"geometry.tsv", "effects.tsv", "shots.tsv", "bricks.tsv", "monsters.tsv"};
    for (const char* l : {"grassland", "forest", "river", "desert", "snow", "graveyard", "cave", "blaze", "bolt",
                          "gaia", "leviathan", "metal", "christmas", "easter"})
      out.push_back(std::string("layouts_") + l + ".tsv");
    return out;
  }();
  return names;
}

// Reads the files in the order given, which must put definitions above their use. The result is
// either the complete content or the first fault found, without a partial result.
vel::Result<BattleContent> parseContent(const std::vector<ContentFile>& files) {
  Reader reader;
  try {
    for (const ContentFile& f : files) reader.read(f);
    reader.finish();
  } catch (const LocatedFailure& e) {
    return vel::Error{e.message};
  }
  // The move is explicit because a member of a local object is not moved implicitly on return;
  // without it the whole content would be copied.
  return std::move(reader.content);
}

// Loads the whole set into memory before parsing, so a missing or unreadable file is reported
// ahead of a fault in the text of another.
vel::Result<BattleContent> loadContent(const std::filesystem::path& dir) {
  std::vector<ContentFile> files;
  for (const std::string& name : contentFileNames()) {
    auto read = vel::readWholeFile(dir / name);
    if (!read) return vel::Error{read.error().message};
    // An absent file comes back as a successful read with exists unset, so it needs a test of its
    // own after the error check.
    if (!read->exists) return vel::Error{(dir / name).string() + ": missing"};
    files.push_back({name, std::move(read->bytes)});
  }
  auto parsed = parseContent(files);
  // Appending an empty path gives the directory a trailing separator, so a message "bricks.tsv:12:
  // ..." becomes a full path followed by the line number.
  if (!parsed) return vel::Error{(dir / "").string() + parsed.error().message};
  return parsed;
}

}  // namespace playfield
