#pragma once
// GameManager: the controller of the battle scene, one per battle. It starts the battle
// from the location and stage the world map left in the preferences, builds each level
// from its brick layout, moves through the battle's phases (every transition a delayed
// call by method name), plays the battle's music and answers the back key. The
// playfield actors reach it as playfield::BattleLink, the ad wrappers as BattleAdTarget.
//
// Its sources are split by concern: game_manager.cpp (the delayed-call table, the
// phase), game_manager_startup.cpp (wake-up and start-up), game_manager_levels.cpp
// (building and presenting levels, seasonal placements), game_manager_music.cpp,
// game_manager_pause.cpp (the back key, pause and resume, the ads-not-ready popup),
// game_manager_sounds.cpp, game_manager_fields.cpp (the tables of labels and sources),
// game_manager_chests.cpp (chest loot, the chest and rare-monster placement) and
// game_manager_placeholders.cpp (calls into parts still to be built).
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "battle/battle_phase.h"
#include "battle/placeholder_calls.h"
#include "data/item_master_data.h"
#include "data/records.h"
#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_registry.h"
#include "playfield/ball_script.h"
#include "playfield/ball_shadow_script.h"
#include "playfield/battle_link.h"
#include "playfield/damage_sprite.h"
#include "playfield/game_level_engine.h"
#include "playfield/paddle_script.h"
#include "services/ad_requests.h"
#include "services/ad_targets.h"

class GameManager : public vel::Behaviour,
                    public playfield::BattleState,
                    public playfield::BattleLink,
                    public BattleAdTarget {
 public:
  // ---- The battle's flow (the shared fields are playfield::BattleState's) ----
  int32_t currentLevelIndex = 0;  // index 0..2 of the current layout; 0 in a dungeon
  std::string gameMission;        // "brick", or "monster" on a boss level
  int32_t numberOfBricks = 0;     // objects tagged "brick" at the last count
  int32_t numberOfMonsters = 0;   // objects tagged "monster" at the last count
  bool processLoadLevel = false;  // a level or dungeon-stage change is under way
  bool isEnterbattle = true;      // play has not started yet in this battle
  std::string popup;              // the open-popup register: "no", "exit", "levelup", "ads", "gameover"
  bool freeAds = false;           // the player's no-ads flag, copied at start-up
  int32_t ballInPlay = 1;         // balls in play (the balls write it)
  bool skillRevive = true;        // "Revive" has not saved the hero yet
  float posDamage = 0.1f;         // offsets of the next damage number and skill icon
  float posSkill = 0.1f;
  bool reDraw = true;       // the card redraw is still available
  int32_t itemIDGet1 = -1;  // the result slots: ids of the items found, -1 empty
  int32_t itemIDGet2 = -1;
  int32_t itemIDGet3 = -1;
  int32_t itemIDGet4 = -1;
  bool isRareMonster = false;  // a rare monster was placed on the level

  // ---- Found by type at start-up (any ad wrapper may be absent) ----
  vel::ComponentRef<ItemMasterData> itemMasterData;
  AdWrappers ads;  // AdMobEngine, AdUnityEngine, AdIronSourceEngine
  vel::ComponentRef<playfield::GameLevelEngine> gl;
  vel::ComponentRef<DamageSprite> ds;
  vel::ComponentRef<playfield::BallScript> ballScript;
  vel::ComponentRef<playfield::BallShadowScript> ballShadowScript;
  vel::ComponentRef<playfield::PaddleScript> paddlescript;

  // ---- Bound by the scene's builder ----
  vel::GameObject* transitionLevelPanel = nullptr;
  vel::Animator* animatorTransitionLevel = nullptr;  // bools "isStart", "isActive"
  vel::Animator* animatorPaddleChar = nullptr;       // the hero: bools "isEnter", "isExit"
  vel::Animator* loadingWindowAnimator = nullptr;    // the curtain: bool "isOpen"
  vel::GameObject* popupSelectAbility = nullptr;     // the card popup
  vel::GameObject* popupBacktoMenu = nullptr;        // the exit confirmation
  vel::GameObject* popupLvUp = nullptr;
  vel::GameObject* popupWaitAds = nullptr;  // ads not ready
  vel::GameObject* popupTutorial = nullptr;
  vel::GameObject* popupRareMonster = nullptr;
  vel::GameObject* popupDungeonProgress = nullptr;
  vel::Animator* dungeonProgressMoveAnimator = nullptr;  // int "tolevel"
  vel::GameObject* gameOverPanel = nullptr;              // the results panel
  vel::GameObject* popupEnergyNotEnough = nullptr;
  vel::GameObject* PopupChoosenCard = nullptr;       // the chosen card
  vel::GameObject* loadLevelRandomEquip = nullptr;   // the dungeon's equipment offer
  vel::GameObject* popupSelectRandomSoul = nullptr;  // the soul choice
  vel::GameObject* houses = nullptr;
  vel::GameObject* bubble = nullptr;
  vel::Text* stageLevelText = nullptr;
  vel::Text* goldText = nullptr;
  vel::Text* textPopUpProgressDungeonName = nullptr;
  vel::Image* selectedAbility1 = nullptr;
  vel::Image* selectedAbility2 = nullptr;
  vel::Image* selectedAbility3 = nullptr;
  vel::SpriteRef abilityCardBase = nullptr;
  vel::Image* buttonRevive = nullptr;
  vel::Image* buttonDoubleReward = nullptr;
  vel::Image* buttonFreeRetryNext = nullptr;
  vel::SpriteRef buttonDisabled = nullptr;
  vel::TemplateRef halloweenObj;
  vel::TemplateRef chineseObj;
  vel::TemplateRef halloweenMonster;
  vel::TemplateRef chineseMonster;
  vel::Vec3 layoutOrigin{0, -1, 0};  // where every layout root is built

  // The battle tracks.
  vel::AudioSource* musicQuestNormal = nullptr;
  vel::AudioSource* musicQuestBoss = nullptr;
  vel::AudioSource* musicQuestDungeon = nullptr;
  // The 19 effect sources.
  vel::AudioSource* audioBounceBrick = nullptr;
  vel::AudioSource* audioBounceWall = nullptr;
  vel::AudioSource* audioBounceShield = nullptr;
  vel::AudioSource* audioBounceMonster = nullptr;
  vel::AudioSource* audioDestroyMonster = nullptr;
  vel::AudioSource* audioDestroyBrick = nullptr;
  vel::AudioSource* audioBurn = nullptr;
  vel::AudioSource* audioMonsterAttack = nullptr;
  vel::AudioSource* audioGetCoin = nullptr;
  vel::AudioSource* audioGetHeart = nullptr;
  vel::AudioSource* audioGetDamage = nullptr;
  vel::AudioSource* audioGetItemSoul = nullptr;
  vel::AudioSource* audioCardFlip = nullptr;
  vel::AudioSource* audioCardShuffle = nullptr;
  vel::AudioSource* audioSkillActive = nullptr;
  vel::AudioSource* audioButtonClick = nullptr;
  vel::AudioSource* audioBattleWIN = nullptr;
  vel::AudioSource* audioBattleWINLoop = nullptr;
  vel::AudioSource* audioBattleLOSE = nullptr;

  // The fixed labels of the battle's panels, set at wake-up (wakeUpLabels()).
  vel::Text* textButton2xReward = nullptr;
  vel::Text* textButtonNextStage = nullptr;
  vel::Text* textButtonLoseHome = nullptr;
  vel::Text* textButtonWinHome = nullptr;
  vel::Text* textButtonRevive = nullptr;
  vel::Text* textButtonRetry = nullptr;
  vel::Text* textTitleNotEnoughtEnergy = nullptr;
  vel::Text* textButtonFree = nullptr;
  vel::Text* textButtonNotEnoughOk = nullptr;
  vel::Text* textButtonLevelUpOk = nullptr;
  vel::Text* textButtonOK = nullptr;
  vel::Text* textButtonAdsNotReady = nullptr;
  vel::Text* textButtonExitOK = nullptr;
  vel::Text* textTitleLevelUp = nullptr;
  vel::Text* textDescLevelUp = nullptr;
  vel::Text* textRareMonsterTitle = nullptr;
  vel::Text* textRareMonsterDesc = nullptr;
  vel::Text* textTitleSelectCard = nullptr;
  vel::Text* textButtonAbilityReSelect = nullptr;
  vel::Text* textButtonDungeonReSelect = nullptr;
  vel::Text* textDungeonTitleEquipedItem = nullptr;
  vel::Text* textDungeonTitleSelectItem = nullptr;
  vel::Text* textDungeonDescRecoverInfo = nullptr;
  vel::Text* textDungeonInfoSetItem1 = nullptr;
  vel::Text* textDungeonInfoSetItem2 = nullptr;
  vel::Text* textDungeonInfoSetItem3 = nullptr;
  vel::Text* textButtonDungeonSelectItem1 = nullptr;
  vel::Text* textButtonDungeonSelectItem2 = nullptr;
  vel::Text* textButtonDungeonSelectItem3 = nullptr;
  vel::Text* textButtonDungeonReplaceSoul1 = nullptr;
  vel::Text* textButtonDungeonReplaceSoul2 = nullptr;
  vel::Text* textButtonDungeonSkip = nullptr;
  vel::Text* textTitleReplaceSoul = nullptr;
  vel::Text* textTitleAdsNotReady = nullptr;
  vel::Text* textDescAdsNotReady = nullptr;
  vel::Text* textTitleConfirmExit = nullptr;
  vel::Text* textButtonExitBack = nullptr;
  vel::Text* textTutorialSwipe = nullptr;
  vel::Text* textTutorialSelectCard = nullptr;

  // ---- Chests and rare monsters on a stage's last level (game_manager_chests.cpp) ----
  vel::ObjectRef chestPosition;  // the level's first "chestPos", where a chest is created
  vel::ObjectRef rarePosition;   // its second "rareMonPos" (else the first), where a rare monster is
  vel::TemplateRef chestNormal;  // the three chest bricks
  vel::TemplateRef chestSilver;
  vel::TemplateRef chestGold;
  // By field name: the 21 chest pictures ("chestNormalGrassland" ... "chestGoldCave"), the 15
  // rare-monster templates ("slimeBig" ... "metalSlimeBig") and their pictures ("slimeBigImage" ...).
  std::map<std::string, vel::SpriteRef, std::less<>> chestPictures;
  std::map<std::string, vel::TemplateRef, std::less<>> rareTemplates;
  std::map<std::string, vel::SpriteRef, std::less<>> rarePictures;
  vel::GameObject* imageRareMonster = nullptr;  // the picture inside the rare-monster popup (an Image)

  // Where the battle's rules take their draws: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  // One text field of wake-up's table, one audio source: the field's name, its member.
  struct TextField {
    std::string_view name;
    std::string_view key;  // the text key it shows
    vel::Text* GameManager::*field;
  };
  struct SourceField {
    std::string_view name;
    vel::AudioSource* GameManager::*field;
  };
  static std::span<const TextField> wakeUpLabels();
  static std::span<const SourceField> battleTracks();
  static std::span<const SourceField> effectSources();

  // ---- Engine hooks ----
  void awake() override;   // labels, the menu music stopped, effect volumes
  void start() override;   // the battle's start-up
  void update() override;  // the back key
  const vel::MethodRegistry& methods() const override;

  // The phase, as the flags and the open panels give it (never stored).
  BattlePhase phase() const;

  // ---- Levels ----
  void GenerateLevelNew();                         // the next level of a world stage or "metal"
  void LoadLevelDungeonNextStage();                // a dungeon's next stage's layout
  void LoadLevelNew();                             // presents the new level
  void hideStartLoadTransitionLevelPanel();        // the transition panel out, the card popup in
  void hideStartLoadTransitionLevelPanelDirect();  // the panel out, play at once (the events)
  void hideStartLoadLevelPanel();                  // the card popup
  void ShowAbilityCardNew();                       // the card popup, throws counted afresh
  void ShowIndicatorThrow();                       // the paddle's aim indicator
  void hidePopupRareAndShowCard();                 // the rare-monster popup out, then the cards
  void destroyStageLevel();                        // every layout root out
  void setAllBallinPlay();                         // no ball in play
  // A phase change: a level change begun or presented, a card popup, a run's end, play
  // started. Resume reads it to tell whether the paused phase is still the one on.
  void notePhaseChange() { ++phaseChanges_; }

  // ---- Music ----
  void startMusic() override;  // the level's track, when music is on
  void stopMusic() override;   // the three tracks and the win loop
  void normalVolumeMusic();    // the tracks to 0.8
  void slowVolumeMusic();      // the tracks to 0.35
  void setVolumeSound();       // the 19 effect sources by the sound setting

  // ---- Pause and the ads-not-ready popup (the back key, the pause button, the exit
  // confirmation's back button and the popup's OK share these) ----
  void pauseBattle();
  void resumeBattle();
  void showPopupWaitAds();
  void hidePopupWaitAds();

  // ---- playfield::BattleLink ----
  playfield::BattleState& battle() override { return *this; }
  const SkillData& skillSnapshot() const override { return skills_; }
  void UpdateLives(int32_t changeInLives) override;
  void UpdateGold(int32_t golds) override;
  void UpdateExp(int32_t exp) override;
  void UpdateGem(int32_t gem) override;
  void updateGetItemID(int32_t itemID) override;
  int32_t getDropItemfromChest(std::string_view brickID) override;
  void respawnSkillIcon(std::string_view skilltype) override;
  void showDamageMiss() override;
  void cameraShaked() override;
  vel::Colour getBrickExplodeColor(std::string_view brickID) override;
  vel::SpriteRef getAttackMonster(std::string_view monster) override;
  void UpdateNumberOfBricks() override;
  void gameOverBossDefeat() override;
  void hideTutorialThrowBall() override;
  void playBounceBrick() override;
  void playBounceMonster() override;
  void playDestroyBrick() override;
  void playDestroyMonster() override;
  void playBurn() override;
  void playGetItemSoul() override;
  void playMonsterAttack() override;

  // ---- BattleAdTarget (besides the music) ----
  void ExecuteDoubleReward() override;
  void ExecuteRevive() override;
  void ExecuteRedrawCard() override;
  void ExecuteRerandomItem() override;
  void ExecuteFreeNextStage() override;
  void ExecuteFreeRetryStage() override;
  void QuitBattleAfterInterstitial() override;

  // ---- Chests and rare monsters ----
  // A chest or a rare monster on the level just built (level 3 only; one draw on every call).
  void setRareMonsterAndChest();

  // ---- Calls into parts still to be built (game_manager_placeholders.cpp) ----
  void setCurrentdata();       // the hero's stats; deals level 1's cards where the stats call does
  void setAnimationAbility();  // deals the level's cards
  void GameOver();
  void hideStartTutorial();                                  // the tutorial's first step
  void buttonDialogClick();                                  // the tutorial's next line
  void hideStartLoadTransitionLevelPanelShowChooseWeapon();  // a dungeon run's start
  void hideStartLoadProgressDungeonPanel();                  // a dungeon stage's plan
  const PlaceholderCalls& placeholderCalls() const { return placeholders_; }

 private:
  // What a pause changed, and the phase count it was taken at.
  struct PauseRecord {
    bool gameEnable = false;
    bool ballPaused = false;
    bool paddleControllable = false;
    std::string popup;
    std::uint64_t phaseChanges = 0;
  };

  vel::Scene& scene() const { return gameObject().scene(); }
  void holdPausedPaddle();
  void findReferences();
  void runMode(int32_t tutorialStep);
  vel::GameObject* buildLayout(int32_t levelIndex);  // counts the bricks
  void countMonsters();
  void showStartTransitionPanel();
  void hideTransitionPanel();
  void placeSeasonalObject(const vel::TemplateRef& object, std::string_view markerTag);
  void placeLevelSeasonals(int32_t level);
  void showPanel(vel::GameObject* panel, bool shown);
  void setStageLabel(std::string label);
  void placeholder(std::string_view name, std::string args = {});
  static void playSource(vel::AudioSource* source);
  void setTrackVolume(float volume);

  SkillData skills_;  // the battle's snapshot of "/skill.wps"
  std::uint64_t phaseChanges_ = 0;
  std::optional<PauseRecord> pause_;
  std::string popupBeforeAds_;  // the register as it was when the ads-not-ready popup opened
  PlaceholderCalls placeholders_;
};
