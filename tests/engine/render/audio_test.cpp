// Audio sources on the recording backend: playing from the start, the clip's end,
// loops, stop, volume, and sources that go away.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/audio.h"

namespace {

using Kind = vel::RecordingAudio::Record::Kind;

// Sources are made on one shared `holder`, so hiding or destroying it affects them all. The tests
// then read what the sources asked of the backend from records(). That call dereferences
// recording() without a check, so the test that swaps backends reads the log only once the
// recorder is back.
struct AudioFixture : ::testing::Test {
  vel::Engine engine;
  vel::Audio& audio = engine.service<vel::Audio>();
  vel::GameObject& holder = engine.scene().createObject("sounds");
  vel::AudioSource& source(const std::string& clip, bool loop = false) {
    auto& s = holder.addComponent<vel::AudioSource>();
    s.clip = clip;
    s.loop = loop;
    return s;
  }
  const std::deque<vel::RecordingAudio::Record>& records() { return audio.recording()->records(); }
};

TEST_F(AudioFixture, AClipPlaysForItsLengthInFrames) {
  audio.setClipLength("coin", 0.09);  // heard in frames 1..4
  auto& s = source("coin");
  EXPECT_FALSE(s.isPlaying());
  s.play();
  int frames = 0;
  // The limit of 100 ends the loop even if the clip never does.
  while (s.isPlaying() && frames < 100) {
    engine.step();
    ++frames;
  }
  // A frame lasts 0.02 s: after four steps 0.08 s have passed and the clip still plays, and the
  // fifth reaches 0.10 s, past its 0.09 s.
  EXPECT_EQ(frames, 5);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].kind, Kind::Play);
  EXPECT_EQ(records()[0].clip, "coin");
}

TEST_F(AudioFixture, PlayingAgainStartsOverOnANewVoice) {
  auto& s = source("click");
  s.play();
  engine.run(5);
  s.play();
  engine.run(10);  // 0.2 s after the second start: still within 0.25 s
  // By now 15 frames, 0.3 s, have passed since the first start. A source still timed from there
  // would have ended at 0.25 s.
  EXPECT_TRUE(s.isPlaying());
  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[1].kind, Kind::Stop);
  EXPECT_EQ(records()[1].voice, records()[0].voice);
  EXPECT_NE(records()[2].voice, records()[0].voice);
}

TEST_F(AudioFixture, ALoopPlaysUntilStopped) {
  auto& music = source("musicQuestNormal", true);
  music.play();
  engine.run(500);
  EXPECT_TRUE(music.isPlaying());
  music.stop();
  EXPECT_FALSE(music.isPlaying());
  music.stop();  // stopping a stopped source asks nothing of the backend
  EXPECT_EQ(records().back().kind, Kind::Stop);
  EXPECT_EQ(records().size(), 2u);
}

TEST_F(AudioFixture, VolumeIsClampedAndFollowedByAPlayingVoice) {
  auto& s = source("hit", true);
  s.setVolume(0);
  s.play();
  // A volume set before play() travels in the Play record itself; only a change during playback
  // adds a Volume record.
  EXPECT_EQ(records().back().volume, 0.0f);
  s.setVolume(3);
  EXPECT_EQ(s.volume(), 1.0f);
  EXPECT_EQ(records().back().kind, Kind::Volume);
  EXPECT_EQ(records().back().volume, 1.0f);
  s.stop();
  s.setVolume(0.5f);  // not playing: remembered only
  EXPECT_EQ(records().back().kind, Kind::Stop);
  EXPECT_EQ(s.volume(), 0.5f);
}

TEST_F(AudioFixture, HidingOrDestroyingASourceStopsIt) {
  auto& a = source("a", true);
  a.play();
  holder.setActive(false);
  EXPECT_FALSE(a.isPlaying());
  holder.setActive(true);
  a.play();
  // Taken after the second play(), so the stop expected below must belong to this voice and not to
  // the one hiding ended.
  const auto voice = records().back().voice;
  engine.scene().destroy(holder);
  engine.step();
  EXPECT_EQ(records().back().kind, Kind::Stop);
  EXPECT_EQ(records().back().voice, voice);
}

TEST_F(AudioFixture, AnotherBackendGetsTheNewVoicesAndOldOnesStopWhereTheyBegan) {
  struct Counting : vel::AudioBackend {
    int plays = 0, stops = 0;
    void play(std::uint64_t, const std::string&, float, bool, double) override { ++plays; }
    void stop(std::uint64_t) override { ++stops; }
    void setVolume(std::uint64_t, float) override {}
  };
  auto& a = source("a", true);
  a.play();
  auto counting = std::make_shared<Counting>();
  // The voice of `a` began on the recorder, so its stop must go there: `counting` sees one play,
  // from `b`, and no stop until `b` ends.
  audio.setBackend(counting);
  auto& b = source("b", true);
  b.play();
  a.stop();
  EXPECT_EQ(counting->plays, 1);
  EXPECT_EQ(counting->stops, 0);
  b.stop();
  EXPECT_EQ(counting->stops, 1);
  // A null backend brings the recorder back with its earlier records.
  audio.setBackend(nullptr);
  ASSERT_NE(audio.recording(), nullptr);
  EXPECT_EQ(records().back().kind, Kind::Stop);  // a's stop went to the recorder
}

}  // namespace
