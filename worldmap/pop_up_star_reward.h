#pragma once
// The star reward popup: the three rewards of the location in view (20, 40 and 60
// stars), a claim button for each reached and unclaimed one, ticks on the claimed ones,
// and a success panel. The map refreshes it for the location in view before every
// later showing. A claim pays the location the panel was last filled for, and only while
// that location still reaches the reward's stars and has not claimed it; its flag is
// saved before it pays.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "worldmap/popup_forwards.h"

class ItemMasterData;
class TouchControllerMenuStage;

class popUpStarReward : public vel::Behaviour, public StarRewardPopupForward {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start, with the sprite source
  ItemMasterData* itemMasterData = nullptr;
  // Set on the template, in this order.
  vel::GameObject* starReward20Button = nullptr;  // their image: buttonEnable or buttonDisable
  vel::GameObject* starReward40Button = nullptr;
  vel::GameObject* starReward60Button = nullptr;
  vel::GameObject* checklistStar20Reward = nullptr;  // the "claimed" ticks
  vel::GameObject* checklistStar40Reward = nullptr;
  vel::GameObject* checklistStar60Reward = nullptr;
  vel::GameObject* starRewardItem = nullptr;  // the 60-star item and its type badge
  vel::GameObject* star60Type = nullptr;
  vel::GameObject* popupSuccessGet = nullptr;   // the success panel
  vel::GameObject* success10Gem = nullptr;      // a line it only ever hides
  vel::GameObject* success200Gem = nullptr;     // the gem line
  vel::GameObject* success10000Gold = nullptr;  // the gold line
  vel::GameObject* successItemBG = nullptr;     // the item line, framed in boxYellow
  vel::GameObject* successItem = nullptr;
  vel::GameObject* successItemType = nullptr;
  vel::Text* starStageNameText = nullptr;   // the title
  vel::Text* totalStageStarText = nullptr;  // the location's star sum
  bool isEnableReward20 = false;  // the claim flags
  bool isEnableReward40 = false;
  bool isEnableReward60 = false;

  // At creation: the controller and the sprite source, then the refresh.
  void start() override;
  // The refresh for the controller's location in view (the argument is not used).
  void setLocationStarInfo(int newLoc) override;
  void buttonGet20Reward();  // 10,000 gold
  void buttonGet40Reward();  // 200 gems
  void buttonGet60Reward();  // the location's item
  // Hides the success panel's four lines.
  void hideSuccessReward();
  // The success panel's OK.
  void hidePopupSuccessReward();
  // Hides the popup, register "no", click.
  void closePopupStarReward();

 private:
  // Whether the location the panel shows may still claim the reward of a threshold.
  bool stillClaimable(int threshold) const;
  // The gold or gem claim.
  void claimMoney(int threshold, bool& claimFlag, vel::GameObject* button, vel::GameObject* line,
                  vel::GameObject* tick);

  int filledFor_ = 0;  // the location the panel was last filled for (0: none)
};
