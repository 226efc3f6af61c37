#pragma once
// The status screen's controller: it takes the buttons (most play the click, then hand
// on to EngineStatus), shows and hides the popups, keeps the open-popup register, leads
// to the other screens, answers the back key through the BackKeyTable and runs the
// status tutorial.
//
// The tutorial starts when the screen opens at tutorial step 3: the Fairy's first line
// types, a tap sends the player to Build, and the build popup plays the rest; its last
// tap stores step 5. Build plays the dialog only at steps 3 and 4 (at earlier steps the
// popup just opens). A tap on the dialog while a line types does nothing.
//
// Paying buttons pay once: Upgrade and Reset open their success popup in the same
// handler, above the button, so the next tap lands on it; Reset, the sale's OK and the
// enhancement's OK act at most once per opening of their popup, and only while it is
// shown.
//
// The soul choice popup takes no register value: the back key closes the item panel
// under it, and the choice then acts only on an unworn soul still at its position.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"

class EngineStatus;

class TouchControllerMenuStatus : public vel::Behaviour {
 public:
  static constexpr std::string_view kWorldScene = SceneNames::kWorld;
  static constexpr std::string_view kQuestScene = SceneNames::kQuest;
  static constexpr std::string_view kStatusScene = SceneNames::kStatus;
  static constexpr std::string_view kShopScene = SceneNames::kShop;
  static constexpr std::string_view kInfoScene = SceneNames::kInfo;
  static constexpr std::string_view kCoverScene = SceneNames::kCover;

  // Set in the scene (status/status_scene.cpp), in this order.
  vel::GameObject* popupUpLevelup = nullptr;  // the build popup
  vel::GameObject* popupUpChoiceSoul = nullptr;
  vel::GameObject* popupUpConfirmationEnhance = nullptr;
  vel::GameObject* popupUpConfirmationSell = nullptr;
  vel::GameObject* popupUpSetView = nullptr;  // the same popup as EngineStatus's field
  vel::GameObject* popupUpResetStatPoint = nullptr;
  vel::GameObject* popupUpResetStatSuccess = nullptr;
  bool isEnhanceOpen = false;
  std::string currentSkillType = "hp";   // the tree the build popup shows
  std::string popup = "no";              // the open-popup register
  EngineStatus* engineStatus = nullptr;  // found at start
  vel::GameObject* newEnhancePopup = nullptr;
  vel::GameObject* popupTutorialDialog = nullptr;
  vel::GameObject* popupTutorClickBuild = nullptr;  // the pointers: at Build, the stat rows, the trees
  vel::GameObject* popupTutorCheckStat = nullptr;
  vel::GameObject* popupTutorSkill = nullptr;
  vel::Text* texTutorClickBuild = nullptr;  // the Build pointer's caption
  vel::Text* dialogName = nullptr;
  vel::Text* dialogDesc = nullptr;
  vel::Text* textButtonDialog = nullptr;
  bool isType = false;                      // a line is being typed: taps on the dialog do nothing
  int chatSeq = 0;                          // the dialog step the next tap plays
  vel::AudioSource* soundTyping = nullptr;  // looping
  vel::AudioSource* soundClick = nullptr;

  // One row of the back key: the register it answers, what it does, the register after.
  struct BackKeyRow {
    std::string_view registerValue;
    void (TouchControllerMenuStatus::*action)();
    std::string_view after;  // "" for the row that leaves the scene
  };
  // Every register value the back key answers, once each.
  static std::span<const BackKeyRow> backKeyTable();

  // Creation: the dialog button's label. Start: the engine found, the starting values,
  // the tutorial at step 3, the sound volumes. Every frame: the back key.
  void awake() override;
  void start() override;
  void update() override;

  // Navigation: the click, then the scene (one not in the game yet: a warning, and the
  // screen stays). Only toQuest writes "previousScreen" ("status").
  void toQuest();       // the world map
  void toTaskReward();  // "QuestScene"
  void toStatus();      // this screen again
  void toShop();        // "ShopScene"
  void toInfo();        // "InfoScene"
  void toExitCover();   // the title

  // The tutorial.
  void buttonDialogClick();
  // Types a line into dialogDesc, a code point a frame (the first at once), with the
  // typing sound; isType until the frame after the last. An empty line ends at once.
  vel::Routine TypeSentence(std::string sentence);
  // "sound_enable" 1: the typing and click sounds at volume 1, otherwise 0.
  void setVolumeSound();

  // The build popup (status/touch_controller_menu_status_build.cpp).
  void openPopupLevelUp();
  void closePopupLevelUp();
  void buttonLvUpHPPlus();
  void buttonLvUpATKPlus();
  void buttonLvUpDEFPlus();
  void buttonLvUpSPDPlus();
  void buttonLvUpHPMinus();
  void buttonLvUpATKMinus();
  void buttonLvUpDEFMinus();
  void buttonLvUpSPDMinus();
  void saveBuildStatus();

  // The skill trees and the reset.
  void showSkillHP();
  void showSkillATK();
  void showSkillDEF();
  void showSkillSPD();
  void setInfoSkill1();
  void setInfoSkill2();
  void setInfoSkill3();
  void setInfoSkill4();
  void unlockSkill();
  void openPopUpSetResetStatPoint();
  void closePopUpSetResetStatPoint();
  void resetStatProceed();
  void closePopUpSetResetSuccess();

  // The armour-set popup's buttons.
  void openPopUpSetView();
  void closePopUpSetView();

  // The item panel, equipping and selling (status/touch_controller_menu_status_items.cpp).
  void popupInfoClosed();  // the panel's Back: hidden, register "no"
  void equipItem();        // Equip; the soul choice when both soul slots are full
  void chooseEquipedSoul1();
  void chooseEquipedSoul2();
  void closePopupChoiceSoul();
  void openPopupSellItem();  // nothing for a worn item
  void closePopupSellItem();
  void popupConfirmSellOK();

  // The enhancement.
  void newOpenEnhance();  // opens the popup for the panel's item, or closes it
  void newCloseEnhance();
  void removeEnhanceSelected2();
  void removeEnhanceSelected3();
  void enhanceExecuteCheck();  // the confirmation, when the enhancement can be made
  void popupConfirmEnhanceOK();
  void popupConfirmEnhanceBack();

 private:
  void backKey();
  void leaveByBackKey();
  void hideConfirmationEnhance();
  void hideConfirmationSell();
  void closeItemPanel();
  void hideBuildPopup();
  void closeEnhancePopup();  // newCloseEnhance without the click (the back key)
  void chooseEquipedSoul(int soul);
  void navigate(std::string_view scene);
  void playClick();
  void clickAndShow(vel::GameObject* popupObject, bool shown);
  void showSkillTree(std::string_view type, void (EngineStatus::*show)());
  void movePoint(int32_t EngineStatus::*pending, bool add);

  vel::RoutineHandle typing_;
  bool resetDone_ = false;    // the reset popup's Reset has acted since it opened
  bool sellDone_ = false;     // the sale's OK has acted since its confirmation opened
  bool enhanceDone_ = false;  // the enhancement's OK likewise
};
