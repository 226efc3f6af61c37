// The templates of the two prize boards: the shard count and a row per prize with the
// shards it needs, its picture and name, the claim button and the tick.
#include <string>

#include "data/item_catalog.h"
#include "data/item_sprite_paths.h"
#include "worldmap/popup_slot.h"
#include "worldmap/popup_templates.h"
#include "worldmap/prize_board.h"
#include "worldmap/world_layout.h"

namespace {

using vel::GameObject;
using namespace WorldLayout;

constexpr vel::Vec2 kBoardPanel{500, 860};
// Prize k's row stands at 680 - 82 * (k - 1): 680 for prize 1, 106 for prize 8. The row labels are
// 74 high, which leaves 8 between rows.
constexpr float kFirstRow = 680;
constexpr float kRowStep = 82;

struct PrizeLook {
  vel::SpriteRef picture;
  std::string name;
};

// Gems and tickets have fixed pictures, while an item's picture and name are looked up by its
// catalogue id. An id without a sprite path gives a null picture and one missing from the
// catalogue an empty name, and the row is still built.
PrizeLook lookOf(const PrizeBoards::Prize& prize) {
  switch (prize.kind) {
    case PrizeBoards::PrizeKind::Gems: return {popupPicture("iconGem"), std::to_string(prize.value) + " Gems"};
    case PrizeBoards::PrizeKind::ChestTicket: return {popupPicture("iconTicket"), "Chest Ticket"};
    case PrizeBoards::PrizeKind::Item: break;
  }
  const Item* item = ItemCatalog::find(prize.value);
  const auto path = ItemSpritePaths::itemSpritePath(prize.value, "icon");
  return {path ? vel::sprites().find(*path) : nullptr, item ? item->name : std::string()};
}

// The close method is a template argument, so each instantiation is a plain function of the root,
// as registerPopupTemplate expects.
template <class B, void (B::*Close)()>
void buildBoard(GameObject& root) {
  // A button is bound to a method without arguments, so the prize number is carried by the choice
  // of method: claims[k - 1] claims prize k.
  void (PrizeBoard::*const claims[])() = {&PrizeBoard::getPrize1, &PrizeBoard::getPrize2, &PrizeBoard::getPrize3,
                                          &PrizeBoard::getPrize4, &PrizeBoard::getPrize5, &PrizeBoard::getPrize6,
                                          &PrizeBoard::getPrize7, &PrizeBoard::getPrize8};
  auto& b = root.addComponent<B>();
  // The component's constructor has already found its row, so the title and the prize column can
  // be read at once.
  const PrizeBoards::Board& board = b.board();
  auto& panel = popupFrame(root, "PrizePanel", kBoardPanel);
  label(panel, "textBoardTitle", {20, 800, 400, 44}, 28).text = std::string(board.title);
  b.totalShard = &label(panel, "totalShard", {20, 752, 460, 40}, 26);
  for (int k = 1; k <= PrizeBoards::kPrizes; ++k) {
    const std::string n = std::to_string(k);
    const float y = kFirstRow - kRowStep * static_cast<float>(k - 1);
    const PrizeBoards::PrizeRow& row = PrizeBoards::prizes()[static_cast<std::size_t>(k - 1)];
    const PrizeLook look = lookOf(row.prizes[static_cast<std::size_t>(board.column)]);
    label(panel, "textShardsNeeded" + n, {10, y, 80, 74}, 24).text = std::to_string(row.shardsNeeded);
    image(placed(panel, "prizePicture" + n, {96, y + 7, 60, 60}), look.picture);
    label(panel, "prizeName" + n, {160, y, 190, 74}, 20).text = look.name;
    // claimButton returns a reference to the component's field, so this assignment fills
    // buttonGetPrize1 to buttonGetPrize8 in turn. The cast gives the target the class that the
    // claims methods belong to.
    b.claimButton(k) = &spriteButton(panel, "buttonGetPrize" + n, {352, y + 8, 128, 58}, "Claim", nullptr,
                                     static_cast<PrizeBoard&>(b), claims[k - 1]);
    auto& tick = placed(panel, "checklistPrize" + n, {446, y + 22, 40, 40});
    image(tick, popupPicture("tick"));
    // Ticks start hidden because setPrizeStat only ever shows them.
    tick.setActive(false);
    b.tick(k) = &tick;
  }
  closeButton(panel, "buttonCloseBoard", b, Close);
}

}  // namespace

void registerPrizeBoardTemplates() {
  registerPopupTemplate("popupEventHalloween",
                        buildBoard<popUpEventHalloween, &popUpEventHalloween::closePopupEventHalloween>);
  registerPopupTemplate("popupEventChineseYear",
                        buildBoard<popUpEventChineseYear, &popUpEventChineseYear::closePopupEventChineseYear>);
}
