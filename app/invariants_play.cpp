// The rules of play runs over every screen: what the save files hold after every frame,
// and a screen that leaves no way out.
#include <algorithm>
#include <filesystem>
#include <limits>

#include "app/invariants.h"
#include "battle/battle_scene.h"
#include "battle/game_manager.h"
#include "data/item_catalog.h"
#include "data/level_curve.h"
#include "data/records.h"
#include "data/save_files.h"
#include "engine/render/ui_reach.h"

namespace app {
namespace {

// The error_code overload does not throw: a path that cannot be looked up counts as not there.
bool exists(std::string_view file) {
  std::error_code ec;
  return std::filesystem::exists(SaveSystem::saveFilePath(file), ec);
}

// Loads (decodes) one save file by name; throws SaveFileError when it cannot.
void decode(std::string_view file) {
  // Just the loading matters here, the values are dropped. A name outside this list does nothing,
  // so a new save file needs a branch of its own to be decoded.
  if (file == PlayerData::kFile) (void)SaveSystem::LoadPlayer();
  else if (file == ItemData::kFile) (void)SaveSystem::LoadItemOwn();
  else if (file == PetData::kFile) (void)SaveSystem::LoadPetOwn();
  else if (file == SkillData::kFile) (void)SaveSystem::LoadSkill();
  else if (file == StageData::kFile) (void)SaveSystem::LoadStage();
  else if (file == QuestData::kFile) (void)SaveSystem::LoadQuest();
  else if (file == QuestEventData::kFile) (void)SaveSystem::LoadQuestEvent();
  else if (file == RewardData::kFile) (void)SaveSystem::LoadReward();
  else if (file == CodeData::kFile) (void)SaveSystem::LoadCodeReward();
  else if (file == ConsumeData::kFile) (void)SaveSystem::LoadConsume();
}

}  // namespace

// heard() calls this for each log event until there is a breach. Saves and payments are collected
// for the check after the frame; a repeated claim fails at once.
void InvariantChecker::heardPlay(std::string_view kind, std::initializer_list<vel::LogField> fields) {
  const vel::LogField* f = fields.begin();
  const std::size_t n = fields.size();
  if (kind == "save" && n >= 1) {
    savedNow_.emplace_back(f[0].text);
  } else if (kind == "pay" && n >= 2) {
    // Charges have to be logged as negative amounts, since the sums are compared with the change
    // in the saved gold and gems.
    goldPaid_ += f[0].i;
    gemPaid_ += f[1].i;
  } else if (kind == "claim" && n >= 1) {
    if (!claims_.insert(std::string(f[0].text)).second) fail("one claim paid twice", std::string(f[0].text));
  }
}

void InvariantChecker::checkSaved(std::string_view file) {
  // A std::exception from loading becomes a breach instead of leaving the frame hook.
  try {
    decode(file);
    if (file == PlayerData::kFile) {
      const PlayerData p = SaveSystem::LoadPlayer();
      if (p.gold < 0 || p.gem < 0 || p.energy < 0 || p.exp < 0 || p.remainingPoint < 0)
        return fail("gold " + std::to_string(p.gold) + ", gems " + std::to_string(p.gem) + ", energy " +
                        std::to_string(p.energy) + ", experience " + std::to_string(p.exp) + " or stat points " +
                        std::to_string(p.remainingPoint) + " below 0",
                    std::string(file));
      constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
      if (p.gold == kTop || p.gem == kTop || p.exp == kTop || p.energy == kTop)
        return fail("gold, gems, energy or experience pinned at the top of its range", std::string(file));
      if (p.totalPoint < 0 || p.totalPoint > kMaxLevel - 1 || p.remainingPoint > p.totalPoint)
        return fail("stat points " + std::to_string(p.remainingPoint) + " of " + std::to_string(p.totalPoint) +
                        " outside the level's",
                    std::string(file));
      // The first look has nothing to compare with and just sets the baseline; both values are set
      // together, so testing goldSeen_ covers gemSeen_ too. From 500 gold, logged amounts of +30
      // and -200 need a saved 330. Payments add up over frames until the player file is next
      // checked.
      if (goldSeen_ && (p.gold - *goldSeen_ != goldPaid_ || p.gem - *gemSeen_ != gemPaid_))
        return fail("gold moved by " + std::to_string(p.gold - *goldSeen_) + " and gems by " +
                        std::to_string(p.gem - *gemSeen_) + " but the logged payments and charges add up to " +
                        std::to_string(goldPaid_) + " and " + std::to_string(gemPaid_),
                    std::string(file));
      goldSeen_ = p.gold;
      gemSeen_ = p.gem;
      goldPaid_ = gemPaid_ = 0;
    } else if (file == ItemData::kFile) {
      int shields = 0, balls = 0, souls = 0;
      for (const ItemOwn& it : SaveSystem::LoadItemOwn().itemOwn) {
        if (!ItemCatalog::find(it.itemId))
          return fail("an owned item of catalogue id " + std::to_string(it.itemId) + " outside the catalogue",
                      std::string(file));
        if (!it.isEquip) continue;
        if (it.type == "shield") ++shields;
        else if (it.type == "ball") ++balls;
        else if (it.type == "soul") ++souls;
      }
      // Exactly one shield, one ball and at most two souls may be worn, so an empty list fails
      // too, with 0 shields.
      if (shields != 1 || balls != 1 || souls > 2)
        return fail("worn: " + std::to_string(shields) + " shields, " + std::to_string(balls) + " balls, " +
                        std::to_string(souls) + " souls",
                    std::string(file));
    } else if (file == PetData::kFile) {
      std::vector<std::int32_t> ids;
      for (const PetOwn& pet : SaveSystem::LoadPetOwn().petOwn) ids.push_back(pet.id);
      // Sorting brings equal ids side by side for adjacent_find: 3, 1, 3 becomes 1, 3, 3.
      std::sort(ids.begin(), ids.end());
      if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return fail("a pet listed twice", std::string(file));
    }
  } catch (const std::exception& e) {
    fail(std::string("a save file does not decode: ") + e.what(), std::string(file));
  }
}

// A file that is not on disk is passed over. On a checker that has not yet looked at the player
// file, this also sets the gold and gem baseline for later saves.
void InvariantChecker::checkAllSaves() {
  for (const SaveFileInfo& f : SaveSystem::saveFiles()) {
    if (breach_) return;
    if (exists(f.name)) checkSaved(f.name);
  }
}

void InvariantChecker::checkPlay() {
  std::vector<std::string> saved;
  // Swapping empties savedNow_ before the checks load anything, so a save logged meanwhile waits
  // for the next frame.
  saved.swap(savedNow_);
  std::sort(saved.begin(), saved.end());
  // A file saved several times in one frame is judged once, by what it holds now.
  saved.erase(std::unique(saved.begin(), saved.end()), saved.end());
  // The player file first is not needed: each file's rules stand alone.
  for (const std::string& file : saved) {
    if (breach_) return;
    checkSaved(file);
  }
  if (!watchWayOut_ || breach_) return;
  // A screen with no way out: outside a battle, nothing reachable came, went or moved
  // and the scene stayed, for kNoWayOutFrames. Looked at every 50th frame (a raycast per
  // button is not cheap on the world map).
  if (engine_.frameCount() % 50 != 0) return;
  if (engine_.scene().name() == BattleScene::kName && engine_.scene().findObjectOfType<GameManager>()) {
    // Clearing the name makes the first look after the battle differ, which starts the wait
    // afresh.
    wayOutScene_.clear();
    return;
  }
  std::uint64_t print = vel::reachableFingerprint(vel::reachableElements(engine_));
  // The scene's name and object count are mixed in, so a change elsewhere counts even when the
  // same elements stay reachable.
  print ^= std::hash<std::string>{}(engine_.scene().name()) + engine_.scene().objectCount();
  // Any difference restarts the wait: a screen first seen at frame 100 and the same at each look
  // since is reported at 3100.
  if (engine_.scene().name() != wayOutScene_ || print != wayOutPrint_) {
    wayOutScene_ = engine_.scene().name();
    wayOutPrint_ = print;
    wayOutSince_ = engine_.frameCount();
  } else if (engine_.frameCount() - wayOutSince_ >= kNoWayOutFrames) {
    fail("no way out: nothing on " + wayOutScene_ + " changed for " + std::to_string(kNoWayOutFrames) + " frames of input",
         wayOutScene_, true);
  }
}

}  // namespace app
