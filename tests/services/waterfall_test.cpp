// The rewarded-ad waterfall as every screen runs it: the category into all three
// wrappers, the no-ads flag, the fixed order of the three networks, the fallback.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/services/ads_fixture.h"

namespace {

using adstest::AdsTest;
using sdk::AdMode;

class Waterfall : public AdsTest {
 protected:
  // Asked, in order: each wrapper's show writes a line of its own.
  std::vector<std::string> asked(const vel::LogCapture& log) const {
    std::vector<std::string> out;
    for (const auto& l : log.lines()) {
      if (l == "====Check Video is loaded") out.push_back("1");
      if (l == "Video is not ready") out.push_back("2 not ready");
      if (l == "no rewarded video available") out.push_back("3 not ready");
      if (l.rfind("_-_-_-_-_-WHERE:", 0) == 0) out.push_back("3 shows");
    }
    return out;
  }
};

TEST_F(Waterfall, TheFirstReadyNetworkInOrderShowsAndNoneReadyRunsTheFallback) {
  for (int ready = 0; ready < 8; ++ready) {
    const bool r1 = ready & 1, r2 = ready & 2, r3 = ready & 4;
    SCOPED_TRACE(testing::Message() << "ready " << r1 << r2 << r3);
    vel::Engine e;  // a fresh app run for each row
    adstest::Journal j;
    auto& s = e.service<sdk::AdSimulation>();
    s.setModes({r1 ? AdMode::Watch : AdMode::None, r2 ? AdMode::Watch : AdMode::None,
                r3 ? AdMode::Watch : AdMode::None});
    e.registerScene("S", [](vel::Scene& sc) {
      placePersistentServices(sc);
      placeAdUnityEngine(sc);
    });
    e.loadSceneNow("S");
    for (int i = 0; i < 5; ++i) e.step();

    vel::LogCapture log;
    const AdWrappers w = AdWrappers::find(e.scene());
    const VideoOffer result = offerRewardedVideo(
        w, "BattleRevive", false, [&] { j.add("grant"); }, [&] { j.add("fallback"); });
    const int shown = r1 ? 1 : r2 ? 2 : r3 ? 3 : 0;
    // (The second network says nothing when it shows.)
    std::vector<std::string> want = {"1"};
    if (!r1 && !r2) want = {"1", "2 not ready", r3 ? "3 shows" : "3 not ready"};
    EXPECT_EQ(asked(log), want);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(s.counts(n).videoShows, n == shown ? 1 : 0) << "network " << n;
    EXPECT_EQ(result, shown ? VideoOffer::Showing : VideoOffer::NotReady);
    EXPECT_EQ(j.calls, shown ? std::vector<std::string>{} : std::vector<std::string>{"fallback"});
    // Whoever was asked, all three hold the category.
    EXPECT_EQ(w.adMob->whereCategory, "BattleRevive");
    EXPECT_EQ(w.adUnity->whereCategory, "BattleRevive");
    EXPECT_EQ(w.adIronSource->whereCategory, "BattleRevive");
  }
}

TEST_F(Waterfall, TheNoAdsFlagGrantsAtTheTapWithNoShowAndStillWritesTheCategory) {
  startScene("S", {});
  for (const char* category : {"BattleRevive", "BattleBolt", "DailyReward", "ChestGem"}) {
    journal.calls.clear();
    EXPECT_EQ(offer(category, true), VideoOffer::GrantedAtOnce);
    EXPECT_EQ(journal.calls, std::vector<std::string>{std::string("grant-at-once:") + category});
    EXPECT_EQ(ads().adMob->whereCategory, category);
    EXPECT_EQ(ads().adUnity->whereCategory, category);
    EXPECT_EQ(ads().adIronSource->whereCategory, category);
  }
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(sim.counts(n).videoShows, 0);
}

TEST_F(Waterfall, AbsentWrappersAreSkipped) {
  sim.setModes({AdMode::None, AdMode::None, AdMode::Watch});
  startScene("S", {.adUnity = false});
  EXPECT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  EXPECT_EQ(sim.counts(3).videoShows, 1);
  EXPECT_EQ(offerRewardedVideo({}, "BattleRevive", false, nullptr, [this] { journal.add("fallback"); }),
            VideoOffer::NotReady);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"fallback"});
}

TEST_F(Waterfall, ASecondTapWhileAVideoIsOnScreenDoesNothing) {
  sim.setModes({AdMode::Watch, AdMode::Watch, AdMode::Watch});
  startScene("S", {.battle = true});
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  // Another network would have a video, and the tap names another grant: neither counts.
  EXPECT_EQ(offer("BattleReward"), VideoOffer::Busy);
  EXPECT_EQ(ads().adMob->whereCategory, "BattleRevive");
  EXPECT_EQ(ads().adUnity->whereCategory, "BattleRevive");
  seconds(1.1);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"battle.ExecuteRevive"});
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(sim.counts(n).videoShows, n == 1 ? 1 : 0);
  // Once it has closed, the next tap shows again.
  EXPECT_EQ(offer("BattleReward"), VideoOffer::Showing);
}

}  // namespace
