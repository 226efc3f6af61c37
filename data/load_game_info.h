#pragma once
// The menu header: gold, gems and energy, the countdown to the next energy point and
// the shop button, placed in each menu scene (world map, quests, status, shop, info).
// It also runs the game's time-driven rules when its scene starts:
//
//   - the energy refill: below 20, one point every 180 seconds, the time spent away
//     (battles, the app closed) caught up; then one refill step every frame until full;
//   - the daily reset (on a new day of the month): the daily use counters and daily
//     quests cleared, the login calendar advanced;
//   - the weekly reset (after the Sunday stored in "NowWeek"): the weekly quests
//     cleared, the weekly special item advanced.
//
// It starts before every other behaviour of its scene (executionOrder), so the world
// map's login popup already sees the day's calendar. Screens that change gold, gems or
// energy call loadGameInfoData() afterwards:
//
//   if (auto* header = vel::currentScene().findObjectOfType<LoadGameInfo>())
//     header->loadGameInfoData();
//
// Errors of the save files (SaveFileError) are thrown on; nothing is written over a
// file that could not be read.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/scene_names.h"
#include "engine/base/clock.h"
#include "engine/core/component.h"
#include "engine/render/canvas.h"

class LoadGameInfo : public vel::Behaviour {
 public:
  // Ahead of the screen controllers (order 0) of the same scene.
  static constexpr int kExecutionOrder = -100;
  static constexpr std::string_view kShopScene = SceneNames::kShop;

  // The four displays, set by the scene (a missing one is left out).
  vel::Text* textGold = nullptr;
  vel::Text* textGem = nullptr;
  vel::Text* textEnergy = nullptr;
  vel::Text* textTimer = nullptr;

  int32_t maxEnergy = 20;        // the refill limit; the start-up sets it to 20
  int32_t totalEnergy = 0;       // the energy the header works with (the saved energy)
  vel::DateTime nextEnergyTime;  // when the next point is due
  vel::DateTime lastAddedTime;   // when the refill last added points
  int32_t restoreDuration = 180; // seconds per energy point

  int executionOrder() const override { return kExecutionOrder; }
  // The start-up: texts cleared, maxEnergy 20, the header loaded, the refill started
  // (its first step runs at once), then the daily and the weekly reset.
  void start() override;

  // Refreshes gold and gems from the saved player, then Load() and UpdateEnergy().
  void loadGameInfoData();
  // Bound to the shop button: loads "ShopScene" (while the game has none: a warning).
  void goToShop();
  // totalEnergy from the saved player; with a full bar (at or above maxEnergy)
  // "sys_nextEnergyTime" becomes now; then both times from their keys.
  void Load();
  // Writes nextEnergyTime and lastAddedTime to their keys as date text.
  void Save();
  // A stored date text as a date: now when it is empty or cannot be read (an unreadable
  // text is logged once).
  static vel::DateTime StringToDate(std::string_view date);
  // "FREE" when the saved player has free energy, else totalEnergy + "/20".
  void UpdateEnergy();
  // "(Full)" at or above maxEnergy, else the minutes and seconds left to
  // nextEnergyTime as "MM:SS" (never below "00:00").
  void UpdateTimer();
  // The refill: one step now, then one a frame; it ends once the bar is full and is
  // not started again in this scene.
  vel::Routine RestoreRoutine();

  bool isRefillRunning() const { return isRoutineRunning(refill_); }

 private:
  // One refill step: every point due by now is added and saved.
  void refillStep();
  void dailyReset();
  void weeklyReset();

  vel::RoutineHandle refill_;
};

// The coming Sunday at midnight: today itself when today is a Sunday.
vel::DateTime comingSunday(const vel::DateTime& now);
