#pragma once
// The quest screen as the game builds it (its own scene table) on the shared
// scene-test fixture, with helpers that seed the counters and records the screen reads
// (raised elsewhere by battles, dungeon entries and kills), reach its objects and tap
// rows that lie further down its scroll view.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/scenes.h"
#include "data/load_game_info.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "data/screen_sprite_paths.h"
#include "engine/base/prefs.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "engine/render/sprite_registry.h"
#include "tests/support/scene_fixture.h"
#include "title/achievement_table.h"
#include "title/quest_scene.h"
#include "title/touch_controller_task.h"

namespace questtest {

using C = TouchControllerTask;

class QuestTest : public scenetest::SceneTest {
 public:
  void registerScenes(vel::Engine& e) override { app::registerGameScenes(e); }

  // Opens the quest screen and runs its first frame. Unless a case set "NowDay", no
  // daily reset is due, so the counters seeded stay as they are.
  C& open() {
    if (!vel::prefs().hasKey(PrefKey::nowDay)) setPrefInt(PrefKey::nowDay, localNow().day());
    load(kQuestScene);
    return quests();
  }
  C& quests() {
    C* c = scene().findObjectOfType<C>();
    if (!c) throw std::logic_error("not on the quest screen");
    return *c;
  }
  bool onQuests() { return scene().name() == kQuestScene; }

  // Scrolls the named element to the middle of the view, then taps it.
  void tapInView(std::string_view name) {
    auto& view = component<vel::ScrollView>("scrollView");
    const float middle = component<vel::RectTransform>("scrollView").canvasRect().centre().y;
    view.setContentPosition({0, view.contentPosition().y + middle - centreOf(name).y});
    step();
    tap(name);
  }

  // Seeds.
  static void setStars(int location, int stage, int32_t stars) {
    StageData record = SaveSystem::LoadStage();
    (record.*(AchievementTable::locations()[static_cast<std::size_t>(location - 1)].stars))
        [static_cast<std::size_t>(stage - 1)] = stars;
    SaveSystem::saveRecord(record);
  }
  static void setKills(int slot, int32_t kills) {
    QuestData q = SaveSystem::LoadQuest();
    q.other.at(static_cast<std::size_t>(slot)) = kills;
    SaveSystem::saveRecord(q);
  }
  static void setProgress(int row, int32_t value) {
    QuestData q = SaveSystem::LoadQuest();
    q.progress.at(static_cast<std::size_t>(row)) = value;
    SaveSystem::saveRecord(q);
  }
  static int32_t progressOf(int row) { return SaveSystem::LoadQuest().progress.at(static_cast<std::size_t>(row)); }

  // What the player sees.
  const std::string& textOf(std::string_view name) { return component<vel::Text>(name).text; }
  vel::SpriteRef spriteOf(std::string_view name) { return component<vel::Image>(name).sprite; }
  static vel::SpriteRef questSprite(std::string_view field) {
    return vel::sprites().find(ScreenSpritePaths::questSprite(field));
  }
  bool enabledLook(std::string_view button) { return spriteOf(button) == questSprite("buttonEnable"); }
  // Shown by scale 1, hidden by scale 0.
  float scaleOf(std::string_view name) { return object(name).transform().localScale().x; }
  bool popupShown() { return scaleOf("popUpGetReward") == 1; }
  // The reward line of the popup that shows ("" for none).
  std::string lineShown() {
    std::string shown;
    for (const char* line : {"getRewardGem", "getRewardGold", "getRewardEnergy", "getRewardItemBox"})
      if (scaleOf(line) == 1) shown += line;
    return shown;
  }
};

}  // namespace questtest
