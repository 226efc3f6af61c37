/*
 * Builds the shop screen in code and lists the object names that are checked when the scene loads.
 * buildShopScene first creates the controller, the shop, the timers and the drop-list info,
 * because the builders called after it store pointers to their new texts, icons and popups in
 * these components. The interface is then added to the canvas from the bottom layer to the top,
 * with the popups coming from ShopSceneParts. The manifest repeats the names the builders give, so
 * a renamed object has to be changed in both places.
 */
#include "shop/shop_scene.h"

#include <string>
#include <tuple>
#include <utility>

#include "data/item_master_data.h"
#include "data/menu_bar.h"
#include "data/menu_header.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/ui_build.h"
#include "playfield/camera_script.h"
#include "services/ad_unity_engine.h"
#include "services/service_objects.h"
#include "shop/chest_free_draw.h"
#include "shop/chest_rules.h"
#include "shop/engine_shop.h"
#include "shop/engine_shop_info.h"
#include "shop/gem_trades.h"
#include "shop/shop_drop_lists.h"
#include "shop/shop_scene_parts.h"
#include "shop/touch_controller_menu_shop.h"
#include "worldmap/world_layout.h"

namespace {

using vel::Colour;
using vel::GameObject;
using vel::Vec2;
using C = TouchControllerMenuShop;
using ShopSceneParts::at;
using ShopSceneParts::hide;
using ShopSceneParts::label;
using ShopSceneParts::shopSprite;
using WorldLayout::image;

constexpr float kWidth = vel::kScreenWidth;
constexpr float kNavigationBarHeight = 100;
constexpr float kHeaderHeight = 80;
// The list gets the height left between the bar at the bottom and the header at the top, so a
// change to either of those moves its edge too.
constexpr float kViewHeight = vel::kScreenHeight - kNavigationBarHeight - kHeaderHeight;
constexpr float kChestHeight = 230;
constexpr float kTradeHeight = 120;
constexpr float kDropListButtonHeight = 64;

// A chest on the list: its picture is the button, with the price, the timer and the
// video icon of a free draw on it.
struct ChestParts {
  // The pointers lead to parts that belong to the scene. They are handed back so that buildList
  // can share them out between EngineShop and ChestFreeDraw, and the panel so that it can hang the
  // ticket line and the draw hint on the gem chest alone.
  vel::Text* price;
  vel::Text* timer;
  GameObject* videoIcon;
  GameObject* panel;
};
// The kind is worked into the object names, which the manifest spells out in full: "Gold" gives
// "buttonOpenGoldChest", "textOpenGoldChestPrice" and "textGoldDrawTimer". It also selects the
// picture, where anything but "Gold" gets the gem chest.
ChestParts chestPanel(GameObject& content, C& c, std::string_view kind, float y, void (C::*onClick)()) {
  const std::string k(kind);
  auto& panel = at(content, "chest" + k, 10, y, {kWidth - 20, kChestHeight - 10});
  image(panel, nullptr, Colour::bytes(40, 46, 60));
  auto& button = at(panel, "buttonOpen" + k + "Chest", 20, 20, {220, 180});
  image(button, shopSprite(kind == "Gold" ? "chestGold" : "chestGem"), Colour::white(), true);
  button.addComponent<vel::Button>().onClick.add(c, onClick);
  label(at(panel, "textTitle" + k + "Chest", 260, 16, {240, 40}), 26, Colour::white()).text = k + " Chest";
  auto& priceBox = at(panel, "priceBox" + k, 260, 66, {240, 56});
  image(priceBox, nullptr, Colour::bytes(70, 80, 100));
  // Price and timer are left without text here; they are filled through the pointers returned
  // below.
  vel::Text& price = label(vel::uiFill(priceBox, "textOpen" + k + "ChestPrice"), 26, Colour::bytes(250, 220, 120),
                           vel::TextAnchor::MiddleCenter);
  auto& icon = at(priceBox, "iconAdsFree" + k + "Chest", 6, 8, {40, 40});
  image(icon, shopSprite("iconVideo"));
  // The icon is switched off by its active flag and not by scale, so it has to be switched on with
  // setActive; scaling it to 1 would not show it.
  icon.setActive(false);
  vel::Text& timer = label(at(panel, "text" + k + "DrawTimer", 260, 130, {260, 40}), 20, Colour::white());
  return {&price, &timer, &icon, &panel};
}

// Stacks the content from the top down with a running y, so a block inserted in the middle moves
// those after it. The fixed height of the content has to grow by the same amount.
void buildList(GameObject& canvas, C& c, EngineShop& shop, ChestFreeDraw& timers) {
  auto& view = vel::uiElement(canvas, "scrollView", {0, kNavigationBarHeight}, {kWidth, kViewHeight}, {0, 0});
  image(view, nullptr, Colour(0.08f, 0.09f, 0.12f, 0.55f), true);  // drags anywhere scroll
  view.addComponent<vel::RectMask>();
  auto& scroll = view.addComponent<vel::ScrollView>();
  const float tradeRows = 3;
  // The sum follows the steps of y below: two chests (460), a gap of 10 and the trade title's 50
  // (60), the drop-list button with its gap (74), three trade rows (360) and a margin of 20, which
  // makes 974. The last trade row ends at 954.
  const float height = 2 * kChestHeight + 60 + kDropListButtonHeight + 10 + tradeRows * kTradeHeight + 20;
  auto& content = at(view, "posContent", 0, 0, {kWidth, height});
  scroll.content = &content;
  c.posContent = content.getComponent<vel::RectTransform>();

  float y = 0;
  const ChestParts gold = chestPanel(content, c, "Gold", y, &C::clickOpenGoldenChest);
  // Each chest's parts go to two owners of the display: price and video icon to the shop, the
  // countdown text to the timers.
  shop.textOpenGoldChestPrice = gold.price;
  shop.iconAdsFreeGoldChest = gold.videoIcon;
  timers.textGoldDrawTimer = gold.timer;
  y += kChestHeight;
  const ChestParts gem = chestPanel(content, c, "Gem", y, &C::clickOpenGemChest);
  shop.textOpenGemChestPrice = gem.price;
  shop.iconAdsFreeGemChest = gem.videoIcon;
  timers.textGemDrawTimer = gem.timer;
  shop.GemChestTicketText = &label(at(*gem.panel, "GemChestTicketText", 260, 172, {260, 36}), 20,
                                   Colour::bytes(240, 190, 90));
  // The draw hint points at the gem chest and lets its taps through.
  auto& hint = at(*gem.panel, "popupTutorialDraw", 150, 100, {110, 110});
  // The picture is made without the tap flag that the buttons pass as true. This matters because
  // the hint overlaps the lower right of the chest's button, which spans 20 to 240 across and 20
  // to 200 down.
  image(hint, shopSprite("tutorialPointer"));
  c.texTutorClickChest = &label(at(hint, "texTutorClickChest", -40, 110, {200, 40}), 18, Colour::bytes(250, 230, 120),
                                vel::TextAnchor::MiddleCenter);
  hide(hint);
  c.popupTutorialDraw = &hint;
  y += kChestHeight + 10;

  auto& dropList = at(content, "buttonDropList", 120, y, {kWidth - 240, kDropListButtonHeight - 8});
  image(dropList, nullptr, Colour::bytes(60, 90, 150), true);
  dropList.addComponent<vel::Button>().onClick.add(c, &C::openPopupListItemReceivedChance);
  vel::uiLabel(dropList, 22, Colour::white()).text = "Drop List";
  y += kDropListButtonHeight + 10;

  label(at(content, "textTradeTitle", 10, y, {kWidth - 20, 40}), 24, Colour::white()).text = "Gem Trades";
  y += 50;
  // Pairs a trade's button name with its handler; amount, price and kind come from the trade
  // table. Each name must therefore match the button of a trade there. The order sets the layout,
  // with energy on the left and gold on the right.
  const std::pair<std::string_view, void (C::*)()> buttons[] = {
      {"buyEnergySmall", &C::buyEnergySmall}, {"buyGoldSmall", &C::buyGoldSmall},
      {"buyEnergyMedium", &C::buyEnergyMedium}, {"buyGoldMedium", &C::buyGoldMedium},
      {"buyEnergyLarge", &C::buyEnergyLarge}, {"buyGoldLarge", &C::buyGoldLarge}};
  int i = 0;
  for (const auto& [name, onClick] : buttons) {
    const GemTrades::Trade* trade = nullptr;
    for (const GemTrades::Trade& t : GemTrades::trades())
      if (t.button == name) trade = &t;
    const bool energy = trade->energy > 0;
    // Even places go left and odd ones right, and the whole-number division i / 2 gives the row.
    // For i = 3, buyGoldMedium, that is the right column at y + 120.
    auto& b = at(content, std::string(name), i % 2 == 0 ? 10.0f : kWidth / 2 + 5, y + (i / 2) * kTradeHeight,
                 {kWidth / 2 - 15, kTradeHeight - 10});
    image(b, nullptr, energy ? Colour::bytes(60, 130, 70) : Colour::bytes(150, 120, 40), true);
    b.addComponent<vel::Button>().onClick.add(c, onClick);
    label(at(b, "amount", 0, 10, {kWidth / 2 - 15, 50}), 26, Colour::white(), vel::TextAnchor::MiddleCenter).text =
        std::string(trade->amount) + (energy ? " Energy" : " Gold");
    label(at(b, "price", 0, 60, {kWidth / 2 - 15, 40}), 22, Colour::bytes(160, 220, 250), vel::TextAnchor::MiddleCenter)
        .text = std::to_string(trade->gems) + " Gems";
    ++i;
  }
}

// The buttons come from the shared menu bar table, so their names, captions and handlers are not
// repeated here. The hint is a child of the canvas and not of the bar, and is created after it so
// that it is drawn above.
void buildNavigation(GameObject& canvas, C& c) {
  auto& bar = vel::uiElement(canvas, "navigationBar", {0, 0}, {kWidth, kNavigationBarHeight}, {0, 0});
  image(bar, nullptr, Colour::bytes(24, 28, 38), true);
  float x = 6;
  for (const MenuBarButton<C>& m : menuBarButtons<C>()) {
    auto& b = vel::uiElement(bar, std::string(m.name), {x, 12}, {82, 76}, {0, 0});
    image(b, nullptr, Colour::bytes(60, 90, 150), true);
    b.addComponent<vel::Button>().onClick.add(c, m.onClick);
    vel::uiLabel(b, 18, Colour::white()).text = std::string(m.caption);
    // A button is 82 wide and is followed by a gap of 7. The hint below counts on this: the third
    // button starts at 6 + 2 * 89 = 184 and has its middle at 184 + 41 = 225, which is also the
    // middle of the 220 wide hint starting at 115. Changing the step or the place of the status
    // button means changing the hint's position.
    x += 89;
  }
  // The go-to-status hint over the status button; it takes no taps.
  auto& hint = vel::uiElement(canvas, "popupTutorialGoToStatus", {184 + 41 - 110, kNavigationBarHeight}, {220, 90},
                              {0, 0});
  image(hint, shopSprite("tutorialPointer"), Colour(1, 1, 1, 0.9f));
  c.texTutorClickStatus = &label(vel::uiFill(hint, "texTutorClickStatus"), 18, Colour::bytes(40, 40, 50),
                                 vel::TextAnchor::MiddleCenter);
  hide(hint);
  c.popupTutorialGoToStatus = &hint;
}

// Fills the sprite fields through member pointers. The shop's fields are found by name, whereas
// the grade boxes are matched by position.
void bindSprites(EngineShop& shop, EngineShopInfo& info) {
  const std::pair<std::string_view, vel::SpriteRef EngineShop::*> shopFields[] = {
      {"bgItemGreen", &EngineShop::bgItemGreen},   {"bgItemBlue", &EngineShop::bgItemBlue},
      {"bgItemRed", &EngineShop::bgItemRed},       {"bgItemYellow", &EngineShop::bgItemYellow},
      {"bgItemPurple", &EngineShop::bgItemPurple}, {"lightGreen", &EngineShop::lightGreen},
      {"lightBlue", &EngineShop::lightBlue},       {"lightRed", &EngineShop::lightRed},
      {"lightYellow", &EngineShop::lightYellow},   {"lightPurple", &EngineShop::lightPurple}};
  for (const auto& [field, member] : shopFields) shop.*member = shopSprite(field);
  vel::SpriteRef EngineShopInfo::*const boxes[] = {&EngineShopInfo::boxGreen, &EngineShopInfo::boxBlue,
                                                   &EngineShopInfo::boxRed, &EngineShopInfo::boxYellow,
                                                   &EngineShopInfo::boxPurple};
  const auto frames = ScreenSpritePaths::gradeFrames();
  // Frame g goes to box g, so gradeFrames has to list its frames as green, blue, red, yellow,
  // purple. The loop stops at the shorter of the two lists, and boxes past that point keep their
  // default sprite.
  for (std::size_t g = 0; g < frames.size() && g < std::size(boxes); ++g)
    info.*boxes[g] = vel::sprites().find(frames[g].path);
}

// The picture behind the interface, in the world, where the debug shake moves it.
void buildBackdrop(vel::Scene& scene, EngineShop& shop) {
  auto& backdrop = scene.createObject("shopBackdrop");
  backdrop.transform().setPosition({0, 0, 0});
  auto& renderer = backdrop.addComponent<vel::SpriteRenderer>();
  renderer.sprite = shopSprite("shopBackdrop");
  renderer.size = {12, 20};
  // The low sorting order keeps the picture behind other sprites in the world that have a higher
  // one.
  renderer.sortingOrder = -100;
  shop.cameraShake = &backdrop.addComponent<CameraScript>();
}

}  // namespace

void buildShopScene(vel::Scene& scene, vel::GameObject& canvas) {
  // The batch lives until the function returns and so spans the creation of all the objects and
  // the wiring of their fields.
  vel::Scene::Batch batch(scene);
  placeAdUnityEngine(scene);
  auto& root = scene.createObject("TouchControllerMenuShop");
  auto& c = root.addComponent<C>();
  // The object itself is kept at hand, unlike those of the timers and the info, because the shop's
  // two sounds are attached to it below.
  auto& shopObject = scene.createObject("EngineShop");
  auto& shop = shopObject.addComponent<EngineShop>();
  auto& timers = scene.createObject("ChestFreeDraw").addComponent<ChestFreeDraw>();
  auto& info = scene.createObject("EngineShopInfo").addComponent<EngineShopInfo>();
  c.menuMusic = &vel::soundObject(root, "menuMusic", "menuMusic", true);
  c.soundTyping = &vel::soundObject(root, "soundTyping", "typing", true);
  c.audioGetItem = &vel::soundObject(root, "audioGetItem", "getReward");
  c.audioClick = &vel::soundObject(root, "audioClick", "clickButton");
  shop.chestOpenSound = &vel::soundObject(shopObject, "chestOpenSound", "chestOpen");
  shop.getRewardSound = &vel::soundObject(shopObject, "getRewardSound", "getReward");
  bindSprites(shop, info);
  buildBackdrop(scene, shop);

  // The order of these calls is the drawing order. The header and the navigation bar lie over the
  // scrolled list, the popups over both, and the tutorial dialog comes last so that its cover also
  // lies over any open popup.
  buildList(canvas, c, shop, timers);
  scene.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);
  buildNavigation(canvas, c);
  ShopSceneParts::buildTradePopups(canvas, c);
  ShopSceneParts::buildChestPopup(canvas, c, shop);
  ShopSceneParts::buildDropLists(canvas, c, info);
  ShopSceneParts::buildTutorialDialog(canvas, c);
}

vel::SceneManifest shopSceneManifest() {
  vel::SceneManifest m;
  m.object<ItemMasterData>("ItemMasterData")
      .object<C>("TouchControllerMenuShop")
      .object<EngineShop>("EngineShop")
      .object<ChestFreeDraw>("ChestFreeDraw")
      .object<EngineShopInfo>("EngineShopInfo")
      .object<AdUnityEngine>("AdUnityEngine");
  m.object<vel::SpriteRenderer, CameraScript>("shopBackdrop");
  m.object<vel::ScrollView, vel::RectMask>("scrollView").object<vel::RectTransform>("posContent");
  for (const char* name : {"buttonOpenGoldChest", "buttonOpenGemChest", "buttonDropList", "buttonWorldMap",
                           "buttonQuest", "buttonStatus", "buttonShop", "buttonInfo", "buttonTitle"})
    m.object<vel::Button>(name);
  // The names come from the trade table itself, so a trade added there is expected in the scene as
  // well and needs its entry among the buttons in buildList.
  for (const GemTrades::Trade& t : GemTrades::trades()) m.object<vel::Button>(std::string(t.button));
  for (const char* name : {"textOpenGoldChestPrice", "textOpenGemChestPrice", "textGoldDrawTimer", "textGemDrawTimer",
                           "GemChestTicketText", "texTutorClickChest", "texTutorClickStatus"})
    m.object<vel::Text>(name);
  for (const char* name : {"iconAdsFreeGoldChest", "iconAdsFreeGemChest"}) m.object<vel::Image>(name);
  for (const char* name : {"popupTutorialDraw", "popupTutorialGoToStatus"}) m.object(name);
  for (const char* name : {"menuMusic", "soundTyping", "audioGetItem", "audioClick", "chestOpenSound", "getRewardSound"})
    m.object<vel::AudioSource>(name);
  ShopSceneParts::addPopupNames(m);
  m.tag("BGM");
  return m;
}
