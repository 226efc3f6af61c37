/*
 * Steps through the shop tutorial's dialog, one row of a table for each press. start() sets
 * chatSeq to 1 and makes the first call itself; the later ones come from the dialog's button. The
 * third row can also pay the gem gift, and the fourth closes the dialog and shows the draw hint.
 */
#include "data/load_game_info.h"
#include "data/localization_data.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "shop/touch_controller_menu_shop.h"

using C = TouchControllerMenuShop;
using LocalizationData::getText;

namespace {

// The shop tutorial's dialog steps, by chatSeq.
enum class DialogStep { Greeting, Gift, Present, ToChest };
struct DialogRow {
  int chatSeq;
  DialogStep step;
  std::string_view line;  // the text key typed ("" for none)
};
// A chatSeq outside 1 to 4 finds no row, and a call then just counts on.
constexpr DialogRow kDialog[] = {
    {1, DialogStep::Greeting, "tutor_s18"},
    {2, DialogStep::Gift, "tutor_s19"},
    {3, DialogStep::Present, "tutor_s20"},
    {4, DialogStep::ToChest, ""},
};

}  // namespace

void C::buttonDialogClick() {
  // Returning before the increment leaves chatSeq on the next row, so no line is skipped by a
  // press while one is being typed.
  if (isType) return;
  const DialogRow* row = nullptr;
  for (const DialogRow& r : kDialog)
    if (r.chatSeq == chatSeq) row = &r;
  if (row) {
    // The greeting is started by start(), not by a press, so it makes no click.
    if (row->step != DialogStep::Greeting) click();
    switch (row->step) {
      case DialogStep::Greeting:
        if (char2Animator) char2Animator->setBool("isShow", true);
        break;
      case DialogStep::Gift:
        break;
      case DialogStep::Present:
        if (item1Animator) item1Animator->setBool("isShow", true);
        if (char2Animator) char2Animator->setBool("isShow", false);
        if (dialogName) dialogName->text.clear();
        if (audioGetItem) audioGetItem->play();
        break;
      case DialogStep::ToChest:
        if (item1Animator) item1Animator->setBool("isShow", false);
        setScale(popupTutorialDialog, 0);
        setScale(popupTutorialDialogCover, 0);
        setScale(popupTutorialDraw, 1);
        if (texTutorClickChest) texTutorClickChest->text = getText("tutor_s21");
        break;
    }
    if (!row->line.empty()) startRoutine(TypeSentence(getText(row->line)));
    // With 249 gems the gift is paid; with 250 it is not, and the mark stays unwritten.
    if (row->step == DialogStep::Present && prefInt(PrefKey::shopTutorialGift) != 1 &&
        SaveSystem::LoadPlayer().gem < kTutorialGiftGems) {
      // The dialog runs again at every visit while the tutorial waits for the chest:
      // the gift's mark is saved before the gems, so it is paid once per player.
      setPrefInt(PrefKey::shopTutorialGift, 1);
      if (vel::Status st = vel::prefs().save(); !st)
        vel::logError("shop: the tutorial gift's mark could not be saved yet: " + st.error().message);
      SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, kTutorialGiftGems, 0, 0, false, false);
      refreshHeader();
    }
  }
  ++chatSeq;
}
