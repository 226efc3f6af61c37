/*
 * Maps monster ids to positions in the animator slot list. The names come from the header's list
 * macro, so an index here is the position of a field in that list. Two id tables, one for ids that
 * spell their own slot and one for ids that share a slot, are merged into a hash map on the first
 * slotOf call, and later calls only read it.
 */
#include "playfield/monster_animator_slots.h"

#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

namespace playfield::MonsterAnimatorSlots {
namespace {

#define VEL_SLOT_NAME(Name) "animator" #Name,
// Stringizing joins each list entry to the prefix, so Wolf becomes "animatorWolf" at index 0.
// Reordering the macro list renumbers every slot behind the change.
constexpr std::string_view kNames[] = {VEL_MONSTER_ANIMATOR_SLOTS(VEL_SLOT_NAME)};
#undef VEL_SLOT_NAME

// Ids whose slot is "animator" followed by the id with its first letter in capitals.
constexpr std::string_view kOwnSlot[] = {
    "wolf",        "slime",       "slimeBig",       "bat",           "batBig",          "snake",
    "snakeBig",    "mushroom",    "mushroomBig",    "bird",          "fish",            "fishBig",
    "crab",        "crabBig",     "spider",         "worm",          "wormBig",         "scorpio",
    "scorpioBig",  "seal",        "walrus",         "penguin",       "polar",           "polarBig",
    "slimeRed",    "batRed",      "elementalRed",   "elementalBigRed", "slimeYellow",   "slimeYellowBig",
    "snakeYellow", "snakeYellowBig", "elementalYellow", "elementalYellowBig"};

struct SharedSlot {
  std::string_view slot;
  std::vector<std::string_view> ids;
};

// Ids that play in a slot of another name: the families, the bosses and the dungeons.
const std::vector<SharedSlot> kShared = {
    {"animatorToad", {"frog"}},
    {"animatorSlimeRedBig", {"slimeBigRed"}},
    {"animatorBatRedBig", {"batBigRed"}},
    {"animatorSlimeMetal", {"slimeMetal", "slimeBigMetal"}},
    {"animatorGolem", {"golemArm", "golemBody"}},
    {"animatorRaflesia", {"raflesiaBody", "raflesiaFlower", "raflesiaRoot"}},
    {"animatorNessie", {"nessieBody", "nessieTail", "nessieHand"}},
    {"animatorBasilisk", {"basiliskHead", "basiliskTail", "basiliskSickle"}},
    {"animatorYeti", {"yetiHead", "yetiBody", "yetiHand", "yetiWood"}},
    {"animatorGraveyard", {"ghost", "ghostBig", "owl", "skull", "skullBig", "terrorHead", "terrorBody", "terrorHand"}},
    {"animatorCave", {"mole", "moleBig", "hedgehog", "mandrake", "mandrakeBig", "cyclopBody", "cyclopLeg", "cyclopHand"}},
    {"animatorBlazon", {"blazeHead", "blazeClaw", "blazeWing", "blazeBody"}},
    {"animatorBolt", {"boltHead", "boltWing", "boltClaw", "boltBody"}},
    {"animatorGaia",
     {"slimeGreen", "slimeBigGreen", "mushroomGreen", "mushroomBigGreen", "elementalGreen", "elementalGreenBig",
      "gaiaHead", "gaiaClaw", "gaiaWing", "gaiaBody"}},
    {"animatorLevi",
     {"slimeBlue", "slimeBigBlue", "fishBlue", "fishBigBlue", "elementalBlue", "elementalBlueBig", "leviHead",
      "leviClaw", "leviWing", "leviBody"}},
    {"animatorHalloween", {"halloweenpumpkin"}},
    {"animatorCNY", {"chineseTiger"}},
};

// Resolves both tables to indices through find(). An id whose slot name is not in the list is left
// out silently and then looks like one without a hit animation. emplace keeps the first entry, so
// an id in both tables would stay with its own slot. The keys are views of string literals, which
// outlive the map.
std::unordered_map<std::string_view, std::size_t> buildIdSlots() {
  std::unordered_map<std::string_view, std::size_t> out;
  for (std::string_view id : kOwnSlot) {
    std::string name = "animator" + std::string(id);
    // Position 8 is the first character after "animator": "animatorwolf" becomes "animatorWolf".
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    name[8] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[8])));
    if (auto slot = find(name)) out.emplace(id, *slot);
  }
  for (const SharedSlot& s : kShared)
    if (auto slot = find(s.slot))
      for (std::string_view id : s.ids) out.emplace(id, *slot);
  return out;
}

}  // namespace

std::span<const std::string_view> names() { return kNames; }

std::optional<std::size_t> find(std::string_view slotName) {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == slotName) return i;
  return std::nullopt;
}

// "frog" is listed under animatorToad, the fifteenth name, so it gives 14. Matching is exact and
// case-sensitive.
std::optional<std::size_t> slotOf(std::string_view monsterID) {
  static const auto table = buildIdSlots();
  const auto it = table.find(monsterID);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace playfield::MonsterAnimatorSlots
