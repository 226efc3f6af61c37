#pragma once
// The info screen's controller: a main menu with two entries, the set panel (a
// carousel of the 26 armour-set pages, turned by its arrows or by horizontal swipes)
// and the pet panel (the pet preview with its eligibility cover, the material pick and
// the pet fusion). The device's back key always leaves for the world map at once: the
// screen keeps no open-popup register, and nothing of a pick is stored.
//
// Start, in order: the menu header and the sprite source found, the arrow lock cleared
// and page 2, the pet panel prepared (openSelectPet, then selectChoosePet1), the sound
// volumes. The start sets neither the carousel's "setNumber" nor the arrows: the scene
// opens on page 2 with the left arrow disabled. Every frame: the swipe (read from the
// scene's TouchSwap, which runs first), then the back key.
//
// One swipe turns at most one page: the controller sets the detector's direction back
// to None whenever it reads Left or Right, whether the arrow lock let it turn or not.
//
// A fusion checks before it writes: it reloads the pets, the player and the owned
// items and goes ahead only for a pet among 1..6 that is not owned, with gems of at
// least its cost, all four souls found by the eligibility walk, and four picks that
// are four distinct unequipped souls of their materials. It then saves the pet owned
// and equipped, takes the gems, and removes the four picked souls from "/item.wps" in
// one save, in that order (a crash between the saves can leave the player the pet and
// the souls, never the souls gone without the pet). A refusal writes nothing: the
// confirmation closes, the panel is redrawn (the cover shows why) and it is logged.
//
// Families of objects (the pet slots and their marks, the material icons, the soul
// boxes, the pick slots) are arrays: element 0 holds the object named ...1.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "shop/info_pet_rules.h"

class ItemMasterData;
class LoadGameInfo;
class TouchSwap;

class TouchControllerMenuInfo : public vel::Behaviour {
 public:
  static constexpr std::string_view kWorldScene = SceneNames::kWorld;
  static constexpr std::string_view kQuestScene = SceneNames::kQuest;
  static constexpr std::string_view kStatusScene = SceneNames::kStatus;
  static constexpr std::string_view kShopScene = SceneNames::kShop;
  static constexpr std::string_view kInfoScene = SceneNames::kInfo;
  static constexpr std::string_view kCoverScene = SceneNames::kCover;
  static constexpr int kFirstSet = 2;   // the carousel's pages: set numbers 2..27
  static constexpr int kLastSet = 27;
  static constexpr double kArrowSeconds = 0.7;
  static constexpr double kPickSeconds = 0.5;     // the pick's sound, then the boxes settle
  static constexpr double kSettleSeconds = 0.3;   // and then the next listing
  static constexpr int kPets = InfoPetRules::kPets;
  static constexpr int kSlots = InfoPetRules::kSlots;
  static constexpr int kMaterials = InfoPetRules::kMaterials;
  static constexpr int kBoxes = InfoPetRules::kBoxes;

  // The carousel and the panels (set by the scene, shop/info_scene.cpp).
  int setNumber = kFirstSet;
  bool isArrowClicked = false;  // the arrow lock
  vel::Animator* listSetAnimator = nullptr;        // int "setNumber"
  vel::Animator* setArrowRightAnimator = nullptr;  // bools "isClicked", "isIddle"
  vel::Animator* setArrowLeftAnimator = nullptr;
  vel::Image* leftArrow = nullptr;
  vel::Image* rightArrow = nullptr;
  vel::SpriteRef arrowEnable = nullptr;
  vel::SpriteRef arrowDisable = nullptr;
  vel::GameObject* menuSelection = nullptr;
  vel::GameObject* menuSetInfo = nullptr;
  vel::GameObject* menuPetInfo = nullptr;

  // The preview.
  vel::Image* selectedPet = nullptr;
  vel::Image* selectedPetGrade = nullptr;
  std::array<vel::Image*, kMaterials> selectedMaterial{};
  std::array<vel::Image*, kMaterials> selectedMaterialGrade{};
  vel::Button* buttonSelectMaterial = nullptr;
  vel::Button* buttonSelectPet = nullptr;
  vel::Button* buttonEquip = nullptr;  // shows an owned pet's equip state; no operation
  vel::GameObject* coverNotEligible = nullptr;
  std::array<vel::Text*, kMaterials> materialName{};  // material1Name..material4Name
  vel::Text* petCost = nullptr;
  vel::Text* petName = nullptr;
  vel::Text* petInfoLvExp = nullptr;
  vel::Text* petInfoHPatk = nullptr;
  vel::Text* petInfoDEFSPD = nullptr;
  std::array<vel::Button*, kSlots> selectPet{};
  std::array<vel::GameObject*, kSlots> selectPetEquipFlag{};
  vel::Image* popupSelectedPet = nullptr;
  vel::Image* popupSelectedPetGrade = nullptr;
  vel::Text* popupPetCost = nullptr;
  vel::Text* popupPetName = nullptr;
  vel::SpriteRef buttonEnabled = nullptr;
  vel::SpriteRef buttonDisabled = nullptr;
  vel::SpriteRef boxGradePurple = nullptr;
  vel::SpriteRef boxGradeYellow = nullptr;
  vel::SpriteRef boxGradeRed = nullptr;
  vel::SpriteRef boxGradeBlue = nullptr;
  vel::SpriteRef auraGradePurple = nullptr;
  vel::SpriteRef auraGradeYellow = nullptr;
  vel::SpriteRef auraGradeRed = nullptr;
  vel::SpriteRef petFalcon = nullptr;
  vel::SpriteRef petHound = nullptr;
  vel::SpriteRef petTurtle = nullptr;
  vel::SpriteRef petTalos = nullptr;
  vel::SpriteRef petQuelzacoatl = nullptr;
  vel::SpriteRef petKaizer = nullptr;
  int petIDSelected = 0;  // the pet on preview (0 until one is shown)
  InfoPetRules::Materials idMaterial{};

  // The material pick and the fusion.
  std::array<vel::GameObject*, kMaterials> selectedMaterialCover{};
  vel::GameObject* areaSelectMaterial = nullptr;
  vel::GameObject* areaSelectPet = nullptr;
  std::array<vel::Image*, kBoxes> soulMaterial{};
  std::array<vel::Image*, kBoxes> soulMaterialGrade{};
  std::array<vel::Animator*, kBoxes> soulBox{};  // int "material": the slot a soul went to
  std::array<vel::Text*, kBoxes> textSoulPlusStat{};
  vel::GameObject* popupPetConfirmation = nullptr;
  vel::SpriteRef boxBlank = nullptr;
  vel::SpriteRef blank = nullptr;
  InfoPetRules::Picks selectedIdOwn{};                // owned-list positions, 0 for empty
  std::array<int32_t, kBoxes> boxMaterialID{};        // the boxes' owned-list positions, 0 for empty

  vel::AudioSource* audioSetMaterial = nullptr;
  vel::AudioSource* audioFuseSuccess = nullptr;
  ItemMasterData* itemMasterData = nullptr;
  LoadGameInfo* loadGameInfo = nullptr;

  void start() override;
  void update() override;

  // The panels and the navigation (no button plays a sound; a scene not in the game
  // yet is a warning, and the screen stays).
  void openSetInfo();
  void openPetInfo();
  void backMainMenu();
  void prevSet();
  void nextSet();
  void toQuest();  // "previousScreen" = "info", then the world map
  void toTaskReward();
  void toStatus();
  void toShop();
  void toInfo();
  void toExitCover();
  void setVolumeSound();
  void checkArrowAnimation();

  // The preview (shop/touch_controller_menu_info_preview.cpp).
  void selectChoosePet1() { selectChoosePet(1); }
  void selectChoosePet2() { selectChoosePet(2); }
  void selectChoosePet3() { selectChoosePet(3); }
  void selectChoosePet4() { selectChoosePet(4); }
  void selectChoosePet5() { selectChoosePet(5); }
  void selectChoosePet6() { selectChoosePet(6); }
  void selectChoosePet7() { selectChoosePet(7); }
  void selectChoosePet8() { selectChoosePet(8); }
  // Slot n highlighted (the others at scale 1) and pet n previewed. A slot without a pet
  // (7, 8, or a number the pet file has no entry for) only highlights.
  void selectChoosePet(int slot);
  void unselectAllPet();
  // Fills the preview of a pet with an entry in "/pet.wps" and checks its eligibility;
  // leaves everything as it is for any other number.
  void setPreviewPet(int petNumber);
  void checkEligible(int petNumber);

  // The material pick and the fusion (shop/touch_controller_menu_info_fusion.cpp).
  void openSelectPet();
  void openSelectMaterial();
  void setClearAllItemInventory();
  void setmaterialListing(int materialNumber);
  void selectMonsterSoulOwn1() { selectMonsterSoulOwn(1); }
  void selectMonsterSoulOwn2() { selectMonsterSoulOwn(2); }
  void selectMonsterSoulOwn3() { selectMonsterSoulOwn(3); }
  void selectMonsterSoulOwn4() { selectMonsterSoulOwn(4); }
  void selectMonsterSoulOwn5() { selectMonsterSoulOwn(5); }
  void selectMonsterSoulOwn6() { selectMonsterSoulOwn(6); }
  void selectMonsterSoulOwn7() { selectMonsterSoulOwn(7); }
  void selectMonsterSoulOwn8() { selectMonsterSoulOwn(8); }
  void selectMonsterSoulOwn(int box);
  void popupConfirmBack();
  void popupConfirmOK();

  // The scene's members of the families, by number from 1.
  using SlotFn = void (TouchControllerMenuInfo::*)();
  static std::array<SlotFn, kSlots> slotOperations();
  static std::array<SlotFn, kBoxes> boxOperations();

 private:
  vel::Routine arrowBacktoIddle();
  vel::Routine waitChooseSoul(int currentMaterial, int boxSoul);
  void navigate(std::string_view scene);
  vel::SpriteRef spriteField(std::string_view field) const;
  vel::SpriteRef gradeFrame(std::string_view grade) const;
  void setCovers(bool shown);

  TouchSwap* touchSwap_ = nullptr;  // the scene's swipe detector, found at start
  bool missingPetLogged_ = false;   // a pet number without an entry is logged once a visit
};
