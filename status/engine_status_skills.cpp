// The skill trees of the build popup, learning and the reset.
#include "data/localization_data.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "status/engine_status.h"
#include "status/skill_rules.h"
#include "status/status_view.h"

using LocalizationData::getText;
using StatusView::setSprite;
using StatusView::setText;

namespace {

using E = EngineStatus;

// Scale of the chosen skill's button; the others go back to 1. skillNormalize and setInfoSkill
// both use it, so a freshly opened tree and a later choice look alike.
constexpr float kChosenSkillScale = 1.15f;

// What the popup shows of each tree: its button with the two looks, and the four icons.
struct TreeView {
  // The key treeView compares. SkillRules::tree is asked with the same string, and showSkillTree
  // gives up unless both know it.
  std::string_view type;
  // Pointers to members rather than to objects: the table stays constant, and the button or sprite
  // is read from the EngineStatus at the moment of use.
  vel::Image* E::*button;
  vel::SpriteRef E::*normal;
  vel::SpriteRef E::*clicked;
  // Skill number n has its icon at index n - 1.
  vel::SpriteRef E::*icons[SkillRules::kSkillsPerTree];
};
constexpr TreeView kTrees[] = {
    {"hp", &E::buttonSkillHP, &E::SkillHP, &E::SkillHPClicked,
     {&E::skillHP1, &E::skillHP2, &E::skillHP3, &E::skillHP4}},
    {"atk", &E::buttonSkillATK, &E::SkillATK, &E::SkillATKClicked,
     {&E::skillATK1, &E::skillATK2, &E::skillATK3, &E::skillATK4}},
    {"def", &E::buttonSkillDEF, &E::SkillDEF, &E::SkillDEFClicked,
     {&E::skillDEF1, &E::skillDEF2, &E::skillDEF3, &E::skillDEF4}},
    {"spd", &E::buttonSkillSPD, &E::SkillSPD, &E::SkillSPDClicked,
     {&E::skillSPD1, &E::skillSPD2, &E::skillSPD3, &E::skillSPD4}},
};
// Index i holds the button of skill number i + 1; setInfoSkill relies on this order to enlarge the
// right one.
constexpr vel::Image* E::*kSkillButtons[SkillRules::kSkillsPerTree] = {&E::buttonSkill1, &E::buttonSkill2,
                                                                       &E::buttonSkill3, &E::buttonSkill4};

// Null for a type without a row. The result points into the constant table, so callers may keep
// it.
const TreeView* treeView(std::string_view type) {
  for (const TreeView& t : kTrees)
    if (t.type == type) return &t;
  return nullptr;
}

// skillNumber "1".."4" as a number; 0 for anything else.
int skillNumberOf(std::string_view number) {
  // The length is tested first, so an empty string is never indexed and "12" gives 0 instead of 1.
  // Callers treat 0 as no skill chosen.
  return number.size() == 1 && number[0] >= '1' && number[0] <= '4' ? number[0] - '0' : 0;
}

// A button the scene leaves unset is skipped. Depth keeps scale 1.
void setScale(vel::Image* button, float scale) {
  if (button) button->gameObject().transform().setLocalScale({scale, scale, 1});
}

// The learned mark kept in the preferences, separate from the levels in SkillData. It affects the
// texts shown and whether unlockSkill charges.
int32_t memoryOf(const SkillRules::Tree& tree, int number) { return prefInt(PrefKey::learned(tree.keyPart, number)); }

}  // namespace

void EngineStatus::showSkillHP() { showSkillTree("hp"); }
void EngineStatus::showSkillATK() { showSkillTree("atk"); }
void EngineStatus::showSkillDEF() { showSkillTree("def"); }
void EngineStatus::showSkillSPD() { showSkillTree("spd"); }

// Puts all four tree buttons in their normal look and enlarges the first skill, which is the one
// showSkillTree goes on to choose.
void EngineStatus::skillNormalize() {
  for (const TreeView& t : kTrees) setSprite(this->*(t.button), this->*(t.normal));
  for (int i = 0; i < SkillRules::kSkillsPerTree; ++i)
    setScale(this->*(kSkillButtons[i]), i == 0 ? kChosenSkillScale : 1);
}

void EngineStatus::showSkillTree(std::string_view type) {
  const TreeView* view = treeView(type);
  const SkillRules::Tree* tree = SkillRules::tree(type);
  // Checked before anything is written, so an unknown type leaves the popup and the current choice
  // as they were.
  if (!view || !tree) return;
  // Must come before the clicked look is set, since it resets every tree button, this one
  // included.
  skillNormalize();
  setSprite(this->*(view->button), this->*(view->clicked));
  for (int i = 0; i < SkillRules::kSkillsPerTree; ++i) setSprite(this->*(kSkillButtons[i]), this->*(view->icons[i]));
  // skillType and skillNumber are the popup's whole selection. setInfoSkill, checkAvailable and
  // unlockSkill look the tree up from skillType again, so it has to be set before setInfoSkill1
  // runs.
  skillType = std::string(type);
  skillNumber = "1";
  setText(allocatedPointText, std::string(tree->allocatedLabel));
  setText(allocatedPointValue, std::to_string(SkillRules::allocatedPoints(SaveSystem::LoadPlayer(), *tree)));
  setInfoSkill1();
}

void EngineStatus::setInfoSkill1() { setInfoSkill(1); }
void EngineStatus::setInfoSkill2() { setInfoSkill(2); }
void EngineStatus::setInfoSkill3() { setInfoSkill(3); }
void EngineStatus::setInfoSkill4() { setInfoSkill(4); }

// Chooses a skill of the current tree and fills its texts from the saved level, then lets
// checkAvailable settle the button. The number must be 1 to 4, because it indexes the icons as
// number - 1.
void EngineStatus::setInfoSkill(int number) {
  for (int i = 0; i < SkillRules::kSkillsPerTree; ++i)
    setScale(this->*(kSkillButtons[i]), i + 1 == number ? kChosenSkillScale : 1);
  skillNumber = std::to_string(number);
  const SkillRules::Tree* tree = SkillRules::tree(skillType);
  const TreeView* view = treeView(skillType);
  // When skillType names no tree, only the button scales and skillNumber have changed.
  if (!tree || !view) return;
  const SkillData skills = SaveSystem::LoadSkill();
  const int32_t level = SkillRules::level(skills, *tree, number);
  const SkillRules::Texts t = SkillRules::texts(*tree, number, level, memoryOf(*tree, number));
  setText(skillName, getText(t.nameKey) + " " + getText(t.levelKey));
  setText(skillReq, getText(t.reqKey));
  setText(skillEffect, getText(t.effectKey));
  // An empty key means there is no upgrade line, so the text is cleared instead of looking up an
  // empty key.
  setText(skillEffectUpgrade, t.upgradeKey.empty() ? std::string() : getText(t.upgradeKey));
  setText(skillCost, getText(t.costKey));
  setSprite(skillLearnedImage, this->*(view->icons[number - 1]));
  if (skillName) setText(skillLearnedText, skillName->text);
  checkAvailable();
}

// Works out the unlock button from freshly loaded records. isUnlockEnable is kept for unlockSkill,
// which refuses while it is false.
void EngineStatus::checkAvailable() {
  const SkillRules::Tree* tree = SkillRules::tree(skillType);
  const int number = skillNumberOf(skillNumber);
  if (!tree || number == 0) return;
  const SkillData skills = SaveSystem::LoadSkill();
  const PlayerData player = SaveSystem::LoadPlayer();
  const int32_t level = SkillRules::level(skills, *tree, number);
  const bool atMax = level >= SkillRules::maxLevel(number);
  isUnlockEnable = SkillRules::canLearn(player, skills, *tree, number);
  // At the highest level the button is hidden, not greyed, so the enabled sprite set below for
  // that case is not a sign that learning is possible.
  StatusView::show(StatusView::objectOf(buttonUnlock), !atMax);
  setSprite(buttonUnlock, isUnlockEnable || atMax ? ButtonEnabled : ButtonDisabled);
  setText(allocatedPointValue, std::to_string(SkillRules::allocatedPoints(player, *tree)));
  // Level 0 reads "unlock"; from level 1 on it reads "upgrade".
  setText(textButtonUnlock, getText(level >= 1 ? "upgrade" : "unlock"));
}

// Learns one level of the chosen skill: eligibility, repair of a damaged level, the learning
// itself, payment, then the redraw. The redraw comes last because it loads the saved records
// again.
void EngineStatus::unlockSkill() {
  const SkillRules::Tree* tree = SkillRules::tree(skillType);
  const int number = skillNumberOf(skillNumber);
  const SkillData skills = SaveSystem::LoadSkill();
  // Checked again at the press: gold may have changed since the button was drawn.
  if (!isUnlockEnable || !tree || number == 0 ||
      !SkillRules::canLearn(SaveSystem::LoadPlayer(), skills, *tree, number)) {
    vel::logDebug("Not eligible to unlock.");
    return;
  }
  // Taken before learning, as both the price and the title depend on it: from 0 the price is that
  // of level 1 and the title "youLearn", from 2 it is that of level 3 and "youLearnLevelUp".
  const int32_t before = SkillRules::level(skills, *tree, number);
  if (SkillRules::storedLevel(skills, *tree, number) < 0) {
    // A damaged level learns from 0, as it reads, not from below.
    SkillData fixed = skills;
    fixed.*(tree->levels[number - 1]) = 0;
    // LearnNewSkill is given only a name, not this copy, so the repaired level has to be saved
    // before the call.
    SaveSystem::saveRecord(fixed);
  }
  SaveSystem::LearnNewSkill(SkillRules::learnName(*tree, number));
  // A level that counts as remembered is not charged. Otherwise the gold change is passed as a
  // negative difference, not as a new total.
  if (!SkillRules::remembered(number, before, memoryOf(*tree, number)))
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -*SkillRules::cost(number, before + 1), 0, 0, 0, false, false);

  if (skillName) setText(skillLearnedText, skillName->text);
  setText(skillLearnedTitle, getText(before > 0 ? "youLearnLevelUp" : "youLearn"));
  if (enhanceSuccessAudio) enhanceSuccessAudio->play();
  checkAvailable();
  refreshHeader();
  StatusView::show(popupUpSkillSuccess, true);
  // Loads the skills again, so the texts, cost and button move on to the level after the one just
  // learned.
  setInfoSkill(number);
  vel::analytics().event("skill", {{"skillType", skillType}, {"skillNumber", skillNumber}});
}

// The summary is recomputed here because the levels of skillATK1 and skillDEF1 feed its ATK and
// DEF totals.
void EngineStatus::closePopupSuccessLearnSkill() {
  StatusView::show(popupUpSkillSuccess, false);
  newSetStatusInfo();
}

void EngineStatus::checkResetStatAvailable() {
  // Exactly kResetGemCost gems are enough for the green look.
  setSprite(buttonResetProcced, SaveSystem::LoadPlayer().gem >= kResetGemCost ? ButtonEnabledGreen : ButtonDisabled);
}

void EngineStatus::resetStatAndSkillProceed() {
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -kResetGemCost, 0, 0, false, false);
  SaveSystem::PlayerStatusSkillReset();
  refreshHeader();
  if (enhanceSuccessAudio) enhanceSuccessAudio->play();
  // Runs after the reset because it copies the player record into the fields and rebuilds the
  // totals from it.
  newSetStatusInfo();
}
