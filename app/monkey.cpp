/*
 * Plays the game by sending input events, with choices drawn from a seeded stream. After each
 * frame decide() lets inBattle() hand a battle to the autopilot; otherwise it sends the queued
 * events that are due, waits out a random pause and calls act(). That starts one gesture at once
 * and queues the rest of it for later frames. Tap counts by name steer later choices away from
 * what was tapped often.
 */
#include "app/monkey.h"

#include <algorithm>

#include "app/autopilot.h"
#include "battle/battle_scene.h"
#include "battle/game_manager.h"
#include "data/redeem_codes.h"
#include "engine/render/screen.h"
#include "engine/render/ui_reach.h"

namespace app {
namespace {

std::string pointText(vel::Vec2 p) {
  return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

}  // namespace

// A table that cannot be loaded is passed over; the other one's codes are still returned.
std::vector<std::string> redeemCodesOfTheGame() {
  std::vector<std::string> out;
  for (std::string_view file : {RedeemCodes::kTitleFile, RedeemCodes::kSettingsFile})
    if (auto table = RedeemCodes::Table::load(RedeemCodes::tableFile(file)))
      for (const RedeemCodes::Code& c : table->codes()) out.push_back(c.code);
  return out;
}

// Without a map from the caller the counts go to ownTapped_; a map that is given must outlive the
// monkey.
Monkey::Monkey(vel::Engine& engine, std::uint64_t seed, std::vector<std::string> codes,
               std::map<std::string, std::uint64_t>* tapped)
    : engine_(engine), seed_(seed), draws_(streamSeed(seed)), codes_(std::move(codes)), tapped_(tapped ? tapped : &ownTapped_) {
  hook_ = engine_.addFrameHook(vel::FramePhase::AfterFrame, [this] { decide(); });
}

Monkey::~Monkey() {
  autopilot_.reset();
  engine_.removeFrameHook(hook_);
}

void Monkey::note(const std::string& kind, const std::string& what) {
  ++counts_[kind];
  last_.push_back(std::to_string(engine_.frameCount()) + " " + engine_.scene().name() + " " + kind +
                  (what.empty() ? "" : " " + what));
  if (last_.size() > kKeptActions) last_.pop_front();
}

void Monkey::learnQuit() {
  // A button's weight is 1 / (1 + count), so a quit after its first tap takes it from 1/2 to
  // 1/102.
  if (!lastTapped_.empty()) (*tapped_)[lastTapped_] += 100;
}

void Monkey::later(int framesFromNow, vel::InputEvent e) {
  // decide() looks at the front of the queue alone, so events must be queued in rising frame
  // order.
  pending_.push_back(Pending{engine_.frameCount() + static_cast<std::uint64_t>(framesFromNow), std::move(e)});
}

bool Monkey::inBattle() {
  // Only the battle scene holds a GameManager: other scenes are not searched every frame.
  GameManager* gm =
      engine_.scene().name() == BattleScene::kName ? engine_.scene().findObjectOfType<GameManager>() : nullptr;
  if (!gm) {
    autopilot_.reset();
    battleHandled_ = false;
    return false;
  }
  if (!battleHandled_) {
    battleHandled_ = true;
    // Mostly the autopilot plays the battle; now and then the monkey taps through it.
    if (draws_.range(0, 8) != 0) {
      // range() leaves out its upper end, so about seven battles in eight come here. Each gets its
      // own seed: monkey seed 5 gives 5000016 for the first.
      autopilot_ = std::make_unique<Autopilot>(engine_, seed_ * 1000003 + ++battles_);
      note("autopilot", "");
      // Events still queued from before the battle would mix with the autopilot's own touches.
      pending_.clear();
    }
  }
  if (autopilot_) {
    if (!autopilot_->finished() && autopilot_->blockedAt().empty()) return true;
    if (!autopilot_->blockedAt().empty()) note("autopilot", "blocked at " + autopilot_->blockedAt());
    // battleHandled_ stays true, so the monkey taps through the rest of this battle without a new
    // autopilot.
    autopilot_.reset();
    // Its finger may still be down: lift it.
    engine_.service<vel::Input>().touchCancel(0);
  }
  return false;
}

void Monkey::decide() {
  scenes_.insert(engine_.scene().name());
  if (inBattle()) return;
  vel::Input& in = engine_.service<vel::Input>();
  while (!pending_.empty() && pending_.front().frame <= engine_.frameCount()) {
    in.push(std::move(pending_.front().event));
    pending_.pop_front();
  }
  // One gesture ends before the next begins; they all use finger 0.
  if (!pending_.empty()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  // Has to be set before act(), which may put it back to 0.
  wait_ = draws_.range(2, 18);
  act();
}

void Monkey::act() {
  vel::Input& in = engine_.service<vel::Input>();
  const std::vector<vel::Reachable> all = vel::reachableElements(engine_);
  std::vector<const vel::Reachable*> buttons, scrolls, fields;
  for (const vel::Reachable& r : all)
    (r.kind == vel::Reachable::Kind::Button ? buttons : r.kind == vel::Reachable::Kind::Scroll ? scrolls : fields)
        .push_back(&r);
  auto pick = [this](const std::vector<const vel::Reachable*>& from) {
    return from[static_cast<std::size_t>(draws_.range(0, static_cast<int>(from.size())))];
  };
  auto tap = [&](vel::Vec2 at, int after) {
    later(after, vel::TouchDownEvent{0, at});
    later(after + 1, vel::TouchUpEvent{0, at});
  };
  // Of 100 rolls, 62 tap a button, 8 tap anywhere, 10 drag, 15 type and 5 try the back key. A roll
  // whose target is not on the screen falls to a later branch: without buttons the first 70 all
  // tap anywhere, and without scroll views 70 to 79 type if there is a field.
  const int roll = draws_.range(0, 100);
  if (roll < 62 && !buttons.empty()) {
    // Less often what was tapped often.
    std::vector<float> weights;
    float total = 0;
    for (const vel::Reachable* r : buttons) {
      const auto it = tapped_->find(r->object->name());
      weights.push_back(1.0f / static_cast<float>(1 + (it == tapped_->end() ? 0 : it->second)));
      total += weights.back();
    }
    // Walks the weights until x falls inside one: counts of 0 and 3 give 1 and 0.25, so x = 1.1
    // leaves 0.1 and picks the second. The loop's bound keeps the last button if rounding carries
    // x past the end.
    float x = draws_.rangeFloat(0, total);
    std::size_t chosen = 0;
    while (chosen + 1 < buttons.size() && x >= weights[chosen]) x -= weights[chosen++];
    const vel::Reachable& b = *buttons[chosen];
    ++(*tapped_)[b.object->name()];
    lastTapped_ = b.object->name();
    vel::Vec2 at = b.centre;
    if (draws_.range(0, 4) == 0)  // somewhere inside, not the centre
      at = {draws_.rangeFloat(b.rect.x + 1, b.rect.xMax() - 1), draws_.rangeFloat(b.rect.y + 1, b.rect.yMax() - 1)};
    const bool twice = draws_.range(0, 6) == 0;
    note(twice ? "double" : "tap", b.object->name() + " " + pointText(at));
    in.touchDown(0, at);
    later(1, vel::TouchUpEvent{0, at});
    if (twice) tap(at, 2);
  } else if (roll < 70) {
    const vel::Vec2 at{draws_.rangeFloat(0, vel::kScreenWidth - 1), draws_.rangeFloat(0, vel::kScreenHeight - 1)};
    note("point", pointText(at));
    in.touchDown(0, at);
    later(1, vel::TouchUpEvent{0, at});
  } else if (roll < 80 && !scrolls.empty()) {
    const vel::Reachable& s = *pick(scrolls);
    const vel::Vec2 from = s.centre;
    const float dx = draws_.rangeFloat(-200, 200), dy = draws_.rangeFloat(-400, 400);
    // With dx 100 and 4 steps the moves reach 25, 50, 75 and 100 on successive frames, and the
    // finger lifts one frame later at the end point.
    const int steps = draws_.range(2, 8);
    note("drag", s.object->name() + " " + pointText(from) + " by " + pointText({dx, dy}));
    in.touchDown(0, from);
    for (int i = 1; i <= steps; ++i)
      later(i, vel::TouchMoveEvent{0, {from.x + dx * static_cast<float>(i) / static_cast<float>(steps),
                                       from.y + dy * static_cast<float>(i) / static_cast<float>(steps)}});
    later(steps + 1, vel::TouchUpEvent{0, {from.x + dx, from.y + dy}});
  } else if (roll < 95 && !fields.empty()) {
    const vel::Reachable& f = *pick(fields);
    std::string text;
    if (!codes_.empty() && draws_.range(0, 3) == 0) {
      text = codes_[static_cast<std::size_t>(draws_.range(0, static_cast<int>(codes_.size())))];
    } else {
      // One to twelve characters of printable ASCII, codes 32 to 126.
      const int n = draws_.range(1, 13);
      for (int i = 0; i < n; ++i) text += static_cast<char>(draws_.range(32, 127));
    }
    note("type", f.object->name() + " \"" + text + "\"");
    in.touchDown(0, f.centre);
    later(1, vel::TouchUpEvent{0, f.centre});
    later(3, vel::TextEvent{text});
    if (draws_.range(0, 2) == 0) {
      later(4, vel::KeyDownEvent{"return"});
      later(5, vel::KeyUpEvent{"return"});
    }
  } else if (roll >= 95 && draws_.range(0, 1 + static_cast<int>((*tapped_)["(back key)"] / 8)) == 0) {
    // The back key too less often the more it was pressed: on the title it quits.
    ++(*tapped_)["(back key)"];
    // The odds are one in 1 + count / 8: certain up to a count of 7, one in two from 8, one in 13
    // at 101 after a quit.
    lastTapped_ = "(back key)";
    note("back", "");
    in.keyDown(std::string(vel::Input::kBackKey));
    later(1, vel::KeyUpEvent{std::string(vel::Input::kBackKey)});
  } else {
    wait_ = 0;  // nothing of that kind here: choose again next frame
  }
}

}  // namespace app
