/*
 * Maps a dialogue step number to its row by scanning a small fixed table.
 */
#include "title/tutorial_dialogue.h"

#include <iterator>

namespace TutorialDialogue {
namespace {

using enum Show;
constexpr Speaker kSame = Speaker::Keep;

// The last row must stay the one that changes nothing, because step() falls back to it.
constexpr Step kSteps[] = {
    // step, hero, fairy, items, speaker, line, getItem, leave
    {1, On, Keep, Keep, Speaker::Hero, "tutor_s1", false, false},
    {2, Keep, Keep, Keep, kSame, "tutor_s2", false, false},
    {3, Off, On, Keep, Speaker::Fairy, "tutor_s3", false, false},
    {4, Keep, Off, On, Speaker::Nobody, "tutor_s4", true, false},
    {5, On, Keep, Off, Speaker::Hero, "tutor_s5", false, false},
    {6, Off, On, Keep, Speaker::Fairy, "tutor_s6", false, false},
    {7, Keep, Keep, Keep, kSame, "tutor_s7", false, false},
    {8, Keep, Keep, Keep, kSame, "", false, true},
    {9, Keep, Keep, Keep, kSame, "", false, false},
};

}  // namespace

const Step& step(int chatSeq) {
  for (const Step& s : kSteps)
    if (s.chatSeq == chatSeq) return s;
  // Step 0, a negative number or 10 and above ends here and gets row 9.
  return kSteps[std::size(kSteps) - 1];
}

}  // namespace TutorialDialogue
