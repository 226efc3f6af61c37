#pragma once
// The window's audio backend: an SDL audio device playing the stand-in tones.
#include <memory>

#include "engine/base/result.h"
#include "engine/render/audio.h"
#include "engine/sdl/tone_synth.h"

namespace vel {

class SdlAudio : public AudioBackend {
 public:
  // Opens the default output device (starting SDL's audio part if needed). What the
  // sound libraries print meanwhile goes to the debug log, not to stderr.
  static Result<std::shared_ptr<SdlAudio>> open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(std::uint64_t voice, const std::string& clip, float volume, bool loop, double seconds) override;
  void stop(std::uint64_t voice) override;
  void setVolume(std::uint64_t voice, float volume) override;

 private:
  SdlAudio(std::uint32_t device, int rate) : device_(device), synth_(rate) {}
  static Result<std::shared_ptr<SdlAudio>> openDevice();
  static void fill(void* self, std::uint8_t* stream, int len);
  std::uint32_t device_;
  ToneSynth synth_;  // touched by the audio thread: only under the device lock
};

}  // namespace vel
