// The settings popup as a player uses it: redeem codes typed into the code panel, what
// an accepted and a refused code leave in the save files and on the reward panel, the
// music and sound switches, the games-service button and the newsletter page.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "data/item_catalog.h"
#include "data/item_sprite_paths.h"
#include "data/redeem_codes.h"
#include "engine/base/log.h"
#include "engine/core/url_opener.h"
#include "services/gpgs_script.h"
#include "services/music_script.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/map_settings.h"
#include "worldmap/pop_up_config.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;
using Strings = std::vector<std::string>;

// Needs an object that carries an Image, as the component is dereferenced without a check.
vel::SpriteRef spriteOn(const vel::GameObject* o) { return o->getComponent<vel::Image>()->sprite; }
// A null object counts as not shown. The whole parent chain must be active, so a panel inside a
// closed popup is not shown even if its own flag is still set.
bool shownObject(const vel::GameObject* o) { return o && o->activeInHierarchy(); }

// Fixture that prepares the save files, opens the settings by tapping and enters codes through the
// same controls a player uses. openWith() comes first in a test, because claim() works on the
// popup it has opened.
class ConfigPopup : public WorldTest {
 public:
  // The map with `code1` and `code2` as given (the rest free), the settings open.
  popUpConfig& openWith(const Strings& code1 = {}, const Strings& code2 = {}) {
    // The given codes overwrite the first slots of the loaded record and the other slots keep what
    // they held. at() throws if a test passes more codes than there are slots. The record is saved
    // before the map is entered.
    CodeData codes = SaveSystem::LoadCodeReward();
    for (std::size_t i = 0; i < code1.size(); ++i) codes.code1.at(i) = code1[i];
    for (std::size_t i = 0; i < code2.size(); ++i) codes.code2.at(i) = code2[i];
    SaveSystem::saveRecord(codes);
    SaveSystem::LoadItemOwn();
    setPlayer(20);
    arriveSettled();
    tap("buttonSetting");
    return *map().popUpConfig.find<popUpConfig>();
  }
  // Opens the code panel only when it is not already there, so it can be called twice in a row. It
  // does not empty the field: a test whose earlier code is still in it has to clear it first.
  void claim(const std::string& typed) {
    if (!find("popupCodeReward")) tap("buttonReward");
    tap("InputCode");
    type(typed);
    tap("buttonCodeClaim");
  }
  // Drops the free slots, which hold "0", and keeps the rest in order. For example {"DOV03QYE28",
  // "0", "0"} gives {"DOV03QYE28"}.
  static Strings used(const std::vector<std::string>& entries) {
    Strings out;
    for (const std::string& e : entries)
      if (e != "0") out.push_back(e);
    return out;
  }
};

// Each row runs on a fresh save. A refused code must leave all three save files byte for byte as
// they were; an accepted one must add one entry to the right list and pay exactly one reward.
TEST_F(ConfigPopup, WhatTheCodePanelAcceptsAndWhatItLeaves) {
  // Twenty entries fill every slot. They differ from the code typed in that row, so the refusal
  // comes from the lack of room and not from a repeated code.
  const Strings fullCode1(20, "HUX01QYE36");
  // Four codes of one group. With the third recorded, each of the four is refused, the third
  // itself included.
  const Strings golem{"DOV01QYE96", "DOV02QYE14", "DOV03QYE28", "DOV04QYE63"};
  enum Kind { Refused, AnItem, Gems };
  const struct {
    const char* what;
    Strings code1, code2;
    std::string typed;
    Kind kind;
    int32_t item;  // the catalogue id, or the gems
  } cases[] = {
      {"the Bolt shield in small letters", {}, {}, "kip02qye58", AnItem, 35},
      {"a Golem code after another of its group", {"DOV03QYE28"}, {}, golem[0], Refused, 0},
      {"the same code again", {"DOV03QYE28"}, {}, golem[2], Refused, 0},
      {"the group's third code", {"DOV03QYE28"}, {}, golem[1], Refused, 0},
      {"the group's fourth code", {"DOV03QYE28"}, {}, golem[3], Refused, 0},
      {"the title's Golem codes block none of these", {"DOV01QYE68", "DOV02QYE25"}, {}, golem[0], AnItem, 21},
      {"a gem code", {}, {}, "QUIKVOTH35", Gems, 200},
      {"the other gem code", {}, {"QUIKVOTH35"}, "pixhunjo80", Gems, 500},
      {"a gem code typed again", {}, {"QUIKVOTH35"}, "QUIKVOTH35", Refused, 0},
      {"a leading blank", {}, {}, " KIP02QYE58", Refused, 0},
      {"a trailing blank", {}, {}, "KIP02QYE58 ", Refused, 0},
      {"an unknown code", {}, {}, "ZZZ01QYE00", Refused, 0},
      {"a title code", {}, {}, "KEH01QYE58", Refused, 0},
      {"an item code with code1 full", fullCode1, {}, "KIP02QYE58", Refused, 0},
      {"a gem code with code2 full", {}, Strings(20, "XXX"), "QUIKVOTH35", Refused, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    reset();
    popUpConfig& p = openWith(k.code1, k.code2);
    C& c = map();
    // Taken after the map has opened and before the code is typed, so that anything the arrival
    // itself writes is not counted against the claim.
    const std::string itemsBefore = readBytes(file("item.wps")), codesBefore = readBytes(file("code.wps")),
                      playerBefore = readBytes(file("player.wps"));
    const CodeData before = SaveSystem::LoadCodeReward();
    const int32_t gems = SaveSystem::LoadPlayer().gem;
    // Drops the sounds of opening the popup, so the counts below belong to this claim alone.
    clearSounds();
    // Captures from before the claim, so the loop below can check that no log line carries the
    // code as it was typed.
    vel::LogCapture log;
    claim(k.typed);
    EXPECT_EQ(p.codeInput->text, k.typed) << "the field keeps what was typed";
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(k.typed), std::string::npos) << line;
    if (k.kind == Refused) {
      EXPECT_FALSE(shownObject(p.popupGetReward));
      EXPECT_EQ(p.incorrectCode->text, "Code Reward Invalid");
      EXPECT_TRUE(drawn(p.incorrectCode));
      EXPECT_EQ(plays("wrongCode"), 1);
      EXPECT_EQ(plays("getReward"), 0);
      // Comparing raw bytes also catches a rewrite that would load back as an equal record.
      EXPECT_EQ(readBytes(file("item.wps")), itemsBefore);
      EXPECT_EQ(readBytes(file("code.wps")), codesBefore);
      EXPECT_EQ(readBytes(file("player.wps")), playerBefore);
      continue;
    }
    EXPECT_TRUE(shownObject(p.popupGetReward));
    EXPECT_TRUE(shownObject(p.popupCodeReward)) << "the code panel stays beneath";
    EXPECT_EQ(plays("getReward"), 1);
    EXPECT_EQ(plays("wrongCode"), 0);
    // The lists hold the normalised code and not the typed text, so the expected entry goes
    // through the same conversion.
    const std::string code = RedeemCodes::codeFromTyped(k.typed).value();
    const CodeData after = SaveSystem::LoadCodeReward();
    // Item codes are recorded in code1 and gem codes in code2, after the entries already there.
    // With "QUIKVOTH35" recorded, typing "pixhunjo80" should give code2 = {"QUIKVOTH35",
    // "PIXHUNJO80"}.
    Strings list = used(k.kind == AnItem ? before.code1 : before.code2);
    list.push_back(code);
    EXPECT_EQ(used(k.kind == AnItem ? after.code1 : after.code2), list);
    // The other list must not change.
    EXPECT_EQ(used(k.kind == AnItem ? after.code2 : after.code1), used(k.kind == AnItem ? before.code2 : before.code1));
    if (k.kind == AnItem) {
      const Item* item = ItemCatalog::find(k.item);
      const auto items = SaveSystem::LoadItemOwn().itemOwn;
      // The save starts with two items, as the gem branch confirms, so the new one is third and
      // gets id 2. The assertion stops the test here, since back() on an empty list would be
      // undefined.
      ASSERT_EQ(items.size(), 3u);
      EXPECT_EQ(items.back().itemId, k.item);
      EXPECT_EQ(items.back().id, 2);
      EXPECT_FALSE(items.back().isEquip);
      EXPECT_EQ(p.rewardItemName->text, item->name);
      EXPECT_EQ(spriteOn(p.rewardItemImage), vel::sprites().find(*ItemSpritePaths::itemSpritePath(k.item, "icon")));
      // Grade "5" has the purple frame; any other grade among these rows is expected to have the
      // yellow one.
      EXPECT_EQ(spriteOn(p.rewardItemGrade), item->grade == "5" ? p.gradePurple : p.gradeYellow);
      EXPECT_EQ(spriteOn(p.rewardCodeItemType),
                item->type == "shield" ? c.iconShield : item->type == "ball" ? c.iconBall : c.iconSoul);
      EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems);
    } else {
      // In gem rows the item field holds the amount, so 200 must be added to the balance read
      // before the claim, and the same total must appear in the header.
      EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + k.item);
      EXPECT_EQ(textOf("TextGem"), std::to_string(gems + k.item)) << "the header";
      EXPECT_EQ(p.rewardItemName->text, std::to_string(k.item) + " Gems");
      EXPECT_EQ(spriteOn(p.rewardItemImage), p.iconGem);
      EXPECT_EQ(spriteOn(p.rewardItemGrade), p.gradeBlue);
      EXPECT_EQ(spriteOn(p.rewardCodeItemType), p.blank);
      EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 2u);
    }
  }
}

// The opposite direction of the table's row with the title's Golem codes: here the settings codes
// are on record and the title's table is asked. A null result would mean that the code is blocked.
TEST_F(ConfigPopup, ASettingsCodeDoesNotBlockTheTitlesCodesOfItsSet) {
  auto title = RedeemCodes::Table::load(RedeemCodes::tableFile(RedeemCodes::kTitleFile));
  ASSERT_TRUE(title.ok());
  const Strings recorded{"DOV03QYE28", "KIP02QYE58", "QUIKVOTH35"};
  EXPECT_NE(title->redeemable("DOV01QYE68", recorded), nullptr);
  EXPECT_NE(title->redeemable("KIP01QYE85", recorded), nullptr);
}

TEST_F(ConfigPopup, SmallLettersAreUpperCasedTheSameUnderAnyLocale) {
  // In Turkish the capital of "i" is a dotted letter, not "I", so upper-casing by locale would
  // spoil a code such as "quikvoth35". A failed setlocale changes nothing, so the skip has nothing
  // to restore.
  if (!std::setlocale(LC_ALL, "tr_TR.UTF-8")) GTEST_SKIP() << "no Turkish locale installed";
  // The locale belongs to the whole process. Restoring it in a destructor covers every way out of
  // the test, so later tests do not run under Turkish rules.
  struct Restore {
    ~Restore() { std::setlocale(LC_ALL, "C"); }
  } restore;
  popUpConfig& p = openWith();
  claim("quikvoth35");
  EXPECT_TRUE(shownObject(p.popupGetReward));
  EXPECT_EQ(used(SaveSystem::LoadCodeReward().code2), Strings{"QUIKVOTH35"});
}

// Follows one popup through a refused code, an accepted one, the back key and a reopening. Closing
// the popup keeps its panels and texts; the OK button is what empties the field and the error
// line.
TEST_F(ConfigPopup, TheErrorLineStaysUnderTheRewardPanelAndThePanelsStayAsLeft) {
  popUpConfig& p = openWith();
  EXPECT_EQ(p.textCodePlaceHolder->text, "Enter code here");
  claim("NOTACODE00");
  ASSERT_EQ(p.incorrectCode->text, "Code Reward Invalid");
  // A refused code stays in the field, so it has to go before the next one is typed.
  p.codeInput->text.clear();
  claim("KEH02QYE75");
  ASSERT_TRUE(shownObject(p.popupGetReward));
  EXPECT_EQ(p.incorrectCode->text, "Code Reward Invalid") << "still there beneath";
  EXPECT_EQ(p.textCodePlaceHolder->text, "Enter code here") << "the hint is kept";
  // One press closes the whole settings popup, even with the reward panel on top, and the map's
  // popup name returns to "no".
  pressBack();
  EXPECT_FALSE(popupShown(map().popUpConfig));
  EXPECT_EQ(map().popup, "no");
  tap("buttonSetting");
  EXPECT_TRUE(shownObject(p.popupGetReward)) << "as it was left";
  EXPECT_TRUE(shownObject(p.popupCodeReward));
  // Leaves only the click of the OK button to be counted.
  clearSounds();
  tap("buttonCodePopupOK");
  EXPECT_FALSE(shownObject(p.popupGetReward));
  EXPECT_EQ(p.codeInput->text, "");
  EXPECT_EQ(p.incorrectCode->text, "");
  EXPECT_EQ(plays("clickButton"), 1);
  // No clearing is needed here, as OK has just emptied the field.
  claim("NOTACODE00");
  tap("buttonCodeBack");
  EXPECT_FALSE(shownObject(p.popupCodeReward));
  EXPECT_EQ(p.codeInput->text, "NOTACODE00") << "the typed code stays";
  tap("buttonReward");
  EXPECT_EQ(p.incorrectCode->text, "") << "emptied as the panel opens";
  tap("buttonCodeBack");
  tap("buttonCloseConfig");
  EXPECT_FALSE(popupShown(map().popUpConfig));
  EXPECT_EQ(map().popup, "no");
}

TEST_F(ConfigPopup, TheMusicSwitchStopsAndStartsTheMenuMusic) {
  popUpConfig& p = openWith();
  MusicScript* bgm = MusicScript::instance();
  // Without music playing at the start, finding it stopped after the tap would prove nothing.
  ASSERT_TRUE(bgm->_audioSource->isPlaying());
  EXPECT_EQ(p.textButtonMusic->text, "Music ON");
  EXPECT_EQ(spriteOn(p.buttonMusic), p.buttonGreen);
  // Not repeated between the two taps, so the count at the end covers switching off and on.
  clearSounds();
  tap("buttonMusic");
  EXPECT_EQ(prefInt(PrefKey::musicEnable), 0);
  EXPECT_FALSE(bgm->_audioSource->isPlaying());
  EXPECT_EQ(p.textButtonMusic->text, "Music OFF");
  EXPECT_EQ(spriteOn(p.buttonMusic), p.buttonRed);
  tap("buttonMusic");
  EXPECT_EQ(prefInt(PrefKey::musicEnable), 1);
  EXPECT_TRUE(bgm->_audioSource->isPlaying());
  EXPECT_EQ(p.textButtonMusic->text, "Music ON");
  EXPECT_EQ(plays("clickButton"), 0) << "no click";
}

TEST_F(ConfigPopup, TheSoundSwitchSilencesTheMapsThreeSounds) {
  popUpConfig& p = openWith();
  C& c = map();
  EXPECT_EQ(p.textButtonSound->text, "Sound ON");
  clearSounds();
  tap("buttonSound");
  EXPECT_EQ(prefInt(PrefKey::soundEnable), 0);
  EXPECT_EQ(p.textButtonSound->text, "Sound OFF");
  EXPECT_EQ(spriteOn(p.buttonSound), p.buttonRed);
  // The switch works through the volume of the three sources. The menu music has its own switch
  // and must stay at 1.
  for (vel::AudioSource* s : {c.getRewardAudio, c.audioWrongCode, c.audioClickButton}) EXPECT_EQ(s->volume(), 0);
  EXPECT_EQ(c.menuMusic->volume(), 1);
  tap("buttonSound");
  for (vel::AudioSource* s : {c.getRewardAudio, c.audioWrongCode, c.audioClickButton}) EXPECT_EQ(s->volume(), 1);
  EXPECT_EQ(plays("clickButton"), 0);
}

// The settings are written before openWith() builds the map, so the labels must come from the
// stored values and not from a tap.
TEST_F(ConfigPopup, TheSwitchesAreDrawnFromTheSettingsAtTheFirstShowing) {
  // Has to come before the settings below, or the first run would switch them on again.
  SaveSystem::LoadPlayer();  // the first run, which switches everything on, is over
  setPrefInt(PrefKey::musicEnable, 0);
  setPrefInt(PrefKey::soundEnable, 3);  // anything but 1 is off
  setPrefInt(PrefKey::playstoreSigned, 0);
  popUpConfig& p = openWith();
  EXPECT_EQ(p.textButtonMusic->text, "Music OFF");
  EXPECT_EQ(p.textButtonSound->text, "Sound OFF");
  EXPECT_EQ(p.textButtonPlayStore->text, "Sign Out");
  EXPECT_EQ(spriteOn(p.buttonPlayStore), p.iconPlayStoreSignOut);
}

TEST_F(ConfigPopup, TheGamesServiceButtonSignsOutAndInAndFollowsTheSwitch) {
  popUpConfig& p = openWith();
  ASSERT_EQ(prefInt(PrefKey::playstoreSigned), 1);
  EXPECT_EQ(p.textButtonPlayStore->text, "Sign In") << "the signed-in player sees Sign In";
  EXPECT_EQ(spriteOn(p.buttonPlayStore), p.iconPlayStoreSignIn);
  tap("buttonPlayStore");
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 0);
  EXPECT_EQ(p.textButtonPlayStore->text, "Sign Out");
  EXPECT_EQ(spriteOn(p.buttonPlayStore), p.iconPlayStoreSignOut);
  tap("buttonPlayStore");  // the interactive sign-in answers in the next frame
  step();
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 1);
  EXPECT_EQ(p.textButtonPlayStore->text, "Sign In");
  // Changes the setting behind the popup's back. The map's check must then bring the open popup's
  // label into line without any tap on the button.
  setPrefInt(PrefKey::playstoreSigned, 0);
  map().CheckPlayStoreSignInOut();
  EXPECT_EQ(p.textButtonPlayStore->text, "Sign Out");
}

TEST_F(ConfigPopup, SubscribeOpensTheSettingsNewsletterPage) {
  openWith();
  tap("buttonReward");
  tap("buttonCodeSubmit");
  // Comparing the whole list also shows that one tap opens exactly one page.
  EXPECT_EQ(engine->service<vel::UrlOpener>().opened(), Strings{mapSettings().newsletterUrl});
  // The check above would pass for any address in the settings, so the value itself is pinned
  // here.
  EXPECT_EQ(mapSettings().newsletterUrl, "https://vellicor.example.org/newsletter/settings");
}

TEST_F(ConfigPopup, ThePopupHoldsTheObjectsItsFieldsNameAndFillsItsLabels) {
  popUpConfig& p = openWith();
  // missingIn() returns the names it did not find, so a failure prints exactly which objects are
  // absent.
  EXPECT_EQ(missingIn(*map().popUpConfig.instance(),
                      {"buttonPlayStore", "popupCodeReward", "popupGetReward", "buttonMusic", "buttonSound",
                       "codeInput", "incorrectCode", "rewardItemName", "rewardItemGrade", "rewardItemImage",
                       "rewardCodeItemType", "buttonReward", "textCodeTitle", "textCodePlaceHolder",
                       "textCodeDesc1", "textCodeDesc2", "buttonCodeClaim", "buttonCodeSubmit", "buttonCodeBack",
                       "textCodePopupGet", "buttonCodePopupOK"}),
            Strings{});
  // Other tests compare a drawn sprite with these fields. If both sides were null those
  // comparisons would pass, so each field is checked here.
  for (vel::SpriteRef s : {p.gradeGreen, p.gradeBlue, p.gradeRed, p.gradeYellow, p.gradePurple, p.buttonRed,
                           p.buttonGreen, p.iconGem, p.iconCoin, p.iconEnergy, p.iconTicket, p.blank,
                           p.iconPlayStoreSignIn, p.iconPlayStoreSignOut})
    EXPECT_NE(s, nullptr);
  EXPECT_TRUE(p.tm && p.itemMasterData && p.textButtonMusic && p.textButtonSound && p.textButtonPlayStore);
  // Pairs each label with its English text; a failure names the object whose label is wrong.
  const std::pair<vel::Text*, const char*> labels[] = {
      {p.buttonReward, "Claim"},          {p.textCodeTitle, "Enter Your Code Reward"},
      {p.buttonCodeClaim, "Claim"},       {p.buttonCodeSubmit, "Subscribe"},
      {p.buttonCodeBack, "Back"},         {p.textCodePopupGet, "You receive reward"},
      {p.buttonCodePopupOK, "OK"},
  };
  for (const auto& [text, english] : labels) EXPECT_EQ(text->text, english) << text->gameObject().name();
  EXPECT_EQ(p.textCodeDesc1->text, "You can get various item reward by enter code from various event!");
}

}  // namespace
