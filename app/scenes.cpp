#include "app/scenes.h"

#include "data/item_master_data.h"
#include "data/menu_header.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "services/service_objects.h"

namespace app {
namespace {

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

}  // namespace

void registerGameScenes(vel::Engine& engine) {
  registerMenuHeaderTemplate();
  // Shown until the title and menu scenes exist: the menu header on its own, so that
  // its refill and resets run against the real save files.
  engine.registerScene("Placeholder", [](vel::Scene& s) {
    auto& canvas = commonSceneObjects(s);
    s.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);
  });
}

const char* defaultScene(const vel::Engine& engine) {
  return engine.hasScene("CoverScene") ? "CoverScene" : "Placeholder";
}

}  // namespace app
