// The status scene's popups, built in code in the order they are drawn.
#include <string>
#include <tuple>

#include "data/localization_data.h"
#include "engine/render/rect_transform.h"
#include "status/engine_status.h"
#include "status/status_scene_parts.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

namespace StatusScene {
namespace {

// The stat texts and the button rows beside them both derive from these figures, so changing the
// font size moves the buttons along with the lines of text.
constexpr float kStatFont = 34;
constexpr float kStatLine = kStatFont * 1.2f;  // the rows of the stat texts, as the fonts space lines
// Offsets grow upward from the panel's centre: with a line of 34 * 1.2 = 40.8, the row centres
// fall at 339.6, 298.8, 258 and 217.2.
constexpr float kStatTop = 360;                // panel offset of the stat texts' top edge
constexpr float kStatTabWidth = 84;
constexpr Vec2 kBigButton{200, 56};

// The centre height of stat row i (0 HP .. 3 SPD) in the build popup's panel.
float statRow(int i) { return kStatTop - kStatLine * (static_cast<float>(i) + 0.5f); }

}  // namespace

// Builds the panel from top to bottom and leaves in e and c the pointers through which its texts
// and pictures are changed later. The sprite fields of e are read while this runs, so they must be
// filled beforehand; a picture built from an empty one is a plain box.
void buildBuildPopup(GameObject& canvas, E& e, C& c) {
  Popup p = popup(canvas, "popupUpLevelup", {520, 900});
  c.popupUpLevelup = &p.root;
  GameObject& panel = p.panel;

  // The stat points.
  label(panel, "remainingPointCaption", {-70, 405}, {260, 40}, 26, kDark, TextAnchor::MiddleRight).text =
      LocalizationData::getText("remainingPoint");
  // Left-aligned from x = 65, just past the caption, whose right-aligned text ends at x = 60, so
  // the two read as one line whatever their lengths.
  e.LvUpPointRemaining = &label(panel, "LvUpPointRemaining", {110, 405}, {90, 40}, 30, kDark, TextAnchor::MiddleLeft);
  // The box is 180 high and centred 90 below kStatTop, which puts its top edge exactly on
  // kStatTop. Four lines need 163.2, so they fit, and line i sits level with statRow(i).
  e.LvUpStatusExisting =
      &label(panel, "LvUpStatusExisting", {-155, kStatTop - 90}, {190, 180}, kStatFont, kDark, TextAnchor::UpperLeft);
  e.LvUpStatusExisting->tabWidth = kStatTabWidth;
  e.LvUpStatusAdded =
      &label(panel, "LvUpStatusAdded", {-20, kStatTop - 90}, {80, 180}, kStatFont, kGreen, TextAnchor::UpperLeft);
  // One stat's button pictures, count and click handlers as member pointers, so that a single loop
  // can fill different fields of e and bind different methods of c.
  struct Row {
    std::string stat;
    vel::Image* E::*minus;
    vel::Image* E::*plus;
    vel::Text* E::*count;
    void (C::*onMinus)();
    void (C::*onPlus)();
  };
  // The order must follow the lines of the stat texts, since a row's index alone decides its
  // height.
  const Row rows[] = {
      {"HP", &E::LvUpHPMinus, &E::LvUpHPPlus, &E::LvUpStatusHP, &C::buttonLvUpHPMinus, &C::buttonLvUpHPPlus},
      {"ATK", &E::LvUpATKMinus, &E::LvUpATKPlus, &E::LvUpStatusATK, &C::buttonLvUpATKMinus, &C::buttonLvUpATKPlus},
      {"DEF", &E::LvUpDEFMinus, &E::LvUpDEFPlus, &E::LvUpStatusDEF, &C::buttonLvUpDEFMinus, &C::buttonLvUpDEFPlus},
      {"SPD", &E::LvUpSPDMinus, &E::LvUpSPDPlus, &E::LvUpStatusSPD, &C::buttonLvUpSPDMinus, &C::buttonLvUpSPDPlus}};
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    const float y = statRow(i);
    // The stat's name becomes part of the element names, as in LvUpHPMinus. Clicks go to c, while
    // the pictures and the count are kept in e.
    ButtonParts minus = button(panel, "LvUp" + r.stat + "Minus", {60, y}, {40, 38}, Colour::white(), c, r.onMinus);
    // Both buttons of a row start with their disabled look; only the picture is set here, and the
    // click handler is already attached.
    minus.look.sprite = e.minusButtonDisabled;
    e.*(r.minus) = &minus.look;
    e.*(r.count) = &label(panel, "LvUpStatus" + r.stat, {120, y}, {60, 38}, 28, kDark);
    ButtonParts plus = button(panel, "LvUp" + r.stat + "Plus", {180, y}, {40, 38}, Colour::white(), c, r.onPlus);
    plus.look.sprite = e.plusButtonDisabled;
    e.*(r.plus) = &plus.look;
  }
  // Only the caption is kept. It is not null, because a caption name is passed; without one,
  // buttonShell makes no text.
  e.textButtonSaveBuild =
      button(panel, "buttonSaveBuild", {120, 150}, kBigButton, kGreen, c, &C::saveBuildStatus, "textButtonSaveBuild")
          .caption;

  // The skill trees.
  const std::tuple<std::string, vel::Image* E::*, vel::SpriteRef E::*, void (C::*)()> trees[] = {
      {"buttonSkillHP", &E::buttonSkillHP, &E::SkillHP, &C::showSkillHP},
      {"buttonSkillATK", &E::buttonSkillATK, &E::SkillATK, &C::showSkillATK},
      {"buttonSkillDEF", &E::buttonSkillDEF, &E::SkillDEF, &C::showSkillDEF},
      {"buttonSkillSPD", &E::buttonSkillSPD, &E::SkillSPD, &C::showSkillSPD}};
  // Four buttons 118 wide at a step of 126 leave gaps of 8: the centres are -189, -63, 63 and 189,
  // and the outer edges at -248 and 248 stay inside the 520 wide panel.
  float x = -189;
  for (const auto& [name, field, look, onClick] : trees) {
    ButtonParts b = button(panel, name, {x, 80}, {118, 56}, Colour::white(), c, onClick);
    // Each tree button takes its sprite from the field of e paired with it in the table, and its
    // picture is stored in the other field.
    b.look.sprite = e.*look;
    e.*field = &b.look;
    x += 126;
  }
  const std::tuple<std::string, vel::Image* E::*, void (C::*)()> skills[] = {
      {"buttonSkill1", &E::buttonSkill1, &C::setInfoSkill1},
      {"buttonSkill2", &E::buttonSkill2, &C::setInfoSkill2},
      {"buttonSkill3", &E::buttonSkill3, &C::setInfoSkill3},
      {"buttonSkill4", &E::buttonSkill4, &C::setInfoSkill4}};
  // Starts again for the skill row: centres at -180, -60, 60 and 180, symmetrical about the
  // panel's middle.
  x = -180;
  for (const auto& [name, field, onClick] : skills) {
    // No sprite is given here, so a skill button is a plain white box until one is set through its
    // field.
    e.*field = &button(panel, name, {x, -10}, {84, 84}, Colour::white(), c, onClick).look;
    x += 120;
  }
  e.allocatedPointText = &label(panel, "allocatedPointText", {-75, -85}, {330, 34}, 22, kDark, TextAnchor::MiddleLeft);
  e.allocatedPointValue = &label(panel, "allocatedPointValue", {140, -85}, {80, 34}, 22, kDark, TextAnchor::MiddleLeft);
  // The name, requirement, effect and upgrade boxes are stacked without overlap, from -110 down to
  // -316. Making one taller means shifting those below it, as nothing here lays them out
  // automatically.
  e.skillName = &label(panel, "skillName", {0, -130}, {480, 40}, 26, kDark, TextAnchor::MiddleLeft);
  e.skillReq = &label(panel, "skillReq", {0, -200}, {480, 84}, 18, kDark, TextAnchor::UpperLeft);
  e.skillEffect = &label(panel, "skillEffect", {0, -268}, {480, 48}, 18, kDark, TextAnchor::UpperLeft);
  e.skillEffectUpgrade = &label(panel, "skillEffectUpgrade", {0, -304}, {480, 24}, 18, kBlue, TextAnchor::UpperLeft);
  e.skillCost = &label(panel, "skillCost", {-90, -345}, {300, 34}, 22, kDark, TextAnchor::MiddleLeft);
  ButtonParts unlock =
      button(panel, "buttonUnlock", {150, -345}, {170, 56}, Colour::white(), c, &C::unlockSkill, "textButtonUnlock");
  // Unlike the stat buttons, this one starts with its enabled look.
  unlock.look.sprite = e.ButtonEnabled;
  e.buttonUnlock = &unlock.look;
  e.textButtonUnlock = unlock.caption;

  e.textButtonResetStat = button(panel, "buttonResetStat", {-130, -410}, kBigButton, Colour::bytes(190, 90, 60), c,
                                 &C::openPopUpSetResetStatPoint, "textButtonResetStat")
                              .caption;
  e.textButtonBackBuild =
      button(panel, "buttonBackBuild", {130, -410}, kBigButton, kGrey, c, &C::closePopupLevelUp, "textButtonBackBuild")
          .caption;
}

// The reset popup, then the two success popups above the buttons that open them.
void buildResetAndSuccessPopups(GameObject& canvas, E& e, C& c) {
  // Each popup covers the screen, so the order of creation matters: one built later is drawn over
  // those before it.
  Popup reset = popup(canvas, "popupUpResetStatPoint", {440, 460});
  c.popupUpResetStatPoint = &reset.root;
  e.textPopupTitleResetStat = &label(reset.panel, "textPopupTitleResetStat", {0, 185}, {400, 40}, 26, kDark);
  e.textPopupTotalskillPoint = &label(reset.panel, "textPopupTotalskillPoint", {0, 125}, {200, 60}, 44, kDark);
  e.textPopupCostResetStat =
      &label(reset.panel, "textPopupCostResetStat", {-50, 55}, {120, 40}, 26, kDark, TextAnchor::MiddleRight);
  // The price is written once, from the constant, and no pointer to it is kept. Its left edge and
  // the right edge of the caption before it meet at x = 10.
  label(reset.panel, "resetStatCostFigure", {60, 55}, {100, 40}, 26, kDark, TextAnchor::MiddleLeft).text =
      std::to_string(E::kResetGemCost);
  e.textPopupResetStatDesc = &label(reset.panel, "textPopupResetStatDesc", {0, -25}, {400, 70}, 18, kDark);
  e.textPopupResetStatButtonBack = button(reset.panel, "buttonResetBack", {-100, -160}, {170, 60}, kGrey, c,
                                          &C::closePopUpSetResetStatPoint, "textPopupResetStatButtonBack")
                                       .caption;
  ButtonParts proceed = button(reset.panel, "buttonResetProcced", {100, -160}, {170, 60}, Colour::white(), c,
                               &C::resetStatProceed, "textPopupResetStatButtonReset");
  // Starts with the disabled look, though its click already reaches resetStatProceed.
  proceed.look.sprite = e.ButtonDisabled;
  e.buttonResetProcced = &proceed.look;
  e.textPopupResetStatButtonReset = proceed.caption;

  Popup learned = popup(canvas, "popupUpSkillSuccess", {420, 420});
  // This popup belongs to e, which holds its root and also receives the click that closes it; the
  // reset popups on either side are held and closed by c.
  e.popupUpSkillSuccess = &learned.root;
  e.skillLearnedTitle = &label(learned.panel, "skillLearnedTitle", {0, 150}, {380, 40}, 26, kDark);
  e.textPopupLearnNewSkill = e.skillLearnedTitle;  // one title: set at creation, then by each learning
  // Built without a sprite, so the picture has to be set before the popup is shown, or a white box
  // appears.
  e.skillLearnedImage = &image(vel::uiElement(learned.panel, "skillLearnedImage", {0, 50}, {120, 120}), nullptr);
  e.skillLearnedText = &label(learned.panel, "skillLearnedText", {0, -50}, {380, 40}, 24, kDark);
  e.textButtonOKLearnSkill = button(learned.panel, "buttonOKLearnSkill", {0, -150}, {180, 60}, kGreen, e,
                                    &E::closePopupSuccessLearnSkill, "textButtonOKLearnSkill")
                                 .caption;

  Popup done = popup(canvas, "popupUpResetStatSuccess", {440, 360});
  c.popupUpResetStatSuccess = &done.root;
  e.textResetSuccessTitle = &label(done.panel, "textResetSuccessTitle", {0, 120}, {400, 40}, 26, kDark);
  e.textResetSuccessDesc = &label(done.panel, "textResetSuccessDesc", {0, 20}, {400, 100}, 22, kDark);
  e.textResetSuccessButton = button(done.panel, "buttonResetSuccessOK", {0, -120}, {180, 60}, kGreen, c,
                                    &C::closePopUpSetResetSuccess, "textResetSuccessButton")
                                 .caption;
}

void buildSetPopup(GameObject& canvas, E& e, C& c) {
  Popup p = popup(canvas, "popupUpSetView", {440, 520});
  // Both objects point to the same root, so hiding or showing it through one is seen by the other.
  c.popupUpSetView = e.popupUpSetView = &p.root;
  e.textTitleSetStatGet = &label(p.panel, "textTitleSetStatGet", {0, 220}, {400, 40}, 24, kDark);
  // The three pictures share the height 85, with the armour in the middle, the shield to its left
  // and the ball to its right. They have no sprites yet.
  e.setViewArmor = &image(vel::uiElement(p.panel, "setViewArmor", {0, 85}, {150, 190}), nullptr);
  e.setViewShield = &image(vel::uiElement(p.panel, "setViewShield", {-150, 85}, {80, 80}), nullptr);
  e.setViewBall = &image(vel::uiElement(p.panel, "setViewBall", {150, 85}, {64, 64}), nullptr);
  e.setViewArmorName = &label(p.panel, "setViewArmorName", {0, -40}, {400, 40}, 28, kDark);
  e.setViewArmorEffect = &label(p.panel, "setViewArmorEffect", {0, -105}, {400, 70}, 24, kGreen);
  e.textButtonOKSetConfirm = button(p.panel, "buttonOKSetView", {0, -205}, {180, 60}, kGreen, c, &C::closePopUpSetView,
                                    "textButtonOKSetConfirm")
                                 .caption;
}

// The dialog over a backdrop that holds the screen while it shows, and the pointers
// above it, which take no taps.
void buildTutorial(GameObject& canvas, C& c) {
  auto& dialog = vel::uiFill(canvas, "popupTutorialDialog");
  // Taking taps is what holds the screen: the backdrop fills the canvas and keeps them from the
  // elements beneath it.
  image(dialog, nullptr, Colour(0, 0, 0, 0.3f), true);
  // Spans -450 to -210 on the screen, which leaves 30 below it, as the bottom edge lies at -480.
  auto& box = vel::uiElement(dialog, "dialogBox", {0, -330}, {500, 240});
  image(box, nullptr, Colour(1, 1, 1, 0.95f), true);
  c.dialogName = &label(box, "dialogName", {0, 85}, {460, 40}, 26, Colour::bytes(40, 60, 140), TextAnchor::MiddleLeft);
  c.dialogDesc = &label(box, "dialogDesc", {0, -5}, {460, 120}, 22, kDark, TextAnchor::UpperLeft);
  c.textButtonDialog =
      button(box, "buttonDialog", {170, -85}, {120, 50}, kBlue, c, &C::buttonDialogClick, "textButtonDialog").caption;
  StatusView::show(&dialog, false);
  c.popupTutorialDialog = &dialog;

  const Colour pointer = Colour::bytes(250, 220, 60);
  // At Build: an arrow up to the button between the third and fourth slot, its caption
  // below the summary.
  auto& build = vel::uiElement(canvas, "popupTutorClickBuild", {0, 40}, {vel::kScreenWidth, 240});
  image(vel::uiElement(build, "arrowClickBuild", {130, 40}, {16, 140}), nullptr, pointer);
  c.texTutorClickBuild = &label(build, "texTutorClickBuild", {0, -100}, {480, 40}, 26, pointer);
  // At the stat rows and at the tree buttons of the build popup.
  auto& stats = vel::uiElement(canvas, "popupTutorCheckStat", {236, 280}, {40, 160});
  image(stats, nullptr, pointer.withAlpha(0.85f));
  // A thin bar above the tree buttons, whose top edge is at 108; its width of 500 just covers
  // their span of 496.
  auto& trees = vel::uiElement(canvas, "popupTutorSkill", {0, 128}, {500, 14});
  image(trees, nullptr, pointer.withAlpha(0.85f));
  // All three start hidden, and c receives the pointers by which to show them.
  for (GameObject* o : {&build, &stats, &trees}) StatusView::show(o, false);
  c.popupTutorClickBuild = &build;
  c.popupTutorCheckStat = &stats;
  c.popupTutorSkill = &trees;
}

}  // namespace StatusScene
