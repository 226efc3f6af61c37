// The quit question, the two tutorial pointers, the news and the rate-us popups, and
// the map's two web pages in the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/url_opener.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/map_settings.h"
#include "worldmap/pop_up_news.h"
#include "worldmap/pop_up_rate.h"
#include "worldmap/pop_up_tutor_pointers.h"
#include "worldmap/popup_quit.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// Nearly all cases here drive the real map scene by object name: arriveSettled brings the map up,
// a tap or the back key acts, and the register c.popup, the sounds, the preferences and the
// engine's state are compared afterwards. Loops over a case table that need the scene call reset()
// first, so that a row does not build on the one before it. The two MapSettings tests at the end
// work without the fixture and check how the page addresses are read and refused.
class SmallPopups : public WorldTest {};

// Back is tried before OK because the check that no quit was requested has to come before the tap
// that requests one.
TEST_F(SmallPopups, TheQuitQuestionQuitsOnOkAndCloses) {
  C& c = arriveSettled();
  pressBack();
  ASSERT_TRUE(popupShown(c.popupQuitGame));
  const popupQuit& q = *c.popupQuitGame.find<popupQuit>();
  EXPECT_EQ(q.textQuitDesc->text, "Do you want to Quit game?");
  EXPECT_EQ(q.textButtonOK->text, "OK");
  EXPECT_EQ(q.textButtonBack->text, "Back");
  EXPECT_TRUE(q.tm);
  // Cleared after the popup has opened, so that the count of 1 belongs to the tap on Back alone.
  clearSounds();
  tap("textButtonBack");
  EXPECT_FALSE(popupShown(c.popupQuitGame));
  EXPECT_EQ(c.popup, "no");
  EXPECT_EQ(plays("clickButton"), 1);
  EXPECT_FALSE(engine->quitRequested());

  pressBack();
  clearSounds();
  tap("textButtonOK");
  EXPECT_TRUE(engine->quitRequested()) << "the game's main saves the preferences on the way out";
  EXPECT_EQ(plays("clickButton"), 1);
}

TEST_F(SmallPopups, ThePointersShowTheirHintsAndLeadToTheirScenes) {
  const struct {
    int step;
    const char* hint;
    const char* text;
    const char* button;
    std::string_view scene;
  } cases[] = {
      {2, "texTutorGoToShop", "Great Job!\nNow, lets get new powerfull equipments!", "buttonTutorShop", C::kShopScene},
      {3, "texTutorGoToStatus", "Congratulation!\nNow let's learn to equip it.", "buttonTutorStatus",
       C::kStatusScene},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.scene);
    // Each pointer is tried without its target scene, where the tap must stay on the map and log a
    // message, and then with it.
    for (const bool sceneThere : {false, true}) {
      reset();
      if (!sceneThere && engine->hasScene(k.scene)) continue;  // that screen is in the game now
      // An empty loader is enough, since the check reads only the name of the scene that was
      // loaded.
      if (sceneThere) engine->registerScene(std::string(k.scene), [](vel::Scene&) {});
      arriveSettled("stage", k.step);
      EXPECT_EQ(textOf(k.hint), k.text);
      EXPECT_TRUE(drawn(&component<vel::Text>(k.hint)));
      EXPECT_FALSE(shown("buttonSetting"));
      // The capture has to exist before the tap, or the message about the absent scene would be
      // missed.
      vel::LogCapture log;
      tap(k.button);
      if (sceneThere) {
        EXPECT_EQ(scene().name(), k.scene);
      } else {
        EXPECT_TRUE(onMap());
        EXPECT_TRUE(log.contains("scene \"" + std::string(k.scene) + "\" is not in the game yet"));
      }
    }
  }
}

// The register alone would not show that the question is usable: its Back button must also be
// reachable while the pointer is up.
TEST_F(SmallPopups, TheBackKeyOpensTheQuitQuestionOverAPointer) {
  C& c = arriveSettled("stage", 2);
  pressBack();
  EXPECT_EQ(c.popup, "popupQuit");
  EXPECT_TRUE(reaches("textButtonBack"));
}

// One button does both jobs: the first tap swaps page 1 for page 2 and raises newsCounter to 1,
// the second hides the popup and frees the register.
TEST_F(SmallPopups, TheNewsPopupTurnsItsPageThenCloses) {
  C& c = arriveSettled();
  vel::GameObject& news = object("popupNewsButton");
  EXPECT_FALSE(news.activeSelf()) << "nothing opens it";
  news.setActive(true);
  step();
  const popUpNews& n = *news.getComponent<popUpNews>();
  EXPECT_TRUE(n.popupNewsPage1->activeSelf());
  EXPECT_FALSE(n.popupNewsPage2->activeSelf());
  // A marker value: had the register held "no" already, the test could not tell that the first tap
  // leaves it alone and the second writes it.
  c.popup = "something";
  clearSounds();
  tap("buttonCloseNews");
  EXPECT_FALSE(n.popupNewsPage1->activeSelf());
  EXPECT_TRUE(n.popupNewsPage2->activeSelf());
  EXPECT_TRUE(news.activeSelf());
  EXPECT_EQ(c.newsCounter, 1);
  EXPECT_EQ(c.popup, "something");
  tap("buttonCloseNews");
  EXPECT_FALSE(news.activeSelf());
  EXPECT_EQ(c.popup, "no");
  EXPECT_EQ(plays("clickButton"), 2);
}

// OK and No store the same pair, 1 and 1, so only the opened store page tells them apart; Later
// stores 0 and 0.
TEST_F(SmallPopups, EachRateUsButtonRemembersTheAnswerAndCloses) {
  const struct {
    const char* button;
    int32_t showRate, noRate;
    bool storePage;
  } cases[] = {
      {"textRateButtonOK", 1, 1, true},
      {"textRateButtonLater", 0, 0, false},
      {"textRateButtonNo", 1, 1, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.button);
    reset();
    // Starting from 1 makes the 0 expected after Later a real write and not just a default.
    setPrefInt(PrefKey::showRate, 1);
    C& c = arriveSettled();
    vel::GameObject& rate = object("popupRate");
    EXPECT_FALSE(rate.activeSelf()) << "nothing opens it";
    rate.setActive(true);
    step();
    const popUpRate& r = *rate.getComponent<popUpRate>();
    EXPECT_EQ(r.textRateTitle->text, "Enjoying Vellicor ?");
    EXPECT_EQ(r.textRateButtonNo->text, "No, Thanks");
    EXPECT_EQ(r.textRateButtonLater->text, "Later");
    EXPECT_EQ(r.textRateButtonOK->text, "OK");
    EXPECT_NE(r.textRateDesc->text, "");
    c.popup = "something";
    clearSounds();
    tap(k.button);
    EXPECT_FALSE(rate.activeSelf());
    EXPECT_EQ(c.popup, "no");
    EXPECT_EQ(prefInt(PrefKey::showRate), k.showRate);
    EXPECT_EQ(prefInt(PrefKey::noRate), k.noRate);
    EXPECT_EQ(plays("clickButton"), 0);
    // The whole list is compared, so a second opening of the page would fail as well as a missing
    // one.
    EXPECT_EQ(engine->service<vel::UrlOpener>().opened(),
              k.storePage ? std::vector<std::string>{mapSettings().storePageUrl} : std::vector<std::string>{});
  }
}

TEST(MapSettings, BothPagesMustBeThereAndWebAddresses) {
  const struct {
    const char* text;
    const char* error;  // nullptr: read
  } cases[] = {
      {"popUpConfig.newsletterUrl = https://example.org/a\npopUpRate.storeUrl = https://example.org/b\n", nullptr},
      {"popUpConfig.newsletterUrl = https://example.org/a\n", "settings.txt: \"popUpRate.storeUrl\" is missing"},
      {"popUpRate.storeUrl = https://example.org/b\n", "settings.txt: \"popUpConfig.newsletterUrl\" is missing"},
      {"popUpConfig.newsletterUrl = https://example.org/a\npopUpRate.storeUrl = market://details\n",
       "settings.txt line 2: \"popUpRate.storeUrl\" must be an http:// or https:// address without blanks"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    auto settings = vel::Settings::parse(k.text, "settings.txt");
    // The text itself must parse in every row, so that a failure expected below comes from
    // mapSettingsFrom and not from the syntax.
    ASSERT_TRUE(settings.ok());
    auto read = mapSettingsFrom(*settings);
    // This must stop the test on a mismatch, because the branches below read either the error or
    // the value, and only one of them is there.
    ASSERT_EQ(read.ok(), k.error == nullptr);
    if (k.error) {
      EXPECT_EQ(read.error().message, k.error);
    } else {
      EXPECT_EQ(read->newsletterUrl, "https://example.org/a");
      EXPECT_EQ(read->storePageUrl, "https://example.org/b");
    }
  }
}

TEST(MapSettings, TheGamesSettingsFileHoldsPagesOfItsOwn) {
  ASSERT_TRUE(loadMapSettings().ok());
  EXPECT_TRUE(mapSettings().storePageUrl.starts_with("https://"));
  EXPECT_TRUE(mapSettings().newsletterUrl.starts_with("https://"));
  EXPECT_NE(mapSettings().newsletterUrl, mapSettings().storePageUrl);
}

}  // namespace
