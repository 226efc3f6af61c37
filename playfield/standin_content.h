#pragma once
// Our stand-in battle content, generated deterministically (a fixed-seed random stream of
// its own, never the game's): the field templates and the 505 brick layouts, balanced by
// tier against the reference heroes (reference_heroes.h). tools/standin_content writes
// its files into assets/battle/ after the validator has passed them.
#include <string_view>
#include <vector>

#include "data/standin_sprites.h"
#include "playfield/battle_content.h"

namespace playfield::StandinContent {

// The content as records.
BattleContent build();
// The content files' text (writeContent of build()).
std::vector<ContentFile> files();
// Stand-ins of the pictures the content's records name (bricks, monsters, shots,
// pickups, effects, the pet shot, dash pads).
std::vector<StandInSprites::Entry> spriteEntries();

// The tier curve the content is balanced on, by tier n (the global stage number 1..140 of
// the world; the dungeons, "metal" and the events sit on it at tiers of their own).
float heroDamageAt(float n);  // the damage of a hero playing on level at that tier
float monsterAtkAt(float n);  // a small monster's attack
// The tier of a level of a location (world: the global stage number).
int tierOf(std::string_view location, int stage);

}  // namespace playfield::StandinContent
