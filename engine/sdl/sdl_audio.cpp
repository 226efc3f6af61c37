/*
 * Connects a ToneSynth to an SDL audio device. SDL's audio thread calls fill() to mix the voices,
 * while play(), stop() and setVolume() change them from the caller's side under the device lock,
 * which SDL also holds during the callback. Opening runs with stderr held back, and what was
 * printed is logged afterwards.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/sdl/stderr_capture.h"

namespace vel {

namespace {

// What the sound libraries printed while the device opened goes to the debug log only:
// the caller says in one line what it means.
void logChatter(const std::string& text) {
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    if (end > from) logDebug("audio: " + text.substr(from, end - from));
    from = end + 1;
  }
}

}  // namespace

Result<std::shared_ptr<SdlAudio>> SdlAudio::open() {
  StderrCapture held;
  auto device = openDevice();
  // release() runs before logChatter(), so stderr is back in place by the time anything is logged.
  logChatter(held.release());
  return device;
}

Result<std::shared_ptr<SdlAudio>> SdlAudio::openDevice() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return Error{std::string("no audio: ") + SDL_GetError()};
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::fill;
  // The object is made before the device so the callback has it; userdata set below.
  auto self = std::shared_ptr<SdlAudio>(new SdlAudio(0, want.freq));
  want.userdata = self.get();
  // No format changes are allowed, so SDL converts where needed and fill() can count on mono
  // floats at 44100 Hz.
  const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) return Error{std::string("no audio device: ") + SDL_GetError()};
  self->device_ = dev;
  SDL_PauseAudioDevice(dev, 0);
  return self;
}

SdlAudio::~SdlAudio() {
  // Closing ends the callbacks, which hold a bare pointer to this object, before synth_ is
  // destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudio::fill(void* self, std::uint8_t* stream, int len) {
  // mix() adds to the buffer, so it has to start as silence. A len of 4096 bytes is 1024 samples.
  std::memset(stream, 0, static_cast<std::size_t>(len));
  static_cast<SdlAudio*>(self)->synth_.mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void SdlAudio::play(std::uint64_t voice, const std::string& clip, float volume, bool loop, double seconds) {
  SDL_LockAudioDevice(device_);
  synth_.play(voice, clip, volume, loop, seconds);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::stop(std::uint64_t voice) {
  SDL_LockAudioDevice(device_);
  synth_.stop(voice);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::setVolume(std::uint64_t voice, float volume) {
  SDL_LockAudioDevice(device_);
  synth_.setVolume(voice, volume);
  SDL_UnlockAudioDevice(device_);
}

}  // namespace vel
