// The end of a battle run: the win (at most once), the payout of every end with the
// level-up and the pet's share, the stars and their record, the win counters and
// events, and the results panel: earnings, the items found, the next-stage button and
// the event shards.
#include <string>

#include "battle/game_manager.h"
#include "battle/item_box.h"
#include "battle/results_panel.h"
#include "battle/stage_record.h"
#include "data/item_catalog.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/core/analytics.h"
#include "engine/render/rect_transform.h"

namespace {

constexpr double kWinLoopDelay = 3.0;  // the win's tune, then its loop
constexpr int32_t kTutorialDone = 2;   // the tutorial step after the first battle won
constexpr int32_t kRatePrompt = 1;

// Daily and weekly wins are raised together, by a saturating add, so a counter at its maximum
// stays there instead of wrapping.
void countWin() {
  for (std::string_view counter : {PrefKey::dailyTotalWin, PrefKey::weeklyTotalWin})
    setPrefInt(counter, addSaturated(prefInt(counter), 1));
}

}  // namespace

// The ordinary win. GameOver pays and fills the panels first; the steps after it adjust what it
// showed, then the stars are saved and the event goes out.
void GameManager::proceedBattleEnded() {
  const LevelClear::WinGate gate = LevelClear::winGate(runState());
  if (gate != LevelClear::WinGate::Win) return;  // won already, or lost: the revive asks again
  won_ = true;
  GameOver();
  showPanel(winPanel, true);
  showPanel(losePanel, false);
  // Comes after GameOver, which stops the music.
  playWINMusic();
  setAllBallinPlay();
  // Runs once: a stored step of 1 becomes 2 here, and from 2 on the block is skipped. The
  // next-stage button stays hidden for that one result.
  if (prefInt(PrefKey::tutorialSeq) < kTutorialDone) {
    if (buttonNextStage) buttonNextStage->gameObject().setActive(false);
    setPrefInt(PrefKey::tutorialSeq, kTutorialDone);
    vel::analytics().event("tutorial", {{"step", std::string("6")}});
  }
  countWin();
  vel::logEvent("win", {gameLocation, gameStage, gameLevel});
  // The argument does real work: it lights the stars and saves the stage record before the event
  // is sent.
  sendBattleEvent("win", setSaveStageProgress());
}

// The same win reached through the boss's defeat, without the tutorial step or the "win" log
// entry. A deferred gate only leaves a note in bossEndAsked_ and pays nothing yet.
void GameManager::waitgameOverBossDefeat() {
  const LevelClear::WinGate gate = LevelClear::winGate(runState());
  if (gate == LevelClear::WinGate::Deferred) bossEndAsked_ = true;
  if (gate != LevelClear::WinGate::Win) return;
  won_ = true;
  GameOver();
  showPanel(winPanel, true);
  countWin();
  showPanel(losePanel, false);
  playWINMusic();
  setAllBallinPlay();
  sendBattleEvent("win", setSaveStageProgress());
}

// Both wins call this after GameOver, so charLv is the level already raised by this battle's exp.
void GameManager::sendBattleEvent(std::string_view condition, int32_t stars) {
  vel::analytics().event("battle", {{"condition", std::string(condition)},
                                    {"location", gameLocation},
                                    {"stage", gameStage},
                                    {"level", gameLevel},
                                    {"star", stars},
                                    {"charLv", level}});
}

// Each call feeds the next: the base goes back into the earned fields, and the shown totals and
// passedLevel are kept, so a battle that ends again is paid with the earlier end taken into
// account.
void GameManager::GameOver() {
  notePhaseChange();
  gameOver = true;
  showPanel(gameOverPanel, true);
  popup = "gameover";
  stopMusic();

  Payout::Battle b;
  b.location = gameLocation;
  b.gameStage = gameStage;
  b.currentLevelIndex = currentLevelIndex;
  b.base = {earnedExp, earnedGold, earnedGem};
  b.saved = {earnedExpSaved, earnedGoldSaved, earnedGemSaved};
  b.passedLevel = passedLevel;
  b.abilityExp = abilityExp;
  b.abilityGold = abilityGold;
  b.level = level;
  // Three amounts come back: paid goes to the player's save, shown to the panel, base to the
  // earned fields.
  const Payout::Result r = Payout::pay(b);
  vel::logEvent("payout", {r.paid.exp, r.paid.gold, r.paid.gem});
  earnedExp = r.base.exp;
  earnedGold = r.base.gold;
  earnedGem = r.base.gem;
  showResults(r.shown);

  // Asked before PlayerStatusChanges hands the same exp to the save.
  const int32_t newLevels = SaveSystem::getCountNewLevel(r.paid.exp);
  if (newLevels > 0) {
    showPanel(popupLvUp, true);
    // Replaces "gameover" set above, as the level-up popup is now the one on top.
    popup = "levelup";
    // The old level is written before the sum: level 7 with 2 new levels reads 7, then 9.
    if (levelUpCurrentText) levelUpCurrentText->text = std::to_string(level);
    level = addSaturated(level, newLevels);
    if (levelUpNewText) levelUpNewText->text = std::to_string(level);
  }
  // Arguments go by position: exp is first, gold eighth, gem ninth, and the rest change nothing.
  SaveSystem::PlayerStatusChanges(r.paid.exp, 0, 0, 0, 0, 0, 0, r.paid.gold, r.paid.gem, 0, 0, false, false);
  // With no result from petsAfter, the pet save is left unwritten.
  if (const std::optional<PetData> pets = Payout::petsAfter(SaveSystem::LoadPetOwn(), r.petExp))
    SaveSystem::SavePet(pets->petOwn);
  earnedExpSaved = r.shown.exp;
  earnedGoldSaved = r.shown.gold;
  earnedGemSaved = r.shown.gem;
  passedLevel = r.passedLevel;

  showFoundItems();
  if (buttonNextStage) buttonNextStage->sprite = picture(ResultsPanel::nextStageSprite(gameLocation, gameStage));
  const std::optional<std::string_view> shard = ResultsPanel::shardPicture(vel::localNow().month());
  // A month without a shard picture hides the background; the shard count is written either way.
  showPanel(imageBGShard, shard.has_value());
  if (shard && imageShard) imageShard->sprite = picture(*shard);
  if (totalGetShard) totalGetShard->text = ResultsPanel::shardText(totalShard);
}

// Takes the totals as a parameter because the earned fields hold only the base by now.
void GameManager::showResults(const Payout::Earnings& shown) {
  if (EarnedBattleResultExpText) EarnedBattleResultExpText->text = std::to_string(shown.exp);
  if (EarnedBattleResultGoldText) EarnedBattleResultGoldText->text = std::to_string(shown.gold);
  if (EarnedBattleResultGemText) EarnedBattleResultGemText->text = std::to_string(shown.gem);
}

// Each box shows one found item, laid out afresh from the boxes' places in the scene.
void GameManager::showFoundItems() {
  const std::vector<int32_t> found = ResultsPanel::shownItems(resultSlots());
  const auto offsets = ResultsPanel::boxOffsets(static_cast<int>(found.size()));
  for (std::size_t i = 0; i < itemGetBox.size(); ++i) {
    vel::Image* box = itemGetBox[i];
    if (!box) continue;
    if (i < found.size()) {
      const Item& item = *ItemCatalog::find(found[i]);
      // A grade or type without a picture leaves the box's present sprite in place.
      if (const auto frame = ItemBox::gradeFrame(item.grade)) box->sprite = picture(*frame);
      if (itemGetEquip[i] && itemMasterData) itemGetEquip[i]->sprite = itemMasterData->getItemSprite(found[i], "icon");
      if (const auto type = ItemBox::typeIcon(item.type); type && itemGetType[i]) itemGetType[i]->sprite = picture(*type);
    }
    // A box without an offset is hidden by zero scale, and its object stays active.
    const float scale = offsets[i] ? 1.0f : 0.0f;
    box->transform().setLocalScale({scale, scale, 1});
    // Counted from the stored home, not the present place, so repeated ends don't drift: home 100
    // with offset -40 gives 60 every time.
    if (auto* rect = box->gameObject().getComponent<vel::RectTransform>())
      rect->anchoredPosition = boxHomes_[i] + vel::Vec2{static_cast<float>(offsets[i].value_or(0)), 0};
  }
}

// Returns this win's stars for the battle event, whatever the record holds.
int32_t GameManager::setSaveStageProgress() {
  const int32_t stars = StageRecord::stars(hp, maxhp);
  // Star i lights when stars exceed i: 2 stars light indexes 0 and 1, and later ones are set to
  // false.
  for (std::size_t i = 0; i < starCompletion.size(); ++i)
    if (starCompletion[i]) starCompletion[i]->setBool("isShow", stars > static_cast<int32_t>(i));
  // Works from the record as loaded, before saveRecord replaces it, so a first clear can still be
  // told apart.
  const StageRecord::Update update = StageRecord::afterWin(SaveSystem::LoadStage(), gameLocation, gameStage, stars);
  if (update.firstClear)
    vel::analytics().event("stageClear", {{"location", gameLocation}, {"stage", gameStage}, {"star", stars}});
  SaveSystem::saveRecord(update.record);
  // Only ever set here; a win that doesn't ask for the prompt leaves the stored value alone.
  if (update.showRate) setPrefInt(PrefKey::showRate, kRatePrompt);
  return stars;
}

void GameManager::playWINMusic() { startRoutine(winMusic()); }

// A coroutine: the wait suspends only this routine, so the win's remaining steps don't wait for
// the tune.
vel::Routine GameManager::winMusic() {
  playSource(audioBattleWIN);
  co_await vel::waitSeconds(kWinLoopDelay);
  playSource(audioBattleWINLoop);
}
