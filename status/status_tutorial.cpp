/*
 * Finds a tutorial row by its chatSeq in a constant table, and hands back a row that does nothing
 * when none matches, so the caller needs no null check.
 */
#include "status/status_tutorial.h"

namespace StatusTutorial {
namespace {

using P = Pointer;

constexpr Step kSteps[] = {
    // chatSeq, click, speaker, line, hideDialog, hide, show, pointerCaption, finish
    {1, false, kFairy, "tutor_s23", false, P::None, P::None, "", false},
    {2, true, "", "", true, P::None, P::ClickBuild, "tutor_s24", false},
    {3, false, kFairy, "tutor_s25", false, P::None, P::None, "", false},
    {4, true, "", "tutor_s26", false, P::None, P::CheckStat, "", false},
    {5, true, "", "tutor_s27", false, P::CheckStat, P::Skill, "", false},
    {6, true, "", "tutor_s28", false, P::Skill, P::None, "", false},
    {7, true, "", "", true, P::None, P::None, "", true},
};
// With these values buttonDialogClick skips every branch and shows or hides no object.
constexpr Step kNothing{0, false, "", "", false, P::None, P::None, "", false};

}  // namespace

const Step& step(int chatSeq) {
  for (const Step& s : kSteps)
    if (s.chatSeq == chatSeq) return s;
  return kNothing;
}

}  // namespace StatusTutorial
