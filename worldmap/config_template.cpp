// The template of the settings popup: the switches, the games-service button, the
// button to the code panel, and the code and reward panels over them.
#include <string>
#include <utility>

#include "data/screen_sprite_paths.h"
#include "engine/render/input_field.h"
#include "services/gpgs_script.h"
#include "worldmap/pop_up_config.h"
#include "worldmap/popup_slot.h"
#include "worldmap/popup_templates.h"
#include "worldmap/world_layout.h"

namespace {

using vel::Colour;
using vel::GameObject;
using namespace WorldLayout;
using P = popUpConfig;

// Panel sizes in layout units. Rectangles on a panel are {x, y, width, height} with y growing
// upwards, so a title sits at a high y and the bottom button at a low one.
constexpr vel::Vec2 kSettingsPanel{480, 620};
constexpr vel::Vec2 kCodePanel{480, 660};
constexpr vel::Vec2 kRewardPanel{400, 420};
constexpr int kCodeCharacterLimit = 32;

// Fills the popup's sprite fields through member pointers. The string is the key popupPicture()
// looks up, so a new picture needs its key and its field in the same pair.
void bindSprites(P& p) {
  const std::pair<std::string_view, vel::SpriteRef P::*> pictures[] = {
      {"buttonRed", &P::buttonRed},   {"buttonGreen", &P::buttonGreen},
      {"iconGem", &P::iconGem},       {"iconCoin", &P::iconCoin},
      {"iconEnergy", &P::iconEnergy}, {"iconTicket", &P::iconTicket},
      {"blank", &P::blank},           {"iconPlayStoreSignIn", &P::iconPlayStoreSignIn},
      {"iconPlayStoreSignOut", &P::iconPlayStoreSignOut}};
  for (const auto& [field, member] : pictures) p.*member = popupPicture(field);
  // The order here must match gradeFrames(), since the two are paired by index: gradeGreen takes
  // entry 0 and gradePurple entry 4. The list must therefore have at least five entries.
  vel::SpriteRef P::*const frames[] = {&P::gradeGreen, &P::gradeBlue, &P::gradeRed, &P::gradeYellow, &P::gradePurple};
  for (std::size_t i = 0; i < std::size(frames); ++i)
    p.*frames[i] = vel::sprites().find(ScreenSpritePaths::gradeFrames()[i].path);
}

// Builds the main panel and stores the parts that the popup changes later. The buttons are
// centred: on the 480 wide panel a 300 wide button starts at 90, which leaves 90 on the other
// side.
void buildSettings(GameObject& root, P& p) {
  auto& panel = popupFrame(root, "SettingsPanel", kSettingsPanel);
  label(panel, "textSettingsTitle", {20, 540, 380, 50}, 30).text = "Settings";
  // The caption starts empty. The Text fetched from the same object afterwards gives the popup a
  // handle for writing it.
  p.buttonMusic = &button(panel, "buttonMusic", {90, 430, 300, 70}, "", Colour::white(), p, &P::buttonMusicClicked);
  p.textButtonMusic = p.buttonMusic->getComponent<vel::Text>();
  p.buttonSound = &button(panel, "buttonSound", {90, 340, 300, 70}, "", Colour::white(), p, &P::buttonSoundClicked);
  p.textButtonSound = p.buttonSound->getComponent<vel::Text>();
  // The games-service button reaches the live sign-in at the click.
  auto& playStore = placed(panel, "buttonPlayStore", {90, 250, 300, 70});
  // This button is put together by hand because its click goes to the sign-in service and not to a
  // method of the popup.
  image(playStore, nullptr, Colour::white(), true);
  // The handler captures nothing and asks for the instance at every click, so a click without a
  // service does nothing.
  playStore.addComponent<vel::Button>().onClick.add([] {
    if (GPGSScript* gpgs = GPGSScript::instance()) gpgs->PlayStoreSignout();
  });
  p.textButtonPlayStore = &vel::uiLabel(playStore, 22, Colour::white());
  p.buttonPlayStore = &playStore;
  label(panel, "textRedeemCode", {90, 170, 300, 40}, 22).text = "Redeem code";
  p.buttonReward = &labelButton(panel, "buttonReward", {140, 100, 200, 66}, WorldLayout::kGoColour, p,
                                &P::showPopupClaimCodeReward);
  closeButton(panel, "buttonCloseConfig", p, &P::closePopupConfig);
}

// Builds the code entry as a full-size layer of its own, so that hiding the layer hides the whole
// panel with it.
void buildCodePanel(GameObject& root, P& p) {
  auto& code = vel::uiFill(root, "popupCodeReward");
  auto& panel = popupFrame(code, "CodePanel", kCodePanel);
  p.textCodeTitle = &label(panel, "textCodeTitle", {20, 580, 440, 50}, 28);
  p.textCodeDesc1 = &label(panel, "textCodeDesc1", {20, 490, 440, 90}, 20);
  auto& field = placed(panel, "InputCode", {40, 410, 400, 64});
  image(field, nullptr, Colour::bytes(215, 215, 215), true);
  // The typed text and the placeholder are two children that both fill the field and so cover the
  // same area. The input needs both pointers, and the popup keeps them too.
  auto& input = field.addComponent<vel::InputField>();
  input.characterLimit = kCodeCharacterLimit;
  p.codeInput = &vel::uiLabel(vel::uiFill(field, "codeInput"), 26);
  p.textCodePlaceHolder = &vel::uiLabel(vel::uiFill(field, "textCodePlaceHolder"), 24, Colour::bytes(120, 120, 120));
  input.textComponent = p.codeInput;
  input.placeholder = p.textCodePlaceHolder;
  // The message line lies directly under the field: it spans y 365 to 401, and the field starts at
  // 410.
  p.incorrectCode = &label(panel, "incorrectCode", {20, 365, 440, 36}, 20, Colour::bytes(200, 30, 40));
  // This is the button that submits the code; the object named buttonCodeSubmit below opens the
  // subscribe page.
  p.buttonCodeClaim = &labelButton(panel, "buttonCodeClaim", {130, 285, 220, 70}, WorldLayout::kGoColour, p, &P::submitCode);
  p.textCodeDesc2 = &label(panel, "textCodeDesc2", {20, 175, 440, 100}, 18);
  // The Subscribe button's argument is not used: the page comes from the settings.
  auto& subscribe = placed(panel, "buttonCodeSubmit", {130, 100, 220, 60});
  image(subscribe, nullptr, Colour::bytes(70, 110, 200), true);
  // The handler holds a raw popup pointer, so it tests the reference to the owning object before
  // using it.
  vel::ObjectRef owner(&p.gameObject());
  P* popup = &p;
  subscribe.addComponent<vel::Button>().onClick.add([owner, popup] {
    if (owner) popup->OpenWebsiteSubscribe("");
  });
  // The popup field keeps the label here, not the button object, unlike buttonPlayStore above.
  p.buttonCodeSubmit = &vel::uiLabel(subscribe, 24, Colour::white());
  p.buttonCodeBack = &labelButton(panel, "buttonCodeBack", {130, 24, 220, 60}, WorldLayout::kBackColour, p,
                                  &P::hidePopupClaimCodeReward);
  // The layer starts hidden; the stored pointer lets the popup reach it later.
  code.setActive(false);
  p.popupCodeReward = &code;
}

// Builds the reward layer with empty pictures and labels, since the reward is not known at this
// point.
void buildRewardPanel(GameObject& root, P& p) {
  auto& reward = vel::uiFill(root, "popupGetReward");
  auto& panel = popupFrame(reward, "RewardPanel", kRewardPanel);
  p.textCodePopupGet = &label(panel, "textCodePopupGet", {20, 350, 360, 50}, 28);
  p.rewardItemGrade = &placed(panel, "rewardItemGrade", {125, 170, 150, 150});
  image(*p.rewardItemGrade, nullptr);
  // The 110 wide picture sits 20 units inside the 150 wide frame on all sides. The 40 wide type
  // icon ends at x 275 and y 320, exactly the frame's top right corner, and overlaps the picture.
  p.rewardItemImage = &placed(panel, "rewardItemImage", {145, 190, 110, 110});
  image(*p.rewardItemImage, nullptr);
  p.rewardCodeItemType = &placed(panel, "rewardCodeItemType", {235, 280, 40, 40});
  image(*p.rewardCodeItemType, nullptr);
  p.rewardItemName = &label(panel, "rewardItemName", {20, 110, 360, 44}, 24);
  p.buttonCodePopupOK = &labelButton(panel, "buttonCodePopupOK", {100, 30, 200, 70}, WorldLayout::kGoColour, p,
                                     &P::closePopupGetReward);
  reward.setActive(false);
  p.popupGetReward = &reward;
}

// The component is added first because the builders bind buttons to it and store their parts in
// it.
void buildConfig(GameObject& root) {
  auto& p = root.addComponent<P>();
  bindSprites(p);
  buildSettings(root, p);
  buildCodePanel(root, p);
  buildRewardPanel(root, p);
}

}  // namespace

void registerConfigTemplate() { registerPopupTemplate("popUpConfig", buildConfig); }
