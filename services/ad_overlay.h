#pragma once
// What the player sees of a stand-in ad network in mode ask: a canvas above every other,
// taking every tap, that reads "Video ad (network n): CATEGORY" with Watch and Skip,
// or "Interstitial" with Close. It stays across scene loads until it is answered.
#include "engine/core/component.h"
#include "engine/core/scene.h"

class AdOverlay : public vel::Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;
  void update() override;  // gone once nothing waits for an answer
  // Redraws it for the question waiting now.
  void refresh();
  void answer(bool watch);
};

// Shows the ad simulation's waiting question (a second call redraws the one overlay).
void openAdOverlay(vel::Scene& scene);
