/*
 * Holds the collider settings and builds each shape in local space. Setters check a value, store
 * it and pass it on in one of two ways: material and filter go straight to the existing fixtures,
 * while geometry and the trigger flag only mark the shape dirty for the world to rebuild. The
 * subclasses bake the offset into their shape, so a new offset runs their rebuildShape(). A
 * collider may be without a world, before it joins one or after the world is gone, so world_ is
 * tested before use.
 */
#include "engine/physics/collider.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_split.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_frame.h"

namespace vel {
namespace {

std::uint32_t g_lastSerial = 0;

// Returns false in every case, so that acceptable() can end its condition with it.
bool rejected(const char* what, float value) {
  logError(std::string("collider: ") + what + " ignored: " + std::to_string(value) + " is not allowed");
  return false;
}

// Zero passes; negative values, NaN and infinity are logged and the caller keeps its old value.
bool acceptable(const char* what, float value) {
  return (std::isfinite(value) && value >= 0) || rejected(what, value);
}

}  // namespace

Collider::Collider() : serial_(++g_lastSerial) {
  // See RigidBody(): join the running engine's world; bound at the next step.
  if (Engine::hasCurrent()) Engine::current().service<PhysicsWorld>().addCollider(*this);
}

// A world destroyed earlier has set world_ to null, and there is nothing left to unregister from.
Collider::~Collider() {
  if (world_) world_->removeCollider(*this);
}

PhysicsWorld& Collider::world() const {
  if (!world_) gameObject().scene().engine().service<PhysicsWorld>().addCollider(const_cast<Collider&>(*this));
  return *world_;
}

// localShape() and bounds() show the new geometry at once, while the fixtures keep the old one
// until they are rebuilt.
void Collider::shapeChanged() { shapeDirty_ = true; }

void Collider::onEnabledChanged() {
  if (world_) world_->colliderEnabledChanged(*this);
}

void Collider::setTrigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  shapeDirty_ = true;  // a trigger leaves Box2D's contacts, a solid collider joins them
  if (world_) world_->triggersDirty_ = true;
}

void Collider::setFriction(float f) {
  if (!acceptable("friction", f)) return;
  friction_ = f;
  materialChanged();
}

void Collider::setBounciness(float b) {
  if (!acceptable("bounciness", b)) return;
  bounciness_ = b;
  materialChanged();
}

void Collider::setBounceThreshold(float unitsPerSecond) {
  if (!acceptable("bounce threshold", unitsPerSecond)) return;
  bounceThreshold_ = unitsPerSecond;
  materialChanged();
}

void Collider::setCategory(std::uint16_t bits) {
  category_ = bits;
  filterChanged();
}

void Collider::setMask(std::uint16_t bits) {
  mask_ = bits;
  filterChanged();
}

void Collider::setOffset(Vec2 o) {
  if (!isFinite(o)) {
    logError("collider: offset ignored: not a finite vector");
    return;
  }
  offset_ = o;
  rebuildShape();
}

// Material and filter changes apply to the fixtures in place, so touching pairs stay
// touching (a rebuilt fixture would begin its contacts, and report them, again).
void Collider::materialChanged() {
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(friction_);
    f->SetRestitution(bounciness_);
    f->SetRestitutionThreshold(toMeters(bounceThreshold_));
    // The contact list belongs to the body and also holds contacts of its other colliders, hence
    // the test for f below.
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
      b2Contact* c = e->contact;
      if (c->GetFixtureA() != f && c->GetFixtureB() != f) continue;
      // Box2D mixes the values of both fixtures when a contact is created and keeps the result, so
      // a lasting contact would go on with the old material without these resets.
      c->ResetFriction();
      c->ResetRestitution();
      c->ResetRestitutionThreshold();
    }
  }
}

void Collider::filterChanged() {
  b2Filter filter;
  filter.categoryBits = category_;
  filter.maskBits = mask_;
  for (b2Fixture* f : fixtures_) f->SetFilterData(filter);
  if (world_) world_->markMoved(*this);  // trigger pairs are filtered anew
}

// body_ is the binding the world has made; until there is one, the object and its parents are
// searched, which may find none.
RigidBody* Collider::attachedBody() const {
  return body_ ? body_ : gameObject().getComponentInParent<RigidBody>();
}

bool Collider::simulated() const {
  if (!isActiveAndEnabled() || gameObject().isDestroyed()) return false;
  const RigidBody* rb = attachedBody();
  return !rb || rb->enabled();
}

Bounds Collider::bounds() const {
  const Transform& t = transform();
  const ShapeFrame frame{t.position().xy(), t.rotation(), t.lossyScale()};
  const ColliderShape& shape = localShape();
  constexpr float inf = std::numeric_limits<float>::infinity();
  // The box starts inside out so that the first grow() sets both corners; if it is still inside
  // out at the end, the shape was empty.
  Bounds b{{inf, inf}, {-inf, -inf}};
  auto grow = [&](Vec2 lo, Vec2 hi) {
    b.min = {std::min(b.min.x, lo.x), std::min(b.min.y, lo.y)};
    b.max = {std::max(b.max.x, hi.x), std::max(b.max.y, hi.y)};
  };
  for (const auto& c : shape.circles) {
    const Vec2 p = frame.map(c.center);
    const float r = frame.mapRadius(c.radius);
    grow({p.x - r, p.y - r}, {p.x + r, p.y + r});
  }
  for (const auto& poly : shape.polygons)
    for (Vec2 v : poly) {
      const Vec2 p = frame.map(v);
      grow(p, p);
    }
  if (b.min.x > b.max.x) b = {frame.position, frame.position};  // no shape: a point
  return b;
}

// ---- shapes ------------------------------------------------------------------

void CircleCollider::setRadius(float r) {
  // Stricter than acceptable(): a radius of zero is refused too.
  if (!std::isfinite(r) || r <= 0) {
    rejected("radius", r);
    return;
  }
  radius_ = r;
  rebuildShape();
}

void CircleCollider::rebuildShape() {
  shape_.circles = {{offset(), radius_}};
  shapeChanged();
}

void BoxCollider::setSize(Vec2 s) {
  if (!isFinite(s) || s.x <= 0 || s.y <= 0) {
    // Names the side at fault: for (2, -1) it logs -1, for (0, -1) it logs 0.
    rejected("box size", s.x <= 0 || !std::isfinite(s.x) ? s.x : s.y);
    return;
  }
  size_ = s;
  rebuildShape();
}

void BoxCollider::rebuildShape() {
  const Vec2 o = offset(), h = size_ * 0.5f;
  // Counter-clockwise from the lower left: offset (1, 0) and size (2, 4) give (0, -2), (2, -2),
  // (2, 2), (0, 2).
  shape_.polygons = {{{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}}};
  shapeChanged();
}

PolygonCollider::PolygonCollider() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {
  rebuildShape();
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  rebuildShape();
}

void PolygonCollider::rebuildShape() {
  // Cleared before the split, so points that cannot be split leave an empty shape and not the
  // previous one. points_ keeps them either way.
  shape_.polygons.clear();
  auto pieces = splitConvex(points_);
  if (!pieces) {
    logError("polygon collider has no shape: " + pieces.error().message);
  } else {
    const Vec2 o = offset();
    for (auto& piece : *pieces) {
      // Only the pieces are shifted; points_ stays free of the offset, so changing the offset
      // again does not add up.
      for (Vec2& v : piece) v += o;
      shape_.polygons.push_back(std::move(piece));
    }
  }
  shapeChanged();
}

}  // namespace vel
