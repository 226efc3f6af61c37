/*
 * Decides by monster id what is fired and when. row() sorts an id into one of seven classes, from
 * which mainVolley takes the shots and followUpDelay the wait. followUpVolley goes by the id
 * itself, not by its row, so a second volley appears only where both the delay and the follow-up
 * name something.
 */
#include "playfield/monster_attack_pattern.h"

#include <algorithm>
#include <array>

namespace playfield::MonsterAttackPattern {
namespace {

template <std::size_t N>
bool among(const std::array<std::string_view, N>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// These ids fire two slow shots, taken from the children of one volley object. The array length is
// written out and has to change with the list.
constexpr std::array<std::string_view, 22> kRow4 = {
    "slimeBig",    "batBig",     "mushroomBig", "snakeBig", "fishBig",   "crabBig",  "wormBig",   "scorpioBig",
    "walrus",      "polarBig",   "ghostBig",    "skullBig", "moleBig",   "mandrakeBig", "golemArm", "raflesiaRoot",
    "nessieHand",  "cyclopBody", "blazeClaw",   "boltClaw", "gaiaClaw",  "leviClaw"};
constexpr std::array<std::string_view, 4> kRow5 = {"blazeBody", "boltBody", "gaiaBody", "leviBody"};
constexpr std::array<std::string_view, 10> kRow6 = {"nessieBody", "basiliskSickle", "yetiHead",  "terrorHand",
                                                    "blazeHead",  "boltHead",       "gaiaHead",  "leviHead",
                                                    "halloweenpumpkin", "chineseTiger"};

// Snow stage 20 and the graveyard give rows 6 and 7 their follow-up call.
bool followUpPlace(std::string_view location, int stage) {
  // Graveyard counts at every stage, snow at its last one only.
  return (location == "snow" && stage == 20) || location == "graveyard";
}

}  // namespace

// Row 7 is the catch-all: an id that no list names, even an unknown one, fires a single slow shot.
int row(std::string_view id) {
  if (id == "yetiBody") return 1;
  if (id == "slimeBigMetal") return 2;
  if (id == "basiliskHead") return 3;
  if (among(kRow4, id)) return 4;
  if (among(kRow5, id)) return 5;
  if (among(kRow6, id)) return 6;
  return 7;
}

Volley mainVolley(std::string_view id) {
  switch (row(id)) {
    case 1: return {};
    case 2: return {ShotTemplate::Normal, 1, false, false};
    case 3: return {ShotTemplate::Slow, 1, false, false};
    case 4: return {ShotTemplate::Slow, 2, true, false};
    case 5:
      // Row 5 splits here: these two fire one shot that is the created object itself, while
      // "boltBody" and "leviBody" fire two children. All four keep the template's sprites.
      if (id == "blazeBody" || id == "gaiaBody") return {ShotTemplate::Special, 1, false, true};
      return {ShotTemplate::Special, 2, true, true};
    case 6: return {ShotTemplate::Slow, 3, true, false};
    default: return {ShotTemplate::Slow, 1, false, false};
  }
}

std::optional<double> followUpDelay(std::string_view id, std::string_view location, int stage) {
  switch (row(id)) {
    case 3: return 0.5;
    case 4: return id == "cyclopBody" ? std::optional<double>(0.5) : std::nullopt;
    case 5: return id == "blazeBody" ? std::optional<double>(0.3) : std::nullopt;
    case 6: return followUpPlace(location, stage) ? std::optional<double>(0.5) : std::nullopt;
    case 7:
      // A delay does not promise a shot: "polar" on snow stage 20 gets 0.5 seconds, but its
      // follow-up volley is empty. "yetiHand" there does fire again, and elsewhere it gets no
      // delay, so its follow-up entry goes unused.
      if (followUpPlace(location, stage) || id == "cyclopLeg" || id == "cyclopHand") return 0.5;
      return std::nullopt;
    default: return std::nullopt;
  }
}

Volley followUpVolley(std::string_view id) {
  if (id == "basiliskHead" || id == "yetiHand" || id == "terrorHead" || id == "cyclopLeg" || id == "cyclopHand")
    return {ShotTemplate::Slow, 1, false, false};
  if (id == "yetiHead" || id == "terrorHand") return {ShotTemplate::Slow, 3, true, false};
  if (id == "cyclopBody") return {ShotTemplate::Slow, 2, true, false};
  if (id == "blazeBody") return {ShotTemplate::Special, 1, false, true};
  return {};
}

}  // namespace playfield::MonsterAttackPattern
