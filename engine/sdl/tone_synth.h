#pragma once
// The window's stand-in sounds: each clip name gets a short tone of its own pitch
// (the same name always the same pitch), shaped to the clip's length; a looping clip
// repeats its tone with a pause. A voice at volume 0 is silent.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

class ToneSynth {
 public:
  explicit ToneSynth(int sampleRate) : rate_(sampleRate) {}

  static double pitchOf(std::string_view clip);  // Hz

  void play(std::uint64_t voice, std::string_view clip, float volume, bool loop, double seconds);
  void stop(std::uint64_t voice);
  void setVolume(std::uint64_t voice, float volume);
  std::size_t voiceCount() const { return voices_.size(); }

  // Adds the next `frames` mono samples to out (voices that end are dropped).
  void mix(float* out, int frames);

  static constexpr float kMasterGain = 0.2f;
  static constexpr double kLoopPause = 0.5;  // seconds between the repeats of a loop

 private:
  struct Voice {
    std::uint64_t id;
    double pitch;
    float volume;
    bool loop;
    double length;  // seconds of tone
    double t = 0;   // seconds since the start of the current repeat
  };
  int rate_;
  std::vector<Voice> voices_;
};

}  // namespace vel
