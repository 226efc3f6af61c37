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
// game_manager_stats.cpp (the hero's battle stats), game_manager_hitpoints.cpp (hit
// points, damage numbers, skill icons, the camera shake), game_manager_earnings.cpp
// (earnings, result slots, the actors' lookups), game_manager_cards.cpp (the ability
// cards), game_manager_ads.cpp (the battle's rewarded-video request),
// game_manager_level_clear.cpp (the level-clear test, the dungeon stage change, the boss's
// end), game_manager_battle_end.cpp (the win, the payout, the stars, the results panel),
// game_manager_chests.cpp (chest loot, the chest and rare-monster placement),
// game_manager_sounds.cpp,
// game_manager_fields.cpp (the tables of labels, sources and pictures),
// game_manager_results_actions.cpp (revive, doubled reward, retry, next stage and their
// free forms), game_manager_leave.cpp (the pause button, the exit and the way out),
// game_manager_dungeon_offer.cpp (a weekday-dungeon run's equipment offer) and
// game_manager_tutorial.cpp (the first battle's dialogue).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "battle/battle_phase.h"
#include "battle/card_choice.h"
#include "battle/hero_stats.h"
#include "battle/level_clear.h"
#include "battle/payout.h"
#include "battle/result_slots.h"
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
#include "engine/render/sprite_renderer.h"
#include "playfield/ball_script.h"
#include "playfield/ball_shadow_script.h"
#include "playfield/battle_link.h"
#include "playfield/camera_script.h"
#include "playfield/damage_box.h"
#include "playfield/damage_sprite.h"
#include "playfield/game_level_engine.h"
#include "playfield/monster_shot_sprites.h"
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
  int32_t itemIDGet1 = -1;  // the result slots: ids of the items found, -1 empty
  int32_t itemIDGet2 = -1;
  int32_t itemIDGet3 = -1;
  int32_t itemIDGet4 = -1;
  bool isRareMonster = false;  // a rare monster was placed on the level

  // ---- The hero: stats, hit points and earnings ----
  int32_t maxhp = 0;              // the hero's maximum and current hit points
  int32_t hp = 0;
  int32_t atk = 0;                // the hero's attack; damage carries it into play
  int32_t level = 1;              // the character level
  bool isHeal = false;            // the next hit-point change heals even while play is stopped
  bool skillRevive = true;        // "Revive" has not saved the hero yet
  int32_t earnedGold = 0;         // the battle's earnings so far
  int32_t earnedExp = 0;
  int32_t earnedGem = 0;
  OffsetCycle posDamage;          // offset of the hero's next damage number: 0.1, 0.2, 0.3
  OffsetCycle posSkill;           // offset of the next skill icon, the same cycle
  // What a weekday-dungeon run wears (catalogue ids, -9 an empty soul), and whether the
  // player skipped the last equipment offer; the dungeon offer sets them.
  int32_t dungeonEquipBall = HeroStats::kRunStartBall;
  int32_t dungeonEquipShield = HeroStats::kRunStartShield;
  int32_t dungeonEquipSoul1 = HeroStats::kEmptySoul;
  int32_t dungeonEquipSoul2 = HeroStats::kEmptySoul;
  bool skipRandom = HeroStats::kRunStartSkipRandom;

  // ---- Cards taken and what the payouts paid ----
  int32_t abilityExp = 0;   // "expUP" and "goldUP" cards taken in this battle
  int32_t abilityGold = 0;
  int32_t earnedGoldSaved = 0;  // the totals earlier payouts of this battle paid
  int32_t earnedExpSaved = 0;
  int32_t earnedGemSaved = 0;
  int32_t passedLevel = Payout::kNoLevelPaid;  // the level index whose level experience was paid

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

  // The hero and the effects over it, and the battle camera's shaker.
  vel::ComponentRef<CameraScript> cameraShake;
  vel::GameObject* mainChar = nullptr;  // the hero's body: numbers float up from it
  vel::GameObject* skillPos = nullptr;  // where skill icons appear
  vel::TemplateRef damageBox;           // the hero's damage number
  vel::TemplateRef skillIcon;
  vel::Animator* animatorChar = nullptr;  // the hero's body: int "armorSet"
  vel::SpriteRenderer* equipedArmor = nullptr;  // the body of the set worn
  vel::SpriteRenderer* equipedShield = nullptr;  // the shield, the ball and the shadow ball on the playfield
  vel::SpriteRenderer* equipedBall = nullptr;
  vel::SpriteRenderer* equipedBallShadow = nullptr;
  vel::Image* showEquipedShield = nullptr;  // the equipment panel
  vel::Image* showEquipedBall = nullptr;
  vel::Image* panelEquipedArmorLvup = nullptr;  // the body in the level-up popup
  vel::Text* hpText = nullptr;
  vel::Text* levelText = nullptr;
  vel::GameObject* winPanel = nullptr;  // inside the results panel
  vel::GameObject* losePanel = nullptr;
  vel::SpriteRef hitSpriteDamageMiss = nullptr;  // a shot the hero evaded
  // skillIconHP1 .. skillIconSPD4, in the order of BattleSpritePaths::skillIcons().
  std::array<vel::SpriteRef, 16> skillIconSprites{};
  // The monsters' shots, monsterAttackWolf ..., by playfield::MonsterShotSprites::fields().
  std::array<vel::SpriteRef, playfield::MonsterShotSprites::kFieldCount> monsterAttackSprites{};

  // The card popup: randomCard1..5 with their front and back animators (bool
  // "isSelected"), the hint of the tutorial; the chosen-card popup (shown by scale) with
  // its animator (bool "isSelected"), picture, text and redraw button.
  std::array<vel::Image*, 5> randomCard{};
  std::array<vel::Animator*, 5> cardFrontAnimator{};
  std::array<vel::Animator*, 5> cardBackAnimator{};
  vel::GameObject* tutorial5Card = nullptr;
  vel::Animator* popupCardChoosenAnimator = nullptr;
  vel::Image* ChoosenCardView = nullptr;
  vel::Text* selectedCardAbility = nullptr;
  vel::Image* buttonRedraw = nullptr;

  // The results panel: the earnings, the level-up popup's levels, the boxes of the items
  // found (itemGetBox1..4 with their item and type pictures), the next-stage button, the
  // stars (bool "isShow") and the event shards.
  vel::Text* EarnedBattleResultExpText = nullptr;
  vel::Text* EarnedBattleResultGoldText = nullptr;
  vel::Text* EarnedBattleResultGemText = nullptr;
  vel::Text* levelUpCurrentText = nullptr;
  vel::Text* levelUpNewText = nullptr;
  std::array<vel::Image*, 4> itemGetBox{};
  std::array<vel::Image*, 4> itemGetEquip{};
  std::array<vel::Image*, 4> itemGetType{};
  vel::Image* buttonNextStage = nullptr;
  std::array<vel::Animator*, 3> starCompletion{};
  vel::GameObject* imageBGShard = nullptr;
  vel::Image* imageShard = nullptr;
  vel::Text* totalGetShard = nullptr;

  // The pictures the rules name by field ("abilityCardATKUP", "buttonEnabledGreen",
  // "boxGradeRed", "itemTypeSoul", "halloweenShard", ...), set by the scene.
  std::map<std::string, vel::SpriteRef, std::less<>> pictures;
  // One of them; null for a name the scene did not set.
  vel::SpriteRef picture(std::string_view field) const;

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

  // ---- The hero ----
  // Computes the hero's stats from the saves (or the dungeon run's equipment) and shows
  // them; deals level 1's cards where the stats call does.
  void setCurrentdata();
  // A number over the hero: a damage down-left in the offset cycle, or a green heal.
  void showDamageReceived(int32_t damage, bool isDamage);
  // The result slots itemIDGet1..4.
  ResultSlots::Slots resultSlots() const { return {itemIDGet1, itemIDGet2, itemIDGet3, itemIDGet4}; }

  // ---- Ability cards ----
  // Deals the level's five cards and starts their reveal (cardAbilityDelay).
  void setAnimationAbility();
  // The preview, the shuffle and the unlock, with their waits and sounds.
  vel::Routine cardAbilityDelay();
  vel::SpriteRef getImageAbility(std::string_view card) const;
  // Taps on the five face-down cards.
  void CardSupportSelect1();
  void CardSupportSelect2();
  void CardSupportSelect3();
  void CardSupportSelect4();
  void CardSupportSelect5();
  void setAndShowPopupChosenCard();  // a second after a flip
  void CardSupportSelectOK();        // takes the flipped card and starts play
  // Taking "atkUP", "heal", "fire", "laser", "expUP", "goldUP" and the blank.
  void ButtonAbility5();
  void ButtonAbility6();
  void ButtonAbility1();
  void ButtonAbility2();
  void ButtonAbility3();
  void ButtonAbility4();
  void NoAbilitySelected();
  void ButtonRedrawCard();  // asks for the redraw's video
  // The dealing as the player's choice stands.
  bool canSelectCard() const { return cards_.canSelectCard(); }
  bool reDraw() const { return cards_.reDraw(); }
  int firstTakeCard() const { return cards_.firstTakeCard(); }
  std::string_view openedCard() const { return cards_.openedCard(); }
  // The cards under face-down positions 1..5 (selected1..selected5).
  const std::array<std::string_view, 5>& selected() const { return dealt_.positions; }

  // ---- Rewarded videos ----
  // The battle's one request: the category into the three wrappers, then the waterfall;
  // the grant at once with the no-ads flag, the ads-not-ready popup when no video is ready.
  VideoOffer requestRewardedVideo(std::string_view category, const std::function<void()>& grant);
  // OK of the ads-not-ready popup.
  void closePopupWaitAds();
  // "adsClick" of a grant: its type and whether it came free.
  void sendAdsClick(std::string_view type);

  // ---- Level clear and the battle's end ----
  void waitUpdateNumberOfBricks();  // the level-clear test
  void waitgameOverBossDefeat();    // the win after a final boss
  void proceedBattleEnded();        // the win after the last level
  void GameOver();                  // the payout and the results panel, at every end of a run
  // The stars of the hit points left, shown and stored; returns their count.
  int32_t setSaveStageProgress();
  void playWINMusic();  // the win's tune, its loop three seconds later
  // After a revive: the level-clear test again, and a boss end asked while the run was lost.
  void continueAfterRevive();
  bool won() const { return won_; }

  // ---- Chests and rare monsters ----
  // A chest or a rare monster on the level just built (level 3 only; one draw on every call).
  void setRareMonsterAndChest();

  // ---- Results actions (game_manager_results_actions.cpp) ----
  bool isRevive = false;        // the battle has been revived once
  bool isDoubleReward = false;  // the doubled reward has been paid
  std::string freeStageType;    // what the not-enough-energy popup opened for: "retry" or "next"
  void ButtonRevive();
  void ButtonDoubleReward();
  void ButtonRetry();
  void ButtonNextStage();
  void ButtonFreeNextOrRetry();  // the not-enough-energy popup's free button
  void ButtonClosePopupEnergyNotEnough();
  void ButtonCloseLevelUP();

  // ---- Pausing and leaving the battle (game_manager_leave.cpp) ----
  void ButtonBackToQuestMenu();  // the pause button: the exit confirmation
  void ButtonCloseQuitMenu();    // its back button
  void ExecuteQuitBattle();      // its OK and the results' home buttons
  void ButtonQuit();             // quits the game
  // The curtain closes; 0.8 s later the world map loads.
  vel::Routine CloseLoadingToQuest();
  // A scene was asked for (or the curtain closed on the way out): nothing of this
  // battle acts any more.
  bool leaving() const { return leaving_; }

  // ---- A weekday-dungeon run's equipment offer (game_manager_dungeon_offer.cpp) ----
  int32_t randItem1 = 0;  // the four items on offer
  int32_t randItem2 = 0;
  int32_t randItem3 = 0;
  int32_t randItem4 = 0;
  int32_t selectedRandomSoul = 0;  // the soul waiting for the soul choice
  bool isRandomItem = false;       // the run's re-roll has been used
  // The left column (ball, shield, soul 1, soul 2), the four offer boxes (type icons on
  // boxes 1..3), the re-roll button and the soul choice's two boxes.
  std::array<vel::Image*, 4> equipedItemImage{};
  std::array<vel::Image*, 4> equipedItemGrade{};
  std::array<vel::Text*, 4> equipedStat{};
  std::array<vel::Image*, 4> randomItemImage{};
  std::array<vel::Image*, 4> randomItemGrade{};
  std::array<vel::Image*, 3> randomItemType{};
  std::array<vel::Text*, 4> randomStat{};
  std::array<vel::Text*, 4> randomSet{};
  vel::Image* buttonRerandomItem = nullptr;
  std::array<vel::Image*, 2> randomEqSoulImage{};
  std::array<vel::Image*, 2> randomEqSoulGrade{};
  std::array<vel::Text*, 2> randomEqSoulStat{};
  void hideStartLoadTransitionLevelPanelShowChooseWeapon();  // the run's start
  void hideStartLoadProgressDungeonPanel();                  // a dungeon stage's plan
  void setDungeonRandomEquip();       // the left column, then the draw
  void randomDungeonItemSelection();  // four new items
  void ButtonSelectRandom1();
  void ButtonSelectRandom2();
  void ButtonSelectRandom3();
  void ButtonSelectRandom4();
  void setRandomSoulChooseData();
  void ButtonSelectRandomSoul1();
  void ButtonSelectRandomSoul2();
  void ButtonRandomDungeonItemSkip();
  void ButtonRandomDungeonItem();  // asks for the re-roll's video
  void loadStatAfterRandomItem();  // the offer closes, the stats follow the run's equipment, play

  // ---- The first battle's dialogue (game_manager_tutorial.cpp) ----
  int32_t chatSeq = 0;  // the dialogue step to run next
  bool isType = false;  // a line is being typed; taps wait
  vel::Text* dialogName = nullptr;
  vel::Text* dialogDesc = nullptr;
  vel::GameObject* tutorial1Object = nullptr;
  vel::GameObject* tutorial2Ball = nullptr;
  vel::GameObject* tutorial3Monster = nullptr;
  vel::GameObject* tutorial4Drop = nullptr;
  vel::GameObject* tutorialSlideHand = nullptr;  // the swipe hand until the first throw
  void hideStartTutorial();
  void showPopupTutorial();
  void buttonDialogClick();
  vel::Routine TypeSentence(std::string text);
  void showPopupTutorialThrowBall();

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
  void rememberResultBoxes();
  void runMode(int32_t tutorialStep);
  vel::GameObject* buildLayout(int32_t levelIndex);  // counts the bricks
  void countMonsters();
  void showStartTransitionPanel();
  void hideTransitionPanel();
  void placeSeasonalObject(const vel::TemplateRef& object, std::string_view markerTag);
  void placeLevelSeasonals(int32_t level);
  void showPanel(vel::GameObject* panel, bool shown);
  void setStageLabel(std::string label);
  // Play starts: the paddle answers 0.3 s later (with the resume when paused).
  void startPlayNow();
  // A new "BattleScene" (retry, next stage): asked once, then the battle is left.
  void loadBattleAgain();
  bool offerOpen() const;  // the equipment offer is open with no soul choice over it
  void takeOfferedItem(int32_t item);
  void takeSoul(int which);
  struct ItemBoxView {
    vel::Image* image = nullptr;
    vel::Image* grade = nullptr;
    vel::Text* stat = nullptr;
    vel::Image* type = nullptr;  // offer boxes 1..3
    vel::Text* set = nullptr;    // offer boxes
  };
  void fillItemBox(const ItemBoxView& box, int32_t itemId);
  static void playSource(vel::AudioSource* source);
  void setTrackVolume(float volume);

  // Where the level-clear test and the boss end find the run.
  LevelClear::RunState runState() const { return {gameOver && hp <= 0 && !won_, won_}; }
  void showLevelTransition();
  void nextLevel(bool bossMissionNow);
  // The dungeon's next stage, after its level is cleared or after its boss below stage 20.
  enum class StageChangeBy { LevelClear, Boss };
  void dungeonStageChange(StageChangeBy by);
  // "battle" at the end of a run: how it ended, with its stars and the character level.
  void sendBattleEvent(std::string_view condition, int32_t stars);
  void showResults(const Payout::Earnings& shown);
  void showFoundItems();
  vel::Routine winMusic();
  void flipCard(int position);
  void takeCard(std::string_view card);
  void showChosenCardPopup(bool shown);
  void setCardsSelected(int position, bool selected);

  SkillData skills_;  // the battle's snapshot of "/skill.wps"
  AbilityCards::CardChoice cards_;
  AbilityCards::Dealing dealt_{};
  vel::RoutineHandle reveal_;
  bool won_ = false;
  bool bossEndAsked_ = false;  // a boss's end came while the run was lost
  std::array<vel::Vec2, 4> boxHomes_{};  // the result boxes' places in the scene
  std::uint64_t phaseChanges_ = 0;
  std::optional<PauseRecord> pause_;
  std::string popupBeforeAds_;  // the register as it was when the ads-not-ready popup opened
  bool leaving_ = false;
};
