/*
 * Finds battle records by path or id, works out field positions from the scene geometry and hands
 * out the one shared content. The searches are linear and return pointers into the content's own
 * vectors, so a result is good only while that content lives and its vectors stay unchanged.
 * battleContent() loads and registers on its first successful call, and later calls return the
 * same object.
 */
#include "playfield/battle_content.h"

#include <mutex>

#include "engine/core/fatal_error.h"
#include "engine/render/sprite_registry.h"

namespace playfield {
namespace {

// The first record with the path wins, and null means that there is none.
template <class T>
const T* byPath(const std::vector<T>& records, std::string_view path) {
  for (const auto& r : records)
    if (r.path == path) return &r;
  return nullptr;
}

}  // namespace

// The area lies between the facing edges of the walls. With edges at x -3 and 3, top 5 and low -4,
// the centre is (0, 0.5) and the size 6 by 9.
BoxArea SceneGeometry::field() const {
  const float left = wallMainLeft.right(), right = wallMainRight.left();
  const float top = wallMainUpper.bottom(), low = bottom.top();
  return {{(left + right) / 2, (low + top) / 2}, {right - left, top - low}};
}

// Column 0, row 0 is gridTopLeft itself, so that point is a cell centre, not a corner. Rows count
// downwards: from (-2, 4) with cells of 0.5 by 0.25, column 2, row 3 is (-1, 3.25).
vel::Vec2 SceneGeometry::cellCentre(int column, int row) const {
  return {gridTopLeft.x + gridCell.x * static_cast<float>(column), gridTopLeft.y - gridCell.y * static_cast<float>(row)};
}

const EffectRecord* BattleContent::findEffect(std::string_view p) const { return byPath(effects, p); }
const PickupRecord* BattleContent::findPickup(std::string_view p) const { return byPath(pickups, p); }
const PetShotRecord* BattleContent::findPetShot(std::string_view p) const { return byPath(petShots, p); }
const ShotRecord* BattleContent::findShot(std::string_view p) const { return byPath(shots, p); }
const VolleyRecord* BattleContent::findVolley(std::string_view p) const { return byPath(volleys, p); }
const BrickRecord* BattleContent::findFieldBrick(std::string_view p) const { return byPath(fieldBricks, p); }
const MonsterRecord* BattleContent::findMonster(std::string_view p) const { return byPath(monsters, p); }
const BossRecord* BattleContent::findBoss(std::string_view p) const { return byPath(bosses, p); }
const LayoutRecord* BattleContent::findLayout(std::string_view p) const { return byPath(layouts, p); }

const BrickRecord* BattleContent::findBrickKind(std::string_view id) const {
  for (const auto& b : brickKinds)
    if (b.brickID == id) return &b;
  return nullptr;
}

std::vector<std::string> BattleContent::templatePaths() const {
  std::vector<std::string> out;
  // Brick kinds and the kits are left out, as they are not templates with a path. The lists added
  // here must match those searched by hasTemplate().
  auto add = [&out](const auto& records) {
    for (const auto& r : records) out.push_back(r.path);
  };
  add(effects);
  add(pickups);
  add(petShots);
  add(shots);
  add(volleys);
  add(fieldBricks);
  add(monsters);
  add(bosses);
  add(layouts);
  return out;
}

bool BattleContent::hasTemplate(std::string_view path) const {
  return findEffect(path) || findPickup(path) || findPetShot(path) || findShot(path) || findVolley(path) ||
         findFieldBrick(path) || findMonster(path) || findBoss(path) || findLayout(path);
}

std::shared_ptr<const BattleContent> loadAndRegisterContent(const std::filesystem::path& dir) {
  auto loaded = loadContent(dir);
  // Throwing before registerContent() keeps a failed load from replacing any template.
  if (!loaded) throw vel::FatalError("battle content: " + loaded.error().message);
  auto content = std::make_shared<const BattleContent>(std::move(loaded).value());
  registerContent(content);
  return content;
}

const BattleContent& battleContent() {
  static std::once_flag once;
  static std::shared_ptr<const BattleContent> content;
  // Threads that arrive during the first load wait for it. If the load throws, the flag stays
  // unset and the next call tries again.
  std::call_once(once, [] { content = loadAndRegisterContent(vel::assetDir() / "battle"); });
  return *content;
}

}  // namespace playfield
