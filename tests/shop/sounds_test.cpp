// The shop's sounds: the effect volumes by "sound_enable", and its own music, which
// only the ad wrappers' calls start and stop, and only with "music_enable".
#include <gtest/gtest.h>

#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;

class SoundsTest : public ShopTest {};

TEST_F(SoundsTest, TheSoundSettingSetsEveryEffectsVolume) {
  for (const int32_t enabled : {0, 1}) {
    SCOPED_TRACE(enabled);
    reset();
    setPrefInt(PrefKey::soundEnable, enabled);
    open();
    for (const char* s : {"soundTyping", "audioGetItem", "audioClick", "chestOpenSound", "getRewardSound"})
      EXPECT_EQ(component<vel::AudioSource>(s).volume(), enabled ? 1.0f : 0.0f) << s;
  }
}

TEST_F(SoundsTest, TheShopsMusicPlaysOnlyWhenAskedAndWithMusicOn) {
  for (const int32_t enabled : {0, 1}) {
    SCOPED_TRACE(enabled);
    reset();
    setPrefInt(PrefKey::musicEnable, enabled);
    C& c = openSettled();
    vel::AudioSource& music = component<vel::AudioSource>("menuMusic");
    EXPECT_TRUE(music.loop);
    EXPECT_FALSE(music.isPlaying()) << "silent at start";
    c.startMusic();
    runFor(1);
    EXPECT_EQ(music.isPlaying(), enabled == 1);
    c.stopMusic();
    EXPECT_FALSE(music.isPlaying());
  }
}

}  // namespace
