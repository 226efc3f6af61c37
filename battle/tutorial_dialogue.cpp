/*
 * Holds the dialogue as one constant table, from which stepFor picks a row by chatSeq. The
 * references handed out point to static storage and stay valid for the whole run.
 */
#include "battle/tutorial_dialogue.h"

namespace TutorialDialogue {

std::string_view pictureName(Picture p) {
  switch (p) {
    case Picture::Object: return "tutorial1Object";
    case Picture::Ball: return "tutorial2Ball";
    case Picture::Monster: return "tutorial3Monster";
    case Picture::Drop: return "tutorial4Drop";
    case Picture::None: break;
  }
  // None gets here through its break; leaving out a default case lets the compiler warn when a new
  // picture has no name.
  return {};
}

const std::array<Step, 10>& steps() {
  using P = Picture;
  using A = Action;
  // Rows are found by position, not by their number field, so row n must stay at index n - 1 and
  // the idle row must stay last.
  static constexpr std::array<Step, 10> kSteps{{
      // number, hide, show, hidePopup, line, click, event, action
      {1, P::None, P::Object, false, "tutor_s10", false, "1", A::None},
      {2, P::Object, P::Ball, false, "tutor_s11", true, "2", A::None},
      {3, P::Ball, P::None, true, "", true, "", A::ThrowHint},
      {4, P::None, P::Monster, false, "tutor_s13", false, "3", A::None},
      {5, P::None, P::None, false, "tutor_s14", true, "4", A::None},
      {6, P::Monster, P::None, true, "", true, "", A::StartPlay},
      {7, P::None, P::Drop, false, "tutor_s15", false, "", A::None},
      {8, P::None, P::None, false, "", false, "", A::None},
      {9, P::Drop, P::None, true, "", true, "5", A::DealCards},
      {10, P::None, P::None, false, "", false, "", A::None},
  }};
  return kSteps;
}

const Step& stepFor(int chatSeq) {
  const auto& all = steps();
  // chatSeq 3 reads index 2; 0, negative values and 10 upwards take the last row, so no value
  // indexes outside the array.
  if (chatSeq >= 1 && chatSeq <= 9) return all[static_cast<std::size_t>(chatSeq - 1)];
  return all.back();
}

}  // namespace TutorialDialogue
