/*
 * Maps catalogue ids and armour-set keys to sprite resource paths. Word tables and one naming rule
 * per item kind give most item paths, and exception tables then replace those that differ. The
 * results go into one array indexed by catalogue id, built on the first valid lookup and only read
 * afterwards. Set bodies skip that array and are searched in their own table.
 */
#include "data/item_sprite_paths.h"

#include <array>
#include <utility>

namespace ItemSpritePaths {
namespace {

// Sizes the path array and bounds the lookups. Ids in the tables below index that array unchecked,
// so each must stay within 0..134.
constexpr int32_t kItemCount = 135;

// Resource words by catalogue id, one list per item kind. A path is built from the
// word by the kind's rule unless the exception tables below say otherwise.
struct Word {
  int32_t id;
  std::string_view word;
};

// Shield 0 has no word here; both its views come from the exception table.
constexpr Word kShieldWords[] = {
    {1, "iron"},        {2, "spike"},       {3, "saphire"},      {18, "slime"},
    {19, "golem"},      {23, "bat"},        {31, "mushroom"},    {32, "snake"},
    {33, "raflesia"},   {34, "blaze"},      {35, "bolt"},        {41, "fish"},
    {42, "crab"},       {43, "nessie"},     {58, "worm"},        {59, "scorpio"},
    {60, "basilisk"},   {71, "seal"},       {72, "polar"},       {73, "yeti"},
    {81, "bun_shield"}, {88, "ghost"},      {89, "skull"},       {90, "terror"},
    {100, "gaia"},      {101, "levi"},      {109, "mole"},       {110, "mandrake"},
    {111, "cyclop"},    {120, "halloween"}, {124, "christmas"},  {128, "event_cny"},
    {132, "event_easter"},
};

// A word goes into the path as it stands, so a suffix belongs to it: id 29 gives
// "Sprite/Equip/weapon_ball_snake_ball". Words need not equal set keys: ball 69 of the "polar" set
// uses "bear".
constexpr Word kBallWords[] = {
    {5, "iron"},         {6, "spike"},        {7, "saphire"},   {20, "slime"},
    {21, "golem"},       {24, "bat"},         {28, "mushroom"}, {29, "snake_ball"},
    {30, "raflesia_ball"}, {36, "blaze_ball"}, {37, "bolt_ball"}, {38, "fish"},
    {39, "crab"},        {40, "nessie"},      {55, "worm"},     {56, "scorpio"},
    {57, "basilisk"},    {68, "seal"},        {69, "bear"},     {70, "yeti"},
    {82, "bun"},         {85, "ghost"},       {86, "skull"},    {87, "terror"},
    {98, "gaia"},        {99, "levi"},        {106, "mole"},    {107, "mandrake"},
    {108, "cyclop"},     {119, "halloween"},  {123, "christmas"}, {127, "cny"},
    {131, "easter"},
};

// Letter case is part of the word and is kept in the path. Souls 125, 126, 129 and 130 are absent
// because their full paths are listed as exceptions.
constexpr Word kSoulWords[] = {
    {8, "slime"},          {9, "wolf"},            {10, "bat"},
    {11, "golem_arm"},     {12, "golem_body"},     {13, "mushroom"},
    {14, "snake"},         {15, "raflesia_root"},  {16, "raflesia_body"},
    {17, "slimeBig"},      {22, "batBig"},         {25, "mushroomBig"},
    {26, "snakeCobra"},    {27, "bird"},           {44, "fish"},
    {45, "crab"},          {46, "fishBig"},        {47, "crabBig"},
    {48, "frog"},          {49, "nessie_tail"},    {50, "nessie_weapon"},
    {51, "blaze"},         {52, "blaze_claw"},     {53, "bolt"},
    {54, "bolt_wing"},     {61, "worm"},           {62, "scorpio"},
    {63, "wormBig"},       {64, "scorpioBig"},     {65, "spider"},
    {66, "basilisk"},      {67, "basiliskSickle"}, {74, "seal"},
    {75, "polar"},         {76, "walrus"},         {77, "polarBig"},
    {78, "penguin"},       {79, "yeti"},           {80, "yetiArms"},
    {83, "bun"},           {84, "bunBlade"},       {91, "ghost"},
    {92, "skull"},         {93, "ghostBig"},       {94, "skullBig"},
    {95, "owl"},           {96, "terror"},         {97, "terror_hand"},
    {102, "gaia"},         {103, "gaia_wing"},     {104, "levi"},
    {105, "levi_fin"},     {112, "mole"},          {113, "mandrake"},
    {114, "moleBig"},      {115, "mandrakeBig"},   {116, "hedhegog"},
    {117, "cyclop"},       {118, "cyclopStone"},   {121, "halloweenPumpkin"},
    {122, "halloweenHat"}, {133, "easterBunny"},   {134, "easterChick"},
};

// Shields whose paths break the rule ("" keeps the rule for that view).
struct ShieldException {
  int32_t id;
  std::string_view icon;
  std::string_view upper;
};
// Shields 23 and 120 replace just the upper view. Shield 23 keeps the icon built from its word,
// "Sprite/Equip/weapon_shield_bat_front".
constexpr ShieldException kShieldExceptions[] = {
    {0, "Sprite/Equip/character_front_shield", "Sprite/Equip/character_back_shield"},
    {23, "", "Sprite/Equip/weapon_shield_bat_up"},
    {120, "", "Sprite/Equip/weapon_shield_halloween_uppwe"},
};

// Balls and souls whose one picture breaks the rule.
struct SingleException {
  int32_t id;
  std::string_view kind;
  std::string_view path;
};
// None of these ids has a word above, so the row must supply the kind as well as the path.
constexpr SingleException kSingleExceptions[] = {
    {4, "ball", "Sprite/Equip/character_back_ball"},
    {125, "soul", "Sprite/Monster/monevent_christmas1"},
    {126, "soul", "Sprite/Monster/monevent_christmas2"},
    {129, "soul", "Sprite/Monster/monevent_cny1"},
    {130, "soul", "Sprite/Monster/monevent_cny2"},
};

// The base body must stay first, because setArmorSpritePath falls back to the first row. Keys have
// to match the armour-set keys exactly, while file names may be spelled differently: "chineseYear"
// leads to "30cny".
constexpr SetBody kSetBodies[] = {
    {1, "base", "Sprite/Battle/charMain_front_1base"},
    {2, "slime", "Sprite/Battle/charMain_front_2slime"},
    {3, "bat", "Sprite/Battle/charMain_front_3bat"},
    {4, "golem", "Sprite/Battle/charMain_front_4golem"},
    {5, "mushroom", "Sprite/Battle/charMain_front_5mushroom"},
    {6, "snake", "Sprite/Battle/charMain_front_6snake"},
    {7, "rafflesia", "Sprite/Battle/charMain_front_7raflesia"},
    {8, "fish", "Sprite/Battle/charMain_front_8fish"},
    {9, "crab", "Sprite/Battle/charMain_front_9crab"},
    {10, "nessie", "Sprite/Battle/charMain_front_10nessie"},
    {11, "blaze", "Sprite/Battle/charMain_front_11blaze"},
    {12, "bolt", "Sprite/Battle/charMain_front_12bolt"},
    {13, "worm", "Sprite/Battle/charMain_front_13worm"},
    {14, "scorpio", "Sprite/Battle/charMain_front_14scorpio"},
    {15, "basilisk", "Sprite/Battle/charMain_front_15basilisk"},
    {16, "seal", "Sprite/Battle/charMain_front_16seal"},
    {17, "polar", "Sprite/Battle/charMain_front_17polar"},
    {18, "yeti", "Sprite/Battle/charMain_front_18yeti"},
    {19, "bun", "Sprite/Battle/charMain_front_19bun"},
    {20, "ghost", "Sprite/Battle/charMain_front_20ghost"},
    {21, "skull", "Sprite/Battle/charMain_front_21skull"},
    {22, "terror", "Sprite/Battle/charMain_front_22terror"},
    {23, "gaia", "Sprite/Battle/charMain_front_23gaia"},
    {24, "levi", "Sprite/Battle/charMain_front_24levi"},
    {25, "mole", "Sprite/Battle/charMain_front_25mole"},
    {26, "mandrake", "Sprite/Battle/charMain_front_26mandrake"},
    {27, "cyclop", "Sprite/Battle/charMain_front_27cyclop"},
    {28, "halloween", "Sprite/Battle/charMain_front_28halloween"},
    {29, "christmas", "Sprite/Battle/charMain_front_29christmas"},
    {30, "chineseYear", "Sprite/Battle/charMain_front_30cny"},
    {31, "easter", "Sprite/Battle/charMain_front_31easter"},
};

// The paths of one item, resolved once from the tables above.
struct ItemPaths {
  // Stays empty for an id that no table lists; the tables now cover all of 0..134.
  std::string_view kind;
  std::string icon;   // a ball's or soul's one picture
  std::string upper;  // shields only
};

// Word tables are applied first and exceptions last. In the opposite order the word rule would
// overwrite the special paths of shields 23 and 120.
std::array<ItemPaths, kItemCount> buildPaths() {
  std::array<ItemPaths, kItemCount> out{};
  for (const auto& w : kShieldWords) {
    auto& p = out[w.id];
    p.kind = "shield";
    // Shield 1, "iron", gets "weapon_shield_iron_front" as its icon and "weapon_shield_iron_upper"
    // as its upper view, both under "Sprite/Equip/".
    p.icon = "Sprite/Equip/weapon_shield_" + std::string(w.word) + "_front";
    p.upper = "Sprite/Equip/weapon_shield_" + std::string(w.word) + "_upper";
  }
  for (const auto& w : kBallWords) {
    out[w.id].kind = "ball";
    out[w.id].icon = "Sprite/Equip/weapon_ball_" + std::string(w.word);
  }
  for (const auto& w : kSoulWords) {
    out[w.id].kind = "soul";
    out[w.id].icon = "Sprite/Monster/MonsterIcon_" + std::string(w.word);
  }
  for (const auto& e : kShieldExceptions) {
    auto& p = out[e.id];
    p.kind = "shield";
    // An empty column leaves what the word rule wrote, so one row can replace a single view.
    if (!e.icon.empty()) p.icon = std::string(e.icon);
    if (!e.upper.empty()) p.upper = std::string(e.upper);
  }
  for (const auto& e : kSingleExceptions) {
    out[e.id].kind = e.kind;
    out[e.id].icon = std::string(e.path);
  }
  return out;
}

const std::array<ItemPaths, kItemCount>& paths() {
  // Built once, on first use, and never changed afterwards, so references into the table stay
  // valid.
  static const auto table = buildPaths();
  return table;
}

}  // namespace

std::string_view itemKind(int32_t index) {
  // The range test comes before the array access, which does no checking of its own. A negative id
  // or 135 gives an empty view.
  if (index < 0 || index >= kItemCount) return {};
  return paths()[index].kind;
}

// No value means there is nothing to load, which lets the caller tell that from a path. A found
// path is returned as a copy.
std::optional<std::string> itemSpritePath(int32_t index, std::string_view category) {
  if (index < 0 || index >= kItemCount) return std::nullopt;
  const auto& p = paths()[index];
  if (p.kind == "shield") {
    // Category names are compared exactly, so "Icon" finds nothing for a shield.
    if (category == "icon") return p.icon;
    if (category == "upper") return p.upper;
    return std::nullopt;
  }
  // Balls and souls ignore the category: ball 5 gives "Sprite/Equip/weapon_ball_iron" for "icon"
  // and "upper" alike.
  return p.icon;
}

std::span<const SetBody> setBodies() { return kSetBodies; }

// An unknown or empty key still yields a usable path, the base body's, so callers get no sign that
// the key was not found.
std::string_view setArmorSpritePath(std::string_view setName) {
  for (const auto& b : kSetBodies)
    if (b.key == setName) return b.path;
  return kSetBodies[0].path;
}

}  // namespace ItemSpritePaths
