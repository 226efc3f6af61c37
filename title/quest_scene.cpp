/*
 * Builds the quest screen's objects in code and lists the names and tags that must exist once it
 * is loaded. buildQuestScene creates the controller first, because the builders after it store
 * pointers to their elements in its fields, often through member pointers taken from the quest and
 * achievement tables. Inside the scroll list a running y, passed by reference, carries the
 * position from one section or row to the next. Click handlers lead back into the controller,
 * which also owns the later changes of text, sprite and scale. questSceneManifest repeats the
 * names used by the builders, so a renamed object has to change in both places.
 */
#include "title/quest_scene.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "data/item_master_data.h"
#include "data/menu_header.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/audio.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/scroll_view.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/ui_build.h"
#include "title/achievement_table.h"
#include "title/touch_controller_task.h"
#include "worldmap/world_layout.h"

namespace {

using vel::Colour;
using vel::GameObject;
using vel::Vec2;
using C = TouchControllerTask;
using WorldLayout::image;  // the menu screens' one image helper

constexpr float kNavigationBarHeight = 100;
constexpr float kHeaderHeight = 80;  // the menu header's bar
constexpr float kCountdownBarHeight = 80;
// The list gets what the three bars leave: the screen height less 100 + 80 + 80 = 260.
constexpr float kViewHeight = vel::kScreenHeight - kNavigationBarHeight - kHeaderHeight - kCountdownBarHeight;
constexpr float kWidth = vel::kScreenWidth;
constexpr float kSectionTitleHeight = 56;
constexpr float kQuestLineHeight = 92;
constexpr float kAchievementRowHeight = 78;
constexpr float kSectionGap = 16;
constexpr float kBandHeight = 12;  // the band above the achievements
constexpr Vec2 kTopLeft{0, 1};

const Colour kDailyColour = Colour::bytes(60, 110, 170);
const Colour kWeeklyColour = Colour::bytes(120, 80, 160);
const Colour kAchievementColour = Colour::bytes(70, 120, 80);

// An element whose top left corner lies (x, y) right of and below its parent's.
GameObject& at(GameObject& parent, std::string name, float x, float y, Vec2 size) {
  // The interface's y axis points up, so a distance of 8 below the parent's top becomes -8.
  return vel::uiElement(parent, std::move(name), {x, -y}, size, kTopLeft);
}

vel::Text& label(GameObject& o, float size, Colour colour, vel::TextAnchor anchor = vel::TextAnchor::MiddleLeft) {
  auto& t = vel::uiLabel(o, size, colour);
  t.alignment = anchor;
  return t;
}

vel::SpriteRef questSprite(std::string_view field) {
  return vel::sprites().find(ScreenSpritePaths::questSprite(field));
}

// Hides by scale while the object stays active, so showing it again means setting the scale back
// to 1; activating it would change nothing.
void hide(GameObject& o) { o.transform().setLocalScale({0, 0, 1}); }

// A claim button with its "Get" label: the image takes the taps, its sprite shows
// whether it pays.
struct ClaimButton {
  vel::Image& image;
  vel::Text& label;
};
// Starts with the disabled sprite, but the click is bound whatever the sprite shows, so the
// handler itself has to decide whether a claim pays.
ClaimButton claimButton(GameObject& line, std::string name, std::string labelName, float y, float height,
                        std::function<void()> onClick) {
  auto& b = at(line, std::move(name), 400, y, {110, height});
  auto& img = image(b, questSprite("buttonDisable"), Colour::white(), true);
  b.addComponent<vel::Button>().onClick.add(std::move(onClick));
  return {img, label(vel::uiFill(b, std::move(labelName)), 22, Colour::white(), vel::TextAnchor::MiddleCenter)};
}

// Starts hidden. It spans x 352 to 394 and so ends 6 short of the claim button at 400.
GameObject& checkmark(GameObject& line, std::string name, float y) {
  auto& mark = at(line, std::move(name), 352, y, {42, 42});
  image(mark, questSprite("checklist"));
  hide(mark);
  return mark;
}

// A call of the controller, skipped once the controller is gone.
std::function<void()> on(C& c, std::function<void(C&)> call) {
  // The lambda holds c by reference and would dangle after the controller's destruction, so owner
  // is tested on each click before c is touched.
  vel::ObjectRef owner(&c.gameObject());
  return [owner, &c, call = std::move(call)] {
    if (owner) call(c);
  };
}

using QuestLine = C::QuestLine;

// Builds one quest line from its table entry, files its elements in the controller's fields named
// by q, and moves y on to the next line. The line is returned so that the caller can add to it.
GameObject& questLine(GameObject& content, C& c, const QuestLine& q, float& y, Colour colour) {
  auto& line = at(content, std::string(q.line), 10, y, {kWidth - 20, kQuestLineHeight - 8});
  image(line, nullptr, colour.withAlpha(0.35f));
  c.*q.labelField = &label(at(line, std::string(q.label), 14, 8, {282, 40}), 22, Colour::white());
  c.*q.progressField =
      &label(at(line, std::string(q.progress), 14, 48, {200, 30}), 20, Colour::bytes(250, 220, 120));
  // A copy of the member pointer goes into the handler, which therefore does not depend on q
  // staying alive.
  const auto claim = q.claim;
  ClaimButton b = claimButton(line, std::string(q.button), std::string(q.buttonLabel), 14, 56,
                              on(c, [claim](C& t) { (t.*claim)(); }));
  c.*q.buttonField = &b.image;
  c.*q.buttonLabelField = &b.label;
  c.*q.checkmarkField = &checkmark(line, std::string(q.checkmark), 21);
  // The line itself is 92 - 8 = 84 high, which leaves a gap of 8 before the next.
  y += kQuestLineHeight;
  return line;
}

// field is a reference to the controller's own pointer, so the assignment below fills the
// controller. y moves by 56 + 6 = 62: a title at 0 puts the first line at 62.
void sectionTitle(GameObject& content, vel::Text*& field, std::string name, float& y, Colour colour) {
  auto& title = at(content, std::move(name), 0, y, {kWidth, kSectionTitleHeight});
  image(title, nullptr, colour);
  field = &label(title, 26, Colour::white(), vel::TextAnchor::MiddleCenter);
  y += kSectionTitleHeight + 6;
}

void achievementRow(GameObject& content, C& c, int row, float& y) {
  const std::string name = AchievementTable::rowName(row);
  auto& line = at(content, "achievement" + name, 10, y, {kWidth - 20, kAchievementRowHeight - 6});
  // The shade follows the parity of kOf(row), so rows with the same kOf value look alike: odd
  // values get 0.35, even ones 0.25.
  image(line, nullptr, kAchievementColour.withAlpha(AchievementTable::kOf(row) % 2 ? 0.35f : 0.25f));
  c.*C::achievementTitle(row) =
      &label(at(line, std::string(C::achievementTitleName(row)), 14, 6, {334, 34}), 20, Colour::white());
  c.*C::achievementProgress(row) = &label(at(line, std::string(C::achievementProgressName(row)), 14, 40, {200, 26}),
                                          18, Colour::bytes(250, 220, 120));
  // row is captured by value, since the caller's loop variable is gone by the time of a click.
  ClaimButton b = claimButton(line, AchievementTable::claimName(row), "textGet", 10, 52,
                              on(c, [row](C& t) { t.claimAchievement(row); }));
  b.image.gameObject().setTag("buttonGet");
  b.label.gameObject().setTag("textGet");
  auto& mark = checkmark(line, "checklistAchieve" + name, 15);
  mark.setTag("questChecklist");
  // Both lists are filled in the order of the calls. With rows built from 0 upward into empty
  // lists, entry i of each belongs to row i; building rows in another order would mix up buttons
  // and checkmarks.
  c.buttonGet.push_back(&b.image);
  c.questChecklist.push_back(&mark);
  y += kAchievementRowHeight;
}

// Builds the masked list from top to bottom: daily quests, weekly quests, a band, then the
// achievements. The view stands on the navigation bar, anchored at the bottom left, while its
// content is placed from the top left.
void buildScrollView(GameObject& canvas, C& c) {
  auto& view = vel::uiElement(canvas, "scrollView", {0, kNavigationBarHeight}, {kWidth, kViewHeight}, {0, 0});
  view.setTag("scrollView");
  image(view, nullptr, Colour::bytes(30, 34, 44), true);  // drags anywhere scroll
  view.addComponent<vel::RectMask>();
  auto& scroll = view.addComponent<vel::ScrollView>();
  // Has to add up the same steps that y takes below: 2 * 62 + 5 * 92 + 2 * 16 + 18 = 634 down to
  // the first achievement, then 78 a row and 16 at the end. The 5 is the number of quest lines and
  // does not follow the table, so a line added there needs a change here, or the end of the list
  // falls outside the content.
  const float height = 2 * (kSectionTitleHeight + 6) + 5 * kQuestLineHeight + 2 * kSectionGap + kBandHeight + 6 +
                       AchievementTable::kRows * kAchievementRowHeight + kSectionGap;
  auto& content = at(view, "scrollContent", 0, 0, {kWidth, height});
  scroll.content = &content;

  float y = 0;
  sectionTitle(content, c.textTitleDaily, "textTitleDaily", y, kDailyColour);
  const auto lines = C::questLines();
  // The table holds the daily lines first; kWeekly1 is both their count and the index of the first
  // weekly line.
  for (const QuestLine& q : lines.first(QuestTable::kWeekly1)) questLine(content, c, q, y, kDailyColour);
  y += kSectionGap;
  sectionTitle(content, c.textTitleWeekly, "textTitleWeekly", y, kWeeklyColour);
  // Ends up at the last weekly line. The table must hold at least one, because the pointer is
  // dereferenced after the loop.
  GameObject* itemLine = nullptr;
  for (const QuestLine& q : lines.subspan(QuestTable::kWeekly1)) itemLine = &questLine(content, c, q, y, kWeeklyColour);
  // This week's item and its badge sit on the last weekly line, left of its checkmark.
  c.weeklyItem = &image(at(*itemLine, "weeklyItem", 294, 14, {56, 56}), nullptr);
  c.weeklyItemType = &image(at(*itemLine, "weeklyItemType", 330, 48, {26, 26}), nullptr);
  y += kSectionGap;
  image(at(content, "achievementsBand", 0, y, {kWidth, kBandHeight}), nullptr, kAchievementColour);
  y += kBandHeight + 6;
  for (int row = 0; row < AchievementTable::kRows; ++row) achievementRow(content, c, row, y);
}

void buildCountdowns(GameObject& canvas, C& c) {
  auto& bar = vel::uiElement(canvas, "countdownBar", {0, -kHeaderHeight}, {kWidth, kCountdownBarHeight}, kTopLeft);
  image(bar, nullptr, Colour::bytes(24, 28, 38), true);
  const std::tuple<std::string_view, vel::Text* C::*, float, Colour> texts[] = {
      {"textRemainingDaily", &C::textRemainingDaily, 10, kDailyColour},
      {"textRemainingWeekly", &C::textRemainingWeekly, kWidth / 2 + 5, kWeeklyColour}};
  for (const auto& [name, field, x, colour] : texts) {
    // The left box runs from 10 to half the width less 5, the right one from half the width plus 5
    // to 10 before the edge, so 10 stay free between them.
    auto& box = at(bar, std::string(name), x, 8, {kWidth / 2 - 15, kCountdownBarHeight - 16});
    image(box, nullptr, colour.withAlpha(0.6f));
    c.*field = &label(box, 20, Colour::white(), vel::TextAnchor::MiddleCenter);
  }
}

void buildNavigation(GameObject& canvas, C& c) {
  auto& bar = vel::uiElement(canvas, "navigationBar", {0, 0}, {kWidth, kNavigationBarHeight}, {0, 0});
  image(bar, nullptr, Colour::bytes(24, 28, 38), true);
  const std::tuple<std::string_view, std::string_view, void (C::*)()> buttons[] = {
      {"buttonWorldMap", "Map", &C::toWorld},
      {"buttonStatus", "Status", &C::toStatus},
      {"buttonShop", "Shop", &C::toShop},
      {"buttonInfo", "Info", &C::toInfo}};
  // Buttons of 122 at steps of 130 start at 10, 140, 270 and 400; the last ends at 522, so a fifth
  // would reach 652.
  float x = 10;
  for (const auto& [name, text, onClick] : buttons) {
    auto& b = vel::uiElement(bar, std::string(name), {x, 12}, {122, 76}, {0, 0});
    image(b, nullptr, Colour::bytes(60, 90, 150), true);
    b.addComponent<vel::Button>().onClick.add(c, onClick);
    vel::uiLabel(b, 22, Colour::white()).text = std::string(text);
    x += 130;
  }
}

// A popup line: a coloured token and its amount text (the item line: the item's icon
// and its badge instead).
GameObject& rewardLine(GameObject& panel, std::string name, Colour token, std::string amountName,
                       vel::Text** amount) {
  auto& line = vel::uiElement(panel, std::move(name), {0, 20}, {340, 110});
  // A null amount marks the item line: it gets neither token nor text, and the caller adds its
  // icon and badge.
  if (amount) {
    image(vel::uiElement(line, "token", {-120, 0}, {60, 60}), nullptr, token);
    *amount = &label(vel::uiElement(line, std::move(amountName), {40, 0}, {240, 60}), 30, Colour::bytes(40, 40, 50));
  }
  // The reward lines share one position in the panel, so each starts hidden and two shown together
  // would overlap.
  hide(line);
  return line;
}

// The popup is created whole and then hidden by scale, so the controller's pointers into it are
// valid before the first reward is shown.
void buildRewardPopup(GameObject& canvas, C& c) {
  auto& popup = vel::uiFill(canvas, "popUpGetReward");
  image(popup, nullptr, Colour(0, 0, 0, 0.6f), true);  // takes every tap while shown
  auto& panel = vel::uiElement(popup, "popupPanel", {0, 0}, {400, 380});
  image(panel, nullptr, Colour::bytes(245, 240, 225), true);
  c.textPopUpGetTitle = &label(vel::uiElement(panel, "textPopUpGetTitle", {0, 140}, {360, 50}), 28,
                               Colour::bytes(40, 40, 50), vel::TextAnchor::MiddleCenter);
  c.getRewardGem = &rewardLine(panel, "getRewardGem", Colour::bytes(70, 170, 230), "textGetGem", &c.textGetGem);
  c.getRewardGold = &rewardLine(panel, "getRewardGold", Colour::bytes(240, 190, 60), "textGetGold", &c.textGetGold);
  c.getRewardEnergy =
      &rewardLine(panel, "getRewardEnergy", Colour::bytes(120, 210, 90), "textGetEnergy", &c.textGetEnergy);
  // The amount name is not used here, because the null pointer skips the text.
  auto& box = rewardLine(panel, "getRewardItemBox", Colour::white(), "", nullptr);
  c.getRewardItemBox = &box;
  c.getRewardItem = &image(vel::uiElement(box, "getRewardItem", {0, 0}, {100, 100}), nullptr);
  c.getRewardItemType = &image(vel::uiElement(box, "getRewardItemType", {46, -40}, {34, 34}), nullptr);
  auto& ok = vel::uiElement(panel, "buttonOK", {0, -130}, {200, 70});
  image(ok, nullptr, Colour::bytes(60, 160, 90), true);
  ok.addComponent<vel::Button>().onClick.add(c, &C::closePopupGetItem);
  c.textButtonOK = &label(vel::uiFill(ok, "textButtonOK"), 26, Colour::white(), vel::TextAnchor::MiddleCenter);
  hide(popup);
  c.popUpGetReward = &popup;
}

// Each name serves as the key for questSprite. The fields give the controller sprites to swap in
// later; claimButton looks up its starting sprite by itself.
void bindSprites(C& c) {
  const std::pair<std::string_view, vel::SpriteRef C::*> fields[] = {
      {"buttonDisable", &C::buttonDisable}, {"buttonEnable", &C::buttonEnable}, {"typeBall", &C::typeBall},
      {"typeSoul", &C::typeSoul},           {"typeShield", &C::typeShield}};
  for (const auto& [field, member] : fields) c.*member = questSprite(field);
}

}  // namespace

void buildQuestScene(vel::Scene& scene, vel::GameObject& canvas) {
  // Lives until the function returns, so it spans the creation of the controller and of the whole
  // interface.
  vel::Scene::Batch batch(scene);
  auto& root = scene.createObject("TouchControllerTask");
  auto& c = root.addComponent<C>();
  c.getRewardAudio = &vel::soundObject(root, "getRewardAudio", "getReward");
  c.clickButton = &vel::soundObject(root, "clickButton", "clickButton");
  bindSprites(c);

  // The order on the canvas is also the drawing order: the background comes first and the reward
  // popup last, so that it covers the list and the bars.
  image(vel::uiFill(canvas, "Background"), nullptr, Colour::bytes(18, 20, 28), true);
  buildScrollView(canvas, c);
  // The menu header comes from a shared template and not from the builders here, so its layout
  // must keep to kHeaderHeight for the bars below it to fit.
  scene.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);
  buildCountdowns(canvas, c);
  buildNavigation(canvas, c);
  buildRewardPopup(canvas, c);
}

// Objects made from the tables are listed by walking the same tables, so a new quest line or
// achievement row is covered without a change here. The single names are written out by hand and
// have to follow the builders.
vel::SceneManifest questSceneManifest() {
  vel::SceneManifest m;
  // ItemMasterData, like the BGM tag at the end, is not made by the builders above, so the scene
  // needs it from elsewhere.
  m.object<ItemMasterData>("ItemMasterData").object<C>("TouchControllerTask");
  m.object<vel::ScrollView, vel::RectMask>("scrollView");
  for (const char* name : {"textRemainingDaily", "textTitleDaily", "textRemainingWeekly", "textTitleWeekly",
                           "textPopUpGetTitle", "textButtonOK", "textGetGold", "textGetGem", "textGetEnergy"})
    m.object<vel::Text>(name);
  for (const QuestLine& q : C::questLines()) {
    for (std::string_view text : {q.label, q.progress, q.buttonLabel}) m.object<vel::Text>(std::string(text));
    m.object<vel::Image, vel::Button>(std::string(q.button)).object<vel::Image>(std::string(q.checkmark));
  }
  for (const char* name : {"weeklyItem", "weeklyItemType", "getRewardItem", "getRewardItemType"})
    m.object<vel::Image>(name);
  // These are asked for by name alone, with no component named, since they serve as containers
  // that are shown and hidden by scale.
  for (const char* name : {"popUpGetReward", "getRewardGem", "getRewardGold", "getRewardEnergy", "getRewardItemBox"})
    m.object(name);
  for (const char* name : {"buttonOK", "buttonWorldMap", "buttonStatus", "buttonShop", "buttonInfo"})
    m.object<vel::Button>(name);
  m.object<vel::AudioSource>("getRewardAudio").object<vel::AudioSource>("clickButton");
  for (int row = 0; row < AchievementTable::kRows; ++row) {
    m.object<vel::Text>(std::string(C::achievementTitleName(row)));
    m.object<vel::Text>(std::string(C::achievementProgressName(row)));
    m.object<vel::Image, vel::Button>(AchievementTable::claimName(row));
    m.object<vel::Image>("checklistAchieve" + AchievementTable::rowName(row));
  }
  // scrollView is set on the list's view, and the three tags after it in achievementRow. With no
  // achievement rows those three would be absent.
  m.tag("BGM").tag("scrollView").tag("questChecklist").tag("buttonGet").tag("textGet");
  return m;
}
