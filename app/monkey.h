#pragma once
// The monkey: a seeded random player. Every few frames it picks one thing a person could
// do on the screen now: tap the centre of (or a point inside) a reachable button, now and
// then twice in a row; tap anywhere; drag a scroll view; press the back key; tap a text
// field and type a short random text or a redeem code of the code tables. In a battle it
// mostly hands the play to the autopilot until the results, then taps on by itself. Its
// choices come from its own stream derived from the seed, never from the game's, and it
// only ever gives input.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/render/input.h"

namespace app {

class Autopilot;

class Monkey {
 public:
  static constexpr std::size_t kKeptActions = 50;

  // `codes`: redeem codes it types now and then (may be empty). `tapped`, when given,
  // counts its taps by button name across restarts: a button tapped often is picked less,
  // so that it explores (and leaves the Exit button of the title alone more often).
  Monkey(vel::Engine& engine, std::uint64_t seed, std::vector<std::string> codes,
         std::map<std::string, std::uint64_t>* tapped = nullptr);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  static std::uint64_t streamSeed(std::uint64_t seed) { return seed * 0xD1B54A32D192ED03ull ^ 0x6d6f6e6b6579ull; }

  // The last kKeptActions actions, oldest first: "FRAME SCENE KIND WHAT".
  const std::deque<std::string>& lastActions() const { return last_; }
  // Actions taken, by kind ("tap", "double", "point", "drag", "back", "type", "autopilot").
  const std::map<std::string, std::uint64_t>& actionCounts() const { return counts_; }
  const std::set<std::string>& scenesReached() const { return scenes_; }
  // The game quit: what was tapped (or pressed) last is taken far less often from now on.
  void learnQuit();

  void decide();

 private:
  struct Pending {
    std::uint64_t frame;  // pushed after this frame
    vel::InputEvent event;
  };
  void note(const std::string& kind, const std::string& what);
  void later(int framesFromNow, vel::InputEvent e);
  void act();
  bool inBattle();

  vel::Engine& engine_;
  std::uint64_t seed_;
  vel::Random draws_;
  std::vector<std::string> codes_;
  std::map<std::string, std::uint64_t> ownTapped_;
  std::map<std::string, std::uint64_t>* tapped_;
  std::string lastTapped_;
  int hook_ = -1;
  int wait_ = 0;
  std::deque<Pending> pending_;
  std::unique_ptr<Autopilot> autopilot_;
  bool battleHandled_ = false;  // this battle's hand-over was decided
  std::uint64_t battles_ = 0;
  std::deque<std::string> last_;
  std::map<std::string, std::uint64_t> counts_;
  std::set<std::string> scenes_;
};

// The codes of the game's redeem-code tables (empty when a table cannot be read).
std::vector<std::string> redeemCodesOfTheGame();

}  // namespace app
