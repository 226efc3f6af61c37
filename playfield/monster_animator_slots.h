#pragma once
// The animator slots of a monster: 53 animator fields of MonsterScript, one per monster
// family, and which slot each monster id plays its hit animation in. A template fills
// the slot of its family; the parts of a boss all fill theirs with the boss's one
// animator (its core's). "animatorWingOther" is the wing parts' second animator
// ("isBalance"), "animatorMonsterCore" the boss core's ("isFlee").
//
// The slot list is written once, here, as a list macro: MonsterScript declares its
// fields from it (animatorWolf, animatorSlime, ...) and names() spells the same list.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// X(Name) for the field animator<Name>, in field order.
#define VEL_MONSTER_ANIMATOR_SLOTS(X)                                                                      \
  X(Wolf) X(Slime) X(SlimeBig) X(Bat) X(BatBig) X(Snake) X(SnakeBig) X(Mushroom) X(MushroomBig) X(Bird)     \
  X(Fish) X(FishBig) X(Crab) X(CrabBig) X(Toad) X(Golem) X(Raflesia) X(Nessie) X(Spider) X(SlimeMetal)     \
  X(Worm) X(WormBig) X(Scorpio) X(ScorpioBig) X(Basilisk) X(Seal) X(Walrus) X(Penguin) X(Polar) X(PolarBig) \
  X(Yeti) X(Graveyard) X(SlimeRed) X(SlimeRedBig) X(BatRed) X(BatRedBig) X(ElementalRed)                    \
  X(ElementalBigRed) X(Blazon) X(SlimeYellow) X(SlimeYellowBig) X(SnakeYellow) X(SnakeYellowBig)           \
  X(ElementalYellow) X(ElementalYellowBig) X(Bolt) X(Gaia) X(Levi) X(Cave) X(WingOther) X(MonsterCore)     \
  X(Halloween) X(CNY)

namespace playfield::MonsterAnimatorSlots {

// "animatorWolf" ... "animatorCNY", in field order.
std::span<const std::string_view> names();
// The index of a slot by its field name, or none.
std::optional<std::size_t> find(std::string_view slotName);
// The slot a monster id plays its hit animation in ("frog": animatorToad, "gaiaWing":
// animatorGaia); none for an id without a hit animation.
std::optional<std::size_t> slotOf(std::string_view monsterID);

}  // namespace playfield::MonsterAnimatorSlots
