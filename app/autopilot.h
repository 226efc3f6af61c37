#pragma once
// The autopilot: plays a battle to its end by input alone, as a player would. With the
// ball resting it holds touch 0 and lifts it when the aim indicator is within a step of
// an aim it chose; while the ball flies it keeps touch 0 on the x where the ball will
// meet the shield's height (reflected off the side walls), with an offset and a reaction
// delay; on a choice popup (cards, tutorial, dungeon offer and soul choice, level-up, ads)
// it taps the centre of a button that is the topmost element under that point. At the
// results it may try the revive (once) or the doubled reward through a video before it
// stops. Its choices come from a random stream of its own, derived from the seed, never
// from the game's.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

class GameManager;

namespace app {

class Autopilot {
 public:
  // Decides after every frame what the next frame's input is.
  Autopilot(vel::Engine& engine, std::uint64_t seed);
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  // The results panel is up: nothing more to play.
  bool finished() const { return finished_; }
  // The battle stayed out of play for kBlockedFrames with nothing to tap (a popup or a step
  // without an answer): where it waits; the run cannot go on.
  const std::string& blockedAt() const { return blockedAt_; }
  static constexpr int kBlockedFrames = 1500;
  // The autopilot's stream for a seed (not the game's).
  static std::uint64_t streamSeed(std::uint64_t seed) { return seed * 0x9E3779B97F4A7C15ull ^ 0xA070'911Full; }

  // Frames of flight without a hit after which it lets the ball fall to throw anew, and
  // how often it looks at what is left.
  static constexpr int kLetFallFrames = 2500;
  static constexpr int kProgressLookFrames = 50;
  // Frames the autopilot waits for a video's grant at the results.
  static constexpr int kVideoWaitFrames = 250;
  static constexpr float kTouchY = 300;  // where the finger drags the paddle: clear of every button in play

  void decide();

 private:
  void atResults(GameManager& gm);
  bool tap(const vel::GameObject& button);  // when it is the topmost element under its centre
  bool tapPopupButton(GameManager& gm);
  void play(GameManager& gm);
  void press(vel::Vec2 at);
  void release();

  vel::Engine& engine_;
  vel::Random draws_;
  int hook_ = -1;
  bool finished_ = false;
  std::string blockedAt_;
  int unanswered_ = 0;  // frames a popup without a button has been open
  int wait_ = 0;                        // frames before the next action
  std::optional<vel::Vec2> tapUpAt_;    // a tap's finger, lifted the next frame
  bool holding_ = false;
  vel::Vec2 heldAt_;
  int heldFrames_ = 0;
  std::optional<float> aim_;            // degrees, left positive, while the ball rests
  float trackError_ = 0;                // world units off the meeting point
  int reaction_ = 3;                    // frames between looks at the ball
  int sinceLook_ = 0;
  float lastVy_ = 0;
  std::int64_t standing_ = -1;          // hit points left to break at the last look
  int sinceProgress_ = 0;               // frames of flight since they last changed
  bool resultsSeen_ = false;            // this showing of the results has been answered
  bool triedRevive_ = false;
  bool triedDoubleReward_ = false;
  int videoWait_ = 0;                   // frames left for the results' video and its grant
  const vel::GameObject* offer_ = nullptr;  // the results' video button still to tap
};

}  // namespace app
