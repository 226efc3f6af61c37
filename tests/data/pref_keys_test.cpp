/*
 * Checks the register of preference keys, the names the game builds at run time and the typed
 * accessors that go through both. The plain tests only look entries up, while the tests on the
 * fixture write to the shared store and so clear it around themselves. Misuse is tried under two
 * error policies: one makes the accessor throw, the other makes it log a line and carry on.
 */
#include "data/pref_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "tests/test_main.h"

namespace {

// Both ends clear the store because it is shared: a value left behind by another test would break
// the checks that an unwritten key reads as 0 or as empty text.
class PrefKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { vel::prefs().deleteAll(); }
  void TearDown() override { vel::prefs().deleteAll(); }
};

TEST(PrefKeys, EveryKeyOnceWithAnOwner) {
  std::set<std::string_view> seen;
  for (const PrefKeyInfo& k : preferenceKeys()) {
    EXPECT_FALSE(k.name.empty());
    EXPECT_TRUE(seen.insert(k.name).second) << k.name << " twice";
    EXPECT_FALSE(k.writtenBy.empty()) << k.name;
    // Compares addresses, so the lookup must return the very entry of the register and not a copy.
    EXPECT_EQ(findPreferenceKey(k.name), &k);
  }
  EXPECT_EQ(findPreferenceKey("Music_enable"), nullptr);  // names match exactly
}

TEST(PrefKeys, GeneratedNamesAreRegisteredIntegers) {
  for (const char* tree : {"HP", "ATK", "DEF", "SPD"}) {
    for (int n = 1; n <= 4; ++n) {
      const PrefKeyInfo* k = findPreferenceKey(PrefKey::learned(tree, n));
      ASSERT_NE(k, nullptr) << tree << n;
      EXPECT_EQ(k->type, PrefType::Int);
    }
  }
  // The fifth skill of a tree is never remembered.
  EXPECT_EQ(findPreferenceKey(PrefKey::learned("ATK", 5)), nullptr);
  for (int loc = 1; loc <= 7; ++loc) {
    for (int stars : {20, 40, 60}) {
      const PrefKeyInfo* k = findPreferenceKey(PrefKey::starReward(loc, stars));
      ASSERT_NE(k, nullptr) << loc << "_" << stars;
      EXPECT_EQ(k->type, PrefType::Int);
    }
  }
  EXPECT_EQ(PrefKey::starReward(7, 60), "S7_60");
}

struct TypeCase {
  std::string_view key;
  PrefType type;
};

const TypeCase kTypes[] = {
    {"sel_location", PrefType::Text},       {"sel_stage", PrefType::Int},
    {"previousScreen", PrefType::Text},     {"lastEnergy", PrefType::Int},
    {"sys_nextEnergyTime", PrefType::DateText}, {"NowWeek", PrefType::DateText},
    {"nextN", PrefType::DateText},          {"nextR", PrefType::DateText},
    {"NowDay", PrefType::Int},              {"total_battle", PrefType::Int},
};

TEST(PrefKeys, TypesOfKeysThatHoldText) {
  for (const TypeCase& c : kTypes) {
    const PrefKeyInfo* k = findPreferenceKey(c.key);
    ASSERT_NE(k, nullptr) << c.key;
    EXPECT_EQ(k->type, c.type) << c.key;
  }
}

TEST_F(PrefKeysTest, AccessorsGoToTheStore) {
  setPrefInt(PrefKey::lastEnergy, 17);
  EXPECT_EQ(vel::prefs().getInt("lastEnergy"), 17);
  EXPECT_EQ(prefInt(PrefKey::lastEnergy), 17);
  setPrefText(PrefKey::nextR, "03/04/2024 23:30:05");
  EXPECT_EQ(prefText(PrefKey::nextR), "03/04/2024 23:30:05");
  EXPECT_EQ(prefInt(PrefKey::learned("SPD", 4)), 0);  // never written
  EXPECT_EQ(prefText(PrefKey::selLocation), "");
}

TEST_F(PrefKeysTest, MisusedKeysAreCaught) {
  EXPECT_THROW(setPrefInt("no_such_key", 1), std::logic_error);
  EXPECT_THROW(prefInt(PrefKey::nextR), std::logic_error);          // date text
  EXPECT_THROW(setPrefText(PrefKey::musicEnable, "1"), std::logic_error);  // an integer
  // The refused write must not have reached the store before it threw.
  EXPECT_FALSE(vel::prefs().hasKey("no_such_key"));
}

TEST_F(PrefKeysTest, TheGameLogsAMisusedKeyAndGoesOn) {
  testmain::ScopedErrorPolicy game(testmain::policyAtStart());
  setPrefText(PrefKey::nextR, "1/2/2030 10:00:00 AM");
  // The stored text begins with a digit, so the 0 shows that the misused read does not parse it.
  EXPECT_NO_THROW(EXPECT_EQ(prefInt(PrefKey::nextR), 0));
  // Only the latest line is kept here, so it is checked before the next misuse logs its own.
  EXPECT_NE(vel::lastLogLine().find("\"nextR\" holds text"), std::string::npos) << vel::lastLogLine();
  EXPECT_NO_THROW(setPrefInt("no_such_key", 1));
  EXPECT_NE(vel::lastLogLine().find("\"no_such_key\" is not in the register"), std::string::npos);
}

}  // namespace
