// The battle scene's actors beside the ball: the shield's script with its aura, the
// hero's body that monster shots hit, the pet with its shot, and the laser with its
// three beams.
#include <string>

#include "battle/battle_scene_parts.h"
#include "data/battle_sprite_paths.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/ability_laser.h"
#include "playfield/content_paths.h"
#include "playfield/pet_script.h"
#include "playfield/shield_char_script.h"
#include "playfield/shield_script.h"

namespace BattleScene {
namespace {

using playfield::SceneGeometry;

constexpr int kAuraOrder = 5;
constexpr int kPetOrder = 3;
constexpr int kBeamOrder = 2;
constexpr vel::Vec2 kAuraSize{1.6f, 0.9f};
constexpr vel::Vec2 kPetSize{0.4f, 0.4f};

vel::SpriteRenderer& look(vel::GameObject& o, std::string_view picture, vel::Vec2 size, int order) {
  auto& r = o.addComponent<vel::SpriteRenderer>();
  r.sprite = sprite(picture);
  r.size = size;
  r.sortingOrder = order;
  return r;
}

vel::GameObject& placed(vel::Scene& s, std::string name, vel::Vec2 at, vel::GameObject* parent = nullptr) {
  auto& o = s.createObject(std::move(name), parent);
  o.transform().setLocalPosition({at.x, at.y, 0});
  return o;
}

// The shield's script on the shield itself (it is its own collider object), the aura
// above the paddle, and the hero's body trigger below the shield.
void buildShieldAndBody(vel::Scene& s, const SceneGeometry& g) {
  vel::GameObject* shieldObject = s.find("shield");
  vel::GameObject* paddle = s.find("paddle");
  vel::GameObject* body = s.find("mainChar");
  if (!shieldObject || !paddle || !body) return;
  auto& shield = shieldObject->addComponent<playfield::ShieldScript>();
  shield.shieldCollider = shieldObject;
  auto& aura = placed(s, "invincibleAura", {0, 0}, paddle);
  look(aura, BattleSpritePaths::kInvincibleAura, kAuraSize, kAuraOrder).colour = vel::Colour{1, 1, 1, 0.5f};
  aura.setActive(false);
  shield.invincibleAura = &aura;

  auto& trigger = body->addComponent<vel::BoxCollider>();
  trigger.setSize(g.heroBody.size);
  trigger.setTrigger(true);
  body->addComponent<playfield::ShieldCharScript>();
}

void buildPet(vel::Scene& s, const SceneGeometry& g) {
  auto& petObject = placed(s, "pet", {0, g.petY});
  look(petObject, BattleSpritePaths::petLook(0), kPetSize, kPetOrder);
  auto& pet = petObject.addComponent<playfield::PetScript>();
  pet.leftScreenEdge = g.petLeftEdge;
  pet.rightScreenEdge = g.petRightEdge;
  pet.speed = g.petSpeed;
  pet.attackPet = vel::findTemplate(playfield::ContentPaths::kPetShot);
  pet.attackFalcon = sprite(BattleSpritePaths::kAttackFalcon);
  for (int32_t id = 0; id < BattleSpritePaths::kPetCount; ++id)
    pet.petLooks[static_cast<std::size_t>(id)] = sprite(BattleSpritePaths::petLook(id));
}

// The laser's anchor (a kinematic body, moved to the paddle when it fires) with its
// animator, its sound and one trigger beam per strength, each off until it fires.
void buildLaser(vel::Scene& s, const SceneGeometry& g) {
  auto& anchor = placed(s, "laserPos", {0, g.paddleY});
  auto& body = anchor.addComponent<vel::RigidBody>();
  body.setType(vel::BodyType::Kinematic);
  body.setGravityScale(0);
  auto& laser = anchor.addComponent<playfield::AbilityLaser>();
  laser.laserPos = &anchor;
  laser.paddle = s.find("paddle");
  auto& animator = placed(s, "animatorLaser", {0, 0}, &anchor).addComponent<vel::Animator>();
  for (int32_t level = 1; level <= 3; ++level) animator.setBool(playfield::AbilityLaser::strengthBool(level), false);
  laser.animatorLaser = &animator;
  auto& audio = placed(s, "audioLaser", {0, 0}, &anchor).addComponent<vel::AudioSource>();
  audio.clip = "audioLaser";
  laser.audioLaser = &audio;
  playfield::buildLaserBeams(laser, anchor, g.laserBeam);
  for (std::size_t i = 0; i < laser.beams.size(); ++i)
    look(*laser.beams[i], BattleSpritePaths::kLaserBeam, g.laserBeam[i].size, kBeamOrder).colour =
        vel::Colour{1, 1, 1, 0.7f};
}

}  // namespace

void buildActors(vel::Scene& s, GameManager&, const SceneGeometry& g) {
  buildShieldAndBody(s, g);
  buildPet(s, g);
  buildLaser(s, g);
}

}  // namespace BattleScene
