/*
 * Tells which boss a monster id belongs to and what its death leads to. families() holds one
 * table, built on first use, and the lookups return pointers into it that stay valid while the
 * program runs. The death rules do not read that table: ending() names the ids itself, and
 * endsBoss() reduces its answer to yes or no. A new part therefore needs a table entry and, unless
 * it is simply to be removed, a place in the id lists.
 */
#include "playfield/boss_parts.h"

#include <algorithm>

namespace playfield::BossParts {
namespace {

bool among(std::initializer_list<std::string_view> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

const std::vector<Family>& families() {
  static const std::vector<Family> table = {
      {"golem", "grassland", false, {"golemBody", "golemArm"}},
      {"raflesia", "forest", false, {"raflesiaBody", "raflesiaFlower", "raflesiaRoot"}},
      {"nessie", "river", false, {"nessieBody", "nessieTail", "nessieHand"}},
      {"basilisk", "desert", false, {"basiliskHead", "basiliskTail", "basiliskSickle"}},
      {"yeti", "snow", false, {"yetiHead", "yetiWood", "yetiBody", "yetiHand"}},
      {"terror", "graveyard", false, {"terrorHead", "terrorBody", "terrorHand"}},
      {"cyclop", "cave", false, {"cyclopBody", "cyclopLeg", "cyclopHand"}},
      {"blaze", "blaze", true, {"blazeHead", "blazeBody", "blazeWing", "blazeClaw"}},
      {"bolt", "bolt", true, {"boltHead", "boltBody", "boltWing", "boltClaw"}},
      {"gaia", "gaia", true, {"gaiaHead", "gaiaBody", "gaiaWing", "gaiaClaw"}},
      {"levi", "leviathan", true, {"leviHead", "leviBody", "leviWing", "leviClaw"}},
  };
  return table;
}

const Family* family(std::string_view name) {
  for (const Family& f : families())
    if (f.name == name) return &f;
  return nullptr;
}

// The location key can differ from the family name: "leviathan" finds the family "levi" here,
// while family("leviathan") returns null.
const Family* familyOfLocation(std::string_view location) {
  for (const Family& f : families())
    if (f.location == location) return &f;
  return nullptr;
}

const Family* familyOf(std::string_view id) {
  for (const Family& f : families())
    if (std::find(f.parts.begin(), f.parts.end(), id) != f.parts.end()) return &f;
  return nullptr;
}

bool isBossPart(std::string_view id) { return familyOf(id) != nullptr; }

bool isWing(std::string_view id) { return among({"blazeWing", "boltWing", "gaiaWing", "leviWing"}, id); }

bool isWingOrClaw(std::string_view id) {
  return isWing(id) || among({"blazeClaw", "boltClaw", "gaiaClaw", "leviClaw"}, id);
}

// The cause matters only for some ids, and an id that matches no test is Removed.
Ending ending(std::string_view id, DeathCause cause) {
  const bool hit = cause == DeathCause::Hit;
  if (among({"golemBody", "raflesiaBody", "raflesiaFlower", "basiliskHead", "yetiHead", "yetiBody", "yetiHand",
             "terrorHead", "cyclopBody"},
            id))
    return Ending::WorldBossEnd;
  // A burn tick that kills this part does not end the boss, though the same death of terrorHead
  // does.
  if (id == "terrorBody") return hit ? Ending::WorldBossEnd : Ending::Removed;
  if (id == "nessieBody") return Ending::NessieEnd;
  if (among({"blazeBody", "boltBody", "gaiaHead", "leviHead"}, id)) return Ending::DungeonBossEnd;
  // Head and body swap roles between the families: blazeBody ends the boss by either cause and
  // blazeHead only by a hit, while for gaia and levi it is the head that ends it by either cause.
  if (among({"blazeHead", "boltHead", "gaiaBody", "leviBody"}, id)) return hit ? Ending::DungeonBossEnd : Ending::Removed;
  if (isWingOrClaw(id)) return hit ? Ending::Disabled : Ending::Removed;
  // Ordinary monsters come here, and so do limbs such as golemArm.
  return Ending::Removed;
}

// Disabled and Removed both count as no: a burnt boltHead gives false, one killed by a hit gives
// true.
bool endsBoss(std::string_view id, DeathCause cause) {
  const Ending e = ending(id, cause);
  return e == Ending::WorldBossEnd || e == Ending::NessieEnd || e == Ending::DungeonBossEnd;
}

}  // namespace playfield::BossParts
