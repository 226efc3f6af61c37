/*
 * Puts the ad simulation's waiting question on screen and carries the player's tap back to it.
 * openAdOverlay creates the overlay or reuses the one it finds, and refresh then builds the text
 * and buttons from the front question. A tap runs answer, which passes the choice on and either
 * redraws for the next question or destroys the overlay. The question itself is kept in the
 * simulation, so update also removes the overlay when the answer came from elsewhere.
 */
#include "services/ad_overlay.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"
#include "services/ad_iron_source_engine.h"
#include "services/ad_mob_engine.h"
#include "services/ad_simulation.h"
#include "services/ad_unity_engine.h"

namespace {

// The tap handler keeps an ObjectRef and looks the AdOverlay up again at each tap, so a tap with
// no overlay left does nothing.
void button(AdOverlay& overlay, std::string name, std::string text, vel::Vec2 position, bool watch) {
  auto& o = vel::uiElement(overlay.gameObject(), std::move(name), position, {180, 80});
  o.addComponent<vel::Image>().colour = watch ? vel::Colour::bytes(60, 170, 90) : vel::Colour::bytes(120, 120, 130);
  vel::ObjectRef ref(&overlay.gameObject());
  o.addComponent<vel::Button>().onClick.add([ref, watch] {
    if (vel::GameObject* root = ref.get())
      if (auto* ov = root->getComponent<AdOverlay>()) ov->answer(watch);
  });
  vel::uiLabel(vel::uiElement(o, "Text", {}, {180, 80}), 26, vel::Colour::white()).text = std::move(text);
}

// Reads the category that offerRewardedVideo wrote before the show. Any number other than 1 or 2
// goes to AdIronSourceEngine, and an absent wrapper gives empty text.
std::string categoryOf(const vel::Scene& scene, int network) {
  if (network == 1) {
    if (AdMobEngine* w = AdMobEngine::instance()) return w->whereCategory;
  } else if (network == 2) {
    if (AdUnityEngine* w = scene.findObjectOfType<AdUnityEngine>()) return w->whereCategory;
  } else if (AdIronSourceEngine* w = AdIronSourceEngine::instance()) {
    return w->whereCategory;
  }
  return "";
}

}  // namespace

namespace {
sdk::AdSimulation& simulationOf(const vel::Component& c) {
  return c.gameObject().scene().engine().service<sdk::AdSimulation>();
}
}  // namespace

void AdOverlay::update() {
  if (!simulationOf(*this).question()) gameObject().scene().destroy(gameObject());
}

void AdOverlay::answer(bool watch) {
  sdk::AdSimulation& sim = simulationOf(*this);
  sim.answer(watch);
  if (sim.question())
    refresh();
  else
    gameObject().scene().destroy(gameObject());
}

// The children are copied before the loop because destroying one may change the list being walked.
// The text object is spared by its name and reused.
void AdOverlay::refresh() {
  const auto q = simulationOf(*this).question();
  if (!q) return;
  // The buttons are made anew for each question.
  for (vel::GameObject* child : std::vector<vel::GameObject*>(gameObject().children()))
    if (child->name() != "AdOverlayText") gameObject().scene().destroy(*child);
  vel::Scene& scene = gameObject().scene();
  vel::Scene::Batch batch(scene);
  vel::GameObject* textObject = gameObject().findChild("AdOverlayText");
  if (!textObject) {
    textObject = &vel::uiElement(gameObject(), "AdOverlayText", {0, 120}, {500, 160});
    vel::uiLabel(*textObject, 30, vel::Colour::white());
  }
  textObject->getComponent<vel::Text>()->text =
      q->interstitial ? std::string("Interstitial")
                      : "Video ad (network " + std::to_string(q->network) + "): " + categoryOf(scene, q->network);
  // Close answers false, but for an interstitial the simulation ignores the choice and sends the
  // close event either way.
  if (q->interstitial) {
    button(*this, "ButtonClose", "Close", {0, -60}, false);
  } else {
    button(*this, "ButtonWatch", "Watch", {-110, -60}, true);
    button(*this, "ButtonSkip", "Skip", {110, -60}, false);
  }
}

void openAdOverlay(vel::Scene& scene) {
  if (AdOverlay* existing = scene.findObjectOfType<AdOverlay>()) {
    existing->refresh();
    return;
  }
  AdOverlay* overlay = nullptr;
  {
    vel::Scene::Batch batch(scene);
    auto& root = scene.createObject("AdOverlay");
    root.addComponent<vel::Canvas>().sortingOrder = AdOverlay::kSortingOrder;
    root.addComponent<vel::RectTransform>().stretch();
    root.addComponent<vel::Image>().colour = vel::Colour(0, 0, 0, 0.85f);  // takes every tap
    overlay = &root.addComponent<AdOverlay>();
    scene.dontDestroyOnLoad(root);
  }
  overlay->refresh();
}
