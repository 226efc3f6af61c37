#pragma once
// The status tutorial as data: what each tap on its dialog does, by the dialog step
// (chatSeq) it plays. It starts when the screen opens at tutorial step 3 (chatSeq 1);
// step 2 sends the player to the Build button, whose popup plays step 3 on; step 7
// closes the dialog and stores tutorial step 5. The controller runs the row of chatSeq
// and then raises chatSeq.
#include <string_view>

namespace StatusTutorial {

// The tutorial's three pointers.
enum class Pointer { None, ClickBuild, CheckStat, Skill };

struct Step {
  int chatSeq;               // 1..7; 0 stands for every other step
  bool click;                // the click sound
  std::string_view speaker;  // text key of the name line; "" keeps it
  std::string_view line;     // text key of the sentence typed; "" types none
  bool hideDialog;
  Pointer hide;                     // hidden first
  Pointer show;                     // then shown
  std::string_view pointerCaption;  // text key of the Build pointer's caption; "" keeps it
  bool finish;                      // tutorial step 5 stored and the "tutorial" event sent
};

// The text key of the speaker.
inline constexpr std::string_view kFairy = "tutor_name2";
// The tutorial step that starts it, the one it ends on, and the step of its event.
inline constexpr int kStartStep = 3;
inline constexpr int kLastBuildStep = 4;  // up to here the Build button plays the dialog
inline constexpr int kDoneStep = 5;
inline constexpr std::string_view kEventStep = "8";

// The row a tap at this chatSeq plays: 1..7 their own, any other the row that does nothing.
const Step& step(int chatSeq);

}  // namespace StatusTutorial
