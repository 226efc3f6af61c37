/*
 * Answers what a monster id pays and shows at its death by matching the id's exact text against
 * fixed tables. The gem and shard rules compare literals on each call, while the burst lookup goes
 * through a hash index built once over the rows of burstRows(). The tables are const after their
 * first use, so the row pointers burstOf() returns stay valid until static data is destroyed at
 * exit.
 */
#include "playfield/monster_death_rules.h"

#include <algorithm>
#include <unordered_map>

namespace playfield::MonsterDeathRules {
namespace {

constexpr std::string_view kGemIDs[] = {"slimeBig", "batBig",  "mushroomBig", "snakeBig",  "fishBig",
                                        "crabBig",  "walrus",  "polarBig",    "slimeMetal"};
// These pay their gems only when a burn kills them.
constexpr std::string_view kBurnGemIDs[] = {"ghostBig", "skullBig"};
constexpr int32_t kGems = 5;

// Taking the array by reference lets N be deduced, so a table can grow without a separate count.
// The match is case-sensitive.
template <std::size_t N>
bool among(const std::string_view (&ids)[N], std::string_view id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The first colour of every burst row but the last, which has its own pair.
constexpr vel::Colour kDusk = vel::Colour::bytes(68, 51, 85);
constexpr vel::Colour rgb(int r, int g, int b) { return vel::Colour::bytes(r, g, b); }

}  // namespace

// The first list is tested without looking at the cause, the second only for a burn: "batBig" pays
// 5 either way, "ghostBig" pays 0 on a hit and 5 on a burn.
int32_t gems(std::string_view id, BossParts::DeathCause cause) {
  if (among(kGemIDs, id)) return kGems;
  if (cause == BossParts::DeathCause::Burn && among(kBurnGemIDs, id)) return kGems;
  return 0;
}

std::optional<Shards> shards(std::string_view id) {
  if (id == "halloweenpumpkin") return Shards{2, 5};
  if (id == "chineseTiger") return Shards{3, 5};
  return std::nullopt;
}

const std::vector<BurstRow>& burstRows() {
  static const std::vector<BurstRow> table = {
      {kDusk, rgb(123, 160, 191),
       {"slime", "slimeBig", "slimeBlue", "slimeBigBlue", "fishBlue", "fishBigBlue", "elementalBlue",
        "elementalBlueBig"}},
      {kDusk, rgb(111, 103, 117), {"wolf", "spider", "hedgehog"}},
      {kDusk, rgb(102, 96, 145), {"bat", "batBig"}},
      {kDusk, rgb(108, 170, 119),
       {"snake", "snakeBig", "raflesiaBody", "raflesiaRoot", "frog", "slimeGreen", "slimeBigGreen", "mushroomGreen",
        "mushroomBigGreen", "elementalGreen", "elementalGreenBig", "gaiaHead", "gaiaClaw", "gaiaWing"}},
      {kDusk, rgb(155, 155, 155), {"golemArm", "golemBody", "slimeMetal", "slimeBigMetal"}},
      {kDusk, rgb(149, 67, 70),
       {"mushroom", "mushroomBig", "raflesiaFlower", "crab", "crabBig", "slimeRed", "slimeBigRed", "batRed",
        "batBigRed", "elementalRed", "elementalBigRed", "blazeHead", "blazeClaw", "blazeWing", "blazeBody"}},
      {kDusk, rgb(190, 151, 92), {"bird", "fish", "fishBig"}},
      {kDusk, rgb(78, 95, 146), {"nessieBody", "nessieTail", "nessieHand", "leviHead", "leviClaw", "leviWing"}},
      {kDusk, rgb(215, 167, 121), {"basiliskHead", "basiliskTail", "basiliskSickle"}},
      {kDusk, rgb(148, 80, 80), {"worm", "wormBig", "mole", "moleBig"}},
      {kDusk, rgb(99, 99, 150), {"scorpio", "scorpioBig"}},
      {kDusk, rgb(125, 161, 190), {"seal", "walrus"}},
      {kDusk, rgb(227, 236, 244), {"polar", "polarBig", "yetiHead", "yetiHand", "yetiBody"}},
      {kDusk, rgb(136, 102, 102), {"yetiWood", "owl", "cyclopBody", "cyclopHand", "cyclopLeg"}},
      {kDusk, rgb(109, 104, 97), {"penguin"}},
      {kDusk, rgb(203, 193, 109),
       {"slimeYellow", "slimeYellowBig", "snakeYellow", "snakeYellowBig", "elementalYellow", "elementalYellowBig",
        "boltHead", "boltClaw", "boltWing", "boltBody"}},
      {rgb(196, 204, 187), rgb(109, 104, 97),
       {"ghost", "ghostBig", "skull", "skullBig", "terrorBody", "terrorHead", "terrorHand", "mandrake",
        "mandrakeBig"}},
  };
  return table;
}

const BurstRow* burstOf(std::string_view id) {
  // Built at the first call. Its keys view string literals and its values point into the static
  // table, so neither can dangle. An id entered in two rows would keep the earlier one, because
  // emplace doesn't overwrite.
  static const auto byMonster = [] {
    std::unordered_map<std::string_view, const BurstRow*> out;
    for (const BurstRow& row : burstRows())
      for (auto m : row.monsterIDs) out.emplace(m, &row);
    return out;
  }();
  const auto it = byMonster.find(id);
  return it == byMonster.end() ? nullptr : it->second;
}

}  // namespace playfield::MonsterDeathRules
