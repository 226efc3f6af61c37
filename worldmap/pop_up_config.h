#pragma once
// The settings popup of the world map: the music and sound switches, the games-service
// button, the newsletter page, and a code panel for this popup's own redeem codes
// (assets/redeem_codes_settings.tsv): item codes, one per group for each player,
// recorded in CodeData.code1 beside the title's, and gem codes, each once, in code2.
// A code is recorded before it is granted, and refused when its list has no free entry.
#include <optional>
#include <string_view>

#include "data/redeem_codes.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_registry.h"
#include "worldmap/popup_forwards.h"

class ItemMasterData;
class TouchControllerMenuStage;

class popUpConfig : public vel::Behaviour, public ConfigPopupForward {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start, with the sprite source
  ItemMasterData* itemMasterData = nullptr;
  // Set on the template, in this order.
  vel::GameObject* buttonPlayStore = nullptr;  // the games-service button
  vel::GameObject* popupCodeReward = nullptr;  // the code panel
  vel::GameObject* popupGetReward = nullptr;   // the reward panel
  vel::GameObject* buttonMusic = nullptr;      // the switches
  vel::GameObject* buttonSound = nullptr;
  vel::Text* textButtonMusic = nullptr;
  vel::Text* textButtonSound = nullptr;
  vel::Text* codeInput = nullptr;      // the code as typed
  vel::Text* incorrectCode = nullptr;  // the code panel's error line
  vel::Text* rewardItemName = nullptr;
  vel::GameObject* rewardItemGrade = nullptr;  // the reward's grade frame, picture and type badge
  vel::GameObject* rewardItemImage = nullptr;
  vel::GameObject* rewardCodeItemType = nullptr;
  vel::SpriteRef gradeGreen = nullptr;  // the grade frames "1" .. "5"
  vel::SpriteRef gradeBlue = nullptr;
  vel::SpriteRef gradeRed = nullptr;
  vel::SpriteRef gradeYellow = nullptr;
  vel::SpriteRef gradePurple = nullptr;
  vel::SpriteRef buttonRed = nullptr;  // a switch off and on
  vel::SpriteRef buttonGreen = nullptr;
  vel::SpriteRef iconGem = nullptr;  // reward pictures (only the gems are shown)
  vel::SpriteRef iconCoin = nullptr;
  vel::SpriteRef iconEnergy = nullptr;
  vel::SpriteRef iconTicket = nullptr;
  vel::SpriteRef blank = nullptr;
  vel::Text* textButtonPlayStore = nullptr;
  vel::SpriteRef iconPlayStoreSignIn = nullptr;
  vel::SpriteRef iconPlayStoreSignOut = nullptr;
  vel::Text* buttonReward = nullptr;  // labels, filled at start
  vel::Text* textCodeTitle = nullptr;
  vel::Text* textCodePlaceHolder = nullptr;
  vel::Text* textCodeDesc1 = nullptr;
  vel::Text* textCodeDesc2 = nullptr;
  vel::Text* buttonCodeClaim = nullptr;
  vel::Text* buttonCodeSubmit = nullptr;
  vel::Text* buttonCodeBack = nullptr;
  vel::Text* textCodePopupGet = nullptr;
  vel::Text* buttonCodePopupOK = nullptr;

  // At creation: the controller and the sprite source, the labels, the two switches,
  // the games-service button from "playstoreSigned" and the code table.
  void start() override;
  // Hides the popup (with whatever panel it shows), register "no", click.
  void closePopupConfig();
  // "Sign In" while "playstoreSigned" is 1, else "Sign Out", with the button's look.
  void CheckPlayStoreSignInOut() override;
  // The switches: "music_enable" with the menu music, "sound_enable" with the map's
  // sound volumes. Neither plays a click.
  void buttonMusicClicked();
  void buttonSoundClicked();
  // The code panel: shown with the error line emptied; hidden with the typed code and
  // the error line kept.
  void showPopupClaimCodeReward();
  void hidePopupClaimCodeReward();
  // Opens the settings' newsletter page (the argument is not used).
  void OpenWebsiteSubscribe(std::string_view url);
  // Checks the typed code: grants it and shows the reward panel, or refuses it.
  void submitCode();
  // Records a code in "code1" or "code2"; false, writing nothing, for another list or
  // when the list has no free entry.
  bool saveCodeReward(std::string_view code, std::string_view codeType);
  // The reward panel's OK: hidden, the typed code and the error line emptied, click.
  void closePopupGetReward();

 private:
  void refuseCode();
  void drawSwitch(vel::GameObject* button, vel::Text* label, bool on, std::string_view onText,
                  std::string_view offText);
  vel::SpriteRef gradeFrame(std::string_view grade) const;
  vel::SpriteRef typeBadge(std::string_view type) const;

  std::optional<RedeemCodes::Table> codeTable_;  // none when the file could not be read
};
