#pragma once
// Visual-only effects in the world: a burst of particles flying out from its object,
// and a trail behind a moving object. They change nothing in the game: their random
// directions and colours come from the visual random stream.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/colour.h"

namespace vel {

class ParticleBurst : public Behaviour {
 public:
  int count = 12;
  float lifetime = 0.6f;  // seconds
  float speed = 3;        // world units per second
  float size = 0.12f;     // world units
  // Each particle's colour is a random blend between these two (set both alike for one colour).
  Colour startColourA = Colour::white();
  Colour startColourB = Colour::white();
  int sortingOrder = 10;
  bool playOnStart = true;

  struct Particle {
    Vec2 position;  // world
    Vec2 velocity;
    Colour colour;
    float age = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // Sets the colour range (what a game's "start colour" of a burst is).
  void setStartColour(Colour a, Colour b) { startColourA = a; startColourB = b; }
  void emit();  // a new burst at the object's position
  bool alive() const { return !particles_.empty(); }

  void start() override;
  void update() override;

 private:
  std::vector<Particle> particles_;
};

class Trail : public Behaviour {
 public:
  float time = 0.25f;  // seconds a point stays
  float width = 0.2f;  // world units at the head
  Colour colour{1, 1, 1, 0.6f};
  int sortingOrder = 5;

  struct Point {
    Vec2 position;
    float age = 0;
  };
  const std::vector<Point>& points() const { return points_; }
  void clear() { points_.clear(); }

  void onEnable() override { points_.clear(); }
  void update() override;

 private:
  std::vector<Point> points_;
  std::uint64_t lastFrame_ = 0;  // a trail hidden for a while starts afresh
};

}  // namespace vel
