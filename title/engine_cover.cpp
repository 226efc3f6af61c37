/*
 * Drives the title as a chain of coroutines on one component. start launches CheckNextStep, which
 * goes straight to ProceedCloseLoading or plays the story and opens the dialogue through
 * showPopupTutorial. From then on buttonDialogClick plays the step numbered chatSeq and counts it
 * up, until a step marked leave starts ProceedCloseLoading. isType links the tap handler to the
 * typing routine: while it is true a tap changes nothing. The scene fields are tested for null
 * before use, so a missing object drops its part of the show but not the flow.
 */
#include "title/engine_cover.h"

#include <limits>

#include "data/item_master_data.h"
#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/core/engine.h"
#include "engine/core/url_opener.h"
#include "engine/render/input.h"
#include "engine/render/type_line.h"
#include "title/cover_portrait.h"
#include "title/cover_settings.h"
#include "title/tutorial_dialogue.h"

namespace {

using LocalizationData::getText;

void setText(vel::Text* t, std::string_view text) {
  if (t) t->text = std::string(text);
}

// Keep leaves the figure's bool as an earlier step set it; On writes true and the remaining value
// false.
void setShown(vel::Animator* figure, TutorialDialogue::Show show) {
  if (figure && show != TutorialDialogue::Show::Keep) figure->setBool("isShow", show == TutorialDialogue::Show::On);
}

}  // namespace

void EngineCover::awake() { fillLabels(); }

void EngineCover::fillLabels() {
  const std::pair<vel::Text*, std::string_view> labels[] = {
      {buttonStart, "start"},           {buttonReward, "reward"},         {buttonExit, "exit"},
      {textCodeTitle, "codeEnter"},     {textCodePlaceHolder, "codePlaceHolder"},
      {textCodeDesc1, "codeDesc1"},     {textCodeDesc2, "codeDesc2"},     {buttonCodeClaim, "codeClaim"},
      {buttonCodeSubmit, "submitHere"}, {buttonCodeBack, "back"},         {textCodePopupGet, "rewardReceived"},
      {buttonCodePopupOK, "ok"},
  };
  for (const auto& [text, key] : labels) setText(text, getText(key));
}

void EngineCover::start() {
  itemMasterData = gameObject().scene().findObjectOfType<ItemMasterData>();
  auto table = RedeemCodes::Table::load(RedeemCodes::tableFile(RedeemCodes::kTitleFile));
  if (table)
    codeTable_ = std::move(*table);
  else
    vel::logError("redeem codes: " + table.error().message + "; every code is refused");
  startRoutine(CheckNextStep());
}

void EngineCover::update() {
  vel::Engine& engine = gameObject().scene().engine();
  if (engine.service<vel::Input>().backKeyDown()) engine.quit();
}

void EngineCover::toQuest() { startRoutine(ProceedCloseLoading()); }

void EngineCover::toExitApps() { gameObject().scene().engine().quit(); }

void EngineCover::OpenWebsiteSubscribe(std::string_view) {
  gameObject().scene().engine().service<vel::UrlOpener>().open(newsletterUrl());
}

vel::Routine EngineCover::CheckNextStep() {
  co_await vel::waitSeconds(3);
  // A stored 2 or more skips the intro; 0 and 1 play it.
  if (prefInt(PrefKey::tutorialSeq) > 1) {
    startRoutine(ProceedCloseLoading());
    co_return;
  }
  if (popupFirstStory) popupFirstStory->setActive(true);
  // Runs beside this routine instead of being awaited, so the 3 s below count from the start of
  // typing. At 0.03 s or more a character, a sentence of over 100 characters would still be typing
  // when the text is cleared.
  startRoutine(TypeSentenceNonSound(getText("tutor_s0")));
  co_await vel::waitSeconds(3);
  setText(textFirstStory, "");
  if (tutorialStoryScene) tutorialStoryScene->setActive(true);
  if (audioMusicBattle) audioMusicBattle->play();
  co_await vel::waitSeconds(3);
  if (popupFirstStory) popupFirstStory->setActive(false);
  showPopupTutorial();
}

void EngineCover::showPopupTutorial() {
  if (popupTutorial) popupTutorial->setActive(true);
  // The first step plays through the tap handler itself, so it needs no tap and leaves chatSeq at
  // 2.
  chatSeq = 1;
  buttonDialogClick();
}

vel::Routine EngineCover::ProceedCloseLoading() {
  if (loadingWindowAnimator) loadingWindowAnimator->setBool("isClose", true);
  co_await vel::waitSeconds(1.5);
  setPrefText(PrefKey::previousScreen, "cover");
  gameObject().scene().engine().loadScene(kWorldScene);
}

vel::Routine EngineCover::TypeSentenceNonSound(std::string sentence) {
  setText(textFirstStory, "");
  for (std::size_t i = 0; i < sentence.size();) {
    // Steps by whole UTF-8 characters: a two-byte letter at 0 moves i to 2 and is never shown
    // half.
    const std::size_t next = vel::nextCharacter(sentence, i);
    if (textFirstStory) textFirstStory->text.append(sentence, i, next - i);
    i = next;
    co_await vel::waitSeconds(0.03);
  }
}

vel::Routine EngineCover::TypeSentence(std::string sentence) {
  return vel::typeLine(dialogDesc, std::move(sentence), isType, soundTyping);
}

void EngineCover::buttonDialogClick() {
  if (isType) return;
  if (soundClickButton) soundClickButton->play();
  const TutorialDialogue::Step& step = TutorialDialogue::step(chatSeq);
  setShown(char1Animator, step.hero);
  setShown(char2Animator, step.fairy);
  setShown(item1Animator, step.items);
  setShown(item2Animator, step.items);
  switch (step.speaker) {
    case TutorialDialogue::Speaker::Keep: break;
    case TutorialDialogue::Speaker::Hero: setText(dialogName, getText(TutorialDialogue::kHeroName)); break;
    case TutorialDialogue::Speaker::Fairy: setText(dialogName, getText(TutorialDialogue::kFairyName)); break;
    case TutorialDialogue::Speaker::Nobody: setText(dialogName, ""); break;
  }
  // A step without a line key starts no typing, so the former text stays in dialogDesc.
  const std::string line = step.line.empty() ? std::string() : getText(step.line);
  if (step.getItem && audioGetItem) audioGetItem->play();
  if (step.leave) startRoutine(ProceedCloseLoading());
  if (!step.line.empty()) startRoutine(TypeSentence(line));
  // Stops at the largest int instead of overflowing. The count can run past the last line, so
  // step() has to answer for such numbers.
  if (chatSeq < std::numeric_limits<int>::max()) ++chatSeq;
}

void EngineCover::checkAndViewArmorSet() {
  if (!charView || !itemMasterData) return;
  // The base body goes in first and stays when portraitSetKey answers "base".
  charView->sprite = itemMasterData->getSetArmorSprite("base");
  const std::string_view key = portraitSetKey(SaveSystem::LoadItemOwn().itemOwn);
  if (key != "base") charView->sprite = itemMasterData->getSetArmorSprite(key);
}
