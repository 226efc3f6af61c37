#pragma once
// The shop's chest component: rolls a grade, draws one item of it, grants it, takes
// the price and plays the chest-opening show in the chest popup.
//
// openChest decides how it is paid when it runs: a free draw due is free, the gem
// chest with a ticket takes the ticket, else the price when the player has it; with
// none of these nothing is rolled, granted or charged. A free draw saves its next due
// time before the item is granted, so a crash never gives it twice; a paid opening
// grants the item first, then takes the price.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_registry.h"
#include "shop/chest_rules.h"

class CameraScript;
class ItemMasterData;
class LoadGameInfo;

class EngineShop : public vel::Behaviour {
 public:
  static constexpr double kCloseButtonDelay = 3.0;
  static constexpr double kLightSpreadDelay = 1.5;
  static constexpr float kShakeDuration = 0.3f;
  static constexpr float kShakeMagnitude = 4;
  static constexpr float kShakeWide = 5;
  static constexpr std::string_view kShakeKey = "e";

  // Set in the scene (shop/shop_scene.cpp) unless said otherwise.
  CameraScript* cameraShake = nullptr;
  int32_t costGemChest = 0;   // 200 from the shop start
  int32_t costGoldChest = 0;  // 10000 from the shop start
  bool isFreeNormalDraw = false;  // written every frame by ChestFreeDraw
  bool isFreeRareDraw = false;
  vel::Image* itemLight = nullptr;
  vel::Image* itemBackground = nullptr;
  vel::Image* itemGetImage = nullptr;
  vel::GameObject* buttonCloseOpen = nullptr;
  vel::Text* textItemName = nullptr;
  vel::Text* textItemGrade = nullptr;
  vel::Animator* animatorChestOpen = nullptr;
  vel::Animator* animatorChestLight = nullptr;
  vel::Animator* animatorChestItem = nullptr;
  vel::Animator* animatorChestItemName = nullptr;
  vel::Animator* animatorChestItemGrade = nullptr;
  vel::Animator* animatorChestItemNamgeBG = nullptr;
  vel::GameObject* lightSpread = nullptr;
  vel::GameObject* lightBlink = nullptr;
  vel::AudioSource* chestOpenSound = nullptr;
  vel::AudioSource* getRewardSound = nullptr;  // placed and set, never played
  vel::SpriteRef bgItemGreen = nullptr;
  vel::SpriteRef bgItemBlue = nullptr;
  vel::SpriteRef bgItemRed = nullptr;
  vel::SpriteRef bgItemYellow = nullptr;
  vel::SpriteRef bgItemPurple = nullptr;
  vel::SpriteRef lightGreen = nullptr;
  vel::SpriteRef lightBlue = nullptr;
  vel::SpriteRef lightRed = nullptr;
  vel::SpriteRef lightYellow = nullptr;
  vel::SpriteRef lightPurple = nullptr;
  vel::Text* GemChestTicketText = nullptr;
  ItemMasterData* itemMasterData = nullptr;  // found at start
  LoadGameInfo* loadGameInfo = nullptr;      // found at start
  vel::Text* textOpenGemChestPrice = nullptr;
  vel::Text* textOpenGoldChestPrice = nullptr;
  vel::GameObject* iconAdsFreeGemChest = nullptr;
  vel::GameObject* iconAdsFreeGoldChest = nullptr;

  // Shop start: the header and the sprite source found, the prices, both free flags
  // cleared, the ticket line, the sound volumes. Every frame: the debug shake on E.
  void start() override;
  void update() override;
  const vel::MethodRegistry& methods() const override;

  // What an opening came to.
  enum class Opening {
    Opened,   // rolled, granted, paid, shown
    Refused,  // nothing affordable: nothing rolled, granted or charged
    Failed,   // no item to draw (logged): nothing granted or charged
  };
  // "gold" or "gem"; any other category does nothing (Failed).
  Opening openChest(std::string_view category);
  // Draws one item of the grade, grants it and starts the popup's show. False (logged)
  // when the grade has no item to draw.
  bool processDraw(std::string_view grade, std::string_view category);
  void setCloseTreasure();
  void starLightSpread();
  vel::Routine hidetreasureOpen();

  // Hooks for the scene (nothing calls them: the timers set the icons themselves).
  void showIconAdsFreeGoldChest();
  void hideIconAdsFreeGoldChest();
  void showIconAdsFreeGemChest();
  void hideIconAdsFreeGemChest();

  // The chest tickets as last read (at start and after each opening).
  int32_t tickets() const { return tickets_; }

 private:
  // The sprite field of a grade look ("bgItemGreen" ...).
  vel::SpriteRef gradeSprite(std::string_view field) const;
  void refreshHeader();
  void setVolumeSound();

  int32_t tickets_ = 0;
};
