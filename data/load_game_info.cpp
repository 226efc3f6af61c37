#include "data/load_game_info.h"

#include <array>
#include <cstdio>
#include <optional>
#include <set>

#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loading.h"

namespace {

// Unreadable date texts already reported (key and text), so a text that stays in the
// store is reported once, not at every load.
std::set<std::string>& reportedDates() {
  static std::set<std::string> seen;
  return seen;
}

// A stored date text, or nothing when it is empty or cannot be read; `instead` says
// in the log what is used in its place.
std::optional<vel::DateTime> storedDate(std::string_view text, std::string_view instead) {
  if (text.empty()) return std::nullopt;
  if (auto t = vel::parseDateText(text)) return t;
  if (reportedDates().insert(std::string(text)).second)
    vel::logWarn("stored date \"" + std::string(text) + "\" cannot be read; " + std::string(instead) +
                 " is used instead");
  return std::nullopt;
}

void setText(vel::Text* t, std::string value) {
  if (t) t->text = std::move(value);
}

// The login calendar one day on: after the highest claimed day the next one becomes
// claimable; after day 7 a new cycle starts. Nothing claimed: unchanged.
struct CalendarStep {
  RewardData calendar;
  bool changed = false;
  bool newCycle = false;
};

CalendarStep advanceLoginCalendar(const RewardData& r) {
  constexpr int32_t kLocked = 0, kClaimable = 1, kClaimed = 2;
  const std::array<int32_t, 7> days{r.getLogin1, r.getLogin2, r.getLogin3, r.getLogin4,
                                    r.getLogin5, r.getLogin6, r.getLogin7};
  int highest = 0;  // 1..7, 0 = none claimed
  for (int k = 7; k >= 1; --k)
    if (days[static_cast<std::size_t>(k - 1)] == kClaimed) {
      highest = k;
      break;
    }
  if (highest == 0) return {r, false, false};
  std::array<int32_t, 7> next{};
  if (highest == 7) {
    next = {kClaimable, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked};
  } else {
    for (int k = 1; k <= 7; ++k)
      next[static_cast<std::size_t>(k - 1)] = k <= highest ? kClaimed : (k == highest + 1 ? kClaimable : kLocked);
  }
  RewardData advanced{.getLogin1 = next[0],
                      .getLogin2 = next[1],
                      .getLogin3 = next[2],
                      .getLogin4 = next[3],
                      .getLogin5 = next[4],
                      .getLogin6 = next[5],
                      .getLogin7 = next[6]};
  return {advanced, true, highest == 7};
}

}  // namespace

vel::DateTime comingSunday(const vel::DateTime& now) {
  const vel::DateTime today = now.date();
  return today.addDays((7 - today.dayOfWeek()) % 7);
}

vel::DateTime LoadGameInfo::StringToDate(std::string_view date) {
  if (auto t = storedDate(date, "the current time")) return *t;
  return vel::localNow();
}

void LoadGameInfo::start() {
  setText(textEnergy, "");
  setText(textTimer, "");
  maxEnergy = 20;
  loadGameInfoData();
  Load();
  refill_ = startRoutine(RestoreRoutine());
  dailyReset();
  weeklyReset();
}

void LoadGameInfo::loadGameInfoData() {
  const PlayerData p = SaveSystem::LoadPlayer();
  setText(textGold, std::to_string(p.gold));
  setText(textGem, std::to_string(p.gem));
  Load();
  UpdateEnergy();
}

void LoadGameInfo::goToShop() { vel::loadSceneIfRegistered(vel::Engine::current(), kShopScene); }

void LoadGameInfo::Load() {
  totalEnergy = SaveSystem::LoadPlayer().energy;
  if (totalEnergy >= maxEnergy) setPrefText(PrefKey::sysNextEnergyTime, vel::formatDateText(vel::localNow()));
  nextEnergyTime = StringToDate(prefText(PrefKey::sysNextEnergyTime));
  lastAddedTime = StringToDate(prefText(PrefKey::sysLastAddedTime));
}

void LoadGameInfo::Save() {
  setPrefText(PrefKey::sysNextEnergyTime, vel::formatDateText(nextEnergyTime));
  setPrefText(PrefKey::sysLastAddedTime, vel::formatDateText(lastAddedTime));
}

void LoadGameInfo::UpdateEnergy() {
  if (!textEnergy) return;
  textEnergy->text = SaveSystem::LoadPlayer().isFreeEnergy ? "FREE" : std::to_string(totalEnergy) + "/20";
}

void LoadGameInfo::UpdateTimer() {
  if (!textTimer) return;
  if (totalEnergy >= maxEnergy) {
    textTimer->text = "(Full)";
    return;
  }
  // Whole seconds left; a due time already past shows as nothing left.
  const int64_t leftMs = nextEnergyTime.ticks() - vel::localNow().ticks();
  const int64_t left = leftMs > 0 ? leftMs / 1000 : 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
  textTimer->text = buf;
}

vel::Routine LoadGameInfo::RestoreRoutine() {
  UpdateTimer();
  UpdateEnergy();
  while (totalEnergy < maxEnergy) {
    refillStep();
    UpdateTimer();
    UpdateEnergy();
    Save();
    co_await vel::nextFrame();
  }
}

void LoadGameInfo::refillStep() {
  const vel::DateTime now = vel::localNow();
  vel::DateTime due = nextEnergyTime;
  // The count starts from the saved energy, so a spend or a gain another screen made
  // since the last step is neither written over nor topped up past the limit.
  const int32_t saved = SaveSystem::LoadPlayer().energy;
  totalEnergy = saved;
  int32_t added = 0;
  while (now > due) {
    if (totalEnergy >= maxEnergy || saved >= 20) break;
    ++totalEnergy;
    ++added;
    if (lastAddedTime > due) due = lastAddedTime;  // the clock was turned back
    due = due.addSeconds(restoreDuration);
  }
  if (added == 0) return;
  // The last change was made from a full bar: its first point was already counted
  // from the time the bar was last seen full.
  if (prefInt(PrefKey::lastEnergy) == 20) {
    --totalEnergy;
    --added;
  }
  nextEnergyTime = due;
  lastAddedTime = now;
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, added, 0, false, false);
}

void LoadGameInfo::dailyReset() {
  const int32_t today = vel::localNow().day();
  if (today == prefInt(PrefKey::nowDay)) return;
  // The calendar file first: if it cannot be read or written, no key has changed yet
  // and the reset runs again at the next start.
  const CalendarStep step = advanceLoginCalendar(SaveSystem::LoadReward());
  if (step.changed) SaveSystem::saveRecord(step.calendar);

  for (auto key : {PrefKey::countRevive, PrefKey::countReward, PrefKey::countPlayNext, PrefKey::countPlayRetry,
                   PrefKey::countFreeDungeon})
    setPrefInt(key, 0);
  setPrefInt(PrefKey::nowDay, today);
  for (auto key : {PrefKey::dailyTotalWin, PrefKey::dailyGet1, PrefKey::dailyTotalDungeon, PrefKey::dailyGet2})
    setPrefInt(key, 0);
  if (step.newCycle) {
    // The key comes from the preference file: a damaged value must not wrap around.
    const int32_t seq = prefInt(PrefKey::loginRewardSeq);
    setPrefInt(PrefKey::loginRewardSeq, seq == 7 ? 1 : addSaturated(seq, 1));
  }
}

void LoadGameInfo::weeklyReset() {
  const vel::DateTime now = vel::localNow();
  const std::string sunday = vel::formatDateText(comingSunday(now));
  std::optional<vel::DateTime> weekEnd = storedDate(prefText(PrefKey::nowWeek), "the coming Sunday");
  if (!weekEnd) {
    setPrefText(PrefKey::nowWeek, sunday);
    weekEnd = comingSunday(now);
  }
  if (!(now.date() > *weekEnd)) return;
  setPrefText(PrefKey::nowWeek, sunday);
  for (auto key : {PrefKey::weeklyTotalWin, PrefKey::weeklyGet1, PrefKey::weeklyTotalDungeon, PrefKey::weeklyGet2,
                   PrefKey::weeklyTotalRare, PrefKey::weeklyGet3})
    setPrefInt(key, 0);
  const int32_t seq = prefInt(PrefKey::specialItemSeq);
  setPrefInt(PrefKey::specialItemSeq, seq <= 6 ? seq + 1 : 0);
}
