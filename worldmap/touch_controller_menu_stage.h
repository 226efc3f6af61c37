#pragma once
// The world map's controller, the hub every other screen returns to. When the scene
// starts (after the menu header's start-up) it dresses the map for the day, the month,
// the player's progress and the tutorial step, raises the loading curtain on arrival
// from the title or a battle, and offers the login calendar on the first arrival from
// the title. Every frame it finishes the scroll restore, keeps the name and star total
// of the location in view up to date and answers the back key through the open-popup
// register. It opens the map's popups from their templates, leads to the other scenes,
// pays and enters battles, and serves its popups and the ad wrappers, the sign-in and
// the music (WorldMapAdTarget).
//
// Once it has started to leave for a battle or the title, nothing more leaves or pays:
// OK, the free entries (also a late ad grant), the exit and the navigation buttons do
// nothing, and no second routine or scene load starts. Popups that start a battle
// themselves (the paid dungeon entries) test isLeaving() before they charge and then
// call startCloseLoadingToBattle().
#include <cstdint>
#include <string>
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"
#include "services/ad_targets.h"
#include "worldmap/popup_slot.h"
#include "worldmap/stage_operations.h"

class LoadGameInfo;
namespace vel {
class ScrollView;
class DateTime;
}  // namespace vel

class TouchControllerMenuStage : public vel::Behaviour, public WorldMapAdTarget {
 public:
  static constexpr std::string_view kWorldScene = SceneNames::kWorld;
  static constexpr std::string_view kBattleScene = SceneNames::kBattle;
  static constexpr std::string_view kCoverScene = SceneNames::kCover;
  static constexpr std::string_view kQuestScene = SceneNames::kQuest;
  static constexpr std::string_view kStatusScene = SceneNames::kStatus;
  static constexpr std::string_view kShopScene = SceneNames::kShop;
  static constexpr std::string_view kInfoScene = SceneNames::kInfo;
  static constexpr float kScrollRestoreStep = 500;  // content units per frame
  static constexpr float kTapFilterThreshold = 100;

  // Set in the scene (worldmap/world_scene.cpp), in this order. A popup field is a slot
  // (popup_slot.h): its template, then its instance.
  std::string location;  // display name of the stage being confirmed
  int stage = 1;         // location index of the stage being confirmed
  vel::Animator* loadingWindowAnimator = nullptr;  // the curtain: bools "isOpen", "isClose"
  int battleCost = 2;   // energy of the stage being entered
  int newsCounter = 0;  // the news popup's page
  vel::GameObject* gameLoadingWindow = nullptr;  // the loading curtain
  PopupSlot popupConfirmation;
  vel::GameObject* popupNewsButton = nullptr;
  PopupSlot popupDungeonBlaze;
  PopupSlot popupDungeonBolt;
  PopupSlot popupDungeonGaia;
  PopupSlot popupDungeonLevi;
  PopupSlot popupDungeonMetal;
  PopupSlot popupDungeonWeekend;
  PopupSlot popupWaitAds;
  vel::GameObject* selectEventHalloween = nullptr;
  vel::GameObject* selectEventChristmas = nullptr;
  vel::GameObject* selectEventChineseYear = nullptr;
  vel::GameObject* selectEventEaster = nullptr;
  vel::GameObject* dungeonBlaze = nullptr;
  vel::GameObject* dungeonBolt = nullptr;
  vel::GameObject* dungeonGaia = nullptr;
  vel::GameObject* dungeonLevi = nullptr;
  vel::GameObject* dungeonMetal = nullptr;
  vel::GameObject* dungeonWeekend = nullptr;
  PopupSlot popupQuitGame;
  PopupSlot popupEventHalloween;
  PopupSlot popupEventChristmas;
  PopupSlot popupEventChineseYear;
  PopupSlot popupEventEaster;
  vel::SpriteRef slime = nullptr;  // the locations' monsters (LocationTable)
  vel::SpriteRef mushroom = nullptr;
  vel::SpriteRef fish = nullptr;
  vel::SpriteRef worm = nullptr;
  vel::SpriteRef seal = nullptr;
  vel::SpriteRef ghost = nullptr;
  vel::SpriteRef mole = nullptr;
  vel::SpriteRef buttonDisable = nullptr;  // a refused action button
  vel::SpriteRef buttonEnable = nullptr;   // an allowed one
  bool isFreeAds = false;  // the no-ads flag, copied at start
  std::string popup = "no";  // the open-popup register
  int stageStar = 0;         // the location in view, 1..7 (0 before the first frame)
  vel::AudioSource* getRewardAudio = nullptr;
  vel::AudioSource* audioWrongCode = nullptr;
  vel::AudioSource* audioClickButton = nullptr;
  LoadGameInfo* loadGameInfo = nullptr;  // the menu header, found at start
  vel::AudioSource* menuMusic = nullptr;  // the map's own music source (startMusic, stopMusic)
  vel::GameObject* popupRate = nullptr;
  vel::GameObject* popupTutorial = nullptr;
  // Tutorial overlays: templates only; their instances are not kept.
  vel::TemplateRef popupTutorialCoverBottomUpper;
  vel::TemplateRef popupTutorialShop;
  vel::TemplateRef popupTutorialStatus;
  vel::Text* texTutorSelectStage1 = nullptr;
  vel::Text* currentStarLocation = nullptr;
  vel::Text* currentLocation = nullptr;
  vel::GameObject* sectionTitleLocation = nullptr;
  vel::GameObject* sectionStarReward = nullptr;
  PopupSlot popupStarReward;
  vel::GameObject* coorFlag = nullptr;  // fixed in the viewport: its height picks the location in view
  vel::GameObject* forestFlag = nullptr;  // where locations 2..7 begin on the map
  vel::GameObject* riverFlag = nullptr;
  vel::GameObject* desertFlag = nullptr;
  vel::GameObject* snowFlag = nullptr;
  vel::GameObject* graveFlag = nullptr;
  vel::GameObject* caveFlag = nullptr;
  vel::SpriteRef iconBall = nullptr;
  vel::SpriteRef iconShield = nullptr;
  vel::SpriteRef iconSoul = nullptr;
  PopupSlot popupLoginRewardList;
  int rewardLoginDayNumber = 0;  // owned by the login popup
  PopupSlot popUpConfig;
  vel::GameObject* buttonSetting = nullptr;
  vel::GameObject* posContent = nullptr;  // the scrolled map; its vertical position is the scroll position
  float posPrevContentY = 0;              // the tap filter's last position
  float posContentDiff = kTapFilterThreshold;
  vel::GameObject* cloudCover = nullptr;
  vel::GameObject* canvas = nullptr;  // where popup instances are made
  bool isPopUpConfigReady = false;
  bool isPopUpStageBlaze = false;
  bool isPopUpStageBolt = false;
  bool isPopUpStageGaia = false;
  bool isPopUpStageLeviathan = false;
  bool isPopUpStageMetal = false;
  bool isPopUpStageWeekly = false;
  bool isPopUpStageConfirm = false;
  bool isPopUpStarReward = false;
  bool isPopUpQuit = false;
  bool isPopUpWaitAds = false;
  bool isPopUpHalloween = false;
  bool isPopUpChineseYear = false;
  bool isPopUpChristmas = false;
  bool isPopUpEaster = false;
  int confirmedStage = 0;  // global stage number of the stage being confirmed
  bool isSetScroll = false;     // the scroll restore is moving
  std::string scrollDirection;  // "up" or "down"
  vel::SpriteRef blank = nullptr;  // the seasonal decoration pictures
  vel::SpriteRef objectHalloween = nullptr;
  vel::SpriteRef objectChristmas = nullptr;
  vel::SpriteRef objectCNY = nullptr;
  vel::SpriteRef objectEaster = nullptr;
  vel::SpriteRef boxYellow = nullptr;  // the frame of the star reward's item line

  // Start-up, in order: the header found and the starting values; the weekday dungeon,
  // the event button and the tutorial overlays; the curtain; the no-ads flag; the login
  // calendar (from the title, tutorial step 5 on); the menu music; the sound volumes;
  // checkPosAfterSecond in 0.2 s; the cloud and the seasonal decoration.
  void start() override;
  // Every frame: the scroll restore, the location in view, the back key.
  void update() override;
  const vel::MethodRegistry& methods() const override;

  // Navigation buttons.
  void toQuest();       // the map again ("previousScreen" = "stage")
  void toTaskReward();  // "QuestScene"
  void toStatus();      // "StatusScene"
  void toShop();        // "ShopScene"
  void toInfo();        // "InfoScene"
  void toExitCover();   // the title, after the curtain's 1 s

  // Popup openers (worldmap/touch_controller_menu_stage_popups.cpp).
  void openPopupConfig();
  void showPopupStarReward();
  void selectEventHalloweenPopup();
  void selectEventChinesePopup();
  void selectEventChristmasPopup();
  void selectEventEasterPopup();
  void selectDungeonBlaze();
  void selectDungeonBolt();
  void selectDungeonGaia();
  void selectDungeonLevi();
  void selectDungeonMetal();
  void selectDungeonWeekend();
  void showWaitAds();

  // Services.
  void loadGameInfoData();
  void setVolumeSound();
  void battleBlazeFreeAds() override;
  void battleBoltFreeAds() override;
  void battleGaiaFreeAds() override;
  void battleLeviFreeAds() override;
  void battleMetalFreeAds() override;
  void battleChristmasFreeAds() override;
  void battleEasterFreeAds() override;
  void RewardLoginDoubleReward() override;
  void startMusic() override;
  void stopMusic() override;
  void CheckPlayStoreSignInOut() override;

  // Stage selection (worldmap/touch_controller_menu_stage_stages.cpp).
#define VELLICOR_DECLARE_STAGE(name, global) void name();
  VELLICOR_MAP_STAGES_ON_CONTROLLER(VELLICOR_DECLARE_STAGE)
#undef VELLICOR_DECLARE_STAGE
  // The shared tap of stage selStage (1..20) of location selLoc (1..7), costing 2.
  void selectCircle(int selStage, int selLoc);
  // The tap filter, then the unlock rule: true when the tap counts and the stage is open.
  bool checkEligibleStageLevel(int checkstage, int checklocation);
  void closePopupConfirmation();
  // OK of the confirmation: pays the stage's energy and leaves for the battle.
  void toBattle();

  void setLocationStarInfo(int newLoc);
  void setAndShowLoginReward();
  void checkPosAfterSecond();

  // The curtain's routines (worldmap/touch_controller_menu_stage_leave.cpp).
  vel::Routine OpenLoading();
  vel::Routine CloseLoadingToBattle();
  vel::Routine CloseLoadingToCover();
  // Starts CloseLoadingToBattle unless the map is leaving already; false then.
  bool startCloseLoadingToBattle();
  bool isLeaving() const { return leaving_; }

  // The map's scroll position: the vertical position of posContent.
  float scrollPosition() const;

 private:
  // The popup template mechanism: the first opening makes the instance, later ones show
  // it; then the register and, unless told otherwise, the click.
  void openPopup(PopupSlot& slot, bool& instanceFlag, std::string_view registerValue, bool click = true);
  void backKey();
  int locationInView() const;
  void scrollRestoreStep();
  // The shared stage tap, with its numbers and cost.
  void stageTap(int location, int stageInLocation, int32_t cost);
  void tapGlobalStage(int global);
  void freeDungeonEntry(std::string_view locationKey);
  void navigate(std::string_view scene);
  void playClick();

  // The dressing (worldmap/world_dressing.cpp).
  void weekdayDungeonRotation(const vel::DateTime& today, int tutorialStep);
  void seasonalEventCalendar(const vel::DateTime& today, int tutorialStep);
  void tutorialOverlays(int tutorialStep);
  void moveCloud();
  void seasonalDecoration(const vel::DateTime& today);

  vel::ScrollView* scrollView_ = nullptr;  // the map's scroll view, found at start
  bool leaving_ = false;
};
