/*
 * Maps a monster id to the index of its shot-sprite field, using two constant tables: the field
 * names, whose positions are the slots, and the id entries that refer to them. The entries name
 * their field as text, and the compiler turns that text into an index, so no field name is
 * searched at run time. At run time slotFor() looks the id up in a hash map filled from the
 * entries at the first call, and an id without an entry gets the slime's slot. The caller uses
 * fields() to turn a slot back into a name.
 */
#include "playfield/monster_shot_sprites.h"

#include <array>
#include <unordered_map>

namespace playfield::MonsterShotSprites {
namespace {

// The position in this list is the slot number, starting with "monsterAttackWolf" at 0. Moving a
// name renumbers slots, which the entries below follow by themselves, but code that keeps sprites
// by slot must use the same order. More names than kFieldCount don't compile; fewer would leave
// empty names at the end, so the count has to change with the list.
constexpr std::array<std::string_view, kFieldCount> kFields = {
    "monsterAttackWolf", "monsterAttackBat", "monsterAttackMushroom", "monsterAttackSnake",
    "monsterAttackSlime", "monsterAttackSlimeBig", "monsterAttackBatBig",
    "monsterAttackMushroomBig", "monsterAttackSnakeBig", "monsterAttackBird", "monsterAttackFish",
    "monsterAttackFishBig", "monsterAttackFrog", "monsterAttackCrab", "monsterAttackCrabBig",
    "monsterAttackSlimeRed", "monsterAttackSlimeBigRed", "monsterAttackBatRed",
    "monsterAttackBatBigRed", "monsterAttackElementalRed", "monsterAttackElementalBigRed",
    "monsterAttackSpider", "monsterAttackSlimeMetal", "monsterAttackWorm", "monsterAttackWormBig",
    "monsterAttackScorpio", "monsterAttackScorpioBig", "monsterAttackSeal", "monsterAttackWalrus",
    "monsterAttackPenguin", "monsterAttackPolar", "monsterAttackPolarBig",
    "monsterAttackSlimeYellow", "monsterAttackSlimeYellowBig", "monsterAttackSnakeYellow",
    "monsterAttackSnakeYellowBig", "monsterAttackElementalYellow",
    "monsterAttackElementalYellowBig", "monsterAttackGhost", "monsterAttackGhostBig",
    "monsterAttackOwl", "monsterAttackSkull", "monsterAttackSkullBig", "monsterAttackSlimeGreen",
    "monsterAttackSlimeBigGreen", "monsterAttackMushroomGreen", "monsterAttackMushroomBigGreen",
    "monsterAttackElementalGreen", "monsterAttackElementalGreenBig", "monsterAttackElementalBlue",
    "monsterAttackElementalBlueBig", "monsterAttackMole", "monsterAttackMoleBig",
    "monsterAttackHedgehog", "monsterAttackMandrake", "monsterAttackMandrakeBig",
    "monsterAttackChineseTiger", "monsterAttackGolem", "monsterAttackRaflesia",
    "monsterAttackNessie", "monsterAttackBlazeFire", "monsterAttackSlimeMetalBig",
    "monsterAttackBasilisk", "monsterAttackYeti", "monsterAttackBoltFire", "monsterAttackTerror",
    "monsterAttackGaiaFire", "monsterAttackLeviFire", "monsterAttackCyclop",
    "monsterAttackHalloween", "monsterAttackBlazeClaw", "monsterAttackBoltClaw",
    "monsterAttackGaiaClaw", "monsterAttackLeviClaw",
};

// The slot of a field, checked while compiling: a misspelt field does not build.
consteval std::size_t slot(std::string_view field) {
  // A plain scan is enough, because it runs only in the compiler. It returns the first match, so a
  // name listed twice would always give its earlier position.
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (kFields[i] == field) return i;
  // Never thrown while the game runs. A consteval call must be a constant expression, and reaching
  // a throw stops it from being one, so an unknown name is reported as an error at the entry that
  // used it.
  throw "not a shot-sprite field";
}

// One id and its slot. Several ids may share a slot: "golemBody" and "golemArm" both use the
// golem's, and "fishBlue" has the same slot 10 as "fish". A new monster needs a row here only if
// it shouldn't fire the slime shot.
struct Entry {
  // Views a string literal, so the map built from these entries can use it as a key without
  // copying the text.
  std::string_view monsterId;
  // An index into kFields, already resolved by the compiler and therefore always below
  // kFieldCount.
  std::size_t slot;
};

// Every id named, by hand: the field is never derived from the id's text.
constexpr Entry kEntries[] = {
    {"wolf", slot("monsterAttackWolf")},
    {"bat", slot("monsterAttackBat")},
    {"mushroom", slot("monsterAttackMushroom")},
    {"snake", slot("monsterAttackSnake")},
    {"slime", slot("monsterAttackSlime")},
    {"slimeBig", slot("monsterAttackSlimeBig")},
    {"batBig", slot("monsterAttackBatBig")},
    {"mushroomBig", slot("monsterAttackMushroomBig")},
    {"snakeBig", slot("monsterAttackSnakeBig")},
    {"bird", slot("monsterAttackBird")},
    {"fish", slot("monsterAttackFish")},
    {"fishBig", slot("monsterAttackFishBig")},
    {"frog", slot("monsterAttackFrog")},
    {"crab", slot("monsterAttackCrab")},
    {"crabBig", slot("monsterAttackCrabBig")},
    {"slimeRed", slot("monsterAttackSlimeRed")},
    {"slimeBigRed", slot("monsterAttackSlimeBigRed")},
    {"batRed", slot("monsterAttackBatRed")},
    {"batBigRed", slot("monsterAttackBatBigRed")},
    {"elementalRed", slot("monsterAttackElementalRed")},
    {"elementalBigRed", slot("monsterAttackElementalBigRed")},
    {"spider", slot("monsterAttackSpider")},
    {"slimeMetal", slot("monsterAttackSlimeMetal")},
    {"worm", slot("monsterAttackWorm")},
    {"wormBig", slot("monsterAttackWormBig")},
    {"scorpio", slot("monsterAttackScorpio")},
    {"scorpioBig", slot("monsterAttackScorpioBig")},
    {"seal", slot("monsterAttackSeal")},
    {"walrus", slot("monsterAttackWalrus")},
    {"penguin", slot("monsterAttackPenguin")},
    {"polar", slot("monsterAttackPolar")},
    {"polarBig", slot("monsterAttackPolarBig")},
    {"slimeYellow", slot("monsterAttackSlimeYellow")},
    {"slimeYellowBig", slot("monsterAttackSlimeYellowBig")},
    {"snakeYellow", slot("monsterAttackSnakeYellow")},
    {"snakeYellowBig", slot("monsterAttackSnakeYellowBig")},
    {"elementalYellow", slot("monsterAttackElementalYellow")},
    {"elementalYellowBig", slot("monsterAttackElementalYellowBig")},
    {"ghost", slot("monsterAttackGhost")},
    {"ghostBig", slot("monsterAttackGhostBig")},
    {"owl", slot("monsterAttackOwl")},
    {"skull", slot("monsterAttackSkull")},
    {"skullBig", slot("monsterAttackSkullBig")},
    {"slimeGreen", slot("monsterAttackSlimeGreen")},
    {"slimeBigGreen", slot("monsterAttackSlimeBigGreen")},
    {"mushroomGreen", slot("monsterAttackMushroomGreen")},
    {"mushroomBigGreen", slot("monsterAttackMushroomBigGreen")},
    {"elementalGreen", slot("monsterAttackElementalGreen")},
    {"elementalGreenBig", slot("monsterAttackElementalGreenBig")},
    {"elementalBlue", slot("monsterAttackElementalBlue")},
    {"elementalBlueBig", slot("monsterAttackElementalBlueBig")},
    {"mole", slot("monsterAttackMole")},
    {"moleBig", slot("monsterAttackMoleBig")},
    {"hedgehog", slot("monsterAttackHedgehog")},
    {"mandrake", slot("monsterAttackMandrake")},
    {"mandrakeBig", slot("monsterAttackMandrakeBig")},
    {"chineseTiger", slot("monsterAttackChineseTiger")},
    {"golemBody", slot("monsterAttackGolem")},
    {"golemArm", slot("monsterAttackGolem")},
    {"raflesiaBody", slot("monsterAttackRaflesia")},
    {"raflesiaFlower", slot("monsterAttackRaflesia")},
    {"raflesiaRoot", slot("monsterAttackRaflesia")},
    {"slimeBlue", slot("monsterAttackSlime")},
    {"slimeBigBlue", slot("monsterAttackSlimeBig")},
    {"fishBlue", slot("monsterAttackFish")},
    {"fishBigBlue", slot("monsterAttackFishBig")},
    {"nessieBody", slot("monsterAttackNessie")},
    {"nessieTail", slot("monsterAttackNessie")},
    {"nessieHand", slot("monsterAttackNessie")},
    {"blazeHead", slot("monsterAttackBlazeFire")},
    {"blazeClaw", slot("monsterAttackBlazeFire")},
    {"blazeWing", slot("monsterAttackBlazeFire")},
    {"blazeBody", slot("monsterAttackBlazeFire")},
    {"slimeBigMetal", slot("monsterAttackSlimeMetalBig")},
    {"basiliskHead", slot("monsterAttackBasilisk")},
    {"basiliskTail", slot("monsterAttackBasilisk")},
    {"basiliskSickle", slot("monsterAttackBasilisk")},
    {"yetiHead", slot("monsterAttackYeti")},
    {"yetiWood", slot("monsterAttackYeti")},
    {"yetiBody", slot("monsterAttackYeti")},
    {"yetiHand", slot("monsterAttackYeti")},
    {"boltHead", slot("monsterAttackBoltFire")},
    {"boltClaw", slot("monsterAttackBoltFire")},
    {"boltWing", slot("monsterAttackBoltFire")},
    {"boltBody", slot("monsterAttackBoltFire")},
    {"terrorHead", slot("monsterAttackTerror")},
    {"terrorHand", slot("monsterAttackTerror")},
    {"gaiaHead", slot("monsterAttackGaiaFire")},
    {"gaiaClaw", slot("monsterAttackGaiaFire")},
    {"gaiaWing", slot("monsterAttackGaiaFire")},
    {"gaiaBody", slot("monsterAttackGaiaFire")},
    {"leviHead", slot("monsterAttackLeviFire")},
    {"leviClaw", slot("monsterAttackLeviFire")},
    {"leviWing", slot("monsterAttackLeviFire")},
    {"leviBody", slot("monsterAttackLeviFire")},
    {"cyclopBody", slot("monsterAttackCyclop")},
    {"cyclopLeg", slot("monsterAttackCyclop")},
    {"cyclopHand", slot("monsterAttackCyclop")},
    {"halloweenpumpkin", slot("monsterAttackHalloween")},
};

// Works out to 4, the fifth name in the list. Being looked up by name, it stays on the slime shot
// if the list is reordered.
constexpr std::size_t kDefaultSlot = slot("monsterAttackSlime");

// Wraps the map in a function so that it's built at the first lookup, not at program start, which
// also makes it usable from other static initialisers. The language guarantees a single build even
// if two threads arrive together.
const std::unordered_map<std::string_view, std::size_t>& byId() {
  static const auto table = [] {
    std::unordered_map<std::string_view, std::size_t> t;
    // If an id were entered twice, the first row would win, because emplace leaves an existing key
    // alone. A changed mapping must therefore edit the existing row; adding another below it has
    // no effect.
    for (const Entry& e : kEntries) t.emplace(e.monsterId, e.slot);
    return t;
  }();
  return table;
}

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
// It owns nothing and copies nothing.
std::span<const std::string_view> fields() { return kFields; }

// Never fails: the result is a valid index into fields() for any text, the empty id included. A
// misspelt id therefore shows up as a slime shot, not as an error.
std::size_t slotFor(std::string_view monsterId) {
  auto it = byId().find(monsterId);
  // "wolf" is found and gives 0, "slimeBlue" is found and gives 4, and an id with no row gives 4
  // through the default.
  return it == byId().end() ? kDefaultSlot : it->second;
}

}  // namespace playfield::MonsterShotSprites
