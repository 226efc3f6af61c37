#pragma once
// The menu music: a looping clip on the object tagged "BGM", which outlives scene
// loads (one instance; the "BGM" object of a later scene destroys itself before it
// plays). Users find it as the "BGM" object's MusicScript.
#include "engine/core/component.h"
#include "engine/render/audio.h"

class MusicScript : public vel::Behaviour {
 public:
  // The live instance, or null.
  static MusicScript* instance();

  vel::AudioSource* _audioSource = nullptr;  // the source on the same object

  // Starts the music from its beginning, unless it is playing already or
  // "music_enable" is not 1.
  void PlayMusic();
  // Stops it, whatever the setting.
  void StopMusic();

  void awake() override;
};
