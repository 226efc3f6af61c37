/*
 * Both effects age their points by the engine's delta time on each update and drop those that
 * reach their limit. A burst gains particles only through emit, while a trail adds one point per
 * update.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/core/engine.h"

namespace vel {

namespace {
float frameTime(const Component& c) { return static_cast<float>(c.gameObject().scene().engine().deltaTime()); }
}  // namespace

void ParticleBurst::emit() {
  Random& rnd = visualRandom();
  const Vec2 at = transform().position().xy();
  for (int i = 0; i < count; ++i) {
    const float angle = rnd.rangeFloat(0, 360);
    // With speed 3 a particle flies at 1.5 to 3 units per second.
    const float v = speed * rnd.rangeFloat(0.5f, 1.0f);
    Particle p;
    p.position = at;
    p.velocity = rotateDegrees({v, 0}, angle);
    p.colour = lerp(startColourA, startColourB, rnd.rangeFloat(0, 1));
    particles_.push_back(p);
  }
}

void ParticleBurst::start() {
  if (playOnStart) emit();
}

void ParticleBurst::update() {
  const float dt = frameTime(*this);
  for (auto& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [this](const Particle& p) { return p.age >= lifetime; }),
                   particles_.end());
}

void Trail::update() {
  const std::uint64_t frame = gameObject().scene().engine().frameCount();
  // Skipped updates leave a gap in the frame numbers: after frame 7, frame 8 keeps the points and
  // frame 9 clears them.
  if (lastFrame_ + 1 != frame) points_.clear();
  lastFrame_ = frame;
  const float dt = frameTime(*this);
  for (auto& p : points_) p.age += dt;
  points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= time; }),
                points_.end());
  // Added after the ageing, so the newest point is last with age 0.
  points_.push_back(Point{transform().position().xy(), 0});
}

}  // namespace vel
