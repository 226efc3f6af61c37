/*
 * Keeps a list of sounding voices and adds their decaying sine tones into a sample buffer. play()
 * and stop() edit the list by voice id, and mix() advances each voice's clock and drops finished
 * ones. There is no locking here, so callers on different threads must provide it.
 */
#include "engine/sdl/tone_synth.h"

#include <algorithm>
#include <cmath>

namespace vel {

double ToneSynth::pitchOf(std::string_view clip) {
  // A pentatonic scale over two octaves from 262 Hz, picked by a hash of the name.
  static constexpr double kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  std::uint32_t h = 2166136261u;
  for (unsigned char c : clip) h = (h ^ c) * 16777619u;
  // The steps are semitones: step 12 doubles the base to 523.26 Hz.
  return 261.63 * std::pow(2.0, kSteps[h % 10] / 12.0);
}

void ToneSynth::play(std::uint64_t voice, std::string_view clip, float volume, bool loop, double seconds) {
  // Restarting an id replaces its voice, so an id sounds at most once.
  stop(voice);
  // The lower limit also keeps the length non-zero for the division in mix().
  voices_.push_back(Voice{voice, pitchOf(clip), volume, loop, std::clamp(seconds, 0.03, 2.0)});
}

void ToneSynth::stop(std::uint64_t voice) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                voices_.end());
}

void ToneSynth::setVolume(std::uint64_t voice, float volume) {
  for (auto& v : voices_)
    if (v.id == voice) v.volume = volume;
}

void ToneSynth::mix(float* out, int frames) {
  const double dt = 1.0 / rate_;
  for (auto& v : voices_) {
    for (int i = 0; i < frames; ++i) {
      if (v.t >= v.length) {
        if (!v.loop) break;
        // Subtracting the period keeps the remainder, so loops do not drift; a 0.3 second tone
        // repeats every 0.8 seconds.
        if (v.t >= v.length + kLoopPause) v.t -= v.length + kLoopPause;
      }
      if (v.t < v.length && v.volume > 0) {
        // A quick rise, then a fall to nothing at the clip's end.
        const double env = std::min(1.0, v.t / 0.005) * (1.0 - v.t / v.length);
        const float loopGain = v.loop ? 0.5f : 1.0f;
        out[i] += static_cast<float>(std::sin(2 * 3.14159265358979 * v.pitch * v.t) * env) * v.volume * loopGain *
                  kMasterGain;
      }
      // Time also passes at volume 0, so a muted voice still ends or loops on schedule.
      v.t += dt;
    }
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop && v.t >= v.length; }),
                voices_.end());
}

}  // namespace vel
