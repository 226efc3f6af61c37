// The 505 brick layouts of our stand-in content. Each level is laid out on the grid of
// the scene geometry: its markers first (in the open rows at the bottom), the boss or the
// event tree, then a brick pattern in the upper rows, then monsters on free cells. Every
// layout draws from a random stream of its own, seeded by its place in the tables, so a
// change to one level leaves the others as they were.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/random.h"
#include "playfield/boss_parts.h"
#include "playfield/content_paths.h"
#include "playfield/content_text.h"
#include "playfield/level_tables.h"
#include "playfield/standin_content.h"
#include "playfield/standin_themes.h"

namespace playfield::StandinThemes {
namespace {

// A block of grid cells: column, row (from the top), width, height.
struct Cells {
  // Callers build these blocks by hand, and nothing here checks that a block lies inside the grid;
  // Occupancy::free does that.
  int c, r, w, h;
};

// Tracks which grid cells are spoken for. Markers, the boss, the event brick, bricks and monsters
// claim their cells here in that order, so whatever is placed earlier wins a contested cell.
class Occupancy {
 public:
  Occupancy(int columns, int rows) : columns_(columns), rows_(rows), used_(static_cast<std::size_t>(columns * rows)) {}
  bool free(Cells b) const {
    // The bounds test must come before the lookup: column -1 of row 2 would otherwise index the
    // last cell of row 1. It also lets callers probe blocks that stick out of the grid and simply
    // get false.
    if (b.c < 0 || b.r < 0 || b.c + b.w > columns_ || b.r + b.h > rows_) return false;
    for (int r = b.r; r < b.r + b.h; ++r)
      for (int c = b.c; c < b.c + b.w; ++c)
        if (used_[index(c, r)]) return false;
    return true;
  }
  // Has no bounds test and does not report cells already taken, so the block must lie inside the
  // grid. Callers with a fixed block rely on their constants, the others ask free first.
  void take(Cells b) {
    for (int r = b.r; r < b.r + b.h; ++r)
      for (int c = b.c; c < b.c + b.w; ++c) used_[index(c, r)] = true;
  }

 private:
  std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * columns_ + c); }
  int columns_, rows_;
  std::vector<bool> used_;
};

// The middle of a block, as the content files keep it.
vel::Vec2 centreOf(const SceneGeometry& g, Cells b) {
  // Averages the centres of the first and last cell, so an even width lands on a cell border: a
  // block of 2 by 3 at column 0 is centred between columns 0 and 1, on its middle row.
  const vel::Vec2 a = g.cellCentre(b.c, b.r), z = g.cellCentre(b.c + b.w - 1, b.r + b.h - 1);
  return ContentText::quantised(vel::Vec2{(a.x + z.x) / 2, (a.y + z.y) / 2});
}

// Brick patterns over `rows` rows of 10 columns: whether cell (c, r) holds a brick.
using Pattern = std::function<bool(int c, int r, int rows)>;
// The formulas are written for ten columns: 2 * c - 9 is twice the distance from the middle. For
// the pyramid, row 0 allows up to 3, giving columns 3 to 6, and from row 3 on the row is full.
// Levels choose a pattern by its place in this list, so reordering or inserting one changes the
// existing layouts.
const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> list = {
      [](int, int, int) { return true; },                                             // wall
      [](int c, int r, int) { return (c + r) % 2 == 0; },                            // checker
      [](int c, int r, int) { return std::abs(2 * c - 9) <= 3 + 2 * r; },           // pyramid
      [](int c, int, int) { return c % 3 != 2; },                                    // columns
      [](int, int r, int) { return r % 2 == 0; },                                    // stripes
      [](int c, int r, int rows) { return r == 0 || r == rows - 1 || c == 0 || c == 9 || (r == rows / 2 && c > 2 && c < 7); },  // frame
      [](int c, int r, int rows) {                                                   // diamond
        // With 5 rows, row 0 contributes 40 of the allowed 50, which leaves only columns 4 and 5;
        // the middle row contributes 0 and is filled across all ten columns.
        return std::abs(2 * c - 9) * rows + std::abs(2 * r - (rows - 1)) * 10 <= 10 * rows;
      },
      [](int c, int r, int) { return (c + r) % 4 < 2; },                             // zigzag
      [](int c, int r, int) { return r < 2 || c < 2 || c > 7; },                     // arch
      [](int c, int r, int) { return c != 2 && c != 7 && !(r % 3 == 2 && c > 3 && c < 6); },  // lanes
  };
  return list;
}

// Holds the table row by reference, so the row must outlive the level.
struct Level {
  const LevelTables::LayoutRow& row;
  int locationIndex;
  int stage;
  int level;
};

// Builds one layout. Every random choice comes from the same stream, so adding, removing or moving
// a draw changes all the later choices of that layout.
class LayoutMaker {
 public:
  // The factors keep the seeds apart: stage 20, level 2 adds 2022, well below the 10007 between
  // two locations. The maker keeps references to both arguments, so a temporary Level is valid
  // only until the end of the expression that creates the maker.
  LayoutMaker(const BattleContent& content, const Level& lv)
      : c_(content),
        g_(content.geometry),
        lv_(lv),
        theme_(theme(lv.row.location)),
        n_(static_cast<float>(StandinContent::tierOf(lv.row.location, lv.stage))),
        rng_(0x5eed0000ULL + static_cast<std::uint64_t>(lv.locationIndex) * 10007ULL +
             static_cast<std::uint64_t>(lv.stage) * 101ULL + static_cast<std::uint64_t>(lv.level)),
        occ_(g_.gridColumns, g_.gridRows) {}

  // The order of the steps is the placement priority. Markers, boss and event brick go to fixed or
  // narrow places and must claim them before bricks and monsters fill what is left.
  LayoutRecord make() {
    using LevelTables::LayoutKind;
    const LayoutKind kind = lv_.row.kind;
    const bool world = kind == LayoutKind::World;
    // Stages 5, 10, 15 and 20 have a boss: in a world only on level 2, in a dungeon on its single
    // level.
    const bool bossLevel = lv_.stage % 5 == 0 && ((world && lv_.level == 2) || kind == LayoutKind::Dungeon);
    l_.path = LevelTables::layoutPath(lv_.row.location, lv_.stage, lv_.level);
    l_.location = std::string(lv_.row.location);
    l_.stage = lv_.stage;
    l_.level = lv_.level;
    l_.brickKit = std::string(ContentPaths::kBrickKit);

    if ((world && lv_.level >= 1) || (kind == LayoutKind::Metal && lv_.level == 2)) rarePositions();
    if (world && lv_.level == 2) chestPosition();
    eventPositions();
    if (bossLevel) placeBoss();
    if (kind == LayoutKind::Event) placeTree();
    if (bossLevel) bossBricks();
    else patternBricks();
    placeMonsters(world, bossLevel);
    if ((world && lv_.stage % 4 == 3 && lv_.level == 1) || (kind == LayoutKind::Dungeon && lv_.stage % 6 == 3))
      dashPads();
    // In grid order, as the files list them.
    std::stable_sort(l_.bricks.begin(), l_.bricks.end(), [](const BrickRecord& a, const BrickRecord& b) {
      // Larger y is higher up, so this lists the top row first and each row from left to right.
      return a.position.y != b.position.y ? a.position.y > b.position.y : a.position.x < b.position.x;
    });
    // l_ is a member, so without the move it would be copied. The move empties it, which is why
    // make can be called only once on a maker.
    return std::move(l_);
  }

 private:
  void marker(std::string_view tag, Cells b) {
    occ_.take(b);
    l_.markers.push_back({std::string(tag), centreOf(g_, b), 0});
  }

  // Two blocks for the big monsters, at the two sides of the open rows.
  void rarePositions() {
    // The upper bound of range is exclusive: the block starts at row 10, 11 or 12 and ends at row
    // 14 at the latest. Columns 0, 1, 8 and 9 stay clear of the chest, which goes to column 4 or
    // 5.
    marker("rareMonPos", {0, 10 + rng_.range(0, 3), 2, 3});
    marker("rareMonPos", {8, 10 + rng_.range(0, 3), 2, 3});
  }

  void chestPosition() { marker("chestPos", {4 + rng_.range(0, 2), 11 + rng_.range(0, 2), 1, 1}); }

  // Five cells spread over the bottom rows, each as low as its column allows.
  void eventPositions() {
    // Gives columns 0, 2, 4, 6, 8 or 1, 3, 5, 7, 9.
    const int first = rng_.range(0, 2);
    for (int i = 0; i < 5; ++i) {
      const int col = first + 2 * i;
      // The search stops at row 9, below the boss block, which ends at row 8. A column with no
      // free cell in that stretch gets no marker.
      for (int r = g_.gridRows - 1; r >= 9; --r)
        if (occ_.free({col, r, 1, 1})) {
          marker("eventObjectPos", {col, r, 1, 1});
          break;
        }
    }
  }

  // The boss template must already be in the content, as the lookup is dereferenced directly. The
  // record is a copy, so the tier's stats for its parts do not reach the template.
  void placeBoss() {
    const Cells block{1, 1, 8, 8};
    occ_.take(block);
    const BossParts::Family* family = BossParts::familyOfLocation(lv_.row.location);
    BossRecord b = *c_.findBoss(ContentPaths::boss(family->name));
    b.position = centreOf(g_, block);
    for (MonsterRecord& part : b.parts) setStats(part, partAt(n_, part.monsterID));
    l_.bosses.push_back(std::move(b));
  }

  // The event's big brick in the middle, which drops the gift boxes.
  void placeTree() {
    // The block spans columns and rows 3 to 5, so cell (4, 4) below is its middle. Taking it first
    // makes the brick pattern flow around it. The 20 hits are fixed and do not grow with the tier.
    const Cells block{3, 3, 3, 3};
    occ_.take(block);
    BrickRecord tree = brickOf(lv_.row.location == "christmas" ? "christmastree" : "easterBasket", 20, 0);
    tree.position = g_.cellCentre(4, 4);
    l_.bricks.push_back(std::move(tree));
  }

  // Needs a known brick id and at least one brick kit in the content.
  BrickRecord brickOf(std::string_view id, std::int32_t hits, std::int32_t points) const {
    BrickRecord b = *c_.findBrickKind(id);
    b.kit = c_.brickKits.front();
    b.hitsToBreak = hits;
    b.points = points;
    return b;
  }

  // Brick strength follows the tier's hero damage: damage 10 with factor 1.5 gives 18. Damage 0.3
  // with factor 1 would round to 0, so the result is raised to 1.
  std::int32_t hits(float factor) const {
    return std::max(1, static_cast<int>(std::lround(StandinContent::heroDamageAt(n_) * 1.2f * factor)));
  }

  void putBrick(int col, int row, std::string_view id, float factor, std::int32_t points) {
    // Taken cells are skipped silently, so bossBricks can offer whole rows without knowing where
    // the markers are.
    if (!occ_.free({col, row, 1, 1})) return;
    occ_.take({col, row, 1, 1});
    BrickRecord b = brickOf(id, hits(factor), points);
    b.position = g_.cellCentre(col, row);
    l_.bricks.push_back(std::move(b));
  }

  // Wraps around, so any non-negative k is valid: with three ids, 7 picks the second. The list
  // must not be empty, because its size is the divisor.
  std::string_view pick(const std::vector<std::string_view>& ids, int k) const {
    return ids[static_cast<std::size_t>(k) % ids.size()];
  }

  void patternBricks() {
    // Level 0 gets 5 to 8 rows and level 2 gets 7 to 9. The cap of 9 keeps the pattern above row
    // 9, where the event markers may start.
    const int rows = std::min(9, 5 + rng_.range(0, 4) + lv_.level);
    // Successive levels move on by one pattern and successive stages by three: stage 3, level 1 at
    // location 0 gives 10, which wraps to the first of the ten.
    const auto& pattern = patterns()[static_cast<std::size_t>(lv_.stage * 3 + lv_.level + lv_.locationIndex) %
                                     patterns().size()];
    // The top third is hard: 1 row of 5, 3 rows of 9.
    const int hardRows = std::max(1, rows / 3);
    const int points = 1 + static_cast<int>(n_) / 20;
    struct Cell {
      int c, r;
    };
    // Cells are collected before any brick is made, so that surplus ones can be dropped at random
    // over the whole pattern instead of cutting off its last rows.
    std::vector<Cell> cells;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < g_.gridColumns; ++c)
        if (pattern(c, r, rows) && occ_.free({c, r, 1, 1})) cells.push_back({c, r});
    // Enough to play with, few enough for the hit budget: 18 to 40 bricks; a dungeon's
    // levels are played twenty in a run, so they hold 14 to 26.
    const bool dungeon = lv_.row.kind == LevelTables::LayoutKind::Dungeon;
    const std::size_t most = dungeon ? 26 : 40, least = dungeon ? 14 : 18;
    while (cells.size() > most) cells.erase(cells.begin() + rng_.range(0, static_cast<int>(cells.size())));
    // Tops up a sparse pattern from the rows just below it, so no cell is listed twice. Whole rows
    // are added: 13 cells plus a free row give 23, still under the upper limit.
    for (int r = rows; cells.size() < least && r < 10; ++r)
      for (int c = 0; c < g_.gridColumns; ++c)
        if (occ_.free({c, r, 1, 1})) cells.push_back({c, r});
    const bool gems = !theme_.gemBricks.empty() && n_ > 3;
    for (const Cell& cell : cells) {
      // The gem test comes first, so a gem can also replace a hard brick in the top rows. With
      // gems off the condition stops early and draws nothing from the stream.
      if (gems && rng_.range(0, 100) < 8) {
        putBrick(cell.c, cell.r, pick(theme_.gemBricks, lv_.stage), 2, points * 4);
      } else if (cell.r < hardRows) {
        putBrick(cell.c, cell.r, pick(theme_.hardBricks, lv_.stage + lv_.level), 1.5f, points * 2);
      } else {
        // The row is part of the choice, so soft bricks form bands of one kind per row.
        putBrick(cell.c, cell.r, pick(theme_.softBricks, lv_.stage + cell.r), 1, points);
      }
    }
  }

  // Cover above and below the boss.
  void bossBricks() {
    // Row 0 keeps a gap at columns 4 and 5. In row 9 every second column is used, shifted by one
    // on alternate boss stages: stage 5 uses the odd columns, stage 10 the even ones.
    const int points = 2 + static_cast<int>(n_) / 20;
    for (int c = 0; c < g_.gridColumns; ++c)
      if (c != 4 && c != 5) putBrick(c, 0, pick(theme_.hardBricks, lv_.stage + c), 1.5f, points);
    for (int c = 0; c < g_.gridColumns; c += 2) putBrick(c + (lv_.stage / 5) % 2, 9, pick(theme_.softBricks, c), 1, points);
  }

  // A free block for a monster, looked for in a shuffled order over the playing rows.
  std::optional<Cells> findBlock(int w, int h) {
    // Row 0 is left out, and a block ends at row 13 at the lowest.
    std::vector<Cells> candidates;
    for (int r = 1; r + h <= 14; ++r)
      for (int c = 0; c + w <= g_.gridColumns; ++c) candidates.push_back({c, r, w, h});
    // The whole list is shuffled before any cell is tested, so the number of draws depends on the
    // block's size and not on how full the grid is.
    for (std::size_t i = candidates.size(); i > 1; --i)
      std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(rng_.range(0, static_cast<int>(i)))]);
    for (const Cells& b : candidates)
      if (occ_.free(b)) return b;
    return std::nullopt;
  }

  void placeMonster(std::string_view id, const Stats& stats, bool big, bool mayPatrol) {
    // A big monster passes mayPatrol as false and uses no draw here.
    const int patrol = mayPatrol ? rng_.range(0, 3) : 0;  // none, small, medium
    std::optional<Cells> block = big ? findBlock(2, 3) : patrol > 0 ? findBlock(3, 2) : std::nullopt;
    // A patroller that finds no block three cells wide falls back to standing in one column. A big
    // monster has no fallback.
    if (!block && !big) block = findBlock(1, 2);
    // With no room the monster is left out, so the counts in placeMonsters are upper limits.
    if (!block) return;
    occ_.take(*block);
    MonsterRecord m = *c_.findMonster(ContentPaths::monster(id));
    m.position = centreOf(g_, *block);
    setStats(m, stats);
    // Width 3 shows that the patrol block was really found; patrol alone is also above 0 after the
    // fallback.
    if (!big && block->w == 3) {
      m.movementType = patrol == 1 ? "leftright_small" : "leftright_medium";
      m.direction = rng_.range(0, 2) == 0 ? "right" : "left";
    }
    l_.monsters.push_back(std::move(m));
  }

  // On boss levels no branch matches and the counts stay 0. Examples: world stage 16, level 1 asks
  // for 3 + 2 = 5 small monsters and 1 big one; dungeon stage 7 asks for 4 small and 1 metal.
  void placeMonsters(bool world, bool bossLevel) {
    using LevelTables::LayoutKind;
    const LayoutKind kind = lv_.row.kind;
    int small = 0, big = 0, metal = 0;
    if (world && !bossLevel) {
      const bool tutorialStart = lv_.row.location == "grassland" && lv_.stage == 1 && lv_.level == 0;
      small = tutorialStart ? 0 : (lv_.level == 0 ? 2 : 3) + lv_.stage / 8;
      big = (lv_.level == 2 && lv_.stage >= 8) || (lv_.level == 1 && lv_.stage >= 14) ? 1 : 0;
    } else if (kind == LayoutKind::Dungeon && !bossLevel) {
      small = 3 + lv_.stage / 7;
      big = lv_.stage >= 8 ? 1 : 0;
      metal = lv_.stage % 3 == 1 ? 1 : 0;
    } else if (kind == LayoutKind::Metal) {
      metal = 4 + lv_.level;
    } else if (kind == LayoutKind::Event) {
      small = 3;
    }
    for (int i = 0; i < small; ++i)
      placeMonster(pick(theme_.monsters, lv_.stage + i), smallAt(n_), false, true);
    for (int i = 0; i < big; ++i) placeMonster(pick(theme_.bigMonsters, lv_.stage + i), bigAt(n_), true, false);
    for (int i = 0; i < metal; ++i) {
      // A metal slime takes 1 a hit: a few hits, whatever the tier.
      Stats s = smallAt(n_);
      // Only health and gold are replaced, attack and experience stay those of a small monster.
      // Level 2 gives 12 health; tier 40 gives 20 gold.
      s.maxhp = 8 + 2 * lv_.level;
      s.gold = 10 + static_cast<int>(n_) / 4;
      placeMonster("slimeMetal", s, false, true);
    }
  }

  // Fixed scene positions, mirrored left and right, that use neither the grid nor the random
  // stream.
  void dashPads() {
    l_.dashPads.push_back({"dashUp", {-1.25f, 0.3f}, {0.4f, 0.3f}});
    l_.dashPads.push_back({"dashDown", {1.25f, 0.3f}, {0.4f, 0.3f}});
  }

  // Overwrites just these four values; everything else keeps what the template set.
  static void setStats(MonsterRecord& m, const Stats& s) {
    m.maxhp = s.maxhp;
    m.atk = s.atk;
    m.gold = s.gold;
    m.exp = s.exp;
  }

  const BattleContent& c_;
  const SceneGeometry& g_;
  const Level& lv_;
  const Theme& theme_;
  float n_;
  vel::Random rng_;
  // Members are initialised in the order declared here, so g_ must stay above occ_, whose size
  // comes from it.
  Occupancy occ_;
  LayoutRecord l_;
};

}  // namespace

// The row's index feeds both the seed and the pattern choice, so reordering the location table
// changes the layouts. A World row yields 60 layouts, a Dungeon row 20, a Metal row 3 and an Event
// row 1.
void addLayouts(BattleContent& content) {
  const auto& rows = LevelTables::layoutRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const int loc = static_cast<int>(i);
    using LevelTables::LayoutKind;
    switch (row.kind) {
      case LayoutKind::World:
        // Maker and Level are temporaries of one expression, and make finishes before push_back
        // changes the content it reads from.
        for (int s = 1; s <= 20; ++s)
          for (int l = 0; l <= 2; ++l) content.layouts.push_back(LayoutMaker(content, {row, loc, s, l}).make());
        break;
      case LayoutKind::Dungeon:
        for (int s = 1; s <= 20; ++s) content.layouts.push_back(LayoutMaker(content, {row, loc, s, 0}).make());
        break;
      case LayoutKind::Metal:
        for (int l = 0; l <= 2; ++l) content.layouts.push_back(LayoutMaker(content, {row, loc, 1, l}).make());
        break;
      case LayoutKind::Event:
        content.layouts.push_back(LayoutMaker(content, {row, loc, 1, 0}).make());
        break;
    }
  }
}

}  // namespace playfield::StandinThemes
