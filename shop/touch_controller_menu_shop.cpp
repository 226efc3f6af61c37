/*
 * Runs the shop screen's shared parts: finding its services, the drop lists, the back key, the way
 * to other screens and the sounds. The string popup says which popup the back key closes; the
 * methods here and the trades write it, and update() looks it up in a table. start() must run
 * before the chest buttons are of use, because they return early while engineShop is null.
 */
#include "shop/touch_controller_menu_shop.h"

#include <utility>

#include "data/load_game_info.h"
#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loading.h"
#include "engine/render/input.h"
#include "engine/render/type_line.h"
#include "services/ad_iron_source_engine.h"
#include "services/ad_mob_engine.h"
#include "services/ad_unity_engine.h"
#include "shop/engine_shop.h"

namespace {

using LocalizationData::getText;
using C = TouchControllerMenuShop;

constexpr std::string_view kWorldScene = SceneNames::kWorld;

// The BackKeyTable: what the back key does by the open-popup register.
struct BackKeyRow {
  std::string_view popup;
  // A plain function pointer, so the lambdas below capture nothing and get the controller as an
  // argument; being outside the class, they can use its public members but not click() or
  // navigate().
  void (*effect)(C&);
};
const BackKeyRow kBackKeyTable[] = {
    {C::kNoPopup,
     [](C& c) {
       setPrefText(PrefKey::previousScreen, "shop");
       vel::loadSceneIfRegistered(c.gameObject().scene().engine(), kWorldScene);
     }},
    {C::kDropListPopup,
     [](C& c) {
       C::setScale(c.popupListItemReceived, 0);
       c.popup = C::kNoPopup;
     }},
    {C::kSetListPopup,
     [](C& c) {
       // The register has one value for the four set lists and does not say which is open, so each
       // is hidden. The drop list then becomes the current popup again.
       for (vel::GameObject* list : {c.popupListSetUR, c.popupListSetSR, c.popupListSetR, c.popupListSetUC})
         C::setScale(list, 0);
       c.popup = C::kDropListPopup;
     }},
    {C::kConfirmationPopup,
     [](C& c) {
       C::setScale(c.popupConfirmationBuy, 0);
       c.popup = C::kNoPopup;
     }},
};

// The navigation table: the scene each button loads, whether it clicks and whether it
// writes "previousScreen" = "shop".
using NavigationRow = C::NavigationRow;
// Names and scenes differ here: toQuest() loads the world scene, and the kQuest scene is reached
// by toTaskReward().
constexpr NavigationRow kToQuest{kWorldScene, true, true};
constexpr NavigationRow kToStatus{SceneNames::kStatus, true, false};
constexpr NavigationRow kToTaskReward{SceneNames::kQuest, true, false};
constexpr NavigationRow kToShop{SceneNames::kShop, true, false};
constexpr NavigationRow kToInfo{SceneNames::kInfo, true, false};
constexpr NavigationRow kToExitCover{SceneNames::kCover, false, false};

}  // namespace

void C::awake() {
  if (textButtonDialog) textButtonDialog->text = getText("ok");
  if (dialogName) dialogName->text = getText("tutor_name2");
}

void C::start() {
  vel::Scene& scene = gameObject().scene();
  loadGameInfo = scene.findObjectOfType<LoadGameInfo>();
  engineShop = scene.findObjectOfType<EngineShop>();
  adMobEngine = scene.findObjectOfType<AdMobEngine>();
  adUnityEngine = scene.findObjectOfType<AdUnityEngine>();
  adIron = scene.findObjectOfType<AdIronSourceEngine>();
  popup = kNoPopup;

  const int32_t step = prefInt(PrefKey::tutorialSeq);
  if (step == 2) {
    setScale(popupTutorialDialog, 1);
    setScale(popupTutorialDialogCover, 1);
    // The call plays the dialog's first row and leaves chatSeq at 2, so the player's first press
    // continues with the second row.
    chatSeq = 1;
    buttonDialogClick();
    if (texTutorClickChest) texTutorClickChest->text = getText("tutor_s19");
  } else if (step == 3) {
    setScale(popupTutorialGoToStatus, 1);
    if (texTutorClickStatus) texTutorClickStatus->text = getText("tutor_s22");
  }
  setVolumeSound();
  // The string must match the key in methods(). Until the delay has passed, posPrevContentY holds
  // its initial 0 unless a tap has set it.
  invoke("checkPrevContentY", kCheckPrevContentDelay);
  posContentDiff = kPosContentDiff;
}

const vel::MethodRegistry& C::methods() const {
  static const auto table = vel::MethodRegistry::of<C>({{"checkPrevContentY", &C::checkPrevContentY}});
  return table;
}

void C::update() {
  if (!gameObject().scene().engine().service<vel::Input>().backKeyDown()) return;
  // At most one row runs per press. The return matters because an effect rewrites popup: with the
  // rows in another order, one press could close a set list and the drop list together.
  for (const BackKeyRow& row : kBackKeyTable)
    if (row.popup == popup) {
      row.effect(*this);
      return;
    }
}

float C::contentY() const { return posContent ? posContent->anchoredPosition.y : 0.0f; }

void C::checkPrevContentY() { posPrevContentY = contentY(); }

// Measures the distance in either direction. With the last position 100 and the limit 50, a tap at
// 130 moved 30 and passes; the next at 190 moved 60 and fails, yet stores 190, so another tap
// without scrolling passes. A move of exactly 50 fails.
bool C::passesTapFilter() {
  const float y = contentY();
  const float moved = posPrevContentY > y ? posPrevContentY - y : y - posPrevContentY;
  posPrevContentY = y;
  return moved < posContentDiff;
}

void C::setVolumeSound() {
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (vel::AudioSource* s : {soundTyping, audioGetItem, audioClick})
    if (s) s->setVolume(volume);
}

vel::Routine C::TypeSentence(std::string sentence) {
  return vel::typeLine(dialogDesc, std::move(sentence), isType, soundTyping);
}

void C::click() {
  if (audioClick) audioClick->play();
}

void C::refreshHeader() {
  if (loadGameInfo) loadGameInfo->loadGameInfoData();
}

void C::setScale(vel::GameObject* o, float scale) {
  if (o) o->transform().setLocalScale({scale, scale, 1});
}

// The drop lists.
void C::openPopupListItemReceivedChance() {
  click();
  setScale(popupListItemReceived, 1);
  popup = kDropListPopup;
}
void C::closePopupListItemReceivedChance() {
  setScale(popupListItemReceived, 0);
  popup = kNoPopup;
}
void C::openSetList(vel::GameObject* list) {
  click();
  setScale(list, 1);
  popup = kSetListPopup;
}
// Hands the register back to the drop list, not to "no", so the next back key press closes that
// list instead of leaving the shop.
void C::closeSetList(vel::GameObject* list) {
  setScale(list, 0);
  popup = kDropListPopup;
}
void C::openPopupListSetUR() { openSetList(popupListSetUR); }
void C::closePopupListSetUR() { closeSetList(popupListSetUR); }
void C::openPopupListSetSR() { openSetList(popupListSetSR); }
void C::closePopupListSetSR() { closeSetList(popupListSetSR); }
void C::openPopupListSetR() { openSetList(popupListSetR); }
void C::closePopupListSetR() { closeSetList(popupListSetR); }
void C::openPopupListSetUC() { openSetList(popupListSetUC); }
void C::closePopupListSetUC() { closeSetList(popupListSetUC); }

// Navigation: the rows of the table above.
void C::navigate(std::string_view scene, bool withClick) {
  if (withClick) click();
  vel::loadSceneIfRegistered(gameObject().scene().engine(), scene);
}
void C::go(const NavigationRow& row) {
  if (row.writesPrevious) setPrefText(PrefKey::previousScreen, "shop");
  navigate(row.scene, row.click);
}
void C::toQuest() { go(kToQuest); }
void C::toStatus() { go(kToStatus); }
void C::toTaskReward() { go(kToTaskReward); }
void C::toShop() { go(kToShop); }
void C::toInfo() { go(kToInfo); }
void C::toExitCover() { go(kToExitCover); }

// The shop's music, for the ad wrappers.
void C::startMusic() {
  // The setting is read at each call, so a restart after a video stays silent when music is off.
  if (menuMusic && prefInt(PrefKey::musicEnable) == 1) menuMusic->play();
}
void C::stopMusic() {
  if (menuMusic) menuMusic->stop();
}
