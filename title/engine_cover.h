#pragma once
// The title screen's controller. A returning player (tutorial step above 1) sees a
// splash: 3 s after the start the loading curtain closes and 1.5 s later the world
// map loads. A new player gets the intro: the story line typed at 3 s, the story
// picture with battle music at 6 s, then from 9 s the seven-line dialogue between
// the Hero and the Fairy, a line a tap; the tap after the last line leaves the same
// way. START leaves at once, REWARD opens the redeem-code popup, Exit and the back
// key quit the game, in every state.
//
// The title reads only "tutorialSeq" and writes only "previousScreen"; it applies
// neither sound setting (its sounds play at the volumes the scene gives them).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/redeem_codes.h"
#include "data/scene_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"

class ItemMasterData;

class EngineCover : public vel::Behaviour {
 public:
  static constexpr std::string_view kWorldScene = SceneNames::kWorld;

  // Set in the scene (title/cover_scene.cpp), in this order.
  vel::GameObject* popupRewardCode = nullptr;  // the code popup, shown by activation
  vel::GameObject* popupGetReward = nullptr;   // the reward popup, shown by scale 1, hidden by scale 0
  vel::Text* codeInput = nullptr;              // the text of the code field
  vel::Text* incorrectCode = nullptr;          // the code popup's error line
  vel::Text* rewardItemName = nullptr;
  vel::Image* rewardItemGrade = nullptr;       // the reward's grade frame
  vel::Image* rewardItemImage = nullptr;       // the reward's icon
  vel::Image* charView = nullptr;              // the hero portrait (checkAndViewArmorSet)
  vel::SpriteRef gradeGreen = nullptr;
  vel::SpriteRef gradeBlue = nullptr;
  vel::SpriteRef gradeRed = nullptr;
  vel::SpriteRef gradeYellow = nullptr;
  vel::SpriteRef gradePurple = nullptr;
  vel::AudioSource* audioGetItem = nullptr;
  vel::AudioSource* audioWrongCode = nullptr;
  vel::AudioSource* audioMusicBattle = nullptr;
  vel::AudioSource* soundTyping = nullptr;
  vel::AudioSource* soundClickButton = nullptr;
  vel::Animator* loadingWindowAnimator = nullptr;  // the loading curtain: bool "isClose"
  vel::Text* buttonStart = nullptr;
  vel::Text* buttonReward = nullptr;
  vel::Text* buttonExit = nullptr;
  vel::Text* textCodeTitle = nullptr;
  vel::Text* textCodePlaceHolder = nullptr;
  vel::Text* textCodeDesc1 = nullptr;
  vel::Text* textCodeDesc2 = nullptr;
  vel::Text* buttonCodeClaim = nullptr;
  vel::Text* buttonCodeSubmit = nullptr;
  vel::Text* buttonCodeBack = nullptr;
  vel::Text* textCodePopupGet = nullptr;
  vel::Text* buttonCodePopupOK = nullptr;
  vel::GameObject* tutorialStoryScene = nullptr;  // the story picture
  vel::GameObject* popupTutorial = nullptr;       // the dialogue panel
  vel::GameObject* popupFirstStory = nullptr;     // the story panel
  vel::Text* dialogName = nullptr;
  vel::Text* dialogDesc = nullptr;
  vel::Text* textFirstStory = nullptr;
  bool isType = false;  // a dialogue line is being typed: taps are ignored
  int chatSeq = 0;      // the dialogue step the next tap plays
  vel::Animator* char1Animator = nullptr;  // the Hero: bool "isShow"
  vel::Animator* char2Animator = nullptr;  // the Fairy
  vel::Animator* item1Animator = nullptr;  // the two starter items
  vel::Animator* item2Animator = nullptr;

  // Creation: the labels. Start: the sprite source, the code table, the intro.
  // Every frame: the back key quits.
  void awake() override;
  void start() override;
  void update() override;

  // START: into the world map at once.
  void toQuest();
  // Exit: quits the game.
  void toExitApps();
  // Subscribe: opens the newsletter page of the settings file; the argument is not used.
  void OpenWebsiteSubscribe(std::string_view url);
  // The dialogue panel's tap: the next dialogue step, unless a line is being typed.
  void buttonDialogClick();
  // Shows the set body of the worn items in charView (bound to nothing).
  void checkAndViewArmorSet();

  // The redeem codes (engine_cover_codes.cpp).
  void openPopupCodeReward();
  void closePopupCodeReward();
  void submitCode();
  void closePopupGetReward();
  // Records a code in the first free entry of CodeData.code1; false, writing nothing,
  // when no entry is free.
  bool saveCodeReward(std::string_view code);

  // The routines.
  vel::Routine CheckNextStep();
  vel::Routine ProceedCloseLoading();
  vel::Routine TypeSentence(std::string sentence);
  vel::Routine TypeSentenceNonSound(std::string sentence);
  void showPopupTutorial();

 private:
  void fillLabels();
  void refuseCode();

  ItemMasterData* itemMasterData = nullptr;
  std::optional<RedeemCodes::Table> codeTable_;  // none when the file could not be read
};
