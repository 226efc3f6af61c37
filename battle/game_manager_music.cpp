// The battle's music and the volumes of its sources.
#include "battle/battle_rules.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "playfield/level_tables.h"

namespace {
constexpr float kNormalTrackVolume = 0.8f;
constexpr float kSlowTrackVolume = 0.35f;
}  // namespace

// A null source is skipped, so callers can pass optional fields unchecked.
void GameManager::playSource(vel::AudioSource* source) {
  if (source) source->play();
}

// The boss test comes first, so a boss level inside a weekday dungeon gets the boss track. To
// change tracks, call stopMusic before this, as dungeonStageChange does.
void GameManager::startMusic() {
  if (prefInt(PrefKey::musicEnable) != 1) return;
  // The chosen track starts; the others are left as they are.
  if (BattleRules::isBossLevel(gameLocation, gameStage, gameLevel))
    playSource(musicQuestBoss);
  else if (playfield::LevelTables::isWeekdayDungeon(gameLocation))
    playSource(musicQuestDungeon);
  else
    playSource(musicQuestNormal);
}

// Includes the win loop, and does not look at the music preference.
void GameManager::stopMusic() {
  for (vel::AudioSource* track : {musicQuestNormal, musicQuestBoss, musicQuestDungeon, audioBattleWINLoop})
    if (track) track->stop();
}

void GameManager::normalVolumeMusic() { setTrackVolume(kNormalTrackVolume); }
void GameManager::slowVolumeMusic() { setTrackVolume(kSlowTrackVolume); }

void GameManager::setTrackVolume(float volume) {
  for (const SourceField& track : battleTracks())
    if (vel::AudioSource* source = this->*track.field) source->setVolume(volume);
}

// Effects are muted by volume, not by skipping play, so a changed preference takes effect only
// when this runs again. Any value other than 1 mutes.
void GameManager::setVolumeSound() {
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (const SourceField& effect : effectSources())
    if (vel::AudioSource* source = this->*effect.field) source->setVolume(volume);
}
