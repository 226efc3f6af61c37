#pragma once
// The quest screen's controller: two daily and three weekly quests with their progress,
// claim buttons and checkmarks, this week's special item, the 42 location achievements,
// the reward popup, the countdowns to the next resets and the way to the other menu
// screens. It starts after the menu header (whose start-up runs the resets it reads) and
// shows the quests as that left them; they do not change while the screen stays open.
//
// A claim saves its claimed mark before it pays, so a second tap, or a crash between
// the two, never pays twice: a quest writes its claimed key and saves the preference
// store, an achievement saves its flag to "/quest.wps". Claims leave the open-popup
// register at "no", so the back key leaves the screen also while their popup shows.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/scene_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"
#include "title/quest_table.h"

class LoadGameInfo;
class ItemMasterData;

// The 84 achievement texts, in the order of their fields: the six titles of each
// location, then the six progress texts of each.
#define VELLICOR_ACHIEVEMENT_SIX(X, Loc, part)                                                    \
  X(textAchievement##Loc##part##1) X(textAchievement##Loc##part##2) X(textAchievement##Loc##part##3) \
  X(textAchievement##Loc##part##4) X(textAchievement##Loc##part##5) X(textAchievement##Loc##part##6)
#define VELLICOR_ACHIEVEMENT_TEXTS(X, part)                                                            \
  VELLICOR_ACHIEVEMENT_SIX(X, Grass, part) VELLICOR_ACHIEVEMENT_SIX(X, Forest, part)                   \
  VELLICOR_ACHIEVEMENT_SIX(X, River, part) VELLICOR_ACHIEVEMENT_SIX(X, Desert, part)                   \
  VELLICOR_ACHIEVEMENT_SIX(X, Snow, part) VELLICOR_ACHIEVEMENT_SIX(X, Grave, part)                     \
  VELLICOR_ACHIEVEMENT_SIX(X, Cave, part)

class TouchControllerTask : public vel::Behaviour {
  LoadGameInfo* loadGameInfo = nullptr;      // the menu header, found at start
  ItemMasterData* itemMasterData = nullptr;  // the sprite source, found at start

 public:
  static constexpr std::string_view kWorldScene = SceneNames::kWorld;
  static constexpr std::string_view kStatusScene = SceneNames::kStatus;
  static constexpr std::string_view kShopScene = SceneNames::kShop;
  static constexpr std::string_view kInfoScene = SceneNames::kInfo;
  static constexpr std::string_view kNoPopup = "no";
  static constexpr std::string_view kRewardPopup = "popUpGetReward";

  // Set in the scene (title/quest_scene.cpp), in this order. Checkmarks, the popup and
  // its lines show by scale 1 and hide by scale 0.
  vel::Text* textRemainingDaily = nullptr;
  vel::Text* textTitleDaily = nullptr;
  vel::Text* textDailyQuest1 = nullptr;
  vel::Text* textDailyQuest2 = nullptr;
  vel::Text* textDailyQuestProgress1 = nullptr;
  vel::Text* textDailyQuestProgress2 = nullptr;
  vel::Text* textButtonDaily1 = nullptr;
  vel::Text* textButtonDaily2 = nullptr;
  vel::Image* buttonDailyGet1 = nullptr;  // claim buttons: buttonEnable or buttonDisable
  vel::Image* buttonDailyGet2 = nullptr;
  vel::GameObject* checklistDaily1 = nullptr;
  vel::GameObject* checklistDaily2 = nullptr;
  bool isEnableDailyReward1 = false;  // the claim button pays
  bool isEnableDailyReward2 = false;
  std::string popup = std::string(kNoPopup);  // the open-popup register
  vel::Text* textRemainingWeekly = nullptr;
  vel::Text* textTitleWeekly = nullptr;
  vel::Text* textWeeklyQuest1 = nullptr;
  vel::Text* textWeeklyQuest2 = nullptr;
  vel::Text* textWeeklyQuest3 = nullptr;
  vel::Text* textWeeklyQuestProgress1 = nullptr;
  vel::Text* textWeeklyQuestProgress2 = nullptr;
  vel::Text* textWeeklyQuestProgress3 = nullptr;
  vel::Text* textButtonWeekly1 = nullptr;
  vel::Text* textButtonWeekly2 = nullptr;
  vel::Text* textButtonWeekly3 = nullptr;
  vel::Image* buttonWeeklyGet1 = nullptr;
  vel::Image* buttonWeeklyGet2 = nullptr;
  vel::Image* buttonWeeklyGet3 = nullptr;
  vel::GameObject* checklistWeekly1 = nullptr;
  vel::GameObject* checklistWeekly2 = nullptr;
  vel::GameObject* checklistWeekly3 = nullptr;
  vel::Image* weeklyItem = nullptr;      // this week's special item on its quest line
  vel::Image* weeklyItemType = nullptr;  // and its type badge
  bool isEnableWeeklyReward1 = false;
  bool isEnableWeeklyReward2 = false;
  bool isEnableWeeklyReward3 = false;
  vel::GameObject* popUpGetReward = nullptr;  // the reward popup
  vel::GameObject* getRewardGem = nullptr;    // its four lines, one shown at a time
  vel::GameObject* getRewardGold = nullptr;
  vel::GameObject* getRewardEnergy = nullptr;
  vel::GameObject* getRewardItemBox = nullptr;
  vel::Image* getRewardItem = nullptr;  // the item line's icon and type badge
  vel::Image* getRewardItemType = nullptr;
  vel::Text* textPopUpGetTitle = nullptr;
  vel::Text* textButtonOK = nullptr;
  vel::Text* textGetGold = nullptr;  // the amounts of the gold, gem and energy lines
  vel::Text* textGetGem = nullptr;
  vel::Text* textGetEnergy = nullptr;
  vel::SpriteRef buttonDisable = nullptr;
  vel::SpriteRef buttonEnable = nullptr;
  vel::SpriteRef typeBall = nullptr;
  vel::SpriteRef typeSoul = nullptr;
  vel::SpriteRef typeShield = nullptr;
  vel::AudioSource* getRewardAudio = nullptr;
  vel::AudioSource* clickButton = nullptr;
#define VELLICOR_DECLARE_TEXT(name) vel::Text* name = nullptr;
  VELLICOR_ACHIEVEMENT_TEXTS(VELLICOR_DECLARE_TEXT, Title)
  VELLICOR_ACHIEVEMENT_TEXTS(VELLICOR_DECLARE_TEXT, Progress)
#undef VELLICOR_DECLARE_TEXT
  int getSpecialRewardID = 0;  // this week's item (0 until the weekly data is first shown)
  // The achievements' checkmarks and claim buttons, each in row order: element i
  // belongs to row i (a row without one is never claimable).
  std::vector<vel::GameObject*> questChecklist;
  std::vector<vel::Image*> buttonGet;

  // Creation: every label from its text key. Start, in order: the sprite source and the
  // header found, the register "no", setDailyData, setweeklyData,
  // CheckAchievementCondition(0), setVolumeSound. Every frame: the countdowns, then the
  // back key.
  void awake() override;
  void start() override;
  void update() override;

  // The quest claims (title/touch_controller_task_quests.cpp).
  void buttonGetDaily1();
  void buttonGetDaily2();
  void buttonGetWeekly1();
  void buttonGetWeekly2();
  void buttonGetWeekly3();
  // Redraw the quests from their counters and claimed keys; never clear an enable flag.
  void setDailyData();
  void setweeklyData();

  // The reward popup.
  void showPopupGetItem();   // shown, with the register "popUpGetReward"
  void closePopupGetItem();  // its OK: hidden, the register "no"
  void hideSuccessReward();  // its four lines hidden

  void toWorld();  // "previousScreen" = "task", then the world map
  void toStatus();
  void toShop();
  void toInfo();

  // The sounds' volume: 1 with "sound_enable" 1, else 0.
  void setVolumeSound();

  // The achievements (title/touch_controller_task_achievements.cpp). Redraws every row
  // that has a button and every checkmark, and tells whether row seqAchievement is
  // claimable now.
  bool CheckAchievementCondition(int seqAchievement);
  // Marks row `number` claimed in "/quest.wps".
  void saveDataAchievementProgress(int number);
  // The claim operation of that name ("buttonGetAchieve1Grass" .. "buttonGetAchieve6Cave"),
  // each claiming its row; false for a name that is none of them.
  bool buttonGetAchieve(std::string_view operation);
  // The claim of row 0..41.
  void claimAchievement(int row);

  // The objects and fields of one quest line, its objects named after the fields.
  struct QuestLine {
    std::string_view line, label, progress, buttonLabel, button, checkmark;  // object names
    vel::Text* TouchControllerTask::*labelField;
    vel::Text* TouchControllerTask::*progressField;
    vel::Text* TouchControllerTask::*buttonLabelField;
    vel::Image* TouchControllerTask::*buttonField;
    vel::GameObject* TouchControllerTask::*checkmarkField;
    bool TouchControllerTask::*enabledField;
    void (TouchControllerTask::*claim)();
  };
  // In the order of the quest table (daily 1, daily 2, weekly 1..3).
  static std::span<const QuestLine> questLines();

  // The field of a row's title and progress text.
  using TextField = vel::Text* TouchControllerTask::*;
  static TextField achievementTitle(int row);
  static TextField achievementProgress(int row);
  // The names of those fields, as the scene names their objects.
  static std::string_view achievementTitleName(int row);
  static std::string_view achievementProgressName(int row);

 private:
  void refreshQuest(std::size_t quest);
  void claimQuest(std::size_t quest);
  void showReward(QuestTable::RewardLine line, const std::string& amount);
  void showSpecialItem();
  void navigate(std::string_view scene);
  void loadGameInfoData();
  // Checkmarks, the popup and its lines show by scale 1 and hide by scale 0.
  static void setScale(vel::GameObject* o, float scale);

  bool unknownItemLogged_ = false;  // an unusable "SpecialItemSeq" is logged once a visit
};
