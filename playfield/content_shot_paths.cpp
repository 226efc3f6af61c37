// Where monster shots go: from every place a monster can stand in every level (its walk
// included), each shot of each volley its pattern fires must come down past the line of
// the hero's body and meet the "bottom" strip within its width, within 40 seconds, so no
// shot is left in flight. The paths follow shot_motion.h frame by frame, in closed form.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "playfield/content_validator_rules.h"
#include "playfield/monster_attack_pattern.h"
#include "playfield/shot_motion.h"

namespace playfield::ValidatorRules {
namespace {

constexpr int kFrameLimit = 40 * 50;
constexpr float kFrameTime = 0.02f;

struct Start {
  const ShotRecord* shot;
  vel::Vec2 at;       // the shot's world position at launch
  float rotation;     // its world rotation
};

// A shot's motion per frame, for a sideways speed (the "target" shots take one of several).
struct Motion {
  vel::Vec2 perFrame;  // the centre's step
  float swing;         // a wave's sideways reach either side
};

std::vector<Motion> motionsOf(const Start& s, const SceneGeometry& g) {
  const ShotRecord& r = *s.shot;
  if (r.type == "wave") {
    const vel::Vec2 step = ShotMotion::waveCentreStep({0, 0}, s.rotation, r.atkSpeed, kFrameTime);
    return {{step, std::abs(vel::rotateDegrees({1, 0}, s.rotation).x * r.magnitude)}};
  }
  if (r.type != "target") return {{ShotMotion::stepFrame(r.type, {0, 0}, r.atkSpeed, 0), 0}};
  // Every sideways step some paddle place gives: d runs over [x - right edge, x - left edge].
  std::vector<Motion> out;
  const float dLow = s.at.x - g.paddleRightEdge, dHigh = s.at.x - g.paddleLeftEdge;
  std::vector<float> samples = {dLow, dHigh};
  for (float b : {-1.0f, -0.4f, 0.0f, 0.4f, 1.0f})
    for (float e : {-1e-3f, 0.0f, 1e-3f})
      if (b + e >= dLow && b + e <= dHigh) samples.push_back(b + e);
  std::vector<float> speeds;
  for (float d : samples) {
    const float v = ShotMotion::targetXSpeed(d);
    if (std::find(speeds.begin(), speeds.end(), v) == speeds.end()) speeds.push_back(v);
  }
  for (float v : speeds) out.push_back({{v, -r.atkSpeed}, 0});
  return out;
}

// Why a path fails, or empty.
std::string follow(const Start& s, const Motion& m, const SceneGeometry& g) {
  const vel::Vec2 half = s.shot->size * 0.5f;
  const float bodyY = g.paddleY + g.heroBody.center.y;
  if (m.perFrame.y >= 0) return "never falls";
  if (s.at.y <= bodyY) return "starts below the hero's body";
  auto framesTo = [&](float y) { return static_cast<int>(std::ceil((s.at.y - y) / -m.perFrame.y)); };
  if (framesTo(bodyY) > kFrameLimit) return "takes longer than 40 s to reach the hero's body";
  const int kBottom = std::max(0, framesTo(g.bottom.top() + half.y));
  if (kBottom > kFrameLimit) return "takes longer than 40 s to reach the bottom";
  const float yBottom = s.at.y + m.perFrame.y * static_cast<float>(kBottom);
  const float xBottom = s.at.x + m.perFrame.x * static_cast<float>(kBottom);
  if (yBottom + half.y < g.bottom.bottom()) return "steps over the bottom strip";
  if (xBottom - m.swing - half.x < g.bottom.left() || xBottom + m.swing + half.x > g.bottom.right())
    return "meets the bottom at x " + std::to_string(xBottom) + ", beyond the strip";
  return {};
}

// The shots a monster's volleys launch from a place, as they leave it.
std::vector<Start> startsOf(const BattleContent& c, const MonsterRecord& m, vel::Vec2 at, std::string_view location,
                            int stage) {
  using MonsterAttackPattern::ShotTemplate;
  std::vector<MonsterAttackPattern::Volley> volleys = {MonsterAttackPattern::mainVolley(m.monsterID)};
  if (MonsterAttackPattern::followUpDelay(m.monsterID, location, stage))
    volleys.push_back(MonsterAttackPattern::followUpVolley(m.monsterID));
  std::vector<Start> out;
  for (const auto& v : volleys) {
    if (v.shots == 0) continue;
    const std::string& path = v.shotTemplate == ShotTemplate::Slow     ? m.attackSlow
                              : v.shotTemplate == ShotTemplate::Normal ? m.attackNormal
                                                                       : m.attackSpecial;
    if (!v.fromChildren) {
      if (const ShotRecord* s = c.findShot(path)) out.push_back({s, at, 0});
      continue;
    }
    if (const VolleyRecord* vol = c.findVolley(path))
      for (std::size_t i = 0; i < vol->children.size() && i < static_cast<std::size_t>(v.shots); ++i)
        out.push_back({&vol->children[i].shot, at + vol->children[i].offset, vol->children[i].rotation});
  }
  return out;
}

}  // namespace

void checkShotPaths(const BattleContent& c, Findings& findings) {
  // Many monsters share shots and cells: each start is followed once.
  std::map<std::tuple<const ShotRecord*, float, float, float>, std::string> seen;
  for (const LayoutRecord& l : c.layouts) {
    for (const Place& p : placesOf(c, l)) {
      for (float dx : {-p.patrol, 0.0f, p.patrol}) {
        for (const Start& s : startsOf(c, *p.monster, p.at + vel::Vec2{dx, 0}, l.location, l.stage)) {
          const auto key = std::make_tuple(s.shot, s.at.x, s.at.y, s.rotation);
          auto it = seen.find(key);
          if (it == seen.end()) {
            std::string why;
            for (const Motion& m : motionsOf(s, c.geometry))
              if (why = follow(s, m, c.geometry); !why.empty()) break;
            it = seen.emplace(key, why).first;
          }
          if (!it->second.empty())
            findings.add("shot.path", l.path,
                         p.monster->monsterID + "'s " + (s.shot->type.empty() ? "shot" : s.shot->type) + " shot from (" +
                             std::to_string(s.at.x) + ", " + std::to_string(s.at.y) + ") " + it->second);
        }
        if (p.patrol == 0) break;
      }
    }
  }
}

}  // namespace playfield::ValidatorRules
