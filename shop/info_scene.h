#pragma once
// The info scene "InfoScene": TouchControllerMenuInfo, the swipe detector TouchSwap and
// every object, text, sprite and sound behind the controller's fields, by the fields'
// names. The game's scene table (app/scenes.cpp) places the objects every scene has
// (camera, canvas, sprite source, the persistent services) and then this. Under the
// canvas, from the bottom up:
//
//   Background; menuSelection (buttonSetInfo, buttonPetInfo); menuSetInfo (the
//   carousel listSetAnimator with its 26 pages setPage2..setPage27, the arrows
//   setArrowLeftAnimator/leftArrow and setArrowRightAnimator/rightArrow, buttonBackSet);
//   menuPetInfo (the preview, buttonSelectMaterial under coverNotEligible,
//   buttonSelectPet, buttonEquip, areaSelectPet with the slots selectPet1..8 and their
//   marks, areaSelectMaterial with the soul boxes soulBox1..8, buttonBackPet); the menu
//   header; the navigation bar; popupPetConfirmation (a backdrop that takes every tap,
//   its picture, aura, name, cost, buttonConfirmOK and buttonConfirmBack).
//
// The main menu shows at start; both panels and the confirmation are hidden (scale 0).
// The carousel opens on page 2 with the left arrow disabled.
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

inline constexpr std::string_view kInfoScene = SceneNames::kInfo;

// Builds the info screen under the canvas of the common scene objects.
void buildInfoScene(vel::Scene& scene, vel::GameObject& canvas);

// The names the screen's code looks up, checked when the scene loads.
vel::SceneManifest infoSceneManifest();
