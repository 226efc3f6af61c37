/*
 * Pins down the text lookup from two sides. Fixed key and text pairs, plus keys that must give the
 * empty text, test getText from outside, while a walk over textTable checks the form of each entry
 * and that getText agrees with it. A lookup also has a side effect, storing the language name in
 * vel::prefs(), so the tests share that store and the fixture closes it around each of them.
 */
#include "data/localization_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/base/prefs.h"

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  // Even the tests that only compare texts write to the preferences, since getText records the
  // language. No opening call is needed: the last test uses the store straight after close().
  void SetUp() override { vel::prefs().close(); }
  void TearDown() override { vel::prefs().close(); }
};

struct TextCase {
  const char* key;
  const char* text;
};

// One or more entries of every family, and the entries whose spelling, spacing,
// quotes or line feeds are easy to get wrong.
const TextCase kTextCases[] = {
    {"ok", "OK"},
    {"goto", "Go to "},
    {"stage", "stage"},
    {"getSetStat", "You get additional status :"},
    {"costPurcased", "Cost: Purchased"},
    {"notEnoughEnergy", "You doesn't have enough energy."},
    {"descAdsNotReady", "Please wait a seconds and try again.."},
    {"descRecoverDungeon", "(Recover 10% HP if skipped)"},
    {"rateDesc", "Please rate us and leave a review. Your stars & feedback means a lot for us!"},
    {"rateTitle", "Enjoying Vellicor ?"},
    {"codeDesc2",
     "Submit your email.\nWe will send you an email for every new event and reward code for free."},
    {"resetPointSuccessTitle", "Reset Status Sucess"},
    {"reward_get_gold", "Golds"},
    {"getCardNo", "You Select \"No\" Card!"},
    {"getCardLaser", "You Select \"LASER\" Card!"},
    {"dNameLevi", "Leviathan Dungeon"},
    {"weekly_daily3", "Defeat 15 Rare Monster"},
    {"tutor_name2", "Fairy"},
    {"tutor_s0", "Once upon a time\non Vellicor World . ."},
    {"tutor_s12", "Tap to throw the ball\nSlide to move the character"},
    {"tutor_s28", "That's all!\nLets go and save the Vellicor World!"},
    {"loginRewardSetMushroom", "Equip All Mushroom\nItem Set!"},
    {"achievement_grass_1", "Clear Grassland Stage 5"},
    {"achievement_grave_4", "Clear Graveyard Stage 120"},
    {"achievement_snow_5", "Beat Walrus Monster"},
    {"achievement_forest_6", "Beat Cobra Monster"},
    {"achievement_cave_6", "Beat Big Mandrake Monster"},
    {"infoLoc1", "Open Gem Chest Only."},
    {"infoLoc2", "Open Gold / Gem Chest."},
    {"infoLoc23", "Drop from Owl."},
    {"infoLoc43", "Drop from Owl."},
    {"infoLoc48", "Drop from Hedgehog."},
    {"skillName4SPD", "Shadow Ball"},
    {"skillReq1DEF", "Unlock Requirement:\n- Min allocated DEF point: 5."},
    {"skillReq4HP",
     "Unlock Requirement:\n- Min allocated HP point: 50.\n- Learned \"Brick Regeneration\" skill."},
    {"skillCost1UP2", "Cost: 2.500 Gold."},
    {"skillCost2UP5", "Cost: 120.000 Gold."},
    {"skillCost4UP3", "Cost: 500.000 Gold."},
    {"skillCostNO", "Cost: -"},
    {"skillLevelMax", "Lv.Max"},
    {"skillEff1HPLV5", "Skill Effect:\nHave a chance recover 7 HP when receiving damage from a monster."},
    {"skillEff1SPDLV3", "Skill Effect:\nHave 9% chance to avoid the enemies attack."},
    {"skillEff1SPD_LV3", "Upgrade: 7% Chance -> 8% Chance"},
    {"skillEff2HPLV2", "Skill Effect:\nRestore HP based on 5% normal attack damage to monsters."},
    {"skillEff2SPDLV2", "Skill Effect:\nHave 7% chance to deal 2x damage."},
    {"skillEff3DEFLV2", "Skill Effect:\nAdd shield 25% wide size."},
    {"skillEff3DEF_LV2", "Upgrade: 20% Wide -> 30% Wide"},
    {"skillEff3DEF_LV4", "Upgrade: 40% Wide -> 50% Wide"},
    {"skillEff3SPDLV4", "Skill Effect:\nDeal 250% damage when hit 1st object or monster."},
    {"skillEff4HP_LV2", "Upgrade: 50% HP -> 70% HP"},
    {"skillEff4DEFLV3", "Skill Effect:\nReceive no damage in 4s, every 10s."},
    {"skillEff4DEF_LV3", "Upgrade: 3s -> 4s"},
};

TEST_F(LocalizationTest, KeysGiveTheirExactTexts) {
  for (const auto& c : kTextCases) {
    EXPECT_EQ(LocalizationData::getText(c.key), c.text) << c.key;
  }
}

TEST_F(LocalizationTest, AnyOtherKeyGivesTheEmptyText) {
  // Near misses of real keys: another case ("Stage" against "stage"), an added blank or line feed,
  // or a number just outside a family, such as infoLoc49 after infoLoc48. The elements are
  // std::string so that the last one keeps its third byte, a zero; as a C string it would end
  // after "ok" and match a real key.
  const std::string keys[] = {
      "",           "OK",       "Ok",           " ok",         "ok ",        "ok\n",
      "o",          "okay",     "Stage",        "GOTO",        "infoLoc0",   "infoLoc49",
      "tutor_s29",  "skillLevel6", "skillEff1HPLV6", "skillEff3HPLV5", "skillEff4HP_LV4",
      "skillCost3UP5", "achievement_grass_7", "loginRewardSetBat", "language", "english",
      std::string("ok\0", 3),
  };
  for (const auto& k : keys) EXPECT_EQ(LocalizationData::getText(k), "") << '"' << k << '"';
}

TEST_F(LocalizationTest, TableHoldsUniqueWellFormedEntries) {
  auto table = LocalizationData::textTable();
  // The count is exact, so adding or removing an entry means changing it, and also the 98 below if
  // the text has a line feed.
  EXPECT_EQ(table.size(), 413u);

  std::set<std::string_view> keys;
  int withLineBreak = 0;
  for (const auto& e : table) {
    EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key " << e.key;
    EXPECT_FALSE(e.key.empty());
    EXPECT_TRUE(std::all_of(e.key.begin(), e.key.end(), [](char ch) {
      return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
             ch == '_';
    })) << e.key;
    // Both limits are reached: "OK" has 2 bytes, and codeDesc2 has 18 + 1 + 71 = 90, so one more
    // character there fails.
    EXPECT_GE(e.text.size(), 2u) << e.key;
    EXPECT_LE(e.text.size(), 90u) << e.key;
    EXPECT_NE(e.text.back(), '\n') << e.key;
    EXPECT_NE(e.text.front(), '\n') << e.key;
    // Together with the two checks above, this leaves line feeds only singly, between other
    // characters.
    EXPECT_EQ(e.text.find("\n\n"), std::string_view::npos) << e.key;
    // Apart from the line feed, only printable ASCII passes. A byte of a multi-byte UTF-8
    // character fails on any platform: it is negative where char is signed and at least 0x80 where
    // it is not.
    EXPECT_TRUE(std::all_of(e.text.begin(), e.text.end(), [](char ch) {
      return ch == '\n' || (ch >= 0x20 && ch < 0x7f);
    })) << e.key;
    // Counts entries, not line feeds: skillReq4HP has two and adds one.
    if (e.text.find('\n') != std::string_view::npos) ++withLineBreak;
  }
  EXPECT_EQ(withLineBreak, 98);
}

TEST_F(LocalizationTest, EveryEntryIsFoundByItsKey) {
  for (const auto& e : LocalizationData::textTable()) {
    EXPECT_EQ(LocalizationData::getText(e.key), e.text) << e.key;
  }
}

TEST_F(LocalizationTest, EveryLookupRecordsTheLanguage) {
  struct Case {
    const char* name;
    void (*before)();
    const char* key;
  };
  const Case cases[] = {
      {"fresh store, known key", [] {}, "ok"},
      {"fresh store, unknown key", [] {}, "nope"},
      {"fresh store, empty key", [] {}, ""},
      {"other language", [] { vel::prefs().setString("language", "french"); }, "back"},
      {"integer in the key", [] { vel::prefs().setInt("language", 3); }, "nope"},
  };
  for (const auto& c : cases) {
    // The order matters: before() must prepare the same store that the lookup then writes to. An
    // "english" left over from the preceding case would let the next one pass even if its lookup
    // recorded nothing.
    vel::prefs().close();
    c.before();
    LocalizationData::getText(c.key);
    EXPECT_EQ(vel::prefs().getString("language"), "english") << c.name;
  }
}

}  // namespace
