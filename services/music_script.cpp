/*
 * Starts and stops the menu music through the AudioSource that awake finds on its own object.
 */
#include "services/music_script.h"

#include <string>

#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"

MusicScript* MusicScript::instance() { return vel::Engine::current().singleInstance<MusicScript>(); }

void MusicScript::awake() {
  // A rejected duplicate returns with _audioSource still null, so PlayMusic and StopMusic have no
  // effect on it.
  if (!gameObject().scene().engine().keepSingleInstance(*this)) return;
  _audioSource = gameObject().getComponent<vel::AudioSource>();
}

void MusicScript::PlayMusic() {
  vel::logDebug("play?");
  const int enabled = prefInt(PrefKey::musicEnable);
  if (!_audioSource || _audioSource->isPlaying() || enabled != 1) return;
  vel::logDebug("test music enable:" + std::to_string(enabled));
  _audioSource->play();
}

void MusicScript::StopMusic() {
  if (_audioSource) _audioSource->stop();
}
