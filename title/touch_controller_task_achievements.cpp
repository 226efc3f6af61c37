// The location achievements: the rows' display from "/stage.wps" and "/quest.wps", and
// the one claim that the 42 claim operations share.
#include <algorithm>
#include <cstdint>

#include "data/player_changes.h"
#include "data/save_files.h"
#include "title/achievement_table.h"
#include "title/touch_controller_task.h"

namespace {

using C = TouchControllerTask;

// The field lists are expanded from the macro that declares the fields, so row, field and name
// cannot drift apart. Row 7 is location 7 / 6 = 1, Forest, and place 7 % 6 + 1 = 2:
// textAchievementForestTitle2.
#define VELLICOR_TEXT_FIELD(name) &C::name,
constexpr C::TextField kTitles[] = {VELLICOR_ACHIEVEMENT_TEXTS(VELLICOR_TEXT_FIELD, Title)};
constexpr C::TextField kProgress[] = {VELLICOR_ACHIEVEMENT_TEXTS(VELLICOR_TEXT_FIELD, Progress)};
#undef VELLICOR_TEXT_FIELD
// The names are the fields' own spelling, so renaming a field also renames the object the scene
// gives it.
#define VELLICOR_TEXT_NAME(name) #name,
constexpr std::string_view kTitleNames[] = {VELLICOR_ACHIEVEMENT_TEXTS(VELLICOR_TEXT_NAME, Title)};
constexpr std::string_view kProgressNames[] = {VELLICOR_ACHIEVEMENT_TEXTS(VELLICOR_TEXT_NAME, Progress)};
#undef VELLICOR_TEXT_NAME
static_assert(std::size(kTitles) == AchievementTable::kRows && std::size(kProgress) == AchievementTable::kRows);

std::size_t index(int row) { return static_cast<std::size_t>(row); }

}  // namespace

// These four index their tables directly, so row must lie in 0 to kRows - 1.
C::TextField TouchControllerTask::achievementTitle(int row) { return kTitles[index(row)]; }
C::TextField TouchControllerTask::achievementProgress(int row) { return kProgress[index(row)]; }
std::string_view TouchControllerTask::achievementTitleName(int row) { return kTitleNames[index(row)]; }
std::string_view TouchControllerTask::achievementProgressName(int row) { return kProgressNames[index(row)]; }

bool TouchControllerTask::CheckAchievementCondition(int seqAchievement) {
  // Both saves are loaded once per call, so every row is judged against the same state.
  const QuestData quest = SaveSystem::LoadQuest();
  const StageData stages = SaveSystem::LoadStage();
  // Stops at the shorter list: checkmarks beyond the saved flags keep their scale.
  for (std::size_t i = 0; i < questChecklist.size() && i < quest.progress.size(); ++i) {
    const int32_t flag = quest.progress[i];
    // A flag doubles as the scale, 0 hidden and 1 shown; any other value leaves the checkmark as
    // it was.
    if (flag == 0 || flag == 1) setScale(questChecklist[i], static_cast<float>(flag));
  }
  // Checkmarks are already redrawn here, but without buttons no row counts as claimable and
  // claimAchievement pays nothing.
  if (buttonGet.empty()) return false;
  bool seqClaimable = false;
  const int rows = static_cast<int>(std::min<std::size_t>(buttonGet.size(), AchievementTable::kRows));
  for (int row = 0; row < rows; ++row) {
    const AchievementTable::Reading reading = AchievementTable::read(row, quest, stages);
    const bool claimable = AchievementTable::claimable(row, quest, stages);
    if (vel::Image* button = buttonGet[index(row)]) button->sprite = claimable ? buttonEnable : buttonDisable;
    if (vel::Text* progress = this->*kProgress[index(row)]) progress->text = reading.progressText;
    if (row == seqAchievement) seqClaimable = claimable;
  }
  // Still false when seqAchievement matched none of the rows visited.
  return seqClaimable;
}

void TouchControllerTask::saveDataAchievementProgress(int number) {
  if (number < 0) return;
  QuestData quest = SaveSystem::LoadQuest();
  // A shorter save grows with unclaimed rows: with 3 flags and number 5 it becomes 6 long, and 3
  // and 4 are 0.
  if (quest.progress.size() <= index(number)) quest.progress.resize(index(number) + 1, 0);
  quest.progress[index(number)] = 1;
  // The rest of the loaded data is passed back with the flags so that it is kept.
  SaveSystem::SaveQuest(quest.progress, quest.other);
}

bool TouchControllerTask::buttonGetAchieve(std::string_view operation) {
  const std::optional<int> row = AchievementTable::rowOfClaim(operation);
  if (row) claimAchievement(*row);
  // True means the name was known, even if the row was not claimable and nothing was paid.
  return row.has_value();
}

void TouchControllerTask::claimAchievement(int row) {
  // Each tap is judged afresh from the saves, not from the button's sprite.
  if (!CheckAchievementCondition(row)) return;
  // The row's flag is on disk before anything is paid.
  saveDataAchievementProgress(row);
  // kOf counts from 1 and the table from 0, so kind 1 is entry 0.
  const AchievementTable::Kind& kind = AchievementTable::kinds()[index(AchievementTable::kOf(row) - 1)];
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, kind.gold, kind.gems, kind.energy, 0, false, false);
  loadGameInfoData();
  showReward(kind.line, AchievementTable::rewardText(row));
  if (getRewardAudio) getRewardAudio->play();
  // Redraws from the flag just saved, which brings up the row's checkmark.
  CheckAchievementCondition(row);
}
