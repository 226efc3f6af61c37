#pragma once
// The shop's controller: the scrolled list's tap filter, the six gem trades with their
// confirmation, the insufficient popup, the two chest buttons and the chest popup, the
// drop-list popups, the shop tutorial, the back key, the way to the other screens and
// the shop's own music, which the ad wrappers stop and restart around a video.
//
// A trade is paid only at its confirmation, and only while the gems are still above
// its price: the player is loaded again there, and confirmBuy is cleared once it
// traded, so a second confirmation trades nothing. The tutorial's 250 gems are paid
// once per player: the mark "shopTutorialGift" is saved before the gems.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "services/ad_targets.h"

class EngineShop;
class LoadGameInfo;
class AdMobEngine;
class AdUnityEngine;
class AdIronSourceEngine;

class TouchControllerMenuShop : public vel::Behaviour, public ShopAdTarget {
 public:
  static constexpr std::string_view kNoPopup = "no";
  static constexpr std::string_view kDropListPopup = "popupListItemReceived";
  static constexpr std::string_view kSetListPopup = "popupDetailSet";
  static constexpr std::string_view kConfirmationPopup = "popupConfirmationBuy";
  static constexpr float kPosContentDiff = 50;
  static constexpr double kCheckPrevContentDelay = 0.5;
  static constexpr int32_t kTutorialGiftGems = 250;

  // Set in the scene (shop/shop_scene.cpp) unless said otherwise. Popups, their lines
  // and the hints show by scale 1 and hide by scale 0.
  vel::GameObject* popupCostInsufficient = nullptr;
  vel::GameObject* textInsufficientGem = nullptr;
  vel::GameObject* textInsufficientGold = nullptr;
  vel::GameObject* popupOpenChest = nullptr;
  vel::GameObject* popupConfirmationBuy = nullptr;
  vel::GameObject* confirmationBuyGold = nullptr;
  vel::GameObject* confirmationBuyEnergy = nullptr;
  EngineShop* engineShop = nullptr;        // found at start
  LoadGameInfo* loadGameInfo = nullptr;    // found at start
  AdMobEngine* adMobEngine = nullptr;      // found at start
  AdUnityEngine* adUnityEngine = nullptr;  // found at start
  AdIronSourceEngine* adIron = nullptr;    // found at start and again at each chest video
  vel::AudioSource* menuMusic = nullptr;
  vel::AudioSource* soundTyping = nullptr;
  vel::AudioSource* audioGetItem = nullptr;
  vel::AudioSource* audioClick = nullptr;
  vel::GameObject* popupTutorialDialog = nullptr;
  vel::GameObject* popupTutorialDialogCover = nullptr;
  vel::GameObject* popupTutorialDraw = nullptr;
  vel::GameObject* popupTutorialGoToStatus = nullptr;
  vel::Animator* char2Animator = nullptr;
  vel::Animator* item1Animator = nullptr;
  vel::Text* dialogName = nullptr;
  vel::Text* dialogDesc = nullptr;
  vel::Text* textButtonDialog = nullptr;
  vel::Text* texTutorClickChest = nullptr;
  vel::Text* texTutorClickStatus = nullptr;
  vel::Text* textInsufficientGemValue = nullptr;
  vel::Text* textBuyConfirmEnergy = nullptr;
  vel::Text* textBuyConfirmGold = nullptr;
  bool isType = false;
  int chatSeq = 0;
  std::string confirmBuy;
  std::string popup = std::string(kNoPopup);
  vel::RectTransform* posContent = nullptr;
  float posPrevContentY = 0;
  float posContentDiff = 0;
  vel::GameObject* popupListItemReceived = nullptr;
  vel::GameObject* popupListSetUR = nullptr;
  vel::GameObject* popupListSetSR = nullptr;
  vel::GameObject* popupListSetR = nullptr;
  vel::GameObject* popupListSetUC = nullptr;

  // Creation: the dialog button's text and the speaker's name. Start: the components
  // found, the register "no", the tutorial or the go-to-status hint by "tutorialSeq",
  // the sound volumes, the first position of the tap filter after 0.5 s. Every frame:
  // the back key.
  void awake() override;
  void start() override;
  void update() override;
  const vel::MethodRegistry& methods() const override;

  // The gem trades (shop/touch_controller_menu_shop_trades.cpp).
  void buyEnergySmall();
  void buyEnergyMedium();
  void buyEnergyLarge();
  void buyGoldSmall();
  void buyGoldMedium();
  void buyGoldLarge();
  void proccessBuyResourceConfirm();
  void closePopupConfirmationBuy();
  void closePopupInsufficient();

  // The chests (shop/touch_controller_menu_shop_chests.cpp).
  void clickOpenGoldenChest();
  void clickOpenGemChest();
  void executeOpenGoldenChest() override;
  void executeOpenGemChest() override;
  void closePopupOpenChest();
  // The insufficient popup with its gold line, or its gem line and that price.
  void showInsufficientGold();
  void showInsufficientGems(std::string_view price);

  // The drop lists.
  void openPopupListItemReceivedChance();
  void closePopupListItemReceivedChance();
  void openPopupListSetUR();
  void closePopupListSetUR();
  void openPopupListSetSR();
  void closePopupListSetSR();
  void openPopupListSetR();
  void closePopupListSetR();
  void openPopupListSetUC();
  void closePopupListSetUC();

  // The tutorial dialog's button (shop/touch_controller_menu_shop_tutorial.cpp).
  void buttonDialogClick();

  // Navigation: a row of the navigation table, by button: the scene it loads, whether
  // it clicks first and whether it writes "previousScreen" = "shop".
  struct NavigationRow {
    std::string_view scene;
    bool click;
    bool writesPrevious;
  };
  void toQuest();  // the world map, with "previousScreen" = "shop"
  void toStatus();
  void toTaskReward();
  void toShop();
  void toInfo();
  void toExitCover();

  void startMusic() override;
  void stopMusic() override;

  void setVolumeSound();
  void checkPrevContentY();
  // Types a line into dialogDesc, one character a frame, with soundTyping looping.
  vel::Routine TypeSentence(std::string sentence);

  // The shop list's tap filter: true when the content moved less than posContentDiff
  // since the previous tap. The position is kept either way.
  bool passesTapFilter();

  // Shown by scale 1, hidden by scale 0.
  static void setScale(vel::GameObject* o, float scale);

 private:
  void buyResource(std::string_view button);
  void openSetList(vel::GameObject* list);
  void closeSetList(vel::GameObject* list);
  void navigate(std::string_view scene, bool click);
  void go(const NavigationRow& row);
  void click();
  void refreshHeader();
  float contentY() const;
};
