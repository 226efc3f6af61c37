// Ability cards: the dealing with its reveal, flipping one card, the chosen-card popup,
// taking the card (which starts play) and the one redraw a video pays for.
#include <string>

#include "battle/game_manager.h"
#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "playfield/level_tables.h"

namespace {

constexpr double kChosenCardDelay = 1.0;  // from a flip to the chosen-card popup
// Below this tutorial step the card hint shows once the cards may be flipped.
constexpr int32_t kHintUpToTutorialStep = 1;

using Taking = void (GameManager::*)();

// The operation that takes each card.
struct CardOperation {
  std::string_view card;
  Taking operation;
};
constexpr CardOperation kOperations[] = {
    {AbilityCards::kAtkUp, &GameManager::ButtonAbility5}, {AbilityCards::kHeal, &GameManager::ButtonAbility6},
    {AbilityCards::kFire, &GameManager::ButtonAbility1},  {AbilityCards::kLaser, &GameManager::ButtonAbility2},
    {AbilityCards::kExpUp, &GameManager::ButtonAbility3}, {AbilityCards::kGoldUp, &GameManager::ButtonAbility4},
};

}  // namespace

vel::SpriteRef GameManager::getImageAbility(std::string_view card) const { return picture(AbilityCards::sprite(card)); }

void GameManager::setAnimationAbility() {
  if (reveal_) stopRoutine(reveal_);  // a reveal still running belongs to the dealing before
  dealt_ = AbilityCards::deal(*draws);
  cards_.deal(dealt_);
  reveal_ = startRoutine(cardAbilityDelay());
  if (buttonRedraw) buttonRedraw->sprite = picture("buttonEnabledGreen");
  // The preview: the three kinds face up on cards 1, 2 and 4, the blank on 3 and 5.
  for (std::size_t i = 0; i < randomCard.size(); ++i) {
    if (randomCard[i]) randomCard[i]->sprite = getImageAbility(dealt_.preview[i]);
    setCardsSelected(static_cast<int>(i) + 1, false);
    if (cardBackAnimator[i]) cardBackAnimator[i]->gameObject().setActive(false);
  }
  if (popupCardChoosenAnimator) popupCardChoosenAnimator->setBool("isSelected", false);
  showChosenCardPopup(false);
}

vel::Routine GameManager::cardAbilityDelay() {
  AbilityCards::RevealContext where;
  where.weekdayDungeon = playfield::LevelTables::isWeekdayDungeon(gameLocation);
  where.gameLevel = gameLevel;
  where.isRareMonster = isRareMonster;
  where.tutorialSeq = prefInt(PrefKey::tutorialSeq);
  for (const AbilityCards::RevealStep& step : AbilityCards::revealSteps(where)) {
    switch (step.action) {
      case AbilityCards::RevealAction::Lock:
        break;  // the dealing locked the cards
      case AbilityCards::RevealAction::HeroSettles:
        if (animatorPaddleChar) animatorPaddleChar->setBool("isEnter", false);
        playSource(audioCardFlip);
        break;
      case AbilityCards::RevealAction::ShowFaces:
        playSource(audioCardShuffle);
        // Shuffled and face down: each card's back covers the card now under it.
        for (std::size_t i = 0; i < randomCard.size(); ++i) {
          if (randomCard[i]) randomCard[i]->sprite = getImageAbility(dealt_.positions[i]);
          if (cardBackAnimator[i]) cardBackAnimator[i]->gameObject().setActive(true);
        }
        break;
      case AbilityCards::RevealAction::FlipSound:
        playSource(audioCardFlip);
        break;
      case AbilityCards::RevealAction::Unlock:
        playSource(audioCardFlip);
        cards_.revealDone();
        break;
      case AbilityCards::RevealAction::HintAtEarlyTutorial:
        if (where.tutorialSeq <= kHintUpToTutorialStep) showPanel(tutorial5Card, true);
        break;
    }
    if (step.waitAfter > 0) co_await vel::waitSeconds(step.waitAfter);
  }
  reveal_ = {};
}

void GameManager::CardSupportSelect1() { flipCard(1); }
void GameManager::CardSupportSelect2() { flipCard(2); }
void GameManager::CardSupportSelect3() { flipCard(3); }
void GameManager::CardSupportSelect4() { flipCard(4); }
void GameManager::CardSupportSelect5() { flipCard(5); }

void GameManager::flipCard(int position) {
  playSource(audioButtonClick);  // every tap clicks, also one that flips nothing
  if (!cards_.flip(position)) return;
  playSource(audioCardFlip);
  setCardsSelected(position, true);
  invoke("setAndShowPopupChosenCard", kChosenCardDelay);
  showPanel(tutorial5Card, false);
}

void GameManager::setCardsSelected(int position, bool selected) {
  const auto i = static_cast<std::size_t>(position - 1);
  for (vel::Animator* animator : {cardFrontAnimator[i], cardBackAnimator[i]})
    if (animator) animator->setBool("isSelected", selected);
}

void GameManager::showChosenCardPopup(bool shown) {
  const float scale = shown ? 1.0f : 0.0f;
  if (PopupChoosenCard) PopupChoosenCard->transform().setLocalScale({scale, scale, 1});
}

void GameManager::setAndShowPopupChosenCard() {
  showChosenCardPopup(true);
  if (ChoosenCardView) ChoosenCardView->sprite = getImageAbility(openedCard());
  if (selectedCardAbility) selectedCardAbility->text = LocalizationData::getText(AbilityCards::chosenTextKey(openedCard()));
  if (popupCardChoosenAnimator) popupCardChoosenAnimator->setBool("isSelected", true);
}

void GameManager::CardSupportSelectOK() {
  const std::optional<std::string_view> card = cards_.confirm();
  if (!card) return;  // no card waits for OK (or it was taken already)
  Taking take = &GameManager::NoAbilitySelected;
  for (const CardOperation& row : kOperations)
    if (row.card == *card) take = row.operation;
  (this->*take)();
  showChosenCardPopup(false);
  playSource(audioButtonClick);
}

void GameManager::ButtonAbility5() { takeCard(AbilityCards::kAtkUp); }
void GameManager::ButtonAbility6() { takeCard(AbilityCards::kHeal); }
void GameManager::ButtonAbility1() { takeCard(AbilityCards::kFire); }
void GameManager::ButtonAbility2() { takeCard(AbilityCards::kLaser); }
void GameManager::ButtonAbility3() { takeCard(AbilityCards::kExpUp); }
void GameManager::ButtonAbility4() { takeCard(AbilityCards::kGoldUp); }
void GameManager::NoAbilitySelected() { takeCard(AbilityCards::kBlank); }

void GameManager::takeCard(std::string_view card) {
  AbilityCards::Hero hero;
  hero.damage = damage;
  hero.stageDamage = stageDamage;
  hero.maxhp = maxhp;
  hero.abilityExp = abilityExp;
  hero.abilityGold = abilityGold;
  hero.slots = {ability1, ability2, ability3};
  hero.currentLevelIndex = currentLevelIndex;
  hero.weekdayDungeon = playfield::LevelTables::isWeekdayDungeon(gameLocation);
  const AbilityCards::Taken taken = AbilityCards::take(card, hero);
  // The views may point into the slots themselves: copy before writing.
  const std::array<std::string, 3> slots{std::string(taken.slots[0]), std::string(taken.slots[1]),
                                         std::string(taken.slots[2])};
  ability1 = slots[0];
  ability2 = slots[1];
  ability3 = slots[2];
  vel::Image* const slotImages[] = {selectedAbility1, selectedAbility2, selectedAbility3};
  if (vel::Image* image = slotImages[taken.slot]) image->sprite = getImageAbility(card);
  damage = taken.damage;
  abilityExp = taken.abilityExp;
  abilityGold = taken.abilityGold;
  if (taken.heal > 0) {
    isHeal = true;
    UpdateLives(taken.heal);
  }
  // Play starts.
  notePhaseChange();
  showPanel(popupSelectAbility, false);
  gameEnable = true;
  if (auto* paddle = paddlescript.get()) paddle->setControllableIndicatorWithDelay();
  isEnterbattle = false;
}

void GameManager::ButtonRedrawCard() {
  playSource(audioButtonClick);
  // Only a flipped card waiting for OK may be swapped: during the reveal the grant would
  // unlock the cards early and give a free second flip besides the reveal's own.
  if (!cards_.canAskRedraw()) return;
  requestRewardedVideo("RedrawCard", [this] { ExecuteRedrawCard(); });
}

void GameManager::ExecuteRedrawCard() {
  if (leaving_) return;
  if (!cards_.grantRedraw()) {
    vel::logWarn("battle: a card redraw granted while no flipped card waits for it is ignored");
    return;
  }
  if (popupCardChoosenAnimator) popupCardChoosenAnimator->setBool("isSelected", true);
  if (buttonRedraw) buttonRedraw->sprite = buttonDisabled;
  showChosenCardPopup(false);
  sendAdsClick("redrawCard");
}
