// The build popup's stat points: pending points placed with plus and minus, kept only by Save.
#include "data/player_changes.h"
#include "data/saturating.h"
#include "status/engine_status.h"
#include "status/status_view.h"

using StatusView::setSprite;
using StatusView::setText;

namespace {

using E = EngineStatus;

// One stat row: its pending points, their count text, its two buttons and what a point buys.
struct StatRow {
  // Members are held as pointers to members, not addresses, so the table can be constexpr and
  // serve whichever object applies it through this->*.
  int32_t E::*pending;
  vel::Text* E::*count;
  vel::Image* E::*minus;
  vel::Image* E::*plus;
  int32_t perPoint;
};
// The row order sets the line order of the added-stats text. saveBuild does not read perPoint: it
// passes 5 for HP and the other three counts as they are, so a changed rate has to be changed
// there too.
constexpr StatRow kRows[] = {
    {&E::addedHP, &E::LvUpStatusHP, &E::LvUpHPMinus, &E::LvUpHPPlus, 5},
    {&E::addedATK, &E::LvUpStatusATK, &E::LvUpATKMinus, &E::LvUpATKPlus, 1},
    {&E::addedDEF, &E::LvUpStatusDEF, &E::LvUpDEFMinus, &E::LvUpDEFPlus, 1},
    {&E::addedSPD, &E::LvUpStatusSPD, &E::LvUpSPDMinus, &E::LvUpSPDPlus, 1},
};

// The product is formed in 64 bits, so it cannot overflow before saturate32 gets it; 3 HP points
// at 5 each give 15.
int32_t gain(int32_t points, int32_t perPoint) { return saturate32(int64_t{points} * perPoint); }

}  // namespace

// Starts the popup afresh: whatever was pending is dropped without being saved, and the base stats
// and free points are read again from the fields.
void EngineStatus::setPopupLevelup() {
  const StatusSummary::Stats base{hp, atk, def, spd};  // without items, set or skills
  setText(LvUpStatusExisting, StatusSummary::hpAtkLine(base) + "\n" + StatusSummary::defSpdLine(base));
  setText(LvUpStatusAdded, "");
  for (const StatRow& r : kRows) {
    this->*(r.pending) = 0;
    setText(this->*(r.count), "0");
  }
  // Plus and minus work on this copy. remainingPoint stays untouched, so saveBuild can take the
  // difference as the number of points spent.
  currentRemainingPoint = remainingPoint;
  setText(LvUpPointRemaining, std::to_string(currentRemainingPoint));
  for (const StatRow& r : kRows) {
    setSprite(this->*(r.plus), remainingPoint > 0 ? plusButtonEnabled : plusButtonDisabled);
    setSprite(this->*(r.minus), minusButtonDisabled);
  }
}

// Redraws the popup from the pending counts and currentRemainingPoint without changing either, so
// it has to run after each change to them.
void EngineStatus::setConditionPlusMinus() {
  setText(LvUpPointRemaining, std::to_string(currentRemainingPoint));
  bool anyPending = false;
  for (const StatRow& r : kRows) {
    setText(this->*(r.count), std::to_string(this->*(r.pending)));
    anyPending = anyPending || this->*(r.pending) > 0;
  }
  std::string added;
  // One pending point is enough to show all four lines: 2 points in HP alone give +10, +0, +0, +0.
  // With none pending the text is empty.
  if (anyPending) {
    for (const StatRow& r : kRows) {
      if (!added.empty()) added += "\n";
      added += "+" + std::to_string(gain(this->*(r.pending), r.perPoint));
    }
  }
  setText(LvUpStatusAdded, added);
  // A look only tells whether a press would act.
  for (const StatRow& r : kRows) {
    setSprite(this->*(r.plus), currentRemainingPoint > 0 ? plusButtonEnabled : plusButtonDisabled);
    setSprite(this->*(r.minus), this->*(r.pending) > 0 ? minusButtonEnabled : minusButtonDisabled);
  }
}

void EngineStatus::playAudioAddStatus() {
  if (enhanceSuccessAudio) enhanceSuccessAudio->play();
}

// Moves one point from the free ones to the given counter, so their sum stays the same. Returns
// false, with nothing changed or redrawn, when no point is free.
bool EngineStatus::addPending(int32_t EngineStatus::*pending) {
  if (currentRemainingPoint <= 0) return false;
  --currentRemainingPoint;
  ++(this->*pending);
  setConditionPlusMinus();
  return true;
}

// The reverse of addPending; the check on the counter keeps it from going below zero.
bool EngineStatus::takePending(int32_t EngineStatus::*pending) {
  if (this->*pending <= 0) return false;
  ++currentRemainingPoint;
  --(this->*pending);
  setConditionPlusMinus();
  return true;
}

bool EngineStatus::saveBuild() {
  bool anyPending = false;
  for (const StatRow& r : kRows) anyPending = anyPending || this->*(r.pending) > 0;
  if (!anyPending) return false;
  // The points go in as a negative change: with 10 at the start and 3 placed, 7 - 10 = -3.
  SaveSystem::PlayerStatusChanges(0, gain(addedHP, 5), addedATK, addedDEF, addedSPD, 0,
                                  saturate32(int64_t{currentRemainingPoint} - remainingPoint), 0, 0, 0, 0, false,
                                  false);
  for (const StatRow& r : kRows) this->*(r.pending) = 0;
  setConditionPlusMinus();
  checkAvailable();
  playAudioAddStatus();
  newSetStatusInfo();
  // Comes last because it copies the base stats and remainingPoint from the fields, which have to
  // be current by then.
  setPopupLevelup();
  return true;
}
