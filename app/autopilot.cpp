#include "app/autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "battle/game_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_events.h"
#include "engine/physics/vector_helpers.h"
#include "playfield/battle_content.h"
#include "playfield/brick_script.h"
#include "playfield/monster_script.h"
#include "playfield/shield_script.h"

namespace app {
namespace {

// The popups whose buttons the autopilot answers; the exit confirmation and the results
// are not among them.
constexpr std::array<std::string_view, 10> kChoicePopups = {
    "popupSelectAbility", "PopupChoosenCard",      "popupTutorial", "popupRareMonster",     "popupDungeonProgress",
    "loadLevelRandomEquip", "popupSelectRandomSoul", "popupLvUp",     "popupEnergyNotEnough", "popupWaitAds"};

// The choice popup open now, if any.
const vel::GameObject* openChoicePopup(const GameManager& gm) {
  for (const vel::GameObject* p : {gm.popupSelectAbility, gm.popupTutorial, gm.popupRareMonster,
                                   gm.popupDungeonProgress, gm.loadLevelRandomEquip, gm.popupSelectRandomSoul,
                                   gm.popupLvUp, gm.popupEnergyNotEnough, gm.popupWaitAds})
    if (p && p->activeInHierarchy()) return p;
  return nullptr;
}

bool insideChoicePopup(const vel::GameObject& o) {
  for (const vel::GameObject* p = &o; p; p = p->parent())
    if (std::find(kChoicePopups.begin(), kChoicePopups.end(), p->name()) != kChoicePopups.end()) return true;
  return false;
}

// Buttons that spend a rewarded video: taken now and then, not every time.
bool paysByVideo(std::string_view name) {
  return name.find("Redraw") != std::string_view::npos || name.find("Rerandom") != std::string_view::npos ||
         name.find("Free") != std::string_view::npos;
}

float signedDegrees(float rot) { return rot > 180 ? rot - 360 : rot; }

// What is left to break: the hit points of the bricks and monsters still standing.
std::int64_t standingHitPoints(const vel::Scene& scene) {
  std::int64_t sum = 0;
  for (const playfield::BrickScript* b : scene.findObjectsOfType<playfield::BrickScript>())
    if (b->gameObject().activeInHierarchy()) sum += b->hitsToBreak;
  for (const playfield::MonsterScript* m : scene.findObjectsOfType<playfield::MonsterScript>())
    if (m->hp >= 1 && m->gameObject().activeInHierarchy()) sum += m->hp;
  return sum;
}

// Where the bricks and monsters still standing are.
std::vector<vel::Vec2> targetsOf(const vel::Scene& scene) {
  std::vector<vel::Vec2> out;
  for (const playfield::BrickScript* b : scene.findObjectsOfType<playfield::BrickScript>())
    if (b->gameObject().activeInHierarchy()) out.push_back(b->transform().position().xy());
  for (const playfield::MonsterScript* m : scene.findObjectsOfType<playfield::MonsterScript>())
    if (m->hp >= 1 && m->gameObject().activeInHierarchy()) out.push_back(m->transform().position().xy());
  return out;
}

// x where a ball at `p` moving with `v` (downwards) reaches height `y`, reflected between
// the walls at `left` and `right`.
float meetingX(vel::Vec2 p, vel::Vec2 v, float y, float left, float right) {
  if (v.y >= 0 || right <= left) return p.x;
  const float t = (y - p.y) / v.y;
  float x = p.x + v.x * std::max(0.0f, t);
  const float width = right - left;
  float u = std::fmod(x - left, 2 * width);
  if (u < 0) u += 2 * width;
  x = u <= width ? left + u : left + 2 * width - u;
  return x;
}

}  // namespace

Autopilot::Autopilot(vel::Engine& engine, std::uint64_t seed) : engine_(engine), draws_(streamSeed(seed)) {
  hook_ = engine_.addFrameHook(vel::FramePhase::AfterFrame, [this] { decide(); });
}

Autopilot::~Autopilot() { engine_.removeFrameHook(hook_); }

void Autopilot::press(vel::Vec2 at) {
  engine_.service<vel::Input>().touchDown(0, at);
  holding_ = true;
  heldAt_ = at;
  heldFrames_ = 0;
}

void Autopilot::release() {
  if (!holding_) return;
  engine_.service<vel::Input>().touchUp(0, heldAt_);
  holding_ = false;
}

void Autopilot::decide() {
  if (finished_ || !blockedAt_.empty()) return;
  if (tapUpAt_) {
    engine_.service<vel::Input>().touchUp(0, *tapUpAt_);
    tapUpAt_.reset();
    wait_ = draws_.range(3, 12);
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  GameManager* gm = engine_.scene().findObjectOfType<GameManager>();
  if (!gm) return;
  if (gm->gameOver && gm->gameOverPanel && gm->gameOverPanel->activeInHierarchy()) {
    atResults(*gm);
    return;
  }
  resultsSeen_ = false;
  if (tapPopupButton(*gm)) {
    unanswered_ = 0;
    return;
  }
  // Half a minute out of play with nothing to tap: a popup without an answer.
  if (!gm->gameEnable && !gm->gameOver) {
    if (++unanswered_ >= kBlockedFrames) {
      release();
      const vel::GameObject* popup = openChoicePopup(*gm);
      blockedAt_ = popup ? popup->name() : std::string(toString(gm->phase()));
    }
  } else {
    unanswered_ = 0;
  }
  play(*gm);
}

// At the results: the level-up and ads popups first, then perhaps the revive (after a
// loss, once) or the doubled reward (after a win) through a video, waiting for its grant,
// then the run stops.
void Autopilot::atResults(GameManager& gm) {
  if (holding_) {
    release();
    return;
  }
  if (tapPopupButton(gm)) return;
  if (!resultsSeen_) {
    resultsSeen_ = true;
    offer_ = nullptr;
    const bool lost = gm.losePanel && gm.losePanel->activeInHierarchy();
    if (lost && !triedRevive_) {
      triedRevive_ = true;
      if (gm.buttonRevive && draws_.range(0, 4) != 0) offer_ = &gm.buttonRevive->gameObject();
    } else if (!lost && !triedDoubleReward_) {
      triedDoubleReward_ = true;
      if (gm.buttonDoubleReward && draws_.range(0, 2) == 0) offer_ = &gm.buttonDoubleReward->gameObject();
    }
    videoWait_ = offer_ ? kVideoWaitFrames : 0;
  }
  // The chosen button once it can be pressed, then its video: the grant revives the
  // battle (play goes on) or pays the reward.
  if (offer_ && tap(*offer_)) {
    offer_ = nullptr;
    return;
  }
  if (videoWait_ > 0 && !gm.isDoubleReward) {
    --videoWait_;
    return;
  }
  finished_ = true;
}

bool Autopilot::tap(const vel::GameObject& button) {
  auto* ui = engine_.findService<vel::UiEvents>();
  if (!ui || !button.activeInHierarchy()) return false;
  const vel::Vec2 at = vel::placementOf(button).canvasRect().centre();
  if (vel::UiEvents::handlerObject(ui->raycast(at), vel::UiEvents::Kind::Press) != &button) return false;
  engine_.service<vel::Input>().touchDown(0, at);
  tapUpAt_ = at;
  return true;
}

bool Autopilot::tapPopupButton(GameManager&) {
  auto* ui = engine_.findService<vel::UiEvents>();
  if (!ui) return false;
  std::vector<std::pair<vel::GameObject*, vel::Vec2>> choices, videoChoices;
  for (vel::Button* b : engine_.scene().findObjectsOfType<vel::Button>()) {
    vel::GameObject& o = b->gameObject();
    if (!b->interactable || !b->enabled() || !o.activeInHierarchy() || !insideChoicePopup(o)) continue;
    const vel::Vec2 at = vel::placementOf(o).canvasRect().centre();
    // Only what a finger there would really press: the topmost element under the point.
    if (vel::UiEvents::handlerObject(ui->raycast(at), vel::UiEvents::Kind::Press) != &o) continue;
    (paysByVideo(o.name()) ? videoChoices : choices).emplace_back(&o, at);
  }
  if (choices.empty() && videoChoices.empty()) return false;
  if (holding_) {  // lift the paddle's finger first
    release();
    wait_ = 1;
    return true;
  }
  const bool video = !videoChoices.empty() && (choices.empty() || draws_.range(0, 4) == 0);
  const auto& from = video ? videoChoices : choices;
  const vel::Vec2 at = from[static_cast<std::size_t>(draws_.range(0, static_cast<int>(from.size())))].second;
  engine_.service<vel::Input>().touchDown(0, at);
  tapUpAt_ = at;
  return true;
}

void Autopilot::play(GameManager& gm) {
  playfield::PaddleScript* paddle = gm.paddlescript.get();
  playfield::BallScript* ball = gm.ballScript.get();
  const vel::Camera* camera = vel::Camera::mainOf(engine_.scene());
  if (!paddle || !ball || !camera || !gm.gameEnable || gm.gameOver || !paddle->isControlable) return;
  const playfield::SceneGeometry& g = playfield::battleContent().geometry;
  auto screenX = [&](float worldX) { return camera->worldToScreenPoint({worldX, g.paddleY, 0}).x; };

  if (!ball->inPlay) {
    sinceProgress_ = 0;
    // Resting: hold the finger somewhere along the paddle's way and lift it on the aim.
    // Never straight up: a ball thrown or bounced exactly vertically meets only flat faces
    // and may go up and down one empty column for ever.
    if (!aim_) aim_ = (draws_.range(0, 2) == 0 ? -1.0f : 1.0f) * draws_.rangeFloat(8, 55);
    if (!holding_) {
      const float x = draws_.rangeFloat(paddle->leftScreenEdge, paddle->rightScreenEdge);
      press({screenX(x), kTouchY});
      return;
    }
    ++heldFrames_;
    const float step = 2 * paddle->degreesPerSec * static_cast<float>(vel::Engine::kFrameSeconds);
    const float off = std::fabs(signedDegrees(paddle->curRot) - aim_.value_or(0));
    if (off <= step / 2 + 0.01f || heldFrames_ > 500) {
      release();
      aim_.reset();
      trackError_ = draws_.rangeFloat(-0.3f, 0.3f);
      reaction_ = draws_.range(1, 6);
    }
    return;
  }

  // A ball that has hit nothing for long keeps one path: let it fall and throw anew, as
  // a player would (it costs the fall's damage).
  if (engine_.frameCount() % kProgressLookFrames == 0) {
    const std::int64_t standing = standingHitPoints(engine_.scene());
    if (standing != standing_) {
      standing_ = standing;
      sinceProgress_ = 0;
    } else {
      sinceProgress_ += kProgressLookFrames;
    }
  }
  if (sinceProgress_ >= kLetFallFrames) {
    const vel::Vec3 bp = ball->transform().position();
    const vel::Vec2 bv = ball->rb ? ball->rb->velocity() : vel::Vec2{};
    const float falls = meetingX({bp.x, bp.y}, bv, g.paddleY, g.wallMainLeft.right() + g.ballRadius,
                                 g.wallMainRight.left() - g.ballRadius);
    const float away = falls > 0 ? paddle->leftScreenEdge : paddle->rightScreenEdge;
    const vel::Vec2 at{screenX(away), kTouchY};
    if (!holding_) press(at);
    else if (std::fabs(at.x - heldAt_.x) > 0.5f) {
      engine_.service<vel::Input>().touchMove(0, at);
      heldAt_ = at;
    }
    return;
  }

  if (++sinceLook_ < reaction_) return;
  sinceLook_ = 0;
  const vel::Vec3 p = ball->transform().position();
  const vel::Vec2 v = ball->rb ? ball->rb->velocity() : vel::Vec2{};
  const float meetY = g.paddleY + g.shieldSize.y / 2 + g.ballRadius;
  const float left = g.wallMainLeft.right() + g.ballRadius;
  const float right = g.wallMainRight.left() - g.ballRadius;
  if (v.y < 0 && lastVy_ >= 0) {  // a new descent: a new error and reaction
    trackError_ = draws_.rangeFloat(-0.3f, 0.3f);
    // Now and then it aims at something still standing, as a player after the last
    // bricks would: it meets the ball off the shield's middle by the turn that sends it
    // there.
    const playfield::ShieldScript* shield = engine_.scene().findObjectOfType<playfield::ShieldScript>();
    if (shield && shield->maxBounceAngle > 0 && draws_.range(0, 2) == 0) {
      const std::vector<vel::Vec2> targets = targetsOf(engine_.scene());
      if (!targets.empty()) {
        const vel::Vec2 target = targets[static_cast<std::size_t>(draws_.range(0, static_cast<int>(targets.size())))];
        const float meetX = meetingX({p.x, p.y}, v, meetY, left, right);
        const float leaves = vel::signedAngle({0, 1}, {v.x, -v.y});
        const float wanted = vel::signedAngle({0, 1}, {target.x - meetX, target.y - meetY}) + draws_.rangeFloat(-4, 4);
        const float halfWidth = g.shieldSize.x / 2;
        trackError_ = std::clamp((wanted - leaves) / shield->maxBounceAngle * halfWidth, -halfWidth, halfWidth);
      }
    }
    // A ball coming (almost) straight down is met off the shield's middle, somewhere
    // towards a corner, which sends it off at an angle, as a player would; never the same
    // point each time, or a ball sent down the same line again (a dash pad) would keep
    // one path for ever.
    if (std::fabs(v.x) < 0.1f * std::fabs(v.y))
      trackError_ = (draws_.range(0, 2) == 0 ? -1.0f : 1.0f) *
                    draws_.rangeFloat(g.shieldSize.x / 5, g.shieldSize.x / 2 + g.ballRadius * 0.5f);
    reaction_ = draws_.range(1, 6);
  }
  lastVy_ = v.y;
  const float x = std::clamp(meetingX({p.x, p.y}, v, meetY, left, right) + trackError_, paddle->leftScreenEdge,
                             paddle->rightScreenEdge);
  const vel::Vec2 at{screenX(x), kTouchY};
  if (!holding_) {
    press(at);
  } else if (std::fabs(at.x - heldAt_.x) > 0.5f) {
    engine_.service<vel::Input>().touchMove(0, at);
    heldAt_ = at;
  }
}

}  // namespace app
