/*
 * Builds the service objects in code: one function for the persistent set, one for the ad object
 * that belongs to a single scene. Objects are created inside a Scene::Batch, and fields are set on
 * the returned components.
 */
#include "services/service_objects.h"

#include "engine/core/engine.h"
#include "engine/render/audio.h"
#include "services/ad_iron_source_engine.h"
#include "services/ad_mob_engine.h"
#include "services/ad_overlay.h"
#include "services/ad_simulation.h"
#include "services/ad_unity_engine.h"
#include "services/firebase_init.h"
#include "services/gpgs_script.h"
#include "services/music_script.h"

void placePersistentServices(vel::Scene& scene) {
  vel::Engine& engine = scene.engine();
  // Captures the engine rather than this scene and asks for the current scene when a question
  // comes, since the hook can outlive the scene that installed it.
  engine.service<sdk::AdSimulation>().setQuestionHook([&engine] { openAdOverlay(engine.scene()); });
  vel::Scene::Batch batch(scene);
  scene.createObject("AdMobEngine").addComponent<AdMobEngine>();
  scene.createObject("AdIronSourceEngine").addComponent<AdIronSourceEngine>();
  auto& bgm = scene.createObject("BGM");
  bgm.setTag("BGM");
  auto& music = bgm.addComponent<vel::AudioSource>();
  music.clip = "menuMusic";
  music.loop = true;
  // Added after the AudioSource because MusicScript::awake looks that source up on the same
  // object.
  bgm.addComponent<MusicScript>();
  auto& signIn = scene.createObject("GPGSScript");
  signIn.addComponent<GPGSScript>();
  signIn.addComponent<FirebaseInit>();
}

AdUnityEngine& placeAdUnityEngine(vel::Scene& scene) {
  vel::Scene::Batch batch(scene);
  auto& ads = scene.createObject("AdUnityEngine").addComponent<AdUnityEngine>();
  ads.isTargetPlayStore = true;
  ads.isTestAd = true;
  return ads;
}
