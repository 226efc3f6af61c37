/*
 * Builds the title scene in code: one EngineCover component is created first, then each builder
 * adds its part of the canvas and stores pointers to the new objects in that component's fields.
 * Buttons are bound to EngineCover's methods as they are made, so control later passes from a tap
 * straight to it. The popups and the story start hidden. The manifest at the end repeats the
 * object names with the components expected on them, so a renamed object must be changed in both
 * places.
 */
#include "title/cover_scene.h"

#include <string>
#include <utility>

#include "data/item_master_data.h"
#include "data/item_sprite_paths.h"
#include "data/save_defaults.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/curtain_visual.h"
#include "engine/render/input_field.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/ui_build.h"
#include "title/engine_cover.h"

namespace {

using vel::Colour;
using vel::GameObject;
using vel::Vec2;

// The story and dialogue panels fill the screen above the button bar (y 260 up).
constexpr Vec2 kPanelOffset{0, 130};
// Measured from the canvas centre, the panel reaches from 130 - 350 = -220 up to 130 + 350 = 480.
// The START button's top edge is at -300 + 45 = -255, so the panel leaves the buttons uncovered.
constexpr Vec2 kPanelSize{540, 700};
constexpr int kCodeCharacterLimit = 32;

vel::Image& picture(GameObject& o, std::string_view path) {
  auto& img = o.addComponent<vel::Image>();
  img.sprite = vel::sprites().find(path);
  // Pictures are decoration and must not catch taps meant for the buttons.
  img.raycastTarget = false;
  return img;
}

// A button whose label is a text on the button itself, named after the label field.
vel::Text& button(GameObject& parent, std::string name, Vec2 offset, Vec2 size, Colour colour, EngineCover& cover,
                  void (EngineCover::*onClick)()) {
  auto& o = vel::uiElement(parent, std::move(name), offset, size);
  o.addComponent<vel::Image>().colour = colour;
  o.addComponent<vel::Button>().onClick.add(cover, onClick);
  // The label is returned, not the button object, because EngineCover keeps the Text; the Button
  // sits on the same object.
  return vel::uiLabel(o, 26, Colour::white());
}

// A figure of the dialogue: hidden until its animator's "isShow" is set. It fades in
// and out by the same stand-in as the curtain, closed (shown) while "isShow" is set.
vel::Animator& figure(GameObject& panel, std::string name, Vec2 offset, Vec2 size, std::string_view path) {
  auto& o = vel::uiElement(panel, std::move(name), offset, size);
  picture(o, path);
  auto& visual = o.addComponent<vel::CurtainVisual>();
  // For a curtain, open means that nothing is seen, so the figure begins invisible and "closing"
  // it is what brings it in.
  visual.startsOpen = true;
  visual.openParameter = "";
  visual.closeParameter = "isShow";
  visual.fadeSeconds = 0.25f;
  visual.blocksTaps = false;
  return o.addComponent<vel::Animator>();
}

// The icon of one of the two items a new player starts with (step 4 shows them).
std::string starterIcon(std::size_t index) {
  const ItemData starter = SaveDefaults::starterItems();
  // at() throws if the default item list is shorter than the index asked for, so the starter items
  // must number at least two.
  return ItemSpritePaths::itemSpritePath(starter.itemOwn.at(index).itemId, "icon").value_or("");
}

// Builds three separate pieces, the opening text, the story picture and the dialogue, and leaves
// each inactive. EngineCover receives the pointers and can switch them on one at a time.
void buildIntro(GameObject& canvas, EngineCover& c) {
  auto& story = vel::uiElement(canvas, "popupFirstStory", kPanelOffset, kPanelSize);
  auto& shade = story.addComponent<vel::Image>();
  shade.colour = Colour(0, 0, 0, 0.85f);
  // The shade only darkens the screen; with this off it does not take taps.
  shade.raycastTarget = false;
  c.textFirstStory = &vel::uiLabel(vel::uiElement(story, "textFirstStory", {0, 0}, {480, 300}), 34, Colour::white());
  story.setActive(false);
  c.popupFirstStory = &story;

  auto& scene = vel::uiElement(canvas, "tutorialStoryScene", {0, 230}, {420, 420});
  picture(scene, ScreenSpritePaths::kStoryPicture);
  scene.setActive(false);
  c.tutorialStoryScene = &scene;

  auto& dialogue = vel::uiElement(canvas, "popupTutorial", kPanelOffset, kPanelSize);
  c.char1Animator = &figure(dialogue, "char1Animator", {-150, 80}, {180, 260}, ScreenSpritePaths::kHeroFigure);
  c.char2Animator = &figure(dialogue, "char2Animator", {150, 80}, {180, 260}, ScreenSpritePaths::kFairyFigure);
  c.item1Animator = &figure(dialogue, "item1Animator", {-70, 60}, {110, 110}, starterIcon(0));
  c.item2Animator = &figure(dialogue, "item2Animator", {70, 60}, {110, 110}, starterIcon(1));
  auto& box = vel::uiElement(dialogue, "DialogBox", {0, -230}, {500, 220});
  box.addComponent<vel::Image>().colour = Colour(1, 1, 1, 0.92f);
  c.dialogName = &vel::uiLabel(vel::uiElement(box, "dialogName", {0, 80}, {460, 40}), 28, Colour::bytes(40, 60, 140));
  c.dialogName->alignment = vel::TextAnchor::MiddleLeft;
  c.dialogDesc = &vel::uiLabel(vel::uiElement(box, "dialogDesc", {0, -20}, {460, 150}), 26);
  c.dialogDesc->alignment = vel::TextAnchor::UpperLeft;
  // The whole panel takes the taps that move the dialogue on.
  auto& tap = vel::uiFill(dialogue, "ButtonDialog");
  // The image is fully transparent: it gives the button a surface to be tapped without hiding the
  // figures or the text box.
  tap.addComponent<vel::Image>().colour = Colour::clear();
  tap.addComponent<vel::Button>().onClick.add(c, &EngineCover::buttonDialogClick);
  dialogue.setActive(false);
  c.popupTutorial = &dialogue;
}

// The popup's root fills the canvas and holds the shade, while the content sits on a smaller panel
// inside it. Switching the root on or off therefore shows or hides shade and panel together.
void buildCodePopup(GameObject& canvas, EngineCover& c) {
  auto& popup = vel::uiFill(canvas, "popupRewardCode");
  popup.addComponent<vel::Image>().colour = Colour(0, 0, 0, 0.6f);  // takes every tap meanwhile
  auto& panel = vel::uiElement(popup, "CodePanel", {0, 40}, {480, 640});
  panel.addComponent<vel::Image>().colour = Colour::bytes(245, 240, 225);
  c.textCodeTitle = &vel::uiLabel(vel::uiElement(panel, "textCodeTitle", {0, 270}, {440, 50}), 28);
  c.textCodeDesc1 = &vel::uiLabel(vel::uiElement(panel, "textCodeDesc1", {0, 190}, {440, 90}), 20);

  auto& field = vel::uiElement(panel, "InputCode", {0, 100}, {400, 64});
  field.addComponent<vel::Image>().colour = Colour::bytes(215, 215, 215);
  auto& input = field.addComponent<vel::InputField>();
  input.characterLimit = kCodeCharacterLimit;
  c.codeInput = &vel::uiLabel(vel::uiFill(field, "codeInput"), 26);
  c.textCodePlaceHolder = &vel::uiLabel(vel::uiFill(field, "textCodePlaceHolder"), 24, Colour::bytes(120, 120, 120));
  // The input field works on two labels laid over the same area, one for the typed code and one
  // for the hint. Both are also kept in EngineCover, so they must be created before this point.
  input.textComponent = c.codeInput;
  input.placeholder = c.textCodePlaceHolder;

  c.incorrectCode = &vel::uiLabel(vel::uiElement(panel, "incorrectCode", {0, 45}, {440, 36}), 20, Colour::bytes(200, 30, 40));
  const Colour green = Colour::bytes(60, 160, 90), grey = Colour::bytes(120, 120, 130);
  // This is the button that submits the typed code, despite the name of buttonCodeSubmit below.
  c.buttonCodeClaim = &button(panel, "buttonCodeClaim", {0, -20}, {220, 70}, green, c, &EngineCover::submitCode);
  c.textCodeDesc2 = &vel::uiLabel(vel::uiElement(panel, "textCodeDesc2", {0, -120}, {440, 100}), 18);
  // The Subscribe button's argument is not used: the address comes from the settings.
  auto& subscribe = vel::uiElement(panel, "buttonCodeSubmit", {0, -205}, {220, 60});
  subscribe.addComponent<vel::Image>().colour = Colour::bytes(70, 110, 200);
  // The handler captures c by plain reference, which does not keep it alive. It therefore tests
  // this reference to the owning object first and does nothing once that object is gone.
  vel::ObjectRef owner(&c.gameObject());
  subscribe.addComponent<vel::Button>().onClick.add([owner, &c] {
    if (owner) c.OpenWebsiteSubscribe("");
  });
  // The field called buttonCodeSubmit holds the label of the Subscribe button, which opens a web
  // page and sends no code.
  c.buttonCodeSubmit = &vel::uiLabel(subscribe, 24, Colour::white());
  c.buttonCodeBack = &button(panel, "buttonCodeBack", {0, -280}, {220, 60}, grey, c, &EngineCover::closePopupCodeReward);
  popup.setActive(false);
  c.popupRewardCode = &popup;
}

void buildRewardPopup(GameObject& canvas, EngineCover& c) {
  auto& popup = vel::uiFill(canvas, "popupGetReward");
  popup.addComponent<vel::Image>().colour = Colour(0, 0, 0, 0.6f);
  auto& panel = vel::uiElement(popup, "RewardPanel", {0, 0}, {400, 420});
  panel.addComponent<vel::Image>().colour = Colour::bytes(245, 240, 225);
  c.textCodePopupGet = &vel::uiLabel(vel::uiElement(panel, "textCodePopupGet", {0, 160}, {360, 50}), 28);
  // The grade frame and the item picture share one centre. The frame is 150 wide and the picture
  // 110, which leaves a border of 20 on each side.
  c.rewardItemGrade = &vel::uiElement(panel, "rewardItemGrade", {0, 40}, {150, 150}).addComponent<vel::Image>();
  c.rewardItemImage = &vel::uiElement(panel, "rewardItemImage", {0, 40}, {110, 110}).addComponent<vel::Image>();
  c.rewardItemName = &vel::uiLabel(vel::uiElement(panel, "rewardItemName", {0, -70}, {360, 40}), 24);
  c.buttonCodePopupOK = &button(panel, "buttonCodePopupOK", {0, -150}, {200, 70}, Colour::bytes(60, 160, 90), c,
                                &EngineCover::closePopupGetReward);
  // Unlike the code popup, this one is hidden by a zero scale and stays active. Showing it means
  // raising the x and y scale; setActive(true) alone would change nothing.
  popup.transform().setLocalScale({0, 0, 1});
  c.popupGetReward = &popup;
}

}  // namespace

// EngineCover must exist before anything else is built, because the sounds hang under its object
// and every builder writes into its fields and binds buttons to it. The fields are raw pointers to
// objects of this scene, so they are valid only as long as those objects are.
void buildCoverScene(vel::Scene& scene, vel::GameObject& canvas) {
  // A named local, so the batch lasts until the function returns and covers everything created
  // below.
  vel::Scene::Batch batch(scene);
  auto& root = scene.createObject("EngineCover");
  auto& c = root.addComponent<EngineCover>();
  c.audioGetItem = &vel::soundObject(root, "audioGetItem", "getItem", false);
  c.audioWrongCode = &vel::soundObject(root, "audioWrongCode", "wrongCode", false);
  c.audioMusicBattle = &vel::soundObject(root, "audioMusicBattle", "battleMusic", true);
  c.soundTyping = &vel::soundObject(root, "soundTyping", "typing", true);
  c.soundClickButton = &vel::soundObject(root, "soundClickButton", "clickButton", false);
  // Pairs each frame's field name with the member that receives its sprite. Matching by name makes
  // the order of the frame list irrelevant; a frame with an unknown name is skipped, and a grade
  // without a frame keeps its default sprite.
  const std::pair<std::string_view, vel::SpriteRef EngineCover::*> gradeFields[] = {
      {"gradeGreen", &EngineCover::gradeGreen}, {"gradeBlue", &EngineCover::gradeBlue},
      {"gradeRed", &EngineCover::gradeRed},     {"gradeYellow", &EngineCover::gradeYellow},
      {"gradePurple", &EngineCover::gradePurple}};
  for (const auto& frame : ScreenSpritePaths::gradeFrames())
    for (const auto& [field, member] : gradeFields)
      if (frame.field == field) c.*member = vel::sprites().find(frame.path);

  picture(vel::uiFill(canvas, "Background"), ScreenSpritePaths::kCoverBackground);
  buildIntro(canvas, c);
  auto& portrait = vel::uiElement(canvas, "charView", {0, 200}, {200, 300});
  c.charView = &portrait.addComponent<vel::Image>();
  // No sprite is chosen here, so the portrait stays inactive instead of showing an empty image.
  portrait.setActive(false);

  c.buttonStart = &button(canvas, "buttonStart", {0, -300}, {260, 90}, Colour::bytes(230, 120, 40), c, &EngineCover::toQuest);
  c.buttonReward = &button(canvas, "buttonReward", {-110, -410}, {200, 70}, Colour::bytes(70, 110, 200), c,
                           &EngineCover::openPopupCodeReward);
  c.buttonExit = &button(canvas, "buttonExit", {110, -410}, {200, 70}, Colour::bytes(120, 120, 130), c,
                         &EngineCover::toExitApps);
  buildCodePopup(canvas, c);
  buildRewardPopup(canvas, c);

  // Created after everything else on the canvas, popups included, and filling it completely, since
  // it has to darken the whole screen.
  auto& curtain = vel::uiFill(canvas, "loadingWindowAnimator");
  curtain.addComponent<vel::Image>().colour = Colour::black();
  auto& visual = curtain.addComponent<vel::CurtainVisual>();
  // Starts open, so the title is visible at once. The parameter names keep their defaults here,
  // unlike those of the dialogue figures.
  visual.startsOpen = true;
  visual.blocksTaps = false;  // START, REWARD and Exit still work while it closes
  c.loadingWindowAnimator = &curtain.addComponent<vel::Animator>();
}

vel::SceneManifest coverSceneManifest() {
  vel::SceneManifest m;
  m.object<ItemMasterData>("ItemMasterData").object<EngineCover>("EngineCover");
  // These are listed by name alone, without a component, because they are containers that get
  // shown and hidden as a whole.
  for (const char* name : {"popupRewardCode", "popupGetReward", "tutorialStoryScene", "popupTutorial", "popupFirstStory"})
    m.object(name);
  for (const char* name : {"codeInput", "incorrectCode", "rewardItemName", "textCodeTitle", "textCodePlaceHolder",
                           "textCodeDesc1", "textCodeDesc2", "textCodePopupGet", "dialogName", "dialogDesc",
                           "textFirstStory"})
    m.object<vel::Text>(name);
  // Text and Button are required on the same object, which is how button() and the Subscribe
  // button are built. Moving a label to a child object would break this entry.
  for (const char* name : {"buttonStart", "buttonReward", "buttonExit", "buttonCodeClaim", "buttonCodeSubmit",
                           "buttonCodeBack", "buttonCodePopupOK"})
    m.object<vel::Text, vel::Button>(name);
  m.object<vel::Button>("ButtonDialog").object<vel::InputField>("InputCode");
  for (const char* name : {"rewardItemGrade", "rewardItemImage", "charView"}) m.object<vel::Image>(name);
  for (const char* name : {"audioGetItem", "audioWrongCode", "audioMusicBattle", "soundTyping", "soundClickButton"})
    m.object<vel::AudioSource>(name);
  // The animator holds the parameter and the CurtainVisual reacts to it, so a figure needs both to
  // appear.
  for (const char* name : {"char1Animator", "char2Animator", "item1Animator", "item2Animator"})
    m.object<vel::Animator, vel::CurtainVisual>(name);
  m.object<vel::Animator, vel::CurtainVisual>("loadingWindowAnimator");
  return m;
}
