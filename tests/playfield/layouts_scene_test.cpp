// Every layout of the game built where the battle builds it, in a headless scene with
// the physics world, stepped one frame and torn down again.
#include <gtest/gtest.h>

#include <map>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/battle_content.h"
#include "playfield/level_tables.h"

namespace {

// The objects under a root by tag, and their colliders.
void collect(vel::GameObject& o, std::map<std::string, int>& tags, std::vector<vel::Collider*>& colliders) {
  ++tags[o.tag()];
  for (vel::Collider* c : o.getComponents<vel::Collider>()) colliders.push_back(c);
  for (vel::GameObject* ch : o.children()) collect(*ch, tags, colliders);
}

TEST(Layouts, EveryLayoutBuildsAsItsRecordSaysInsideTheField) {
  const playfield::BattleContent& content = playfield::battleContent();
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  auto& world = engine.service<vel::PhysicsWorld>();
  const playfield::SceneGeometry& g = content.geometry;
  const playfield::BoxArea field = g.field();
  for (const std::string& path : playfield::LevelTables::allLayoutPaths()) {
    SCOPED_TRACE(path);
    const playfield::LayoutRecord* record = content.findLayout(path);
    ASSERT_NE(record, nullptr);
    auto layout = vel::findTemplate(path);
    ASSERT_NE(layout, nullptr);
    vel::logDebug("marker");
    vel::GameObject& root = scene.instantiate(layout, g.layoutOrigin);
    engine.step();
    EXPECT_EQ(vel::lastLogLine(), "marker") << "building and stepping the layout logged a fault";

    std::map<std::string, int> tags;
    std::vector<vel::Collider*> colliders;
    collect(root, tags, colliders);
    std::size_t parts = 0;
    for (const auto& b : record->bosses) parts += b.parts.size();
    std::map<std::string, int> markers;
    for (const auto& m : record->markers) ++markers[m.tag];
    EXPECT_EQ(tags["stageLevel"], 1);
    EXPECT_EQ(tags["brick"], static_cast<int>(record->bricks.size()));
    EXPECT_EQ(tags["monster"], static_cast<int>(record->monsters.size() + parts));
    EXPECT_EQ(tags["monsterCore"], static_cast<int>(record->bosses.size()));
    for (const char* m : {"eventObjectPos", "chestPos", "rareMonPos"}) EXPECT_EQ(tags[m], markers[m]) << m;
    EXPECT_EQ(scene.countWithTag("brick"), tags["brick"]);
    EXPECT_EQ(scene.countWithTag("monster"), tags["monster"]);

    // Every collider took its shape and is in the world, inside the field.
    EXPECT_EQ(world.colliderCount(), colliders.size());
    for (vel::Collider* c : colliders) {
      const auto& shape = c->localShape();
      EXPECT_FALSE(shape.circles.empty() && shape.polygons.empty()) << c->gameObject().name() << " has no shape";
      const vel::Bounds b = c->bounds();
      EXPECT_GE(b.min.x, field.left() - 1e-3f) << c->gameObject().name();
      EXPECT_LE(b.max.x, field.right() + 1e-3f) << c->gameObject().name();
      EXPECT_GE(b.min.y, g.paddleZoneTop - 1e-3f) << c->gameObject().name();
      EXPECT_LE(b.max.y, field.top() + 1e-3f) << c->gameObject().name();
    }
    // Every monster's first child is its HP bar.
    for (vel::GameObject* m : scene.findGameObjectsWithTag("monster")) {
      ASSERT_FALSE(m->children().empty()) << m->name();
      EXPECT_NE(m->children()[0]->getComponent<vel::SpriteRenderer>(), nullptr) << m->name();
    }
    scene.destroy(root);
    engine.step();
    EXPECT_EQ(world.colliderCount(), 0u);
    if (HasFailure()) break;  // one broken layout is enough to look at
  }
}

}  // namespace
