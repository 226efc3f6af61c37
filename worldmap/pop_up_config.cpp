/*
 * Runs the settings popup: switches that write a preference and then redraw themselves, and a code
 * panel that turns typed text into a reward. start() finds the controller, draws the saved state
 * and loads the code table that submitCode() later searches. A submission is checked against the
 * codes already recorded, recorded itself, then granted and shown; a refusal ends in refuseCode().
 * Parts absent from the template are skipped.
 */
#include "worldmap/pop_up_config.h"

#include <string>
#include <vector>

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/item_master_data.h"
#include "data/localization_data.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/url_opener.h"
#include "services/music_script.h"
#include "worldmap/map_popup.h"
#include "worldmap/map_settings.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace {

using LocalizationData::getText;
using MapPopup::setSprite;
using MapPopup::setText;
using MapPopup::show;

// Null when the scene has no object tagged "BGM" or that object carries no MusicScript; the music
// switch then changes only its preference and its look.
MusicScript* menuMusic(const vel::Scene& scene) {
  vel::GameObject* bgm = scene.findWithTag("BGM");
  return bgm ? bgm->getComponent<MusicScript>() : nullptr;
}

}  // namespace

void popUpConfig::start() {
  tm = MapPopup::findMap(*this);
  itemMasterData = gameObject().scene().findObjectOfType<ItemMasterData>();
  // Pairs each label with its text key, so a new label needs only a new entry here.
  const std::pair<vel::Text*, std::string_view> labels[] = {
      {buttonReward, "codeClaim"},      {textCodeTitle, "codeEnter"},     {textCodePlaceHolder, "codePlaceHolder"},
      {textCodeDesc1, "codeDesc1"},     {textCodeDesc2, "codeDesc2"},     {buttonCodeClaim, "codeClaim"},
      {buttonCodeSubmit, "submitHere"}, {buttonCodeBack, "back"},         {textCodePopupGet, "rewardReceived"},
      {buttonCodePopupOK, "ok"},
  };
  for (const auto& [text, key] : labels) setText(text, getText(key));
  drawSwitch(buttonMusic, textButtonMusic, prefInt(PrefKey::musicEnable) == 1, "Music ON", "Music OFF");
  drawSwitch(buttonSound, textButtonSound, prefInt(PrefKey::soundEnable) == 1, "Sound ON", "Sound OFF");
  // The template cannot know the switch: the button is drawn from it here too.
  CheckPlayStoreSignInOut();
  auto table = RedeemCodes::Table::load(RedeemCodes::tableFile(RedeemCodes::kSettingsFile));
  // A failed load leaves codeTable_ empty, and submitCode() takes that as no match, so the rest of
  // the popup keeps working.
  if (table)
    codeTable_ = std::move(*table);
  else
    vel::logError("redeem codes: " + table.error().message + "; every code is refused");
}

void popUpConfig::drawSwitch(vel::GameObject* button, vel::Text* label, bool on, std::string_view onText,
                             std::string_view offText) {
  // The colour and the caption change together, so the two cannot disagree about the state.
  setSprite(button, on ? buttonGreen : buttonRed);
  setText(label, on ? onText : offText);
}

// The member pointer names the controller's slot field, which has the same name as this class.
void popUpConfig::closePopupConfig() { MapPopup::close(tm, &TouchControllerMenuStage::popUpConfig); }

void popUpConfig::CheckPlayStoreSignInOut() {
  // Only the value 1 counts as signed in; any other stored value gives the signed-out look.
  const bool signedIn = prefInt(PrefKey::playstoreSigned) == 1;
  setSprite(buttonPlayStore, signedIn ? iconPlayStoreSignIn : iconPlayStoreSignOut);
  setText(textButtonPlayStore, getText(signedIn ? "signIn" : "signOut"));
}

void popUpConfig::buttonMusicClicked() {
  // Reads the stored value and flips it: 1 becomes 0, and anything else becomes 1. The preference
  // is written before the music is touched.
  const bool on = prefInt(PrefKey::musicEnable) != 1;
  setPrefInt(PrefKey::musicEnable, on ? 1 : 0);
  drawSwitch(buttonMusic, textButtonMusic, on, "Music ON", "Music OFF");
  if (MusicScript* music = menuMusic(gameObject().scene())) {
    if (on)
      music->PlayMusic();
    else
      music->StopMusic();
  }
}

void popUpConfig::buttonSoundClicked() {
  const bool on = prefInt(PrefKey::soundEnable) != 1;
  setPrefInt(PrefKey::soundEnable, on ? 1 : 0);
  drawSwitch(buttonSound, textButtonSound, on, "Sound ON", "Sound OFF");
  // The new preference is already stored at this point, ready for the controller to apply to its
  // volumes.
  if (tm) tm->setVolumeSound();
}

void popUpConfig::showPopupClaimCodeReward() {
  show(popupCodeReward);
  // Clears an error left from an earlier attempt, since hiding the panel does not.
  setText(incorrectCode, "");
}

void popUpConfig::hidePopupClaimCodeReward() { show(popupCodeReward, false); }

void popUpConfig::OpenWebsiteSubscribe(std::string_view) {
  gameObject().scene().engine().service<vel::UrlOpener>().open(mapSettings().newsletterUrl);
}

void popUpConfig::submitCode() {
  // The typed text is the player's own: it is never logged.
  const std::string typed = codeInput ? codeInput->text : std::string();
  // The record is loaded afresh on each submission, so a code saved a moment ago is already in the
  // list.
  const CodeData recorded = SaveSystem::LoadCodeReward();
  std::vector<std::string> used = recorded.code1;
  // Both lists are joined, so the table sees item codes and gem codes used so far in one check.
  used.insert(used.end(), recorded.code2.begin(), recorded.code2.end());
  const RedeemCodes::Code* row = codeTable_ ? codeTable_->redeemable(typed, used) : nullptr;
  // An empty table, an unknown code and one no longer redeemable all end in the same refusal, with
  // nothing written.
  if (!row) {
    refuseCode();
    return;
  }
  if (row->reward == RedeemCodes::Reward::Item) {
    const Item* item = ItemCatalog::find(row->value);
    // With every entry taken the code could not be recorded, and granting it anyway
    // would let it be redeemed again and again.
    if (!item || !saveCodeReward(row->code, "code1")) {
      refuseCode();
      return;
    }
    setSprite(rewardCodeItemType, typeBadge(item->type));
    setSprite(rewardItemGrade, gradeFrame(item->grade));
    if (vel::Status st = SaveSystem::grantItem(item->id); !st) vel::logError("redeem codes: " + st.error().message);
    setText(rewardItemName, item->name);
    if (itemMasterData) setSprite(rewardItemImage, itemMasterData->getItemSprite(item->id, "icon"));
  } else {
    // Gem codes follow the same order, with the code recorded before any gems are added.
    if (!saveCodeReward(row->code, "code2")) {
      refuseCode();
      return;
    }
    setSprite(rewardCodeItemType, blank);
    setSprite(rewardItemGrade, gradeBlue);
    // Only the ninth argument carries a value, the gems to add; the other amounts are 0. A row
    // worth 50 passes 50 and shows "50 Gems".
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, row->value, 0, 0, false, false);
    setText(rewardItemName, std::to_string(row->value) + " Gems");
    setSprite(rewardItemImage, iconGem);
    // Reloads the controller's game info after the player's gems have changed.
    if (tm) tm->loadGameInfoData();
  }
  // Reached only after a code was recorded, as each refusal above returns early.
  show(popupGetReward);
  if (tm) MapPopup::play(tm->getRewardAudio);
}

// Leaves the typed code in place, so the player can correct it.
void popUpConfig::refuseCode() {
  setText(incorrectCode, getText("codeInvalid"));
  if (tm) MapPopup::play(tm->audioWrongCode);
}

// The list name picks the CodeData member to append to; an unknown name returns false before
// anything is saved.
bool popUpConfig::saveCodeReward(std::string_view code, std::string_view codeType) {
  if (codeType == "code1") return RedeemCodes::saveRecordedCode(&CodeData::code1, code);
  if (codeType == "code2") return RedeemCodes::saveRecordedCode(&CodeData::code2, code);
  return false;
}

void popUpConfig::closePopupGetReward() {
  show(popupGetReward, false);
  // Emptying the input keeps the code just redeemed from being submitted again by a second press.
  setText(codeInput, "");
  setText(incorrectCode, "");
  if (tm) MapPopup::play(tm->audioClickButton);
}

vel::SpriteRef popUpConfig::gradeFrame(std::string_view grade) const {
  // Frames and grades are parallel lists: grade "3" matches at index 2 and gives gradeRed. An
  // unlisted grade falls through to blank.
  const vel::SpriteRef frames[] = {gradeGreen, gradeBlue, gradeRed, gradeYellow, gradePurple};
  const std::string_view grades[] = {"1", "2", "3", "4", "5"};
  for (std::size_t i = 0; i < std::size(grades); ++i)
    if (grade == grades[i]) return frames[i];
  return blank;
}

vel::SpriteRef popUpConfig::typeBadge(std::string_view type) const {
  // The badge sprites belong to the controller, so without one every type gets blank, as an
  // unknown type does.
  if (!tm) return blank;
  if (type == "ball") return tm->iconBall;
  if (type == "shield") return tm->iconShield;
  if (type == "soul") return tm->iconSoul;
  return blank;
}
