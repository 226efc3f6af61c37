// The template of the star reward popup: the location's title and star sum, a row per
// reward (20, 40 and 60 stars) with its picture, claim button and tick, and the success
// panel over them.
#include <string>

#include "worldmap/pop_up_star_reward.h"
#include "worldmap/popup_slot.h"
#include "worldmap/popup_templates.h"
#include "worldmap/world_layout.h"

namespace {

using vel::GameObject;
using namespace WorldLayout;
using P = popUpStarReward;

// Rows, title and total line are placed by hand inside these 700 units: the title ends at 600 + 84
// = 684, so a taller title or a fourth row needs a new layout.
constexpr vel::Vec2 kPanel{500, 700};
constexpr vel::Vec2 kSuccessPanel{400, 380};

// The fields are named by pointers to members, so one loop can fill three different buttons and
// ticks of the component and bind the matching claim method.
struct RewardRow {
  int stars;
  const char* what;
  GameObject* P::*button;
  void (P::*claim)();
  GameObject* P::*tick;
};
// The wording is plain text, not built from StarRewards::kGold and kGems, so a changed amount must
// be changed here too. The star counts also pick the picture in buildRows.
const RewardRow kRows[] = {
    {20, "10,000 Gold", &P::starReward20Button, &P::buttonGet20Reward, &P::checklistStar20Reward},
    {40, "200 Gems", &P::starReward40Button, &P::buttonGet40Reward, &P::checklistStar40Reward},
    {60, "Set item", &P::starReward60Button, &P::buttonGet60Reward, &P::checklistStar60Reward},
};

void buildRows(GameObject& panel, P& p) {
  float y = 400;
  for (const RewardRow& r : kRows) {
    const std::string n = std::to_string(r.stars);
    auto& picture = placed(panel, "pictureStar" + n, {24, y, 90, 90});
    if (r.stars == 20) image(picture, popupPicture("iconCoin"));
    if (r.stars == 40) image(picture, popupPicture("iconGem"));
    // The item differs by location, so the outer picture stays transparent and two children
    // without sprites, the item and its type badge, are handed to the component.
    if (r.stars == 60) {
      image(picture, nullptr, vel::Colour::clear());
      p.starRewardItem = &placed(picture, "starRewardItem", {0, 0, 90, 90});
      image(*p.starRewardItem, nullptr);
      p.star60Type = &placed(picture, "star60Type", {62, 62, 36, 36});
      image(*p.star60Type, nullptr);
    }
    label(panel, "textStars" + n, {124, y + 46, 200, 44}, 24).text = n + " Stars";
    label(panel, "textReward" + n, {124, y, 200, 44}, 22).text = r.what;
    p.*r.button = &spriteButton(panel, "starReward" + n + "Button", {340, y + 16, 130, 60}, "Claim", nullptr, p,
                                r.claim);
    // The tick lies over the right end of the claim button (x 436 to 476 against 340 to 470) and
    // starts hidden.
    auto& tick = placed(panel, "checklistStar" + n + "Reward", {436, y + 30, 40, 40});
    image(tick, popupPicture("tick"));
    tick.setActive(false);
    p.*r.tick = &tick;
    // The rows land at y = 400, 260 and 120.
    y -= 140;
  }
}

// A line of the success panel with its picture and what it gave.
GameObject& successLine(GameObject& panel, std::string name, vel::SpriteRef picture, std::string what) {
  // The lines share one rectangle, so two shown together would overlap.
  auto& line = placed(panel, std::move(name), {60, 140, 280, 150});
  image(placed(line, "picture", {100, 60, 80, 80}), picture);
  label(line, "text", {0, 0, 280, 50}, 26).text = std::move(what);
  return line;
}

void buildSuccess(GameObject& root, P& p) {
  auto& success = vel::uiFill(root, "popupSuccessGet");
  auto& panel = popupFrame(success, "SuccessPanel", kSuccessPanel);
  label(panel, "textStarSuccessTitle", {20, 310, 360, 50}, 28).text = "You receive reward";
  p.success10Gem = &successLine(panel, "success10Gem", popupPicture("iconGem"), "10 Gems");
  p.success200Gem = &successLine(panel, "success200Gem", popupPicture("iconGem"), "200 Gems");
  p.success10000Gold = &successLine(panel, "success10000Gold", popupPicture("iconCoin"), "10,000 Gold");
  auto& item = placed(panel, "successItemBG", {125, 150, 150, 150});
  image(item, nullptr);
  p.successItemBG = &item;
  p.successItem = &placed(item, "successItem", {20, 20, 110, 110});
  image(*p.successItem, nullptr);
  p.successItemType = &placed(item, "successItemType", {104, 104, 40, 40});
  image(*p.successItemType, nullptr);
  button(panel, "buttonStarSuccessOK", {110, 40, 180, 70}, "OK", WorldLayout::kGoColour, p, &P::hidePopupSuccessReward);
  // The item frame overlaps the three lines as well, so the panel starts with the four hidden;
  // showing one result means hiding the previous one.
  for (GameObject* line : {p.success10Gem, p.success200Gem, p.success10000Gold, p.successItemBG}) line->setActive(false);
  success.setActive(false);
  p.popupSuccessGet = &success;
}

void buildStarReward(GameObject& root) {
  // The component comes first because the buttons below bind to it and the builders store their
  // objects in its fields.
  auto& p = root.addComponent<P>();
  auto& panel = popupFrame(root, "StarRewardPanel", kPanel);
  p.starStageNameText = &label(panel, "starStageNameText", {20, 600, 410, 84}, 26);
  label(panel, "textStarTotal", {20, 530, 200, 50}, 24).text = "Stars:";
  p.totalStageStarText = &label(panel, "totalStageStarText", {220, 530, 120, 50}, 28);
  buildRows(panel, p);
  closeButton(panel, "buttonCloseStarReward", p, &P::closePopupStarReward);
  // Built after the reward panel, as a later sibling under the same root, so that it is drawn over
  // the rows.
  buildSuccess(root, p);
}

}  // namespace

void registerStarRewardTemplate() { registerPopupTemplate("popupStarReward", buildStarReward); }
