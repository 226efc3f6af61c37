// Redeem-code tables: the loader's checks of every row, the check of typed text
// against a table and the recorded codes, recording, and the committed tables.
#include "data/redeem_codes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/armor_sets.h"
#include "data/item_catalog.h"

namespace {

using RedeemCodes::Reward;
using RedeemCodes::Table;

// One group of four item codes, AAA01BBB01 .. AAA04BBB04, items 36, 34, 51, 52.
std::string group(const std::string& name, const std::string& prefix) {
  // The prefix must be three capital letters for the codes to reach ten characters. For example,
  // "Blaze" and "KEH" give rows KEH01QYE01 with item 36 to KEH04QYE04 with item 52.
  std::string out;
  const char* items[] = {"36", "34", "51", "52"};
  for (int i = 0; i < 4; ++i)
    out += name + "\t" + prefix + "0" + std::to_string(i + 1) + "QYE0" + std::to_string(i + 1) + "\titem\t" +
           items[i] + "\n";
  return out;
}

TEST(RedeemCodeTable, TheLoaderNamesTheFileAndLineOfTheFirstBrokenRow) {
  const std::string blaze = group("Blaze", "KEH");  // lines 1..4
  const struct {
    const char* what;
    std::string text;
    std::string error;
  } cases[] = {
      {"three columns", blaze + "Bolt\tKIP01QYE85\titem\n", "codes.tsv line 5: expected 4 tab-separated columns: group, code, reward, value"},
      {"five columns", blaze + "-\tQUIKVOTH35\tgems\t200\tx\n", "codes.tsv line 5: expected 4 tab-separated columns: group, code, reward, value"},
      {"a code in small letters", blaze + "-\tquikvoth35\tgems\t200\n", "codes.tsv line 5: a code is 10 capital letters and digits"},
      {"a code of nine characters", blaze + "-\tQUIKVOTH3\tgems\t200\n", "codes.tsv line 5: a code is 10 capital letters and digits"},
      {"a code with a blank", blaze + "-\tQUIKVOTH3 \tgems\t200\n", "codes.tsv line 5: a code is 10 capital letters and digits"},
      {"a code twice", "# header\n" + blaze + "-\tKEH03QYE03\tgems\t200\n", "codes.tsv line 6: code KEH03QYE03 again (first on line 4)"},
      {"an unknown reward", blaze + "-\tQUIKVOTH35\tcoins\t200\n", "codes.tsv line 5: the reward is \"item\" or \"gems\""},
      {"an item past the catalogue", "Bolt\tKIP01QYE85\titem\t135\n", "codes.tsv line 1: no catalogue item with id \"135\""},
      {"a negative item", "Bolt\tKIP01QYE85\titem\t-1\n", "codes.tsv line 1: no catalogue item with id \"-1\""},
      {"an item that is no number", "Bolt\tKIP01QYE85\titem\t3a\n", "codes.tsv line 1: no catalogue item with id \"3a\""},
      {"no gems", "-\tQUIKVOTH35\tgems\t0\n", "codes.tsv line 1: gems must be a whole number above 0"},
      {"gems beyond a 32-bit number", "-\tQUIKVOTH35\tgems\t99999999999\n", "codes.tsv line 1: gems must be a whole number above 0"},
      {"gems with a sign", "-\tQUIKVOTH35\tgems\t+200\n", "codes.tsv line 1: gems must be a whole number above 0"},
      {"an item code of no group", "-\tKIP01QYE85\titem\t37\n", "codes.tsv line 1: an item code needs a group"},
      {"an empty group", "\tKIP01QYE85\titem\t37\n", "codes.tsv line 1: a group is letters and digits, or \"-\" for none"},
      {"a group with a blank", "Bo lt\tKIP01QYE85\titem\t37\n", "codes.tsv line 1: a group is letters and digits, or \"-\" for none"},
      {"a group of three", "-\tQUIKVOTH35\tgems\t200\n" + blaze.substr(0, blaze.rfind("Blaze")),
       "codes.tsv line 2: group Blaze has 3 codes, not 4"},
      {"a group of five", blaze + "Blaze\tKEH05QYE05\titem\t36\n", "codes.tsv line 1: group Blaze has 5 codes, not 4"},
      {"nothing but comments", "# group\tcode\treward\tvalue\n\n", "codes.tsv: holds no codes"},
  };
  for (const auto& c : cases) {
    auto table = Table::parse(c.text, "codes.tsv");
    ASSERT_FALSE(table.ok()) << c.what;
    // The whole message is compared, so its wording and line number are part of what the loader
    // promises.
    EXPECT_EQ(table.error().message, c.error) << c.what;
  }
  // A file that cannot be opened is an error result like a broken row, not an empty table.
  EXPECT_FALSE(Table::load("/nonexistent/codes.tsv").ok());
}

TEST(RedeemCodeTable, RowsKeepTheirGroupRewardValueAndLine) {
  std::string text = "# title codes\r\n" + group("Blaze", "KEH") + "\n-\tQUIKVOTH35\tgems\t200\r\n";
  auto table = Table::parse(text, "codes.tsv");
  ASSERT_TRUE(table.ok()) << table.error().message;
  ASSERT_EQ(table->codes().size(), 5u);
  const RedeemCodes::Code* first = table->find("KEH01QYE01");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->group, "Blaze");
  EXPECT_EQ(first->reward, Reward::Item);
  EXPECT_EQ(first->value, 36);
  EXPECT_EQ(first->line, 2);
  const RedeemCodes::Code* gems = table->find("QUIKVOTH35");
  ASSERT_NE(gems, nullptr);
  // The "-" of the file is stored as an empty group.
  EXPECT_EQ(gems->group, "");
  EXPECT_EQ(gems->reward, Reward::Gems);
  EXPECT_EQ(gems->value, 200);
  EXPECT_EQ(gems->line, 7);
  EXPECT_EQ(table->find("quikvoth35"), nullptr) << "find takes the code exactly";
}

// The text is upper-cased first and then checked for its shape. Nothing is trimmed, so a blank at
// either end makes eleven characters and is refused.
TEST(RedeemCodeTable, TypedTextIsACodeOnlyAsTenCapitalsAndDigitsAfterUpperCasing) {
  const struct {
    const char* typed;
    const char* code;  // nullptr: not a code
  } cases[] = {
      {"keh01qye58", "KEH01QYE58"},
      {"KeH01qYe58", "KEH01QYE58"},
      {"KEH01QYE58", "KEH01QYE58"},
      {" KEH01QYE58", nullptr},
      {"KEH01QYE58 ", nullptr},
      {"KEH01QYE5", nullptr},
      {"KEH01QYE58KEH01QYE58", nullptr},
      {"", nullptr},
      {"K\xc3\x89H01QYE5", nullptr},  // an accented capital makes ten bytes, nine characters
      {"keh01qye5\xc4\xb1", nullptr},  // a dotless i is no ASCII letter
      {"KEH01-YE58", nullptr},
      {"KEH01\nYE58", nullptr},
  };
  for (const auto& c : cases) {
    // Looks at the shape only; whether any table holds the code is a separate question that
    // redeemable answers.
    const auto code = RedeemCodes::codeFromTyped(c.typed);
    if (c.code)
      EXPECT_EQ(code, std::optional<std::string>(c.code)) << c.typed;
    else
      EXPECT_EQ(code, std::nullopt) << c.typed;
  }
}

TEST(RedeemCodeTable, RefusesWhatIsRecordedAndTheRestOfARecordedGroupOnly) {
  auto table = Table::parse(group("Blaze", "KEH") + group("Bolt", "KIP") + "-\tQUIKVOTH35\tgems\t200\n", "codes.tsv");
  ASSERT_TRUE(table.ok()) << table.error().message;
  using Entries = std::vector<std::string>;
  // "0" marks a free entry, as in the saved code arrays, which are 20 long.
  const Entries none(20, "0");
  // Fills entries from the front and leaves the rest free, so it takes at most 20 codes. A "0" in
  // the list makes a gap before a later code.
  auto with = [&](std::initializer_list<const char*> used) {
    Entries e = none;
    std::size_t i = 0;
    for (const char* u : used) e[i++] = u;
    return e;
  };
  // A recorded code blocks its whole group, and the group comes from the table's row, not from the
  // letters of the code: KEH01QYE49 has no row here and so blocks nothing. Recorded entries match
  // whatever their case. A gem code has no group, so it blocks only itself.
  const struct {
    const char* what;
    Entries recorded;
    const char* typed;
    const char* redeems;  // nullptr: refused
  } cases[] = {
      {"nothing recorded", none, "kip02qye02", "KIP02QYE02"},
      {"the same code recorded", with({"KIP02QYE02"}), "KIP02QYE02", nullptr},
      {"the same code recorded in small letters", with({"kip02qye02"}), "KIP02QYE02", nullptr},
      {"another code of its group", with({"KIP04QYE04"}), "KIP01QYE01", nullptr},
      {"a code of another group", with({"KEH01QYE01"}), "KIP01QYE01", "KIP01QYE01"},
      {"an entry of no table blocks nothing", with({"KEH01QYE49"}), "KEH02QYE02", "KEH02QYE02"},
      {"a gem code recorded blocks only itself", with({"QUIKVOTH35"}), "QUIKVOTH35", nullptr},
      {"a recorded gem code blocks no group", with({"QUIKVOTH35"}), "KEH01QYE01", "KEH01QYE01"},
      {"a free entry in between is passed over", with({"0", "KEH01QYE01"}), "KEH03QYE03", nullptr},
      {"a code not in the table", none, "ZZZ01QYE01", nullptr},
      {"a code with a blank", none, "KEH01QYE01 ", nullptr},
  };
  for (const auto& c : cases) {
    // Takes the text as typed and turns it into a code itself, so small letters work and a
    // trailing blank is refused.
    const RedeemCodes::Code* row = table->redeemable(c.typed, c.recorded);
    if (c.redeems) {
      ASSERT_NE(row, nullptr) << c.what;
      EXPECT_EQ(row->code, c.redeems) << c.what;
    } else {
      EXPECT_EQ(row, nullptr) << c.what;
    }
  }
}

TEST(RedeemCodeTable, RecordingTakesTheFirstFreeEntryOnly) {
  // The "x" is no code, yet it is not "0" either, so it counts as taken. Only the second entry may
  // change; the free one at the end stays free for the next code.
  std::vector<std::string> entries{"KEH01QYE58", "0", "x", "0"};
  EXPECT_TRUE(RedeemCodes::recordCode(entries, "KIP01QYE85"));
  EXPECT_EQ(entries, (std::vector<std::string>{"KEH01QYE58", "KIP01QYE85", "x", "0"}));
  std::vector<std::string> full(20, "KEH01QYE58");
  // With no free entry left the call returns false and changes nothing, so the result is the only
  // sign that the code was not recorded.
  EXPECT_FALSE(RedeemCodes::recordCode(full, "KIP01QYE85"));
  EXPECT_EQ(full, std::vector<std::string>(20, "KEH01QYE58"));
}

// ---- the committed tables: the title's and the settings popup's ----

Table committed(std::string_view file) {
  // A table that does not load is recorded as a failure with the loader's message, and the caller
  // goes on with an empty one.
  auto loaded = Table::load(RedeemCodes::tableFile(file));
  if (!loaded) ADD_FAILURE() << loaded.error().message;
  return loaded ? std::move(*loaded) : Table{};
}

TEST(CommittedCodes, FiveGroupsEachThePiecesOfTheArmourSetOfItsName) {
  for (const std::string_view file : {RedeemCodes::kTitleFile, RedeemCodes::kSettingsFile}) {
    SCOPED_TRACE(file);
    const Table table = committed(file);
    // A multiset ignores the order of the rows but keeps repeats, so a group that lists one piece
    // twice does not match its set.
    std::map<std::string, std::multiset<int32_t>> groups;
    for (const RedeemCodes::Code& c : table.codes()) {
      // Gem codes have no group and would otherwise gather under an empty name.
      if (c.reward == Reward::Gems) continue;
      groups[c.group].insert(c.value);
      // AAA99AAA99
      for (std::size_t i = 0; i < c.code.size(); ++i) {
        // Counted from zero, the digits are at 3, 4, 8 and 9, as in KEH01QYE58. The casts below
        // are needed because these functions are undefined for a negative char.
        const bool digit = i == 3 || i == 4 || i == 8 || i == 9;
        EXPECT_TRUE(digit ? std::isdigit(static_cast<unsigned char>(c.code[i])) != 0
                          : std::isupper(static_cast<unsigned char>(c.code[i])) != 0)
            << c.code;
      }
    }
    const std::map<std::string, std::string> setOf{
        {"Blaze", "blaze"}, {"Bolt", "bolt"}, {"Golem", "golem"}, {"Rafflesia", "rafflesia"}, {"Nessie", "nessie"}};
    // Must come before the loop, because groups[name] adds an empty entry for a name that is
    // absent. Equal sizes together with a match for each name rule out any extra group.
    ASSERT_EQ(groups.size(), setOf.size());
    for (const auto& [name, key] : setOf) {
      const ArmorSetTable::ArmorSet* set = ArmorSetTable::byKey(key);
      ASSERT_NE(set, nullptr) << key;
      EXPECT_EQ(groups[name], (std::multiset<int32_t>{set->shield, set->ball, set->soulA, set->soulB})) << name;
    }
  }
}

TEST(CommittedCodes, OnlyTheSettingsTableHasGemCodesAndTheTwoShareNoCode) {
  const Table title = committed(RedeemCodes::kTitleFile);
  const Table settings = committed(RedeemCodes::kSettingsFile);
  EXPECT_EQ(title.codes().size(), 20u);
  // Five groups of four make 20 codes, and the two gem codes bring this table to 22.
  EXPECT_EQ(settings.codes().size(), 22u);
  std::map<std::string, int32_t> gems;
  for (const RedeemCodes::Code& c : settings.codes())
    if (c.reward == Reward::Gems) gems[c.code] = c.value;
  EXPECT_EQ(gems, (std::map<std::string, int32_t>{{"QUIKVOTH35", 200}, {"PIXHUNJO80", 500}}));
  for (const RedeemCodes::Code& c : title.codes()) {
    EXPECT_EQ(c.reward, Reward::Item) << c.code;
    // One direction is enough: a code in both tables would be met while walking the title's.
    EXPECT_EQ(settings.find(c.code), nullptr) << c.code;
  }
}

class TitleCodes : public ::testing::Test {
 protected:
  void SetUp() override { table = committed(RedeemCodes::kTitleFile); }
  // Kept for the whole test, because find returns pointers into the table.
  Table table;
};

TEST_F(TitleCodes, AFewRowsInFull) {
  const struct {
    const char* code;
    const char* group;
    int32_t item;
    const char* name;
  } rows[] = {
      {"KEH01QYE58", "Blaze", 36, "Blaze Ball"},
      {"KIP04QYE16", "Bolt", 54, "Bolt Wing Soul"},
      {"DOV03QYE40", "Golem", 12, "Golem Armor Soul"},
      {"HUX02QYE81", "Rafflesia", 33, "Rafflesia Shield"},
      {"WAJ04QYE38", "Nessie", 50, "Nessie Claw Soul"},
  };
  for (const auto& r : rows) {
    const RedeemCodes::Code* c = table.find(r.code);
    ASSERT_NE(c, nullptr) << r.code;
    EXPECT_EQ(c->group, r.group);
    EXPECT_EQ(c->value, r.item);
    // The result is used without a null check because the loader refuses a row whose item is not
    // in the catalogue.
    EXPECT_EQ(ItemCatalog::find(c->value)->name, r.name);
  }
}

}  // namespace
