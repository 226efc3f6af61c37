#pragma once
// The first-start dialogue between the Hero and the Fairy, one row per tap: what
// each tap does to the figures, the speaker and the line, by the dialogue step
// (chatSeq) it plays. Steps 1 to 7 type a line, step 8 leads into the world map and
// every later tap only clicks.
#include <string_view>

namespace TutorialDialogue {

// What a step does to a figure (its animator bool "isShow").
enum class Show { Keep, On, Off };
// Who the name line shows: unchanged, one of the two, or nobody (empty).
enum class Speaker { Keep, Hero, Fairy, Nobody };

struct Step {
  int chatSeq;            // the step; the last row stands for itself and every later one
  Show hero;              // char1Animator
  Show fairy;             // char2Animator
  Show items;             // item1Animator and item2Animator
  Speaker speaker;
  std::string_view line;  // the text key typed, "" for none
  bool getItem;           // plays audioGetItem
  bool leave;             // starts the way into the world map
};

// The row a tap at this step plays: steps 1..8 their own, any other step the
// last row (nothing but the click).
const Step& step(int chatSeq);

// The text keys of the speakers' names.
inline constexpr std::string_view kHeroName = "tutor_name1";
inline constexpr std::string_view kFairyName = "tutor_name2";

}  // namespace TutorialDialogue
