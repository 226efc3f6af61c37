// What the map offers its popups and the services: the seven free dungeon entries that
// the ad wrappers grant, the map's own music, the sound volumes and the header refresh.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/analytics.h"
#include "services/ad_requests.h"
#include "services/ad_reward_table.h"
#include "services/ad_simulation.h"
#include "services/music_script.h"
#include "tests/worldmap/world_fixture.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// Pairs the category an ad is requested for with the location saved for the battle. They are
// listed because one doesn't give the other: "BattleLevi" enters "leviathan".
struct FreeEntry {
  const char* category;
  const char* location;
};
const FreeEntry kFreeEntries[] = {{"BattleBlaze", "blaze"},         {"BattleBolt", "bolt"},
                                  {"BattleGaia", "gaia"},           {"BattleLevi", "leviathan"},
                                  {"BattleMetal", "metal"},         {"BattleChristmas", "christmas"},
                                  {"BattleEaster", "easter"}};

class MapServices : public WorldTest {
 public:
  // What an ad wrapper does when a video of the category paid.
  bool grant(std::string_view category) {
    AdGrantTargets targets;
    return dispatchAdReward(targets, scene(), category);
  }
};

TEST_F(MapServices, EachPaidVideoEntersItsDungeonForFreeAndCountsTheEntry) {
  for (const FreeEntry& e : kFreeEntries) {
    // The no-ads flag must change nothing but the value in the analytics event, so each dungeon
    // runs with and without it.
    for (const bool noAds : {false, true}) {
      SCOPED_TRACE(std::string(e.category) + (noAds ? " with the no-ads flag" : ""));
      reset();
      setPlayer(20, false, noAds);
      // Starting from 1, a result of 2 proves the count was raised and not merely set.
      setPrefInt(PrefKey::countFreeDungeon, 1);
      setPrefInt(PrefKey::nowDay, localNow().day());
      C& c = arriveSettled();
      // Created after the arrival, so it holds what the grant sends and nothing earlier.
      vel::AnalyticsRecorder events(*engine);
      ASSERT_TRUE(grant(e.category));
      EXPECT_EQ(prefInt(PrefKey::selStage), 1);
      EXPECT_EQ(prefText(PrefKey::selLocation), e.location);
      EXPECT_EQ(prefInt(PrefKey::countFreeDungeon), 2);
      EXPECT_TRUE(c.isLeaving());
      // In the event, "isFree" carries the player's no-ads flag; it doesn't say that the entry
      // cost nothing.
      ASSERT_EQ(events.named("adsClick").size(), 1u);
      EXPECT_EQ(events.named("adsClick")[0].values,
                (vel::AnalyticsValues{{"type", std::string("freeEnter")}, {"isFree", noAds}}));
      // The choice is saved at once, but the battle scene loads about a second later.
      runFor(1.02);
      EXPECT_EQ(battleLoads, 1);
      EXPECT_EQ(energy(), 20) << "no energy";
      EXPECT_EQ(prefInt(PrefKey::dailyTotalDungeon), 0) << "no quest counter";
    }
  }
}

TEST_F(MapServices, AVideoOfTheWaterfallPaysItsEntryThroughTheWrappers) {
  // Only the second of the three networks has a video, so the offer has to pass over the first to
  // succeed.
  engine->service<sdk::AdSimulation>().setModes({sdk::AdMode::None, sdk::AdMode::Watch, sdk::AdMode::None});
  arriveSettled();
  int fallbacks = 0;
  // Nothing in this test calls grant(). The saved location below shows that the watched video's
  // reward found the map through its category.
  const VideoOffer offer =
      offerRewardedVideo(AdWrappers::find(scene()), "BattleGaia", false, [] {}, [&] { ++fallbacks; });
  EXPECT_EQ(offer, VideoOffer::Showing);
  // Long enough for the video and for the leaving that follows it.
  runFor(3);
  EXPECT_EQ(fallbacks, 0);
  EXPECT_EQ(prefText(PrefKey::selLocation), "gaia");
  EXPECT_EQ(battleLoads, 1);
}

TEST_F(MapServices, ALateSecondGrantOrAGrantAfterOkDoesNothing) {
  arriveSettled();
  {
    // The inner block ends the recorder, which was built on this engine, before reset() is called.
    vel::AnalyticsRecorder events(*engine);
    grant("BattleBolt");
    // The map is already leaving for "bolt". If this grant counted, the location would become
    // "metal" and the count, the events or the loads would reach two.
    grant("BattleMetal");
    runFor(2);
    EXPECT_EQ(prefInt(PrefKey::countFreeDungeon), 1);
    EXPECT_EQ(prefText(PrefKey::selLocation), "bolt");
    EXPECT_EQ(events.named("adsClick").size(), 1u);
    EXPECT_EQ(battleLoads, 1);
  }

  reset();
  arriveSettled();
  openStage(1);
  // OK starts an ordinary entry into the grassland. A grant that arrives during the leaving must
  // neither redirect it nor count as a free entry.
  tap("popupOKButton");
  grant("BattleBlaze");
  runFor(2);
  EXPECT_EQ(prefText(PrefKey::selLocation), "grassland");
  EXPECT_EQ(prefInt(PrefKey::countFreeDungeon), 0);
  EXPECT_EQ(battleLoads, 1);
}

TEST_F(MapServices, TheFreeEntryCountNeverWrapsAround) {
  // One more would overflow a signed 32-bit integer, so the count has to stay at its maximum.
  setPrefInt(PrefKey::countFreeDungeon, std::numeric_limits<int32_t>::max());
  setPrefInt(PrefKey::nowDay, localNow().day());
  arriveSettled();
  grant("BattleEaster");
  EXPECT_EQ(prefInt(PrefKey::countFreeDungeon), std::numeric_limits<int32_t>::max());
}

TEST_F(MapServices, TheDoubledLoginRewardGoesToTheLoginPopupAndNothingElse) {
  C& c = arriveSettled();
  EXPECT_TRUE(grant("DailyReward")) << "the controller takes it";
  EXPECT_FALSE(c.isLeaving());
  // "BattleLeviathan" begins with the valid "BattleLevi" and is still refused, so categories are
  // compared whole.
  EXPECT_FALSE(grant("BattleLeviathan")) << "the full dungeon name is no category";
}

// Two separate sources are involved: the map's menuMusic and the one held by MusicScript.
// startMusic() and stopMusic() act on the first and must leave the second playing.
TEST_F(MapServices, TheMapsMusicFollowsTheSettingAndTheMenuMusicPlaysOnArrival) {
  C& c = arriveSettled();
  MusicScript* bgm = MusicScript::instance();
  ASSERT_NE(bgm, nullptr);
  EXPECT_TRUE(bgm->_audioSource->isPlaying()) << "the menu music starts on arrival (music on by the first run)";
  c.startMusic();
  EXPECT_TRUE(c.menuMusic->isPlaying());
  c.stopMusic();
  EXPECT_FALSE(c.menuMusic->isPlaying());
  EXPECT_TRUE(bgm->_audioSource->isPlaying()) << "the map's own music only";
  // The source was stopped above, so its silence after startMusic() shows that the call reads the
  // setting.
  setPrefInt(PrefKey::musicEnable, 0);
  c.startMusic();
  EXPECT_FALSE(c.menuMusic->isPlaying());
}

TEST_F(MapServices, TheSoundSettingSetsTheThreeEffectVolumesOnly) {
  setPlayer(20);  // the first run (music and sound on) is over
  setPrefInt(PrefKey::soundEnable, 0);
  // The setting was saved before this arrival, so the zero volumes are the work of the map's own
  // start. Below, the change is applied by calling setVolumeSound().
  C& c = arriveSettled();
  for (vel::AudioSource* s : {c.getRewardAudio, c.audioWrongCode, c.audioClickButton}) EXPECT_EQ(s->volume(), 0);
  EXPECT_EQ(c.menuMusic->volume(), 1);
  setPrefInt(PrefKey::soundEnable, 1);
  c.setVolumeSound();
  for (vel::AudioSource* s : {c.getRewardAudio, c.audioWrongCode, c.audioClickButton}) EXPECT_EQ(s->volume(), 1);
}

TEST_F(MapServices, TheHeaderIsRedrawnOnRequest) {
  C& c = arriveSettled();
  PlayerData p = SaveSystem::LoadPlayer();
  p.gold = 4321;
  SaveSystem::saveRecord(p);
  // The new amount is saved but not yet drawn; without this check the header could have been up to
  // date before the request.
  EXPECT_NE(textOf("TextGold"), "4321");
  c.loadGameInfoData();
  EXPECT_EQ(textOf("TextGold"), "4321");
}

TEST_F(MapServices, WithoutTheMenuMusicObjectTheMapStillStarts) {
  engine->loadSceneNow(kWorldScene);
  // Destroyed before the first frame, so that the map's start already finds no music object. The
  // arrive helpers are avoided because they would have run frames by now.
  for (vel::GameObject* o : scene().findGameObjectsWithTag("BGM")) scene().destroy(*o);
  step();
  EXPECT_NE(scene().findObjectOfType<C>(), nullptr);
  EXPECT_TRUE(map().hasStarted());
}

}  // namespace
