// The template of the login calendar: the seven day tiles, the week set's panel and
// the success panel over them.
#include <string>

#include "data/screen_sprite_paths.h"
#include "worldmap/login_rewards.h"
#include "worldmap/pop_up_login.h"
#include "worldmap/popup_slot.h"
#include "worldmap/popup_templates.h"
#include "worldmap/world_layout.h"

namespace {

using vel::GameObject;
using vel::Rect;
using namespace WorldLayout;
using P = popUpLogin;

constexpr vel::Vec2 kCalendarPanel{500, 800};
constexpr vel::Vec2 kSuccessPanel{420, 440};
constexpr vel::Vec2 kTileSize{110, 130};

// Entry day - 1 is the field that receives that day's tick, so the order must follow the days.
GameObject* P::*const kTicks[] = {&P::checklistLogin1, &P::checklistLogin2, &P::checklistLogin3,
                                  &P::checklistLogin4, &P::checklistLogin5, &P::checklistLogin6,
                                  &P::checklistLogin7};

// Where day 1..7's tile lies: four in the upper row, three below.
Rect tile(int day) {
  // Tiles step by 120, leaving gaps of 10. Day 4 starts at 16 + 360 = 376 and ends at 486, inside
  // the 500-wide panel; day 5 restarts at 76 and day 7 ends at 426, which roughly centres the
  // shorter row.
  const bool upper = day <= 4;
  const float x = upper ? 16 + 120.0f * static_cast<float>(day - 1) : 76 + 120.0f * static_cast<float>(day - 5);
  return {x, upper ? 560.0f : 415.0f, kTileSize.x, kTileSize.y};
}

// The picture of a money or ticket day's tile; the item days' tiles show the week set's.
vel::SpriteRef tilePicture(LoginRewards::Reward r) {
  // Item days leave the switch and get null, because their picture depends on the week set and not
  // on the day.
  switch (r) {
    case LoginRewards::Reward::Gold: return popupPicture("iconCoin");
    case LoginRewards::Reward::Gems: return popupPicture("iconGem");
    case LoginRewards::Reward::ChestTicket: return popupPicture("iconTicket");
    case LoginRewards::Reward::Shield:
    case LoginRewards::Reward::Ball: break;
  }
  return nullptr;
}

// Builds one tile per row of the day table and stores in the component the parts that change
// later: the seven ticks and the two item pictures.
void buildTiles(GameObject& panel, P& p) {
  for (const LoginRewards::Day& day : LoginRewards::days()) {
    const std::string n = std::to_string(day.day);
    auto& t = placed(panel, "tileDay" + n, tile(day.day));
    image(t, nullptr, vel::Colour::bytes(230, 222, 200));
    label(t, "textDay" + n, {0, 96, kTileSize.x, 30}, 20).text = "Day " + n;
    // Item days name their picture object differently, for example "item3rd" against
    // "pictureDay1".
    const bool item = day.reward == LoginRewards::Reward::Shield || day.reward == LoginRewards::Reward::Ball;
    // The 60-wide picture is centred in the 110-wide tile, with 25 left on either side.
    auto& picture = placed(t, item ? "item" + n + "rd" : "pictureDay" + n, {25, 24, 60, 60});
    image(picture, tilePicture(day.reward));
    // These pointers are set by reward kind, so a table with a second shield or ball day would
    // keep only the last one.
    if (day.reward == LoginRewards::Reward::Shield) p.item3rd = &picture;
    if (day.reward == LoginRewards::Reward::Ball) p.item6rd = &picture;
    auto& tick = placed(t, "checklistLogin" + n, {66, 4, 40, 40});
    image(tick, popupPicture("tick"));
    p.*kTicks[day.day - 1] = &tick;
  }
}

// The views are created with null sprites, as empty places whose pictures depend on the week set;
// the component keeps a pointer to each.
void buildWeekSet(GameObject& panel, P& p) {
  auto& set = placed(panel, "weekSetPanel", {16, 90, 468, 300});
  image(set, nullptr, vel::Colour::bytes(230, 222, 200));
  p.armorView = &placed(set, "armorView", {14, 20, 150, 260});
  image(*p.armorView, nullptr);
  // The fields and the object names below are parallel lists: position i in both must mean the
  // same view.
  GameObject* P::*const pieces[] = {&P::shieldView, &P::ballView, &P::soul1View, &P::soul2View};
  const char* names[] = {"shieldView", "ballView", "soul1View", "soul2View"};
  for (int i = 0; i < 4; ++i) {
    // Views step by 70, so the last starts at 180 + 210 = 390 and ends at 454, within the 468-wide
    // set panel.
    auto& view = placed(set, names[i], {180 + 70.0f * static_cast<float>(i), 200, 64, 64});
    image(view, nullptr);
    p.*pieces[i] = &view;
  }
  p.loginArmorSet = &label(set, "loginArmorSet", {180, 40, 280, 140}, 24);
}

// A line of the success panel: a picture and, for gold and gems, the amount beside it.
GameObject& successLine(GameObject& panel, std::string name, vel::SpriteRef picture, vel::Text** amount,
                        std::string amountName) {
  // Each line takes this same rectangle, so lines shown together would overlap.
  auto& line = placed(panel, std::move(name), {60, 180, 300, 150});
  image(placed(line, "picture", {110, 60, 80, 80}), picture);
  // A null amount means the line has no amount label, and amountName then goes unused. Otherwise
  // the new label is handed back through the pointer.
  if (amount) *amount = &label(line, std::move(amountName), {0, 0, 300, 50}, 28);
  return line;
}

// Builds the success panel as a child of the popup's root, beside the calendar panel rather than
// inside it, so it can be shown and hidden separately.
void buildSuccess(GameObject& root, P& p) {
  auto& success = vel::uiFill(root, "popupLoginSuccess");
  auto& panel = popupFrame(success, "SuccessPanel", kSuccessPanel);
  label(panel, "textLoginSuccessTitle", {20, 370, 380, 50}, 28).text = "You receive reward";
  p.loginRewardSucessGold =
      &successLine(panel, "loginRewardSucessGold", popupPicture("iconCoin"), &p.textLoginSucessGetGold, "textLoginSucessGetGold");
  p.loginRewardSucessGem =
      &successLine(panel, "loginRewardSucessGem", popupPicture("iconGem"), &p.textLoginSucessGetGem, "textLoginSucessGetGem");
  // The ticket line passes no amount field, since its text is fixed and is added just below.
  p.loginRewardSucessFreeTicket = &successLine(panel, "loginRewardSucessFreeTicket", popupPicture("iconTicket"), nullptr, "");
  label(*p.loginRewardSucessFreeTicket, "textTicket", {0, 0, 300, 50}, 26).text = "1 Chest Ticket";
  // The item line is its grade frame: the calendar's items are all grade "2".
  auto& item = placed(panel, "loginRewardSucessItemGrade", {135, 190, 150, 150});
  image(item, vel::sprites().find(ScreenSpritePaths::gradeFramePath("2")));
  p.loginRewardSucessItemGrade = &item;
  // The picture and type badge are children of the grade frame, so hiding or showing the frame
  // takes them along.
  p.loginRewardSucessItem = &placed(item, "loginRewardSucessItem", {20, 20, 110, 110});
  image(*p.loginRewardSucessItem, nullptr);
  p.loginRewardSucessItemType = &placed(item, "loginRewardSucessItemType", {104, 104, 40, 40});
  image(*p.loginRewardSucessItemType, nullptr);
  // The two buttons span 40 to 200 and 220 to 380, which leaves margins of 40 in the 420-wide
  // panel. This one is kept in the component; the OK button is not.
  p.buttonLoginRewardAds = &spriteButton(panel, "buttonLoginRewardAds", {40, 40, 160, 70}, "x2 (video)",
                                         popupPicture("buttonVideo"), p, &P::watchAdsDoubleLoginReward);
  button(panel, "buttonLoginSuccessOK", {220, 40, 160, 70}, "OK", WorldLayout::kGoColour, p,
         &P::closePopupLoginRewardSuccess);
  // The panel starts hidden, so opening the calendar shows only the day tiles and the week set.
  success.setActive(false);
  p.popupLoginSuccess = &success;
}

// The component is added first because the later steps store their objects in its fields and bind
// buttons to its methods.
void buildLogin(GameObject& root) {
  auto& p = root.addComponent<P>();
  auto& panel = popupFrame(root, "LoginPanel", kCalendarPanel);
  label(panel, "textLoginTitle", {20, 720, 400, 50}, 30).text = "Daily Login Reward";
  buildTiles(panel, p);
  buildWeekSet(panel, p);
  closeButton(panel, "buttonCloseLogin", p, &P::closePopupLoginRewardList);
  buildSuccess(root, p);
}

}  // namespace

// The name is the key under which this template is registered; buildLogin is passed along here,
// not called.
void registerLoginTemplate() { registerPopupTemplate("popupLoginRewardList", buildLogin); }
