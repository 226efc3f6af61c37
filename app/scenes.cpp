#include "app/scenes.h"

#include <algorithm>
#include <string>

#include "battle/battle_scene.h"
#include "data/item_master_data.h"
#include "data/menu_header.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "services/service_objects.h"
#include "shop/info_scene.h"
#include "status/status_scene.h"
#include "title/cover_scene.h"
#include "title/quest_scene.h"
#include "worldmap/world_scene.h"

namespace app {
namespace {

constexpr std::string_view kPlaceholderScene = "Placeholder";

// What every scene has: the main camera, the interface canvas, the sprite source and
// the objects of the services that outlive scene loads.
vel::GameObject& commonSceneObjects(vel::Scene& s) {
  placePersistentServices(s);
  auto& cam = s.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<vel::Camera>();
  s.createObject("ItemMasterData").addComponent<ItemMasterData>();
  auto& canvas = s.createObject("Canvas");
  canvas.addComponent<vel::Canvas>();
  canvas.addComponent<vel::RectTransform>().stretch();
  return canvas;
}

// Shown until the menu scenes exist: the menu header on its own, so that its refill
// and resets run against the real save files.
void buildPlaceholder(vel::Scene& s) {
  auto& canvas = commonSceneObjects(s);
  s.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);
}

void buildTitle(vel::Scene& s) { buildCoverScene(s, commonSceneObjects(s)); }

// The battle builds its own camera and canvas, placed for the playfield.
void buildBattle(vel::Scene& s) {
  placePersistentServices(s);
  BattleScene::build(s);
}

void buildWorld(vel::Scene& s) { buildWorldScene(s, commonSceneObjects(s)); }

void buildQuest(vel::Scene& s) { buildQuestScene(s, commonSceneObjects(s)); }

void buildStatus(vel::Scene& s) { buildStatusScene(s, commonSceneObjects(s)); }

void buildInfo(vel::Scene& s) { buildInfoScene(s, commonSceneObjects(s)); }

struct GameScene {
  std::string_view name;
  void (*build)(vel::Scene&);
  vel::SceneManifest (*manifest)();  // null: a scene without one
};

constexpr GameScene kScenes[] = {
    {kTitleScene, buildTitle, coverSceneManifest},
    {kWorldScene, buildWorld, worldSceneManifest},
    {kQuestScene, buildQuest, questSceneManifest},
    {kPlaceholderScene, buildPlaceholder, nullptr},
    {BattleScene::kName, buildBattle, BattleScene::manifest},
    {kStatusScene, buildStatus, statusSceneManifest},
    {kInfoScene, buildInfo, infoSceneManifest},
};

}  // namespace

void registerGameScenes(vel::Engine& engine) {
  registerMenuHeaderTemplate();
  registerWorldMapTemplates();
  for (const GameScene& scene : kScenes) {
    if (scene.manifest)
      engine.registerScene(std::string(scene.name), scene.build, scene.manifest());
    else
      engine.registerScene(std::string(scene.name), scene.build);
  }
}

std::vector<std::string_view> sceneNames() {
  std::vector<std::string_view> names;
  for (const GameScene& scene : kScenes) names.push_back(scene.name);
  return names;
}

std::string_view defaultScene() {
  const auto names = sceneNames();
  return std::find(names.begin(), names.end(), kTitleScene) != names.end() ? kTitleScene : kPlaceholderScene;
}

}  // namespace app
