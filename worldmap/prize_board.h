#pragma once
// A seasonal prize board of the world map (worldmap/prize_board_table.h): the shard
// count, and eight prizes whose claim buttons work while the count has reached the
// prize's need and the prize was never claimed; a claimed prize shows its tick for good.
// A claim is written to "/questEvent.wps" before the prize is paid, so a payment that
// fails never leaves the prize to be claimed again.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "worldmap/prize_board_table.h"

class TouchControllerMenuStage;

class PrizeBoard : public vel::Behaviour {
 public:
  // Set on the template, in this order.
  vel::GameObject* buttonGetPrize1 = nullptr;  // the claim buttons; their image shows
  vel::GameObject* buttonGetPrize2 = nullptr;  // the controller's buttonEnable or buttonDisable
  vel::GameObject* buttonGetPrize3 = nullptr;
  vel::GameObject* buttonGetPrize4 = nullptr;
  vel::GameObject* buttonGetPrize5 = nullptr;
  vel::GameObject* buttonGetPrize6 = nullptr;
  vel::GameObject* buttonGetPrize7 = nullptr;
  vel::GameObject* buttonGetPrize8 = nullptr;
  vel::GameObject* checklistPrize1 = nullptr;  // the ticks of claimed prizes
  vel::GameObject* checklistPrize2 = nullptr;
  vel::GameObject* checklistPrize3 = nullptr;
  vel::GameObject* checklistPrize4 = nullptr;
  vel::GameObject* checklistPrize5 = nullptr;
  vel::GameObject* checklistPrize6 = nullptr;
  vel::GameObject* checklistPrize7 = nullptr;
  vel::GameObject* checklistPrize8 = nullptr;
  vel::Text* totalShard = nullptr;  // "x57"
  bool isEnablePrize1 = false;  // whether each claim button works now (setPrizeStat)
  bool isEnablePrize2 = false;
  bool isEnablePrize3 = false;
  bool isEnablePrize4 = false;
  bool isEnablePrize5 = false;
  bool isEnablePrize6 = false;
  bool isEnablePrize7 = false;
  bool isEnablePrize8 = false;
  TouchControllerMenuStage* tm = nullptr;  // found at start

  const PrizeBoards::Board& board() const { return *board_; }
  // Prize k's (1..8) claim button, tick and claim flag.
  vel::GameObject*& claimButton(int k);
  vel::GameObject*& tick(int k);
  bool& claimable(int k);

  // Once, at the first showing: the controller, then setPrizeStat.
  void start() override;
  // Redraws the board from the saved shards and flags.
  void setPrizeStat();
  void getPrize1() { getPrize(1); }
  void getPrize2() { getPrize(2); }
  void getPrize3() { getPrize(3); }
  void getPrize4() { getPrize(4); }
  void getPrize5() { getPrize(5); }
  void getPrize6() { getPrize(6); }
  void getPrize7() { getPrize(7); }
  void getPrize8() { getPrize(8); }

 protected:
  explicit PrizeBoard(std::string_view component);
  // Hides the board, register "no", click.
  void close();

 private:
  // Prize k: nothing unless claimable; else the flag saved, the prize paid, the reward
  // sound, the redraw and the analytics event (with the shards read before the claim).
  void getPrize(int k);
  void pay(const PrizeBoards::Prize& prize);

  const PrizeBoards::Board* board_;
};

class popUpEventHalloween final : public PrizeBoard {
 public:
  popUpEventHalloween() : PrizeBoard("popUpEventHalloween") {}
  void closePopupEventHalloween() { close(); }
};

class popUpEventChineseYear final : public PrizeBoard {
 public:
  popUpEventChineseYear() : PrizeBoard("popUpEventChineseYear") {}
  void closePopupEventChineseYear() { close(); }
};
