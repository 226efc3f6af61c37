#pragma once
// Where the services' objects come from. Every scene's builder places the persistent
// ones (app/scenes.cpp does it for all): the first copies live on across scene loads
// and the later ones destroy themselves as they wake. The battle, world-map and shop
// builders also place an AdUnityEngine, which belongs to its scene.
#include "engine/core/scene.h"

class AdUnityEngine;

// "AdMobEngine", "AdIronSourceEngine", the "BGM" object (tag "BGM", a looping
// "menuMusic" source and MusicScript) and "GPGSScript" (with FirebaseInit); also lets
// the stand-in ad networks show their overlay in mode ask.
void placePersistentServices(vel::Scene& scene);

// "AdUnityEngine" for the primary store, in test mode.
AdUnityEngine& placeAdUnityEngine(vel::Scene& scene);
