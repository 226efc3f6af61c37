// Wake-up and start-up: the battle starts from the location and stage the world map
// left in the preferences, dresses the terrain, builds level 1 and schedules what
// each mode shows before play.
#include <string>

#include "battle/ad_limits.h"
#include "battle/battle_rules.h"
#include "battle/game_manager.h"
#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/render/rect_transform.h"
#include "services/music_script.h"

using BattleRules::Mode;

void GameManager::awake() {
  for (const TextField& label : wakeUpLabels())
    if (vel::Text* text = this->*label.field) text->text = LocalizationData::getText(label.key);
  // A battle started straight from the command line has no menu music to stop.
  if (vel::GameObject* bgm = scene().findWithTag("BGM"))
    if (auto* music = bgm->getComponent<MusicScript>()) music->StopMusic();
  setVolumeSound();
}

void GameManager::findReferences() {
  const vel::Scene& s = scene();
  itemMasterData = s.findObjectOfType<ItemMasterData>();
  ads = AdWrappers::find(s);
  gl = s.findObjectOfType<playfield::GameLevelEngine>();
  ds = s.findObjectOfType<DamageSprite>();
  ballScript = s.findObjectOfType<playfield::BallScript>();
  ballShadowScript = s.findObjectOfType<playfield::BallShadowScript>();
  paddlescript = s.findObjectOfType<playfield::PaddleScript>();
}

// The results lay their boxes out from these places at every payout.
void GameManager::rememberResultBoxes() {
  for (std::size_t i = 0; i < itemGetBox.size(); ++i)
    if (itemGetBox[i])
      if (const auto* rect = itemGetBox[i]->gameObject().getComponent<vel::RectTransform>())
        boxHomes_[i] = rect->anchoredPosition;
}

void GameManager::start() {
  // The engine runs 50 frames a second already. The records the battle reads are read
  // before anything is written, so a damaged file stops the battle with nothing changed
  // (the owned list only to check it: the stats read it again when they are computed).
  findReferences();
  rememberResultBoxes();
  const PlayerData player = SaveSystem::LoadPlayer();
  skills_ = SaveSystem::LoadSkill();
  SaveSystem::LoadItemOwn();

  setPrefText(PrefKey::previousScreen, "battle");
  if (goldText) goldText->text = "0";

  isEnterbattle = true;
  gameMission = "brick";
  gameLocation = prefText(PrefKey::selLocation);
  gameStage = prefInt(PrefKey::selStage);
  gameLevel = 1;
  itemIDGet1 = itemIDGet2 = itemIDGet3 = itemIDGet4 = -1;
  freeAds = player.isFreeAds;
  popup = "no";

  // Computed before the modes below change the location and stage.
  setStageLabel(BattleRules::stageLabel(gameLocation, gameStage, gameLevel, BattleRules::LabelMoment::StartUp));

  stageDamage = BattleRules::stageDamage(gameLocation);
  if (!BattleRules::housesShown(gameLocation)) showPanel(houses, false);
  if (BattleRules::bubbleShown(gameLocation)) showPanel(bubble, true);

  runMode(prefInt(PrefKey::tutorialSeq));
  startMusic();

  if (buttonRevive && AdLimits::dailyCapReached(prefInt(PrefKey::countRevive))) buttonRevive->sprite = buttonDisabled;
  if (buttonDoubleReward && AdLimits::dailyCapReached(prefInt(PrefKey::countReward)))
    buttonDoubleReward->sprite = buttonDisabled;
  if (buttonFreeRetryNext && (AdLimits::dailyCapReached(prefInt(PrefKey::countPlayNext)) ||
                              AdLimits::dailyCapReached(prefInt(PrefKey::countPlayRetry))))
    buttonFreeRetryNext->sprite = buttonDisabled;

  if (loadingWindowAnimator) loadingWindowAnimator->setBool("isOpen", true);
}

void GameManager::runMode(int32_t tutorialStep) {
  const Mode mode = BattleRules::modeOf(tutorialStep, gameLocation);
  if (mode == Mode::Tutorial) {
    gameStage = 1;
    stageDamage = 2;
    gameLocation = "grassland";
  } else if (mode != Mode::World) {
    gameStage = 1;
  }
  if (gl) gl->setTerrainWall(BattleRules::terrainKey(mode, gameLocation));
  buildLayout(currentLevelIndex);
  countMonsters();

  switch (mode) {
    case Mode::Tutorial:
      showPanel(transitionLevelPanel, true);
      if (animatorPaddleChar) animatorPaddleChar->setBool("isExit", true);
      invoke("hideStartTutorial", 0.4);
      break;
    case Mode::Dungeon:
      if (textPopUpProgressDungeonName)
        textPopUpProgressDungeonName->text = LocalizationData::getText(BattleRules::dungeonNameKey(gameLocation));
      showStartTransitionPanel();
      invoke("hideStartLoadTransitionLevelPanelShowChooseWeapon", 1.5);
      break;
    case Mode::Metal:
      showStartTransitionPanel();
      invoke("hideStartLoadTransitionLevelPanel", 1.5);
      setCurrentdata();
      break;
    case Mode::Event:
      showStartTransitionPanel();
      invoke("hideStartLoadTransitionLevelPanelDirect", 1.5);
      setCurrentdata();
      break;
    case Mode::World: {
      invoke("hideStartLoadLevelPanel", 3);
      showStartTransitionPanel();
      invoke("hideStartLoadTransitionLevelPanel", 1.5);
      setCurrentdata();
      const BattleRules::SeasonalPlan plan = BattleRules::startPlacement(vel::localNow().month(), tutorialStep);
      if (plan.object == BattleRules::Season::Halloween) placeSeasonalObject(halloweenObj, "eventObjectPos");
      if (plan.object == BattleRules::Season::ChineseNewYear) placeSeasonalObject(chineseObj, "eventObjectPos");
      break;
    }
  }
}

void GameManager::showStartTransitionPanel() {
  showPanel(transitionLevelPanel, true);
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isStart", true);
  if (animatorPaddleChar) animatorPaddleChar->setBool("isEnter", true);
}
