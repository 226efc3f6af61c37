// The menu music: follows "music_enable", never cuts itself off, stops whatever the setting.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/audio.h"
#include "services/music_script.h"
#include "tests/services/ads_fixture.h"

namespace {

using Kind = vel::RecordingAudio::Record::Kind;

// Drives the MusicScript tagged "BGM" in a scene without the per-scene ad wrapper, and judges it
// by the records of the recording audio service and by its source's playing state. The setting is
// consulted at each PlayMusic, so a test changes it between calls without reloading. Records pile
// up until clearAudio, which the comparing tests call first.
class Music : public adstest::AdsTest {
 protected:
  void SetUp() override { startScene("S", {.adUnity = false}); }
  MusicScript& music() { return *scene.findWithTag("BGM")->getComponent<MusicScript>(); }
  std::vector<Kind> played() {
    std::vector<Kind> out;
    for (const auto& r : engine.service<vel::Audio>().recording()->records()) out.push_back(r.kind);
    return out;
  }
  void clearAudio() { engine.service<vel::Audio>().recording()->clear(); }
};

TEST_F(Music, PlaysOnlyWhenEnabledAndNotAlreadyPlaying) {
  clearAudio();
  setPrefInt(PrefKey::musicEnable, 0);
  {
    vel::LogCapture log;
    music().PlayMusic();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"play?"});
  }
  EXPECT_FALSE(music()._audioSource->isPlaying());
  EXPECT_TRUE(played().empty());

  setPrefInt(PrefKey::musicEnable, 1);
  vel::LogCapture log;
  music().PlayMusic();
  music().PlayMusic();  // already playing: no restart
  // The repeated call writes only "play?": the line with the setting comes only when the music
  // really starts.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"play?", "test music enable:1", "play?"}));
  EXPECT_EQ(played(), std::vector<Kind>{Kind::Play});
  const auto& r = engine.service<vel::Audio>().recording()->records().front();
  EXPECT_EQ(r.clip, "menuMusic");
  EXPECT_TRUE(r.loop);
}

TEST_F(Music, StopThenPlayStartsFromTheBeginningAndStopIgnoresTheSetting) {
  music().PlayMusic();
  seconds(3);
  clearAudio();
  setPrefInt(PrefKey::musicEnable, 0);
  music().StopMusic();
  EXPECT_FALSE(music()._audioSource->isPlaying());
  setPrefInt(PrefKey::musicEnable, 1);
  music().PlayMusic();
  // The Stop record was made while the setting was 0; the Play needed it back at 1.
  EXPECT_EQ(played(), (std::vector<Kind>{Kind::Stop, Kind::Play}));
}

TEST_F(Music, AnyValueButOneIsOff) {
  // All three values are nonzero, so a plain truth test in place of == 1 would start the music
  // here.
  for (int value : {2, -1, 100}) {
    setPrefInt(PrefKey::musicEnable, value);
    music().PlayMusic();
    EXPECT_FALSE(music()._audioSource->isPlaying()) << value;
  }
}

}  // namespace
