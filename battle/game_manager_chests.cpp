// Chests and rare monsters: what a destroyed chest pays, and the chest or rare monster a
// stage's last level may hold.
#include <cctype>
#include <string>

#include "battle/chest_loot.h"
#include "battle/chest_placement.h"
#include "battle/game_manager.h"
#include "data/item_grant.h"
#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kRateGrade = 4;  // a find of this grade or better asks for a rating later

// "chestGoldRiver": the picture of a chest kind in a location.
std::string chestPictureName(ChestPlacement::Chest chest, std::string_view location) {
  std::string place(location);
  if (!place.empty()) place[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(place[0])));
  return "chest" + std::string(ChestPlacement::kindNameOf(chest)) + place;
}

}  // namespace

int32_t GameManager::getDropItemfromChest(std::string_view brickID) {
  const ChestLoot::Paid paid = ChestLoot::roll(brickID, gameLocation, *draws);
  // Saved first: the result slot and the rating prompt show only what the file holds.
  if (vel::Status granted = SaveSystem::grantItem(paid.itemId); !granted)
    vel::logError("chest " + std::string(brickID) + ": " + granted.error().message);
  updateGetItemID(paid.itemId);
  if (paid.grade >= kRateGrade) setPrefInt(PrefKey::showRate, 1);
  return paid.grade;
}

void GameManager::setRareMonsterAndChest() {
  const ChestPlacement::Plan plan =
      ChestPlacement::decide(gameLevel, prefInt(PrefKey::tutorialSeq), gameLocation, gameStage, *draws);
  if (plan.chestStep) {
    vel::GameObject* at = scene().findWithTag("chestPos");
    chestPosition = vel::ObjectRef(at);
    if (plan.chest != ChestPlacement::Chest::None) {
      const vel::TemplateRef& chest = plan.chest == ChestPlacement::Chest::Gold     ? chestGold
                                      : plan.chest == ChestPlacement::Chest::Silver ? chestSilver
                                                                                     : chestNormal;
      if (!at) {
        vel::logError("content: level 3 of " + gameLocation + " " + std::to_string(gameStage) + " has no chestPos");
      } else if (chest) {
        // Created with no parent: it stands free of the layout, like every placed object.
        vel::GameObject& made = scene().instantiate(chest, at->transform().position(), at->transform().rotation());
        const auto picture = chestPictures.find(chestPictureName(plan.chest, gameLocation));
        if (auto* look = made.getComponentInChildren<vel::SpriteRenderer>(true); look && picture != chestPictures.end())
          look->sprite = picture->second;
      }
      return;
    }
  }
  if (!plan.rareStep) return;
  const std::vector<vel::GameObject*> marks = scene().findGameObjectsWithTag("rareMonPos");
  vel::GameObject* at = marks.size() >= 2 ? marks[1] : marks.empty() ? nullptr : marks[0];
  rarePosition = vel::ObjectRef(at);
  if (!plan.rare) return;
  const auto monster = rareTemplates.find(plan.rare->templateField);
  if (!at || monster == rareTemplates.end() || !monster->second) {
    vel::logError("content: level 3 of " + gameLocation + " " + std::to_string(gameStage) +
                  (at ? " has no template " + std::string(plan.rare->templateField) : " has no rareMonPos"));
    return;
  }
  scene().instantiate(monster->second, at->transform().position(), at->transform().rotation());
  if (imageRareMonster)
    if (auto* image = imageRareMonster->getComponent<vel::Image>()) {
      const auto picture = rarePictures.find(plan.rare->pictureField);
      if (picture != rarePictures.end()) image->sprite = picture->second;
    }
  isRareMonster = true;
}
