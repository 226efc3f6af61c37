// Each record's member table against the files the platform serialiser wrote for
// that record: the same members, in the same order, of the same kinds; and the
// lengths short arrays are padded to.
#include "data/record_fields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/record_streams.h"
#include "data/records.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/view.h"

namespace {

using vel::nrbf::ClassInfo;
using vel::nrbf::ClassView;
using vel::nrbf::Graph;

Graph fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(VELLICOR_SOURCE_DIR) / "tests/engine/nrbf/data" / (name + ".wps"),
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto r = vel::nrbf::readNrbf(bytes.str());
  EXPECT_TRUE(r.ok()) << name << ": " << (r.ok() ? "" : r.error().message());
  return r.ok() ? std::move(r).value() : Graph();
}

// The class description of a list's first element (the list is the root's only member).
const ClassInfo* firstElementInfo(const Graph& g) {
  const std::string& member = g.rootClass()->info->memberNames.at(0);
  auto elements = ClassView::root(g).value().list(member);
  if (!elements.ok() || elements.value().empty()) return nullptr;
  return elements.value()[0].record().info.get();
}

void expectLayout(const ClassInfo& stream, std::string_view className, const std::vector<FieldLayout>& table) {
  EXPECT_EQ(stream.name, className);
  std::vector<std::string> tableNames;
  for (const FieldLayout& f : table) tableNames.emplace_back(f.name);
  EXPECT_EQ(stream.memberNames, tableNames);
  ASSERT_EQ(stream.memberTypes.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(stream.memberNames[i]);
    EXPECT_EQ(stream.memberTypes[i], table[i].type);
  }
}

struct LayoutCase {
  const char* fixture;
  std::string_view className;
  std::vector<FieldLayout> (*table)();
  Graph (*written)();  // the record's default as we write it
  std::string_view elementClass = {};
  std::vector<FieldLayout> (*elementTable)() = nullptr;
};

template <class R>
Graph writtenDefault() {
  return recordToGraph(defaultRecord<R>());
}

const LayoutCase kLayouts[] = {
    {"player", PlayerData::kClassName, recordLayout<PlayerData>, writtenDefault<PlayerData>},
    {"item", ItemData::kClassName, recordLayout<ItemData>, writtenDefault<ItemData>, ItemOwn::kClassName,
     recordLayout<ItemOwn>},
    {"pet", PetData::kClassName, recordLayout<PetData>, writtenDefault<PetData>, PetOwn::kClassName,
     recordLayout<PetOwn>},
    {"skill", SkillData::kClassName, recordLayout<SkillData>, writtenDefault<SkillData>},
    {"stage", StageData::kClassName, recordLayout<StageData>, writtenDefault<StageData>},
    {"quest", QuestData::kClassName, recordLayout<QuestData>, writtenDefault<QuestData>},
    {"questEvent", QuestEventData::kClassName, recordLayout<QuestEventData>, writtenDefault<QuestEventData>},
    {"reward", RewardData::kClassName, recordLayout<RewardData>, writtenDefault<RewardData>},
    {"code", CodeData::kClassName, recordLayout<CodeData>, writtenDefault<CodeData>},
    {"consume", ConsumeData::kClassName, recordLayout<ConsumeData>, writtenDefault<ConsumeData>},
};

TEST(RecordTables, MatchThePlatformsStreamOfEachRecord) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.fixture);
    Graph g = fixture(c.fixture);
    ASSERT_NE(g.rootClass(), nullptr);
    const ClassInfo& root = *g.rootClass()->info;
    expectLayout(root, c.className, c.table());
    // What we write carries the very same description.
    Graph ours = c.written();
    EXPECT_TRUE(ours.rootClass()->info->sameLayout(root));
    if (c.elementTable) {
      const ClassInfo* element = firstElementInfo(g);
      ASSERT_NE(element, nullptr);
      expectLayout(*element, c.elementClass, c.elementTable());
    }
  }
}

TEST(RecordTables, ListTheTenRecordsOfTheTenFiles) {
  std::vector<std::string_view> classes;
  anySaveRecord([&]<class R>() {
    classes.push_back(R::kClassName);
    return false;
  });
  std::vector<std::string_view> fixtureClasses;
  for (const LayoutCase& c : kLayouts) fixtureClasses.push_back(c.className);
  EXPECT_EQ(classes, fixtureClasses);
}

// The lengths the screens index the arrays with: a shorter array read from a file is
// padded to them, and a new file holds arrays of exactly them.
struct PadCase {
  std::string_view className;
  std::vector<FieldLayout> (*table)();
  std::size_t length;  // of every array member
};

const PadCase kPads[] = {
    {StageData::kClassName, recordLayout<StageData>, 20},
    {QuestEventData::kClassName, recordLayout<QuestEventData>, 10},
    {CodeData::kClassName, recordLayout<CodeData>, 20},
};

TEST(RecordTables, PadArraysToTheLengthsTheScreensIndex) {
  for (const PadCase& c : kPads) {
    SCOPED_TRACE(c.className);
    std::vector<FieldLayout> table = c.table();
    ASSERT_FALSE(table.empty());
    for (const FieldLayout& f : table) EXPECT_EQ(f.padTo, c.length) << f.name;
  }
  std::vector<FieldLayout> quest = recordLayout<QuestData>();
  ASSERT_EQ(quest.size(), 2u);
  EXPECT_EQ(quest[0].padTo, 60u);  // progress: one flag per achievement
  EXPECT_EQ(quest[1].padTo, 20u);  // other: one count per big monster
  for (const FieldLayout& f : recordLayout<PlayerData>()) EXPECT_EQ(f.padTo, 0u) << f.name;
}

}  // namespace
