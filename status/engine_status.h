#pragma once
// The status screen's engine: its view state, the summary (character level, experience,
// the four stat totals, the worn shield, ball and souls, the hero in the look of the
// armour set in force), the armour-set popup, the build popup's stat points, the skill
// trees with their reset, the item panel with equipping and selling, and the
// enhancement. It carries out every change of the player's data; the
// scene's buttons reach it through TouchControllerMenuStatus, which plays the click.
//
// Nothing is kept between scenes: every refresh reads the save files again. Popups are
// shown by scaling their object to 1 and hidden by scaling it to 0 (status_view.h).
//
// Values only a damaged or hand-edited file holds are read the battle's way (see
// status_summary.h); a list position outside the owned list is an empty slot, a skill
// level below 0 reads as 0 and one at or above its max as the max.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"
#include "status/status_summary.h"

class ItemMasterData;
class LoadGameInfo;
class ItemGrid;
class PopulateGridItem;
class TouchControllerMenuStatus;

class EngineStatus : public vel::Behaviour {
 public:
  // Set in the scene (status/status_scene.cpp), in this order.
  int32_t exp = 0;  // the saved player's, copied at each summary refresh
  int32_t hp = 0;
  int32_t atk = 0;
  int32_t def = 0;
  int32_t spd = 0;
  int32_t remainingPoint = 0;                        // unallocated stat points, copied at each refresh
  vel::GameObject* flagAllocateStatPoint = nullptr;  // shown while a point is unallocated
  std::string skillType = "hp";                      // the skill chosen in the build popup
  std::string skillNumber = "1";
  bool isUnlockEnable = true;                     // the unlock button acts
  vel::SpriteRef itemBoxTemplateGreen = nullptr;  // item-box frames of grades "1".."5"
  vel::SpriteRef itemBoxTemplateBlue = nullptr;
  vel::SpriteRef itemBoxTemplateRed = nullptr;
  vel::SpriteRef itemBoxTemplateYellow = nullptr;
  vel::SpriteRef itemBoxTemplatePurple = nullptr;
  ItemMasterData* itemMasterData = nullptr;  // found at start
  LoadGameInfo* loadGameInfo = nullptr;      // the menu header, found at start
  int32_t addedSetHP = 0;                    // the bonus of the armour set in force (checkAndViewArmorSet)
  int32_t addedSetATK = 0;
  int32_t addedSetDEF = 0;
  int32_t addedSetSPD = 0;
  int32_t itemAddedHP = 0;  // the worn items' stats; ATK and DEF with the passive skills
  int32_t itemAddedATK = 0;
  int32_t itemAddedDEF = 0;
  int32_t itemAddedSPD = 0;
  vel::Image* equipedChoseBoxSoul1 = nullptr;  // the worn souls in the soul choice popup
  vel::Image* equipedChoseBoxSoul2 = nullptr;
  vel::Image* equipedChoseItemSoul1 = nullptr;
  vel::Image* equipedChoseItemSoul2 = nullptr;
  vel::Text* equipedChoseStatSoul1 = nullptr;
  vel::Text* equipedChoseStatSoul2 = nullptr;
  vel::Text* plusStatChoseSoul1 = nullptr;
  vel::Text* plusStatChoseSoul2 = nullptr;
  int32_t idEquipShield = -1;  // list positions of the worn pieces the slots show; -1 empty
  int32_t idEquipBall = -1;
  int32_t idEquipSoul1 = -1;
  int32_t idEquipSoul2 = -1;
  vel::AudioSource* enhanceSuccessAudio = nullptr;  // stat points, skills, reset, set popup
  vel::AudioSource* sellSuccessAudio = nullptr;
  vel::GameObject* popupInfo = nullptr;  // the item panel
  vel::Text* newTextLevel = nullptr;
  vel::Text* newTextExp = nullptr;
  vel::Text* newTextHPATK = nullptr;
  vel::Text* newTextHPPlus = nullptr;  // the item panel's comparison lines, cleared by each refresh
  vel::Text* newTextATKPlus = nullptr;
  vel::Text* newTextDEFSPD = nullptr;
  vel::Text* newTextDEFPlus = nullptr;
  vel::Text* newTextSPDPlus = nullptr;
  vel::Text* newTextEquipedBallPlus = nullptr;
  vel::Text* newTextEquipedShieldPlus = nullptr;
  vel::Text* newTextEquipedSoul1Plus = nullptr;
  vel::Text* newTextEquipedSoul2Plus = nullptr;
  vel::Image* newCharArmor = nullptr;  // the hero's body, ball and shield
  vel::Image* newCharBall = nullptr;
  vel::Image* newCharShield = nullptr;
  vel::Image* newEquipedShield = nullptr;  // the four equipment slots and their grade frames
  vel::Image* newEquipedBall = nullptr;
  vel::Image* newEquipedSoul1 = nullptr;
  vel::Image* newEquipedSoul2 = nullptr;
  vel::Image* newEquipedShieldGrade = nullptr;
  vel::Image* newEquipedBallGrade = nullptr;
  vel::Image* newEquipedSoul1Grade = nullptr;
  vel::Image* newEquipedSoul2Grade = nullptr;
  int32_t EnhanceID1 = -1;  // the enhancement's base and materials
  int32_t EnhanceID2 = -1;
  int32_t EnhanceID3 = -1;
  bool isEnhanceScreen = false;
  // The labels set at creation (textLabels() gives each one's key).
  vel::Text* textButtonBuild = nullptr;
  vel::Text* textButtonSaveBuild = nullptr;
  vel::Text* textButtonUnlock = nullptr;
  vel::Text* textButtonBackBuild = nullptr;
  vel::Text* textPopupLearnNewSkill = nullptr;
  vel::Text* textButtonOKLearnSkill = nullptr;
  vel::Text* textTitleReplaceSoul = nullptr;
  vel::Text* textButtonBackReplaceSoul = nullptr;
  vel::Text* textTitleEnhance = nullptr;
  vel::Text* textButtonOKEnhanceConfirm = nullptr;
  vel::Text* textButtonBackEnhanceConfirm = nullptr;
  vel::Text* textTitleSell = nullptr;
  vel::Text* textButtonOKSellConfirm = nullptr;
  vel::Text* textButtonBackSellConfirm = nullptr;
  vel::Text* textTitleSetStatGet = nullptr;
  vel::Text* textButtonOKSetConfirm = nullptr;
  vel::Text* textButtonInfoEnhance = nullptr;
  vel::Text* textButtonInfoSell = nullptr;
  vel::Text* textButtonInfoBack = nullptr;
  vel::Text* textButtonInfoEquip = nullptr;
  vel::Text* textTitleEnhanceProcess = nullptr;
  vel::Text* textEnhanceAddedStat = nullptr;
  vel::Text* textEnhanceCost = nullptr;
  vel::Text* textButtonEnhanceProcced = nullptr;
  vel::Text* textButtonEnhanceBack = nullptr;
  vel::Text* textButtonResetStat = nullptr;
  vel::Text* textPopupTitleResetStat = nullptr;
  vel::Text* textPopupCostResetStat = nullptr;
  vel::Text* textPopupResetStatDesc = nullptr;
  vel::Text* textPopupResetStatButtonBack = nullptr;
  vel::Text* textPopupResetStatButtonReset = nullptr;
  vel::Text* textResetSuccessButton = nullptr;
  vel::Text* textResetSuccessTitle = nullptr;
  vel::Text* textResetSuccessDesc = nullptr;
  PopulateGridItem* populateGridItem = nullptr;  // the inventory grid, found at start

  // The armour-set popup and what it shows (checkAndViewArmorSet).
  vel::GameObject* popupUpSetView = nullptr;  // the same popup as the controller's field
  vel::Image* setViewArmor = nullptr;
  vel::Image* setViewShield = nullptr;
  vel::Image* setViewBall = nullptr;
  vel::Text* setViewArmorName = nullptr;
  vel::Text* setViewArmorEffect = nullptr;

  // The item panel, equipping and selling (status/engine_status_items.cpp).
  int32_t selectedIndex = 0;  // list position of the item the panel shows
  vel::SpriteRef blank = nullptr;
  vel::SpriteRef itemBoxTemplateBase = nullptr;  // the frame without a grade
  vel::Image* previewSelectedType = nullptr;     // the item's type icon
  vel::Image* previewSelectedArmorSet = nullptr;  // the body of the item's set
  vel::Text* sellPriceText = nullptr;             // the sell confirmation's amount
  int32_t sellPrice = 0;
  vel::Image* buttonSell = nullptr;  // the panel's Sell button, as newButtonSell
  vel::SpriteRef typeBall = nullptr;
  vel::SpriteRef typeShield = nullptr;
  vel::SpriteRef typeSoul = nullptr;
  vel::Image* newButtonSell = nullptr;
  vel::Image* newButtonEquip = nullptr;
  vel::Image* newInfoGrade = nullptr;
  vel::Image* newInfoItem = nullptr;
  vel::Text* newInfoItemName = nullptr;
  vel::Text* newInfoItemStat = nullptr;
  vel::Text* newInfoItemSetStat = nullptr;
  // A soul's two comparison columns when both slots are full: replacing soul 1, soul 2.
  vel::Text* newSoul1PlusStat1 = nullptr;
  vel::Text* newSoul1PlusStat2 = nullptr;
  vel::Text* newSoul1PlusStat3 = nullptr;
  vel::Text* newSoul1PlusStat4 = nullptr;
  vel::Text* newSoul2PlusStat1 = nullptr;
  vel::Text* newSoul2PlusStat2 = nullptr;
  vel::Text* newSoul2PlusStat3 = nullptr;
  vel::Text* newSoul2PlusStat4 = nullptr;

  // The enhancement (status/engine_status_enhance.cpp).
  vel::Image* buttonEnhance = nullptr;  // the popup's Enhance button
  vel::Image* enhanceBox1 = nullptr;    // the base's slot and the two materials'
  vel::Image* enhanceBox2 = nullptr;
  vel::Image* enhanceBox3 = nullptr;
  vel::Image* enhanceItem1 = nullptr;
  vel::Image* enhanceItem2 = nullptr;
  vel::Image* enhanceItem3 = nullptr;
  vel::Image* closeSignItem2 = nullptr;  // the remove marks on filled material slots
  vel::Image* closeSignItem3 = nullptr;
  vel::Text* enhanceEffect = nullptr;    // the gain of the next level
  vel::Text* enhanceCostText = nullptr;  // the cost, a bare number
  vel::Text* enhanceCostConfirmationText = nullptr;
  vel::Text* plusStatEnhance1 = nullptr;  // the three slots' levels
  vel::Text* plusStatEnhance2 = nullptr;
  vel::Text* plusStatEnhance3 = nullptr;
  int32_t EnhanceCost = 0;  // the next level's price, set when the popup is prepared
  vel::SpriteRef closeSign = nullptr;
  vel::SpriteRef showEnhanceNumberblank = nullptr;  // covers: not usable, the base
  vel::SpriteRef showEnhanceNumber1 = nullptr;
  int32_t EnhanceBaseItemId = 0;  // the catalogue id a material must have

  // The build popup's stat points.
  int32_t addedHP = 0;  // pending points per stat (points, not stat amounts)
  int32_t addedATK = 0;
  int32_t addedDEF = 0;
  int32_t addedSPD = 0;
  int32_t currentRemainingPoint = 0;  // points still free while allocating
  vel::Text* LvUpPointRemaining = nullptr;
  vel::Text* LvUpStatusExisting = nullptr;  // the base stats, "HP\t: 20\nATK\t: 1\n..."
  vel::Text* LvUpStatusAdded = nullptr;     // the pending gains, "+15\n+0\n+0\n+1"
  vel::Text* LvUpStatusHP = nullptr;        // pending points per stat
  vel::Text* LvUpStatusATK = nullptr;
  vel::Text* LvUpStatusDEF = nullptr;
  vel::Text* LvUpStatusSPD = nullptr;
  vel::SpriteRef plusButtonEnabled = nullptr;
  vel::SpriteRef plusButtonDisabled = nullptr;
  vel::SpriteRef minusButtonEnabled = nullptr;
  vel::SpriteRef minusButtonDisabled = nullptr;
  vel::Image* LvUpHPMinus = nullptr;  // the eight buttons' images
  vel::Image* LvUpHPPlus = nullptr;
  vel::Image* LvUpATKMinus = nullptr;
  vel::Image* LvUpATKPlus = nullptr;
  vel::Image* LvUpDEFMinus = nullptr;
  vel::Image* LvUpDEFPlus = nullptr;
  vel::Image* LvUpSPDMinus = nullptr;
  vel::Image* LvUpSPDPlus = nullptr;

  // The skill trees and the reset.
  vel::SpriteRef skillHP1 = nullptr;  // the sixteen skill icons
  vel::SpriteRef skillHP2 = nullptr;
  vel::SpriteRef skillHP3 = nullptr;
  vel::SpriteRef skillHP4 = nullptr;
  vel::SpriteRef skillATK1 = nullptr;
  vel::SpriteRef skillATK2 = nullptr;
  vel::SpriteRef skillATK3 = nullptr;
  vel::SpriteRef skillATK4 = nullptr;
  vel::SpriteRef skillDEF1 = nullptr;
  vel::SpriteRef skillDEF2 = nullptr;
  vel::SpriteRef skillDEF3 = nullptr;
  vel::SpriteRef skillDEF4 = nullptr;
  vel::SpriteRef skillSPD1 = nullptr;
  vel::SpriteRef skillSPD2 = nullptr;
  vel::SpriteRef skillSPD3 = nullptr;
  vel::SpriteRef skillSPD4 = nullptr;
  vel::SpriteRef SkillHP = nullptr;  // the tree buttons, normal and selected
  vel::SpriteRef SkillHPClicked = nullptr;
  vel::SpriteRef SkillATK = nullptr;
  vel::SpriteRef SkillATKClicked = nullptr;
  vel::SpriteRef SkillDEF = nullptr;
  vel::SpriteRef SkillDEFClicked = nullptr;
  vel::SpriteRef SkillSPD = nullptr;
  vel::SpriteRef SkillSPDClicked = nullptr;
  vel::Image* buttonSkillHP = nullptr;  // the four tree buttons
  vel::Image* buttonSkillATK = nullptr;
  vel::Image* buttonSkillDEF = nullptr;
  vel::Image* buttonSkillSPD = nullptr;
  vel::Image* buttonSkill1 = nullptr;  // the four skill buttons of the tree shown
  vel::Image* buttonSkill2 = nullptr;
  vel::Image* buttonSkill3 = nullptr;
  vel::Image* buttonSkill4 = nullptr;
  vel::Image* buttonUnlock = nullptr;  // unlock / upgrade
  vel::GameObject* popupUpSkillSuccess = nullptr;
  vel::Image* skillLearnedImage = nullptr;  // the chosen skill's icon in that popup
  vel::Text* skillLearnedText = nullptr;
  vel::Text* skillLearnedTitle = nullptr;
  vel::Text* allocatedPointText = nullptr;
  vel::Text* allocatedPointValue = nullptr;
  vel::Text* skillName = nullptr;
  vel::Text* skillReq = nullptr;
  vel::Text* skillEffect = nullptr;
  vel::Text* skillEffectUpgrade = nullptr;
  vel::Text* skillCost = nullptr;
  vel::SpriteRef ButtonEnabled = nullptr;  // button looks
  vel::SpriteRef ButtonDisabled = nullptr;
  vel::SpriteRef ButtonEnabledGreen = nullptr;
  vel::Image* buttonResetProcced = nullptr;       // the reset popup's Reset button
  vel::Text* textPopupTotalskillPoint = nullptr;  // the reset popup's figure, set at start

  // Gems the reset takes.
  static constexpr int32_t kResetGemCost = 1000;

  // One label of the creation table: its field and its text key.
  struct Label {
    vel::Text* EngineStatus::*field;
    std::string_view key;
  };
  // The labels set at creation, in the table's order.
  static std::span<const Label> textLabels();

  // Creation: the labels. Start: the header and the sprite source found, the starting
  // values, the owned list put in inventory order, the summary, the "status" event, the
  // reset popup's figure and the sound volumes.
  void awake() override;
  void start() override;

  // The summary (status/engine_status_summary.cpp): rebuilt from the save files.
  void newSetStatusInfo();
  // Matches the worn items at the four slot positions against the armour sets: the
  // body and the set bonus; with isChange, the set popup and the success sound when a
  // set is in force. Without a set the popup keeps what it showed.
  void checkAndViewArmorSet(bool isChange);
  // "sound_enable" 1: the two sounds at volume 1, otherwise 0.
  void setVolumeSound();
  // Shows the item panel; the argument is not used (the grid has filled the panel).
  void popupInfoWithID(int idItem);
  // Hides the item panel.
  void popupInfoWithIDClosed();

  // The item panel (status/engine_status_items.cpp). Fills the panel for the item at a
  // list position (isEquip: from an equipment slot, which also opens it); during the
  // enhancement an unworn item is picked as a material instead. A position outside
  // the list fills and opens nothing.
  void newSetItemInfo(int id, bool isEquip);
  void newSelectEquipedBall();
  void newSelectEquipedShield();
  void newSelectEquipedSoul1();
  void newSelectEquipedSoul2();
  // Equips the item at selectedIndex: a shield or a ball takes off every other worn
  // one of its type, a soul takes a free slot. False when it is a soul and both slots
  // are full (nothing changed); true otherwise, also when nothing could be equipped.
  bool equipSelectedItem();
  // Puts the unworn soul at selectedIndex in place of the worn soul of slot 1 or 2;
  // anything else changes nothing.
  void replaceEquipedSoul(int soul);
  // Sells the unworn item at selectedIndex (grade "1".."5"): removed and saved first,
  // then paid its grade's price; anything else sells nothing.
  void sellProcessExecute();

  // The enhancement (status/engine_status_enhance.cpp).
  void setEnhanceBaseImage();
  void removeEnhanceSelected(int offerNumber);
  void newSetImageEnhanceNumber();
  // Checks everything again from the save files, then charges the gold and raises the
  // base with the two materials; with anything amiss, nothing is charged or changed.
  void enhanceProcessExecute();

  // The build popup's stat points (status/engine_status_build.cpp).
  void setPopupLevelup();
  void setConditionPlusMinus();
  void playAudioAddStatus();
  // One pending point on a stat, or one taken back; false when the counts allow none.
  bool addPending(int32_t EngineStatus::*pending);
  bool takePending(int32_t EngineStatus::*pending);
  // Saves the pending points in one change of the player record; false with none pending.
  bool saveBuild();

  // The skill trees and the reset (status/engine_status_skills.cpp).
  void showSkillHP();
  void showSkillATK();
  void showSkillDEF();
  void showSkillSPD();
  void skillNormalize();
  void setInfoSkill1();
  void setInfoSkill2();
  void setInfoSkill3();
  void setInfoSkill4();
  void checkAvailable();
  // Learns or upgrades the chosen skill, after checking its requirement again from
  // the saved records: refused ("Not eligible to unlock.") with nothing written.
  void unlockSkill();
  void closePopupSuccessLearnSkill();
  void checkResetStatAvailable();
  // -1000 gems, then the build reset, the header, the sound and the summary.
  void resetStatAndSkillProceed();

  // The totals the summary shows now.
  const StatusSummary::Stats& shownTotals() const { return shownTotals_; }

 private:
  void showSkillTree(std::string_view type);
  void setInfoSkill(int number);
  // Icon, grade frame and "+n" of a worn item in a slot; returns the icon.
  vel::SpriteRef fillSlot(const ItemOwn& item, vel::Image* slot, vel::Image* frame, vel::Text* plus);
  // checkAndViewArmorSet on a list already loaded.
  void applyArmorSet(const std::vector<ItemOwn>& owned, bool isChange);
  vel::SpriteRef gradeFrame(std::string_view grade) const;
  void refreshHeader();
  // The item panel's parts.
  void compareBallOrShield(const ItemOwn& candidate, int32_t position, const std::vector<ItemOwn>& owned);
  void compareSoul(const ItemOwn& candidate, int32_t position, const std::vector<ItemOwn>& owned);
  StatusSummary::Stats setBonus() const { return {addedSetHP, addedSetATK, addedSetDEF, addedSetSPD}; }
  // The set bonus with the candidate's position in a slot, the slot then put back and
  // the set in force shown again.
  StatusSummary::Stats trialSet(int32_t EngineStatus::*slot, int32_t position, const std::vector<ItemOwn>& owned);
  void prepareEnhanceBase(const ItemOwn& item, int32_t position, bool fromSlot);
  void pickMaterial(const ItemOwn& item, int32_t position);
  void clearComparison();
  void setRegister(std::string_view value);
  // After a change of the owned list: the grid, the summary, the panel hidden and the
  // register "no", the set popup when a set is in force.
  void afterEquipChange();
  void saveWornChange(const std::vector<ItemOwn>& owned);
  std::vector<ItemGrid*> cells() const;
  vel::SpriteRef typeIcon(std::string_view type) const;

  TouchControllerMenuStatus* tms_ = nullptr;  // the controller, found at start

  StatusSummary::Stats shownTotals_;
};
