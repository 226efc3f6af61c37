// Keeping Box2D and the scene in step: bodies and fixtures before the step, transforms
// after it.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_frame.h"

namespace vel {
namespace {

constexpr float kDensity = 1.0f;  // only shapes the mass distribution (see RigidBody::applyMass)

bool live(const GameObject& o) { return o.activeInHierarchy() && !o.isDestroyed(); }

// Box2D needs polygons it can keep: no two points closer than its tolerance and a real
// area (it would otherwise silently stand a 2 x 2 box in their place).
bool usablePolygon(const b2Vec2* v, int n) {
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (b2DistanceSquared(v[i], v[j]) < b2_linearSlop * b2_linearSlop) return false;
  float area = 0;
  for (int i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
  return std::abs(area) * 0.5f > 4.0f * b2_linearSlop * b2_linearSlop;
}

// The pose of `o` in the frame of its ancestor `holder` (the body's frame: the holder's
// position and rotation, without its scale), from the local transforms in between, so
// that it does not drift as the body moves.
void placeUnder(const GameObject& o, const GameObject& holder, Vec2& position, float& rotation) {
  const GameObject* parent = o.parent();
  const Transform& t = o.transform();
  if (parent == &holder || !parent) {
    const Vec3 s = holder.transform().lossyScale();
    const Vec3 l = t.localPosition();
    position = {l.x * s.x, l.y * s.y};
    rotation = t.localRotation();
    return;
  }
  Vec2 parentPosition;
  float parentRotation;
  placeUnder(*parent, holder, parentPosition, parentRotation);
  const Vec3 s = parent->transform().lossyScale();
  const Vec3 l = t.localPosition();
  position = parentPosition + rotateDegrees({l.x * s.x, l.y * s.y}, parentRotation);
  rotation = parentRotation + t.localRotation();
}

}  // namespace

// ---- before the step -----------------------------------------------------------

void PhysicsWorld::syncBeforeStep() {
  bindNewcomers();
  while (!unresolved_.empty()) resolveAttachments();  // a body made here may take more
  for (RigidBody* rb : bodies_)
    if (rb->body_) syncBody(*rb);
  for (Collider* c : colliders_)
    if (c->bound_) syncCollider(*c);
}

// Components join the world when they are made; here they meet their objects. A part
// of another engine's scene moves to that engine's world.
void PhysicsWorld::bindNewcomers() {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    RigidBody& rb = *bodies_[i];
    if (rb.body_ || !rb.isActiveAndEnabled()) continue;
    createBody(rb);
    if (rb.world_ != this) --i;
  }
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = *colliders_[i];
    if (c.bound_ || !c.isActiveAndEnabled()) continue;
    Engine& own = c.gameObject().scene().engine();
    if (&own != &engine_) {
      removeCollider(c);
      own.service<PhysicsWorld>().addCollider(c);
      --i;
      continue;
    }
    c.bound_ = true;
    unresolved_.push_back(&c);
  }
}

void PhysicsWorld::createBody(RigidBody& rb) {
  Engine& own = rb.gameObject().scene().engine();
  if (&own != &engine_) {
    removeBody(rb);
    PhysicsWorld& other = own.service<PhysicsWorld>();
    other.addBody(rb);
    other.createBody(rb);
    return;
  }
  const Transform& t = rb.transform();
  const Vec3 p = t.position();
  b2BodyDef def;
  def.type = toBox2D(rb.type_);
  if (isFinite(p)) def.position = toMeters(p.xy());
  def.angle = degToRad(t.rotation());
  def.gravityScale = rb.gravityScale_;
  def.bullet = rb.bullet_;
  def.fixedRotation = rb.fixedRotation_;
  def.enabled = rb.enabled() && live(rb.gameObject());
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.notePlaced();
  rb.applyMass();
  unresolveBelow(rb.gameObject());
}

// A new body takes the colliders on its object and below that no nearer body holds.
void PhysicsWorld::unresolveBelow(const GameObject& holder) {
  for (Collider* c : colliders_) {
    if (!c->bound_) continue;
    for (const GameObject* o = &c->gameObject(); o; o = o->parent())
      if (o == &holder) {
        unresolved_.push_back(c);
        break;
      }
  }
}

// Each collider belongs to the nearest body on its object or above.
void PhysicsWorld::resolveAttachments() {
  std::vector<Collider*> todo;
  todo.swap(unresolved_);
  std::sort(todo.begin(), todo.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
  todo.erase(std::unique(todo.begin(), todo.end()), todo.end());
  for (Collider* c : todo) {
    if (!c->bound_) continue;
    RigidBody* rb = c->gameObject().getComponentInParent<RigidBody>();
    if (rb && rb->world_ != this) rb = nullptr;  // a body of another engine: cannot hold it
    if (rb && !rb->body_) createBody(*rb);
    if (rb == c->body_) continue;
    destroyFixtures(*c);
    if (rb && c->staticBody_) {
      world_->DestroyBody(c->staticBody_);
      c->staticBody_ = nullptr;
    }
    attach(*c, rb);
  }
}

void PhysicsWorld::syncBody(RigidBody& rb) {
  GameObject& o = rb.gameObject();
  const bool on = rb.enabled() && live(o);
  if (rb.body_->IsEnabled() != on) {
    rb.body_->SetEnabled(on);
    markMoved(rb);
    // A trigger switched off heard nothing of what came near it meanwhile.
    for (Collider* c : rb.attached_) c->queryValid_ = false;
  }
  if (!on) return;
  // Game code moved the transform (or a parent's): the body jumps there.
  const Transform& t = o.transform();
  const Vec3 p = t.position();
  const float r = t.rotation();
  if (p == rb.seenPosition_ && r == rb.seenRotation_) return;
  if (!isFinite(p)) {
    logError("physics: object \"" + o.name() + "\" has a non-finite position; its body stays where it was");
    rb.seenPosition_ = p;
    return;
  }
  const float angle = r == rb.seenRotation_ ? rb.body_->GetAngle() : degToRad(r);
  rb.body_->SetTransform(toMeters(p.xy()), angle);
  rb.notePlaced();
}

void PhysicsWorld::ensureStaticBody(Collider& c) {
  const Transform& t = c.transform();
  const Vec3 p = t.position();
  const float r = t.rotation();
  if (!c.staticBody_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    if (isFinite(p)) def.position = toMeters(p.xy());
    def.angle = degToRad(r);
    c.staticBody_ = world_->CreateBody(&def);
    markMoved(c);
  } else if (p != c.seenPosition_ || r != c.seenRotation_) {
    if (isFinite(p)) c.staticBody_->SetTransform(toMeters(p.xy()), degToRad(r));
    markMoved(c);
  }
  c.seenPosition_ = p;
  c.seenRotation_ = r;
}

void PhysicsWorld::syncCollider(Collider& c) {
  GameObject& o = c.gameObject();
  if (!c.enabled() || !live(o)) {
    if (!c.fixtures_.empty()) destroyFixtures(c);
    return;
  }
  b2Body* host;
  Vec2 relPosition;
  float relRotation = 0;
  if (c.body_) {
    host = c.body_->body_;
    GameObject& holder = c.body_->gameObject();
    if (&holder != &o) placeUnder(o, holder, relPosition, relRotation);
  } else {
    ensureStaticBody(c);
    host = c.staticBody_;
  }
  const Vec3 scale = o.transform().lossyScale();
  if (!c.shapeDirty_ && scale == c.builtScale_ && relPosition == c.builtRelPosition_ &&
      relRotation == c.builtRelRotation_)
    return;
  buildFixtures(c, host, scale, relPosition, relRotation);
}

void PhysicsWorld::buildFixtures(Collider& c, b2Body* host, Vec3 scale, Vec2 relPosition, float relRotation) {
  destroyFixtures(c);
  c.shapeDirty_ = false;
  c.queryValid_ = false;
  markMoved(c);
  c.builtScale_ = scale;
  c.builtRelPosition_ = relPosition;
  c.builtRelRotation_ = relRotation;

  b2FixtureDef def;
  def.density = kDensity;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.restitutionThreshold = toMeters(c.bounceThreshold_);
  def.isSensor = c.trigger_;
  def.filter.categoryBits = c.category_;
  def.filter.maskBits = c.mask_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);

  const ShapeFrame frame{relPosition, relRotation, scale};
  const ColliderShape& shape = c.localShape();
  for (const auto& circle : shape.circles) {
    b2CircleShape s;
    s.m_p = toMeters(frame.map(circle.center));
    s.m_radius = toMeters(frame.mapRadius(circle.radius));
    if (!(s.m_radius > 0.5f * b2_linearSlop)) continue;  // scaled down to nothing
    def.shape = &s;
    c.fixtures_.push_back(host->CreateFixture(&def));
  }
  for (const auto& poly : shape.polygons) {
    b2Vec2 v[b2_maxPolygonVertices];
    const int n = static_cast<int>(std::min<std::size_t>(poly.size(), b2_maxPolygonVertices));
    for (int i = 0; i < n; ++i) v[i] = toMeters(frame.map(poly[static_cast<std::size_t>(i)]));
    if (!usablePolygon(v, n)) continue;
    b2PolygonShape s;
    s.Set(v, n);
    def.shape = &s;
    c.fixtures_.push_back(host->CreateFixture(&def));
  }
  if (c.body_) c.body_->applyMass();
}

void PhysicsWorld::destroyFixtures(Collider& c) {
  if (c.fixtures_.empty()) return;
  b2Body* host = c.fixtures_.front()->GetBody();
  for (b2Fixture* f : c.fixtures_) host->DestroyFixture(f);  // ends its contacts
  c.fixtures_.clear();
  c.shapeDirty_ = true;
  markMoved(c);
  if (c.body_) c.body_->applyMass();
}

// ---- after the step ------------------------------------------------------------

void PhysicsWorld::writeBack() {
  for (RigidBody* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || rb->type_ == BodyType::Static || !b->IsEnabled()) continue;
    const b2Vec2 p = b->GetPosition();
    const bool moved = p.x != rb->placedPosition_.x || p.y != rb->placedPosition_.y;
    const bool turned = b->GetAngle() != rb->placedAngle_;
    if (!moved && !turned) continue;
    Transform& t = rb->transform();
    if (moved) {
      const Vec2 u = toUnits(p);
      t.setPosition({u.x, u.y, rb->seenPosition_.z});
    }
    if (turned) t.setRotation(radToDeg(b->GetAngle()));
    rb->notePlaced();
  }
}

}  // namespace vel
