// The hero's hit points and what floats over the hero: damage and heal numbers, the
// miss picture, skill icons, and the camera shake when a shot reaches the hero.
#include <string>

#include "battle/game_manager.h"
#include "battle/hit_points.h"
#include "battle/skill_icons.h"
#include "engine/base/event_log.h"

namespace {

// The hero's shake: a quarter of a second, side to side.
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeMagnitude = 0.2f;
constexpr float kShakeWide = 0.3f;

}  // namespace

// HitPoints::change decides on a copy of the state, and this method carries the outcome out. An
// ignored change is logged with the old hit points and touches nothing else.
void GameManager::UpdateLives(int32_t changeInLives) {
  const HitPoints::State state{gameEnable, isHeal, gameOver, hp, maxhp, skillRevive, isInvincible};
  const HitPoints::Outcome out = HitPoints::change(state, changeInLives, skills_.skillHP4);
  vel::logEvent("lives", {changeInLives, out.ignored ? hp : out.hp, out.ignored, out.lost});
  if (out.ignored) return;
  if (out.skillIcon) respawnSkillIcon(*out.skillIcon);
  hp = out.hp;
  skillRevive = out.skillRevive;
  if (out.number) showDamageReceived(out.number->value, out.number->isDamage);
  if (out.sound == HitPoints::Sound::GetDamage) playSource(audioGetDamage);
  if (out.sound == HitPoints::Sound::GetHeart) playSource(audioGetHeart);
  if (out.lost) {
    // The win panel is hidden first, so the two results never show together.
    showPanel(winPanel, false);
    showPanel(losePanel, true);
    playSource(audioBattleLOSE);
    vel::logEvent("loss", {gameLocation, gameStage, gameLevel});
    GameOver();
    gameEnable = false;
    sendBattleEvent("lose", 0);
  }
  if (hpText) hpText->text = std::to_string(hp);
  // isHeal marks a single change: the caller sets it just before the call, as takeCard does, and
  // the next change must not inherit it.
  isHeal = false;
}

// Display only: UpdateLives has stored the new hit points already, so a missing object costs just
// the floating number.
void GameManager::showDamageReceived(int32_t amount, bool isDamage) {
  DamageSprite* numbers = ds.get();
  if (!damageBox || !mainChar || !numbers) return;
  showDamageBox(*damageBox, mainChar->transform(), numbers->getDamageBox(amount),
                isDamage ? DamageBoxMotion::Damage : DamageBoxMotion::Heal, posDamage);
}

// Uses a fixed picture, so unlike the numbers it does not need ds.
void GameManager::showDamageMiss() {
  if (!damageBox || !mainChar) return;
  showDamageBox(*damageBox, mainChar->transform(), hitSpriteDamageMiss, DamageBoxMotion::Still, posDamage);
}

void GameManager::respawnSkillIcon(std::string_view skilltype) {
  if (!skillIcon || !skillPos) return;
  // Stays empty for a skill type without an icon; showSkillIcon is still called and the sound
  // still plays.
  std::optional<vel::SpriteRef> picture;
  if (const auto icon = SkillIcons::iconFor(skilltype)) picture = skillIconSprites[*icon];
  SkillIcons::showSkillIcon(*skillIcon, skillPos->transform(), picture, posSkill);
  playSource(audioSkillActive);
}

void GameManager::cameraShaked() {
  // Without a camera script no routine is started.
  if (CameraScript* camera = cameraShake.get()) startRoutine(camera->Shake(kShakeSeconds, kShakeMagnitude, kShakeWide));
}
