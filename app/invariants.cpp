/*
 * Gathers facts from log events during a frame and judges them, with the live objects and the save
 * files, once the frame is over. In both paths the play-run rules come first and the battle's
 * follow; the latter need a GameManager in the scene. A new battle resets the baselines that later
 * checks compare with. The first broken rule is kept as a Breach, and from then on both paths
 * return at once.
 */
#include "app/invariants.h"

#include <cmath>

#include "battle/game_manager.h"
#include "data/records.h"
#include "data/save_files.h"
#include "engine/physics/rigid_body.h"
#include "playfield/brick_script.h"
#include "playfield/monster_script.h"

namespace app {

std::string Breach::describe() const {
  std::string out = "frame " + std::to_string(frame) + ": " + rule;
  if (!object.empty()) out += " (" + object + ")";
  out += "\n  the log's last lines:";
  for (const std::string& l : lastLines) out += "\n    " + l;
  return out;
}

InvariantChecker::InvariantChecker(vel::Engine& engine, vel::EventLog& log) : engine_(engine), log_(log) {
  log_.setListener([this](std::string_view kind, std::initializer_list<vel::LogField> fields) { heard(kind, fields); });
  hook_ = engine_.addFrameHook(vel::FramePhase::AfterFrame, [this] { checkFrame(); });
}

// Both callbacks capture this, so they come off before the checker goes; the engine and the log
// must outlive it.
InvariantChecker::~InvariantChecker() {
  engine_.removeFrameHook(hook_);
  log_.setListener({});
}

// The frame number and the log's last lines are taken at the moment of the breach, not when it is
// read.
void InvariantChecker::fail(std::string rule, std::string object, bool stall) {
  if (breach_) return;
  breach_ = Breach{engine_.frameCount(), std::move(rule), std::move(object), stall, log_.lastLines()};
}

void InvariantChecker::heard(std::string_view kind, std::initializer_list<vel::LogField> fields) {
  if (breach_) return;
  heardPlay(kind, fields);
  const vel::LogField* f = fields.begin();
  const std::size_t n = fields.size();
  auto objectText = [&] {
    return n >= 2 ? "object " + std::to_string(f[0].i) + " " + std::string(f[1].text) : std::string();
  };
  if (kind == "brickDeath" && n >= 1) {
    // insert() gives false for an id already in the set. The sets are not cleared between battles,
    // so the rule relies on object ids staying unique for the checker's lifetime.
    if (!bricksDropped_.insert(f[0].i).second) fail("a brick paid its drop twice", objectText());
  } else if (kind == "monsterDeath" && n >= 1) {
    if (!monstersDied_.insert(f[0].i).second) fail("a monster died twice", objectText());
  } else if (kind == "win") {
    if (++wins_ > 1) fail("the battle was won twice", "");
  } else if (kind == "adShow" && n >= 2 && f[1].i == 0) {  // a video, not an interstitial
    ++adShows_;
  } else if (kind == "adGrant" && n >= 2 && f[1].i != 0) {
    // Compares running totals, not single ads: one show and one grant pass, a second grant makes 2
    // > 1 and fails.
    if (++adGrants_ > adShows_) fail("an ad show paid more than once", std::string(f[0].text));
  } else if (kind == "grant") {
    ++grants_;
  } else if (kind == "save" && n >= 1) {
    // Just raises a flag: checkSaves loads the file after the frame, once for however many saves
    // were logged.
    if (f[0].text == PlayerData::kFile) playerSaved_ = true;
    if (f[0].text == ItemData::kFile) itemsSaved_ = true;
  }
}

void InvariantChecker::checkSaves() {
  // The first call in a battle loads the file without a logged save, to get a baseline. From 100
  // gold, a save of 120 passes and becomes the new baseline, so 110 after it fails.
  if (!haveSaved_ || playerSaved_) {
    const PlayerData p = SaveSystem::LoadPlayer();
    if (p.gold < 0 || p.gem < 0 || p.exp < 0) fail("saved gold, gems or experience below 0", "/player.wps");
    if (haveSaved_ && (p.gold < gold_ || p.gem < gem_ || p.exp < exp_))
      fail("saved gold, gems or experience went down during the battle", "/player.wps");
    gold_ = p.gold;
    gem_ = p.gem;
    exp_ = p.exp;
    haveSaved_ = true;
    playerSaved_ = false;
  }
  if (!itemsAtStart_) {
    itemsAtStart_ = SaveSystem::LoadItemOwn().itemOwn.size();
    grants_ = 0;
  } else if (itemsSaved_) {
    const std::size_t now = SaveSystem::LoadItemOwn().itemOwn.size();
    // From 12 owned items and 2 grants the list must hold 14. The signed casts let a shrunken list
    // show as negative growth instead of wrapping round.
    if (static_cast<std::int64_t>(now) != static_cast<std::int64_t>(*itemsAtStart_) + grants_)
      fail("the owned list grew by " + std::to_string(static_cast<std::int64_t>(now) - static_cast<std::int64_t>(*itemsAtStart_)) +
               " items but " + std::to_string(grants_) + " were granted",
           "/item.wps");
    itemsSaved_ = false;
  }
}

void InvariantChecker::checkFrame() {
  if (breach_) return;
  checkPlay();
  if (breach_) return;
  vel::Scene& scene = engine_.scene();
  for (const auto& o : scene.objects()) {
    if (o->isDestroyed()) continue;
    const vel::Vec3 p = o->transform().position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return fail("a position is not finite", "object " + std::to_string(o->id()) + " " + o->name());
    if (const auto* body = o->getComponent<vel::RigidBody>()) {
      const vel::Vec2 v = body->velocity();
      if (!std::isfinite(v.x) || !std::isfinite(v.y))
        return fail("a body's velocity is not finite", "object " + std::to_string(o->id()) + " " + o->name());
    }
  }
  GameManager* gm = scene.findObjectOfType<GameManager>();
  if (!gm) {
    // Forgetting the battle here makes the next GameManager count as a new one, whatever its
    // object id.
    inBattle_ = false;
    return;
  }
  // A new battle: another scene load of the battle (a retry, or a battle after the menus).
  if (!inBattle_ || gm->gameObject().id() != battleObject_) {
    inBattle_ = true;
    battleObject_ = gm->gameObject().id();
    wins_ = 0;
    battleStartFrame_ = engine_.frameCount();
    levelKey_ = -1;
    stallFrames_ = 0;
    // What the menus between two battles spent or sold is not this battle's.
    haveSaved_ = false;
    itemsAtStart_.reset();
  }
  checkSaves();
  if (breach_) return;

  // One number for stage and level: stage 2, level 3 gives 35. A new key marks the object count
  // afresh, so growth is measured per level; from 120 objects, 420 pass and 421 fail.
  const std::int64_t key = std::int64_t{gm->gameStage} * 16 + gm->currentLevelIndex;
  if (key != levelKey_) {
    levelKey_ = key;
    objectsAtBuild_ = scene.objectCount();
  }
  if (scene.objectCount() > objectsAtBuild_ + kObjectHeadroom)
    return fail("live objects grew from " + std::to_string(objectsAtBuild_) + " to " +
                    std::to_string(scene.objectCount()) + " since the level was built",
                "");
  if (gm->hp < 0 || gm->hp > gm->maxhp)
    return fail("hp " + std::to_string(gm->hp) + " outside 0.." + std::to_string(gm->maxhp), "GameManager");
  // A play run's battles may be played by a random player who never throws: the stall
  // rules judge the autopilot's battles only.
  if (watchWayOut_) return;
  // Counts every frame since the battle began, while the stall count below moves just when play
  // runs.
  if (engine_.frameCount() - battleStartFrame_ > kMaxBattleFrames)
    return fail("the battle ran past " + std::to_string(kMaxBattleFrames) + " frames", "", true);

  // A stall: play runs and no brick or monster loses a hit point or goes. The hit points
  // are looked at every kStallSample frames of play.
  if (gm->gameEnable && !gm->gameOver) {
    // Nine frames of ten skip the scan. kStallFrames is a multiple of kStallSample, so the limit
    // is met exactly at 6000.
    if (++stallFrames_ % kStallSample != 0) return;
    // A running hash of ids and hit points in the manner of FNV-1a, fed whole 64-bit values. It
    // depends on order, so it relies on the tag search listing unchanged objects in the same
    // order.
    std::uint64_t state = 0xcbf29ce484222325ull;
    auto mix = [&state](std::uint64_t v) { state = (state ^ v) * 0x100000001b3ull; };
    for (const char* tag : {"brick", "monster", "monsterRare"})
      for (vel::GameObject* o : scene.findGameObjectsWithTag(tag)) {
        mix(o->id());
        if (const auto* b = o->getComponent<playfield::BrickScript>()) mix(static_cast<std::uint32_t>(b->hitsToBreak));
        if (const auto* m = o->getComponent<playfield::MonsterScript>()) mix(static_cast<std::uint32_t>(m->hp));
      }
    // Any difference counts as progress: a lost hit point or an object gone, but also a new
    // object.
    if (state != hitState_) {
      hitState_ = state;
      stallFrames_ = 0;
    } else if (stallFrames_ >= kStallFrames) {
      std::string ball;
      if (const playfield::BallScript* bs = gm->ballScript.get()) {
        const vel::Vec3 p = bs->transform().position();
        const vel::Vec2 v = bs->rb ? bs->rb->velocity() : vel::Vec2{};
        ball = "the ball at " + vel::shortestText(p.x) + " " + vel::shortestText(p.y) + " moving " +
               vel::shortestText(v.x) + " " + vel::shortestText(v.y) + (bs->inPlay ? "" : ", resting");
      }
      // What is left to hit, and where.
      int listed = 0;
      for (const char* tag : {"brick", "monster"})
        for (vel::GameObject* o : scene.findGameObjectsWithTag(tag))
          if (listed++ < 4) {
            const vel::Vec3 p = o->transform().position();
            ball += "; " + std::string(tag) + " " + o->name() + " at " + vel::shortestText(p.x) + " " + vel::shortestText(p.y);
          }
      return fail(std::to_string(kStallFrames) + " frames of play without damage to any brick or monster", ball, true);
    }
  }
}

}  // namespace app
