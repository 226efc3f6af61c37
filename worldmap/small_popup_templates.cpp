// The quit question and the two tutorial pointers (templates), and the news and rate-us
// popups (hidden objects of the scene).
#include <string>
#include <utility>

#include "worldmap/pop_up_news.h"
#include "worldmap/pop_up_rate.h"
#include "worldmap/pop_up_tutor_pointers.h"
#include "worldmap/popup_quit.h"
#include "worldmap/popup_slot.h"
#include "worldmap/popup_templates.h"
#include "worldmap/world_layout.h"

namespace {

using vel::Colour;
using vel::GameObject;
using namespace WorldLayout;

// The labels get no text here; they are stored in popupQuit's fields for it to fill. The component
// is added first because the buttons are bound to it.
void buildQuit(GameObject& root) {
  auto& q = root.addComponent<popupQuit>();
  auto& panel = popupFrame(root, "QuitPanel", {420, 300});
  q.textQuitDesc = &label(panel, "textQuitDesc", {20, 160, 380, 100}, 28);
  q.textButtonOK = &labelButton(panel, "textButtonOK", {30, 40, 170, 70}, WorldLayout::kGoColour, q, &popupQuit::okQuitGame);
  q.textButtonBack = &labelButton(panel, "textButtonBack", {220, 40, 170, 70}, WorldLayout::kBackColour, q,
                                  &popupQuit::closePopupQuitGame);
}

// A pointer: a shade over the map (it takes every tap but its button's), the hint, and
// the button that leaves for the other scene.
template <class T>
void buildPointer(GameObject& root, vel::Text* T::*hint, std::string hintName, std::string buttonName,
                  std::string_view buttonLabel, void (T::*go)()) {
  image(root, nullptr, WorldLayout::kShade, true);
  auto& pointer = root.addComponent<T>();
  // The member pointer says which field receives the label, so one builder serves both pointer
  // classes although their fields have different names.
  pointer.*hint = &label(root, std::move(hintName), {30, 520, 480, 160}, 28, Colour::bytes(250, 230, 120));
  button(root, std::move(buttonName), {170, 400, 200, 80}, buttonLabel, Colour::bytes(230, 120, 40), pointer, go);
}

}  // namespace

// A registered builder takes only the root. buildQuit fits as it is, while the two pointers need a
// lambda to supply their names, label and method. Each path name must be that of the controller's
// field, since the slot's template is looked up by it.
void registerSmallPopupTemplates() {
  registerPopupTemplate("popupQuitGame", buildQuit);
  registerPopupTemplate("popupTutorialShop", [](GameObject& root) {
    buildPointer(root, &popUpTutorShop::texTutorGoToShop, "texTutorGoToShop", "buttonTutorShop", "Shop",
                 &popUpTutorShop::toShop);
  });
  registerPopupTemplate("popupTutorialStatus", [](GameObject& root) {
    buildPointer(root, &popUpTutorStatu::texTutorGoToStatus, "texTutorGoToStatus", "buttonTutorStatus", "Status",
                 &popUpTutorStatu::toStatus);
  });
}

// Builds the popup directly under the canvas instead of registering a template, so it exists,
// hidden, from the moment the scene is built.
GameObject& buildNewsPopup(GameObject& canvas) {
  auto& popup = vel::uiFill(canvas, "popupNewsButton");
  auto& news = popup.addComponent<popUpNews>();
  auto& panel = popupFrame(popup, "NewsPanel", {440, 560});
  const char* pages[] = {"popupNewsPage1", "popupNewsPage2"};
  const char* headlines[] = {"Welcome to Vellicor!", "Weekend dungeons"};
  const char* lines[] = {"Clear stages for stars, and claim the star rewards of each location.",
                         "On Saturday and Sunday all five dungeons are open."};
  // Both pages fill the same rectangle, from 100 to 560, above the OK button that ends at 94. Only
  // page 0 starts active, so that they don't show over each other.
  for (int i = 0; i < 2; ++i) {
    auto& page = placed(panel, pages[i], {0, 100, 440, 460});
    label(page, "headline", {20, 370, 400, 60}, 28).text = headlines[i];
    label(page, "text", {20, 120, 400, 220}, 22).text = lines[i];
    page.setActive(i == 0);
  }
  // The same array names the pages and finds them again, so a renamed page is still found.
  news.popupNewsPage1 = panel.findChild(pages[0]);
  news.popupNewsPage2 = panel.findChild(pages[1]);
  button(panel, "buttonCloseNews", {120, 24, 200, 70}, "OK", WorldLayout::kGoColour, news, &popUpNews::closePopupNews);
  // Hidden only as a whole: page 1 keeps its own active state and appears with the popup when that
  // is shown.
  popup.setActive(false);
  return popup;
}

// Each of the three answers has its own method on popUpRate, and the five texts are left for that
// component to set. The OK button stands above the other two, which share a row: 20 to 210 and 230
// to 420 in a panel 440 wide.
GameObject& buildRatePopup(GameObject& canvas) {
  auto& popup = vel::uiFill(canvas, "popupRate");
  auto& rate = popup.addComponent<popUpRate>();
  auto& panel = popupFrame(popup, "RatePanel", {440, 460});
  rate.textRateTitle = &label(panel, "textRateTitle", {20, 380, 400, 56}, 28);
  rate.textRateDesc = &label(panel, "textRateDesc", {20, 230, 400, 140}, 22);
  rate.textRateButtonOK = &labelButton(panel, "textRateButtonOK", {120, 140, 200, 66}, WorldLayout::kGoColour, rate,
                                       &popUpRate::buttonRateNow);
  rate.textRateButtonLater = &labelButton(panel, "textRateButtonLater", {20, 40, 190, 66}, WorldLayout::kBackColour,
                                          rate, &popUpRate::buttonRateLater);
  rate.textRateButtonNo = &labelButton(panel, "textRateButtonNo", {230, 40, 190, 66}, WorldLayout::kBackColour, rate,
                                       &popUpRate::buttonRateNever);
  popup.setActive(false);
  return popup;
}
