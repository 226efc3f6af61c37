// The stand-in tones: a pitch per clip name, silence at volume 0, a clip ends after
// its length, a loop goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/sdl/tone_synth.h"

namespace {

// Runs ToneSynth without an audio device by mixing into a buffer and looking at the loudest
// sample. Mixing is also what moves time on, so a call to peak advances the synth by that many
// frames even where its result is dropped. The tests use a rate of 1000, which makes one frame a
// millisecond.
float peak(vel::ToneSynth& s, int frames) {
  std::vector<float> buf(static_cast<std::size_t>(frames), 0.0f);
  s.mix(buf.data(), frames);
  float p = 0;
  for (float v : buf) p = std::max(p, std::abs(v));
  return p;
}

TEST(ToneSynth, EachClipNameHasItsOwnSteadyPitch) {
  EXPECT_EQ(vel::ToneSynth::pitchOf("audioGetCoin"), vel::ToneSynth::pitchOf("audioGetCoin"));
  int distinct = 0;
  const double first = vel::ToneSynth::pitchOf("audioBounceBrick");
  for (const char* n : {"audioBounceWall", "audioGetCoin", "audioBattleWIN", "audioCardFlip", "audioBurn"})
    if (vel::ToneSynth::pitchOf(n) != first) ++distinct;
  // Names are compared with the first one only and two may share its pitch, so a chance collision
  // does not fail the test.
  EXPECT_GE(distinct, 3);
  for (const char* n : {"", "a", "musicQuestBoss"}) {
    EXPECT_GE(vel::ToneSynth::pitchOf(n), 260);
    EXPECT_LE(vel::ToneSynth::pitchOf(n), 1050);
  }
}

TEST(ToneSynth, VolumeZeroIsSilentAndAClipEndsAfterItsLength) {
  vel::ToneSynth s(1000);
  s.play(1, "click", 0, false, 0.1);
  EXPECT_EQ(peak(s, 50), 0.0f);
  // The silent 50 frames used up half of the clip's 100, so raising the volume now must still find
  // it sounding.
  s.setVolume(1, 1);
  EXPECT_GT(peak(s, 20), 0.0f);
  // Brings the total to 50 + 20 + 100 = 170 frames, past the clip's 100.
  peak(s, 100);
  EXPECT_EQ(s.voiceCount(), 0u);
  EXPECT_EQ(peak(s, 50), 0.0f);
}

TEST(ToneSynth, ALoopRepeatsUntilStopped) {
  vel::ToneSynth s(1000);
  s.play(7, "music", 1, true, 0.2);
  peak(s, 5000);
  EXPECT_EQ(s.voiceCount(), 1u);
  const double period = 0.2 + vel::ToneSynth::kLoopPause;
  // A window of one whole period, tone plus pause, must catch some sound wherever the loop stands;
  // a shorter one might fall within the pause.
  EXPECT_GT(peak(s, static_cast<int>(period * 1000)), 0.0f);  // one more repeat sounds
  s.stop(7);
  EXPECT_EQ(peak(s, 1000), 0.0f);
}

TEST(ToneSynth, PlayingAVoiceAgainRestartsIt) {
  vel::ToneSynth s(1000);
  s.play(1, "a", 1, false, 0.1);
  // The same id replaces its voice instead of adding a second.
  s.play(1, "a", 1, false, 0.1);
  EXPECT_EQ(s.voiceCount(), 1u);
}

}  // namespace
