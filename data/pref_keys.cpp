/*
 * Holds one static table that describes the preference keys, and puts a check against it in front
 * of the engine's preference store. The four accessors at the end pass their key and the kind of
 * value they want to check, which looks the key up with findPreferenceKey and hands a mismatch to
 * misuse, and then call the store. Whether a mismatch stops the access depends on the error
 * policy: a throw leaves before the store is touched, otherwise the call goes on with the key as
 * given. The two name builders produce keys at run time that must spell exactly what the table's
 * macros spell.
 */
#include "data/pref_keys.h"

#include <stdexcept>

#include "engine/base/error_policy.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"

namespace {

constexpr PrefType I = PrefType::Int;
constexpr PrefType T = PrefType::Text;
constexpr PrefType D = PrefType::DateText;

// The tree argument must be a string literal, since neighbouring literals are joined:
// LEARNED("HP", 1) gives "learnedHP1". The spelling has to stay equal to what PrefKey::learned
// builds.
#define LEARNED(tree, n) \
  {"learned" tree #n, I, "highest level of that skill paid for before a build reset", "1", "1, 5"}
// Both arguments are turned into text, so STARS(1, 20) gives "S1_20", the same name as
// PrefKey::starReward(1, 20).
#define STARS(loc, n) \
  {"S" #loc "_" #n, I, "1 = the star reward of that location index claimed", "4", "4"}

using namespace PrefKey;

// Row order carries no meaning, but names must be unique: the lookup stops at the first match, so
// a second row of the same name would never be seen. A new key needs a row here as well as its
// constant in the header.
const PrefKeyInfo kKeys[] = {
    {selLocation, T, "location key of the battle to start", "2, 4", "2, 4"},
    {selStage, I, "stage 1..20 of the battle to start", "2, 4", "2"},
    {previousScreen, T, "the scene the world map is entered from", "2, 4, 5, 6, 7", "4"},
    {tutorialSeq, I, "tutorial step", "2, 5, 6", "2 to 8"},
    {musicEnable, I, "1 = music on", "1 (first run), 4", "2 to 8"},
    {soundEnable, I, "1 = sound effects on", "1 (first run), 4", "2 to 8"},
    {playstoreSigned, I, "1 = games-service sign-in wanted", "1 (first run), 8", "4, 8"},
    {language, T, "\"english\"", "1", "none"},
    {lastEnergy, I, "energy before the last change of the player record", "1", "1"},
    {sysNextEnergyTime, D, "next energy point due", "1", "1"},
    {sysLastAddedTime, D, "last refill applied", "1", "1"},
    {nowDay, I, "day of the month of the last daily reset", "1", "1"},
    {nowWeek, D, "the Sunday that ends the current week", "1", "1"},
    {loginRewardSeq, I, "1..7, the login week set", "1, 4", "1, 4"},
    {specialItemSeq, I, "0..7, the weekly special item", "1", "1, 7"},
    {countRevive, I, "revives used today", "1 (reset), 2", "2"},
    {countReward, I, "doubled rewards used today", "1 (reset), 2", "2"},
    {countPlayNext, I, "free next stages used today", "1 (reset), 2", "2"},
    {countPlayRetry, I, "free retries used today", "1 (reset), 2", "2"},
    {countFreeDungeon, I, "free dungeon entries used today", "1 (reset), 4", "4"},
    {dailyTotalWin, I, "battles won today", "1 (reset), 2", "2, 7"},
    {weeklyTotalWin, I, "battles won this week", "1 (reset), 2", "2, 7"},
    {dailyTotalDungeon, I, "paid dungeon entries today", "1 (reset), 4", "4, 7"},
    {weeklyTotalDungeon, I, "paid dungeon entries this week", "1 (reset), 4", "4, 7"},
    {weeklyTotalRare, I, "rare kills this week", "1 (reset), 3", "3, 7"},
    {dailyGet1, I, "1 = that daily quest claimed", "1 (reset), 7", "7"},
    {dailyGet2, I, "1 = that daily quest claimed", "1 (reset), 7", "7"},
    {weeklyGet1, I, "1 = that weekly quest claimed", "1 (reset), 7", "7"},
    {weeklyGet2, I, "1 = that weekly quest claimed", "1 (reset), 7", "7"},
    {weeklyGet3, I, "1 = that weekly quest claimed", "1 (reset), 7", "7"},
    LEARNED("HP", 1), LEARNED("HP", 2), LEARNED("HP", 3), LEARNED("HP", 4),
    LEARNED("ATK", 1), LEARNED("ATK", 2), LEARNED("ATK", 3), LEARNED("ATK", 4),
    LEARNED("DEF", 1), LEARNED("DEF", 2), LEARNED("DEF", 3), LEARNED("DEF", 4),
    LEARNED("SPD", 1), LEARNED("SPD", 2), LEARNED("SPD", 3), LEARNED("SPD", 4),
    STARS(1, 20), STARS(1, 40), STARS(1, 60), STARS(2, 20), STARS(2, 40), STARS(2, 60),
    STARS(3, 20), STARS(3, 40), STARS(3, 60), STARS(4, 20), STARS(4, 40), STARS(4, 60),
    STARS(5, 20), STARS(5, 40), STARS(5, 60), STARS(6, 20), STARS(6, 40), STARS(6, 60),
    STARS(7, 20), STARS(7, 40), STARS(7, 60),
    {lastPosYWorld, I, "world-map scroll position when a battle starts", "4", "4"},
    {nextN, D, "next free gold-chest draw", "6", "6"},
    {nextR, D, "next free gem-chest draw", "1 (first run), 6", "6"},
    {eventChristmasRand, I, "event-box pity counter", "3", "3"},
    {eventEasterRand, I, "event-box pity counter", "3", "3"},
    {totalBattle, I, "exits from battle since the last interstitial", "2", "2"},
    {showRate, I, "prompt flag for the rate-us popup", "2, 4, 6", "none"},
    {noRate, I, "1 = the player rated the game or asked never to be asked", "4", "none"},
    {shopTutorialGift, I, "1 = the shop tutorial's 250 gems were paid", "6", "6"},
};

#undef LEARNED
#undef STARS

// A key used against the register is a programming error: say so loudly.
void misuse(std::string_view key, const char* what) {
  std::string msg = "preference key \"" + std::string(key) + "\" " + what;
  vel::logError(msg);
  // Logging comes first so that the message appears under every policy; without the throw, control
  // returns to the accessor.
  if (vel::errorPolicy() == vel::ErrorPolicy::Throw) throw std::logic_error(msg);
}

// Text and DateText count as the same kind here: only Int is told apart. For example, prefInt on
// nextR finds DateText while an integer is wanted, and is reported as holding text.
void check(std::string_view key, bool wantInt) {
  const PrefKeyInfo* k = findPreferenceKey(key);
  if (k == nullptr) {
    misuse(key, "is not in the register");
  } else if ((k->type == PrefType::Int) != wantInt) {
    misuse(key, wantInt ? "holds text, not an integer" : "holds an integer, not text");
  }
}

}  // namespace

// The number is not range-checked: 5 gives "learnedATK5", which has no row and is reported once an
// accessor gets it.
std::string PrefKey::learned(std::string_view tree, int number) {
  return "learned" + std::string(tree) + std::to_string(number);
}

std::string PrefKey::starReward(int locationIndex, int stars) {
  return "S" + std::to_string(locationIndex) + "_" + std::to_string(stars);
}

std::span<const PrefKeyInfo> preferenceKeys() { return kKeys; }

// A linear, case-sensitive scan, run on each access through the accessors. The pointer refers to
// the static table, so it stays valid and must not be freed.
const PrefKeyInfo* findPreferenceKey(std::string_view name) {
  for (const PrefKeyInfo& k : kKeys) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

int32_t prefInt(std::string_view key) {
  check(key, true);
  return vel::prefs().getInt(key);
}

void setPrefInt(std::string_view key, int32_t value) {
  check(key, true);
  vel::prefs().setInt(key, value);
}

std::string prefText(std::string_view key) {
  check(key, false);
  return vel::prefs().getString(key);
}

// Only the key's kind is checked, not the value: a DateText key takes whatever text it is given,
// so the caller must supply well-formed date text.
void setPrefText(std::string_view key, std::string_view value) {
  check(key, false);
  vel::prefs().setString(key, value);
}
