#pragma once
// The first battle's guided dialogue as data: what each step shows and hides, the line
// it types, whether it clicks, the "tutorial" step it reports and what it starts. The
// controller runs the step numbered chatSeq and then raises chatSeq.
#include <array>
#include <string_view>

namespace TutorialDialogue {

// The dialogue's pictures, by their scene names.
enum class Picture { None, Object, Ball, Monster, Drop };

// Scene name of a picture ("tutorial1Object" ...); "" for None.
std::string_view pictureName(Picture p);

// What a step starts besides its pictures and line.
enum class Action {
  None,
  ThrowHint,  // the hero's "isEnter" true and "isExit" false; the throw hint 0.5 s later
  StartPlay,  // play starts without cards
  DealCards,  // the first dealing; the card popup now and the aim indicator 2 s later
};

// One row of the dialogue: what a tap (or the game) on this step does.
struct Step {
  int number;                 // chatSeq 1..9; 10 stands for every later tap
  Picture hide;               // hidden first
  Picture show;               // then shown
  bool hidePopup;             // the dialogue closes
  std::string_view lineKey;   // text key of the line typed; "" keeps the line as it is
  bool click;                 // the click sound
  std::string_view event;     // "step" of the "tutorial" event; "" sends none
  Action action;
};

// The ten rows, steps 1..9 and the row of every later tap.
const std::array<Step, 10>& steps();

// The row for chatSeq: steps 1..9 by number, the do-nothing row for anything else.
const Step& stepFor(int chatSeq);

}  // namespace TutorialDialogue
