// The quest and achievement rules without a scene: when a quest is claimable and
// checked, the special item by week, the achievement rows, their conditions and
// rewards, and the claim operations' names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "title/achievement_table.h"
#include "title/quest_table.h"

namespace {

namespace A = AchievementTable;

// Calls the quest and achievement rules directly on values built in memory, without a screen or
// save files. Quest cases turn a counter and a claimed mark into a look. Achievement cases convert
// between a row and its location and k, then apply the row to quest and stage records to get its
// progress text and whether it can be claimed. The closing cases derive rewards, claim names and
// title keys from the same row number.
TEST(QuestRules, AQuestPaysWhenReachedAndNotClaimedAndIsCheckedWhenReachedAndClaimed) {
  struct Case {
    int32_t counter, claimed;
    QuestTable::Look look;
  };
  // The target is 5, and a look is claimable first, checked second. A claimed mark above 0 counts
  // as claimed, so 5 with -3 still pays and 5 with 2 is checked. With 3 of 5 the mark alone shows
  // nothing.
  const Case cases[] = {
      {4, 0, {false, false}}, {5, 0, {true, false}},  {7, 0, {true, false}}, {7, 1, {false, true}},
      {3, 1, {false, false}}, {5, -3, {true, false}}, {5, 2, {false, true}}, {-1, 0, {false, false}},
  };
  const QuestTable::Quest& daily1 = QuestTable::quests()[QuestTable::kDaily1];
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.counter) + ", claimed " + std::to_string(k.claimed));
    EXPECT_EQ(QuestTable::look(daily1, k.counter, k.claimed), k.look);
  }
  EXPECT_EQ(QuestTable::progressText(daily1, 7), "7 / 5");
  EXPECT_EQ(QuestTable::progressText(QuestTable::quests()[QuestTable::kWeekly2], 12), "12 / 10");
}

TEST(QuestRules, OnlyTheEightWeeksHaveASpecialItem) {
  for (int32_t seq = 0; seq < 8; ++seq) EXPECT_NE(QuestTable::specialItem(seq), nullptr) << seq;
  for (int32_t seq : {-1, 8, 9, INT32_MIN, INT32_MAX}) EXPECT_EQ(QuestTable::specialItem(seq), nullptr) << seq;
  EXPECT_EQ(QuestTable::specialItem(3)->itemId, 99);
  EXPECT_EQ(QuestTable::specialItem(3)->typeIcon, QuestTable::TypeIcon::Ball);
}

TEST(AchievementRules, EachRowReadsItsOwnStageOrKillCount) {
  struct Case {
    int location, k, row;
    bool stage;  // else a kill count
    int index;   // the element read
  };
  // A row is (location - 1) * 6 + k - 1: location 7, k 4 gives 39 and reads star index 19, which
  // is stage 20. Location 2, k 6 gives 11 and reads kill index 2 * 1 + 1 = 3.
  const Case cases[] = {
      {1, 1, 0, true, 4}, {1, 5, 4, false, 0}, {2, 6, 11, false, 3}, {7, 4, 39, true, 19}, {7, 6, 41, false, 13},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    EXPECT_EQ(A::rowOf(k.location, k.k), k.row);
    EXPECT_EQ(A::locationOf(k.row), k.location);
    EXPECT_EQ(A::kOf(k.row), k.k);
    QuestData quest{std::vector<int32_t>(60, 0), std::vector<int32_t>(20, 0)};
    StageData stages = StageData{};
    for (const A::Location& l : A::locations()) stages.*(l.stars) = std::vector<int32_t>(20, 0);
    if (k.stage)
      (stages.*(A::locations()[static_cast<std::size_t>(k.location - 1)].stars))[static_cast<std::size_t>(k.index)] = 1;
    else
      quest.other[static_cast<std::size_t>(k.index)] = 5;
    // Scans all rows, not just the seeded one, so a row that reads another row's element fails
    // here. The seeds sit exactly on the thresholds, one star or five kills.
    for (int row = 0; row < A::kRows; ++row) {
      EXPECT_EQ(A::read(row, quest, stages).met, row == k.row) << row;
      EXPECT_EQ(A::claimable(row, quest, stages), row == k.row) << row;
    }
  }
}

TEST(AchievementRules, ProgressTextsAndWhatIsClaimable) {
  QuestData quest{std::vector<int32_t>(60, 0), std::vector<int32_t>(20, 0)};
  StageData stages{};
  stages.stage1 = std::vector<int32_t>(20, 0);
  EXPECT_EQ(A::read(0, quest, stages).progressText, "0 / 1");
  stages.stage1[4] = 3;
  EXPECT_EQ(A::read(0, quest, stages).progressText, "1 / 1");
  quest.progress[0] = 1;
  EXPECT_EQ(A::read(0, quest, stages).progressText, "1 / 1") << "also once claimed";
  EXPECT_FALSE(A::claimable(0, quest, stages));
  quest.progress[0] = 2;
  EXPECT_FALSE(A::claimable(0, quest, stages)) << "a damaged flag";
  // A row's flag is stricter than a quest's claimed mark: a negative mark still lets a quest pay,
  // while -1 here closes the row.
  quest.progress[0] = -1;
  EXPECT_FALSE(A::claimable(0, quest, stages));
  quest.other[1] = 12;
  EXPECT_EQ(A::read(5, quest, stages).progressText, "12 / 5");
  quest.other[1] = -2;
  EXPECT_EQ(A::read(5, quest, stages).progressText, "-2 / 5");
  EXPECT_FALSE(A::read(5, quest, stages).met);
  // Records cut short (only a hand-made file): what is missing counts as 0.
  const QuestData empty{};
  const StageData none{};
  EXPECT_EQ(A::read(41, empty, none).progressText, "0 / 5");
  EXPECT_EQ(A::read(39, empty, none).progressText, "0 / 1");
  EXPECT_FALSE(A::claimable(39, empty, none));
}

TEST(AchievementRules, TheRewardDependsOnKAlone) {
  const char* texts[] = {"10 Energy", "20 Gems", "5000 Golds", "25 Gems", "30 Gems", "30 Gems"};
  for (int location = 1; location <= A::kLocations; ++location)
    for (int k = 1; k <= A::kPerLocation; ++k)
      EXPECT_EQ(A::rewardText(A::rowOf(location, k)), texts[k - 1]) << location << " " << k;
}

TEST(AchievementRules, TheClaimOperationsAndTitleKeysNameTheirRows) {
  EXPECT_EQ(A::claimName(0), "buttonGetAchieve1Grass");
  EXPECT_EQ(A::claimName(11), "buttonGetAchieve6Forest");
  EXPECT_EQ(A::claimName(41), "buttonGetAchieve6Cave");
  EXPECT_EQ(A::titleKey(0), "achievement_grass_1");
  EXPECT_EQ(A::titleKey(34), "achievement_grave_5");
  std::set<std::string> names;
  for (int row = 0; row < A::kRows; ++row) {
    names.insert(A::claimName(row));
    // The name has to lead back to its own row, because the claim operation finds the row from the
    // name alone.
    EXPECT_EQ(A::rowOfClaim(A::claimName(row)), row);
  }
  EXPECT_EQ(names.size(), 42u);
  // A number past 6, a 0, a place in lower case and an empty name match no row, so the comparison
  // respects case.
  for (const char* name : {"buttonGetAchieve7Grass", "buttonGetAchieve0Cave", "buttonGetAchieve1grass", ""})
    EXPECT_EQ(A::rowOfClaim(name), std::nullopt) << name;
}

}  // namespace
