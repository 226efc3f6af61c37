/*
 * Takes save records through their stream form: a record becomes a graph of objects, the graph
 * becomes bytes, and both steps are undone and compared with the start. Streams that the record
 * writer would not produce are made either by building a graph member by member or by copying a
 * good graph and changing some of its objects. They cover what reading must tolerate, such as
 * short arrays, nulls and unknown members, and what it must refuse, such as wrong kinds and
 * classes. Normalising is checked on the same kinds of graph.
 */
#include "data/record_streams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/save_defaults.h"
#include "engine/nrbf/builder.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/view.h"
#include "engine/nrbf/writer.h"
#include "tests/data/sample_records.h"

namespace {

using vel::nrbf::ArrayRecord;
using vel::nrbf::ClassInfo;
using vel::nrbf::ClassRecord;
using vel::nrbf::ClassView;
using vel::nrbf::Graph;
using vel::nrbf::Object;
using vel::nrbf::RecordBuilder;
using vel::nrbf::Value;

// A copy of the graph with each object passed through edit.
Graph edited(const Graph& g, const std::function<void(Object&)>& edit) {
  // The loop variable is a copy, so an edit never reaches g. Root and decimals are carried over by
  // hand because only the objects pass through add. An edit must leave ids alone, since the root
  // and the references between objects name their targets by id.
  Graph out;
  out.root = g.root;
  out.decimals = g.decimals;
  for (Object o : g.objects()) {
    edit(o);
    out.add(std::move(o));
  }
  return out;
}

// Through bytes and back, as a file would take it.
Graph throughBytes(const Graph& g) {
  // A stream that cannot be read is recorded as a failure and gives an empty graph. ASSERT cannot
  // be used here, because it returns without a value and this function has one to return.
  auto r = vel::nrbf::readNrbf(vel::nrbf::writeNrbf(g));
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message());
  return r.ok() ? std::move(r.value()) : Graph();
}

// The fixed fields carry awkward values on purpose: a negative stat and a line feed inside effect
// must both come back unchanged.
ItemOwn item(int32_t id, int32_t itemId, std::string name, bool equip) {
  return ItemOwn{.id = id,
                 .itemId = itemId,
                 .type = "soul",
                 .name = std::move(name),
                 .desc = "A soul.",
                 .grade = "3",
                 .hpup = 1,
                 .atkup = -2,
                 .defup = 3,
                 .spdup = 4,
                 .price = 1400,
                 .costType = "gem",
                 .effect = "HP+15\nDEF+7",
                 .isEquip = equip,
                 .plusStat = 2};
}

// ---- round trips ----

TEST(RecordStreams, EveryRecordSurvivesTheStream) {
  // Gold and gem hold the two ends of the 32-bit range. The lower end is written as a subtraction
  // because 2147483648 does not fit an int, so negating it would not give an int constant.
  PlayerData player{.exp = -5,
                    .hp = 21,
                    .atk = 2,
                    .def = 3,
                    .spd = 4,
                    .totalPoint = 9,
                    .remainingPoint = -1,
                    .gold = 2147483647,
                    .gem = -2147483647 - 1,
                    .energy = 25,
                    .maxSlot = 60,
                    .isFreeAds = true};
  // One name holds a letter of two UTF-8 bytes and the other is empty, so string lengths have to
  // be counted in bytes and a length of zero has to work.
  ItemData items{.itemOwn = {item(1, 40, "Slime Soul \xc3\xa9", true), item(0, 41, "", false)}};
  PetData pets = SaveDefaults::pets();
  pets.petOwn[3].isOwn = true;
  pets.petOwn[3].currentExp = 2118097801;
  SkillData skills = skillsOneToTwenty();
  StageData stages = SaveDefaults::stages();
  stages.stage7[19] = 3;
  // The pad length of this array is 20, a minimum and not a limit: all 30 entries must return.
  stages.stageEvent5 = std::vector<int32_t>(30, 2);  // longer arrays are kept
  QuestData quests = SaveDefaults::quests();
  quests.other[13] = 99;
  QuestEventData boards = SaveDefaults::prizeBoards();
  boards.event2[9] = 1;
  RewardData login{.getLogin1 = 2, .getLogin2 = 2, .getLogin3 = 1};
  CodeData codes = SaveDefaults::codes();
  codes.code3[0] = "WELCOME";
  ConsumeData consume{.item1 = 1,
                      .item2 = 2,
                      .item3 = 3,
                      .item4 = 4,
                      .item5 = 5,
                      .item6 = 6,
                      .item7 = 7,
                      .item8 = 8,
                      .item9 = -9};

  // Whole records are compared, so any array shorter than its pad length would come back longer
  // and not compare equal. That is why the arrays above are changed entry by entry or made longer,
  // never shorter.
  EXPECT_EQ(recordFromGraph<PlayerData>(throughBytes(recordToGraph(player))).value(), player);
  EXPECT_EQ(recordFromGraph<ItemData>(throughBytes(recordToGraph(items))).value(), items);
  EXPECT_EQ(recordFromGraph<PetData>(throughBytes(recordToGraph(pets))).value(), pets);
  EXPECT_EQ(recordFromGraph<SkillData>(throughBytes(recordToGraph(skills))).value(), skills);
  EXPECT_EQ(recordFromGraph<StageData>(throughBytes(recordToGraph(stages))).value(), stages);
  EXPECT_EQ(recordFromGraph<QuestData>(throughBytes(recordToGraph(quests))).value(), quests);
  EXPECT_EQ(recordFromGraph<QuestEventData>(throughBytes(recordToGraph(boards))).value(), boards);
  EXPECT_EQ(recordFromGraph<RewardData>(throughBytes(recordToGraph(login))).value(), login);
  EXPECT_EQ(recordFromGraph<CodeData>(throughBytes(recordToGraph(codes))).value(), codes);
  EXPECT_EQ(recordFromGraph<ConsumeData>(throughBytes(recordToGraph(consume))).value(), consume);
}

TEST(RecordStreams, WritesTheClassMembersInDeclarationOrder) {
  Graph g = recordToGraph(SaveDefaults::newPlayer());
  const ClassInfo& info = *g.rootClass()->info;
  EXPECT_EQ(info.name, "PlayerData");
  EXPECT_EQ(info.library, vel::nrbf::kGameLibraryName);
  const std::vector<std::string> order = {"exp",  "hp",  "atk",    "def",     "spd",
                                          "totalPoint", "remainingPoint", "gold", "gem",
                                          "energy", "maxSlot", "isFreeAds", "isFreeEnergy"};
  EXPECT_EQ(info.memberNames, order);
  // Index 11 counts from zero in the order above and is isFreeAds, the first member that is not an
  // integer.
  EXPECT_EQ(info.memberTypes[11].primitive, vel::nrbf::PrimitiveType::Boolean);

  Graph list = recordToGraph(SaveDefaults::starterItems());
  // The member holds only a reference; the list is an object of its own, found through the id in
  // ref.
  const Value* v = list.rootClass()->member("itemOwn");
  ASSERT_NE(v, nullptr);
  const ClassRecord* l = list.classAt(v->ref);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->info->name, vel::nrbf::gameListTypeName("ItemOwn"));
  // These are the fields of the platform's own list class: _items is the backing array, which may
  // be longer than the list, and _size says how many of its slots are in use.
  EXPECT_EQ(l->info->memberNames, (std::vector<std::string>{"_items", "_size", "_version"}));
}

TEST(RecordStreams, EmptyOwnedListIsAListOfSizeZero) {
  Graph g = throughBytes(recordToGraph(ItemData{}));
  // Looked at twice, through the generic view and through the record reader, since the view shows
  // that a real list was written and not a null.
  auto view = ClassView::root(g).value().list("itemOwn");
  ASSERT_TRUE(view.ok());
  EXPECT_TRUE(view.value().empty());
  EXPECT_TRUE(recordFromGraph<ItemData>(g).value().itemOwn.empty());
}

// ---- reading what other writers leave ----

TEST(RecordStreams, SpareCapacityReadsAsExactlySizeElements) {
  ItemData two{.itemOwn = {item(0, 1, "a", false), item(1, 2, "b", true)}};
  Graph g = edited(recordToGraph(two), [](Object& o) {
    // Only the backing array grows, by five null slots, while _size still says 2. A reader that
    // went by the array's length would meet the nulls and fail or return seven elements.
    if (auto* a = std::get_if<ArrayRecord>(&o.data); a && a->element.className == "ItemOwn") {
      a->elements.resize(a->elements.size() + 5, Value::null());
    }
  });
  EXPECT_EQ(recordFromGraph<ItemData>(g).value(), two);
}

TEST(RecordStreams, SharedStringsAndNullStrings) {
  // Both elements refer to one string object for type and name; desc is null.
  RecordBuilder a("ItemOwn");
  RecordBuilder b("ItemOwn");
  for (RecordBuilder* r : {&a, &b}) {
    r->int32("id", 0).int32("itemId", 3).string("type", "shield").string("name", "Same Name")
        .string("desc", std::nullopt).string("grade", "4").int32("hpup", 1).int32("atkup", 1)
        .int32("defup", 1).int32("spdup", 1).int32("price", 1).string("costType", "gem")
        .string("effect", "-").boolean("isEquip", false).int32("plusStat", 0);
  }
  RecordBuilder root("ItemData");
  root.list("itemOwn", "ItemOwn", {a, b});
  Graph g = throughBytes(root.build());
  std::vector<ItemOwn> got = recordFromGraph<ItemData>(g).value().itemOwn;
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], got[1]);
  EXPECT_EQ(got[0].name, "Same Name");
  // A null string in the stream reads as empty text.
  EXPECT_EQ(got[0].desc, "");
}

TEST(RecordStreams, AcceptsAnyLibraryName) {
  Graph g = edited(recordToGraph(SaveDefaults::pets()), [](Object& o) {
    // System classes, such as the list type, are passed over, so only the game's own classes get
    // the other library name.
    if (auto* c = std::get_if<ClassRecord>(&o.data); c && !c->info->system) {
      // The description is held by shared pointer, also by the source graph, so the new name goes
      // into a fresh copy and leaves the other holders as they were.
      auto info = std::make_shared<ClassInfo>(*c->info);
      info->library = "Game, Version=1.2.3.4";
      c->info = info;
    }
  });
  EXPECT_EQ(recordFromGraph<PetData>(throughBytes(g)).value(), SaveDefaults::pets());
}

TEST(RecordStreams, IgnoresMembersTheRecordDoesNotKnow) {
  RecordBuilder b("RewardData");
  // The unknown member sits between the first and second known ones. A reader that went by
  // position would put 5 into getLogin2; reading by name gives 1.
  b.int32("getLogin1", 2).int32("unknown", 5);
  for (int i = 2; i <= 7; ++i) b.int32("getLogin" + std::to_string(i), 1);
  EXPECT_EQ(recordFromGraph<RewardData>(b.build()).value(), (RewardData{.getLogin1 = 2,
                                                                        .getLogin2 = 1,
                                                                        .getLogin3 = 1,
                                                                        .getLogin4 = 1,
                                                                        .getLogin5 = 1,
                                                                        .getLogin6 = 1,
                                                                        .getLogin7 = 1}));
}

// Short and missing arrays are padded to the lengths the screens index with.
struct PadCase {
  const char* name;
  std::function<Graph()> build;
  // Name of the root's array that is compared; the other arrays only have to be readable.
  const char* member;
  std::vector<std::string> expect;  // the array as read, printed
};

// Prints numbers as text so that integer and string arrays can share one form of expectation.
// padTo only ever lengthens: {1, 2, 3} with 60 gives three numbers and 57 zeros, and 25 sevens
// with 25 stay as they are.
std::vector<std::string> ints(std::vector<int32_t> v, std::size_t padTo) {
  std::vector<std::string> out;
  for (int32_t x : v) out.push_back(std::to_string(x));
  while (out.size() < padTo) out.push_back("0");
  return out;
}

RecordBuilder quest(std::vector<int32_t> progress, std::vector<int32_t> other) {
  RecordBuilder b("QuestData");
  b.int32Array("progress", std::move(progress)).int32Array("other", std::move(other));
  return b;
}

// Four of the arrays are full and free, so code2 is the only one a case can make short, empty or
// null.
RecordBuilder codeRecord(std::vector<std::optional<std::string>> code2) {
  RecordBuilder b("CodeData");
  std::vector<std::optional<std::string>> free(20, std::string("0"));
  b.stringArray("code1", free).stringArray("code2", std::move(code2));
  b.stringArray("code3", free).stringArray("code4", free).stringArray("code5", free);
  return b;
}

// A graph with the root's member set to null.
Graph withNullMember(const Graph& g, const std::string& member) {
  // Only the root is changed, and the member must exist in its class because the index is used as
  // it comes. The array it referred to stays in the graph with nothing pointing to it.
  return edited(g, [&](Object& o) {
    if (o.id != g.root) return;
    auto& c = std::get<ClassRecord>(o.data);
    c.values[static_cast<std::size_t>(c.info->memberIndex(member))] = Value::null();
  });
}

// Padding differs from reading a null. In the short codes case the null entry that is present
// becomes empty text, while the 18 entries added behind it become "0". When the whole array is
// null, all 20 entries are "0".
const PadCase kPadCases[] = {
    {"short progress", [] { return quest({1, 2, 3}, std::vector<int32_t>(20, 4)).build(); }, "progress",
     ints({1, 2, 3}, 60)},
    {"empty other", [] { return quest(std::vector<int32_t>(60, 0), {}).build(); }, "other", ints({}, 20)},
    {"longer other kept", [] { return quest(std::vector<int32_t>(60, 0), std::vector<int32_t>(25, 7)).build(); },
     "other", ints(std::vector<int32_t>(25, 7), 25)},
    {"null progress",
     [] { return withNullMember(quest({1}, {}).build(), "progress"); }, "progress", ints({}, 60)},
    {"absent other",
     [] {
       // Here the class has no such member at all, which is a different path from a member that is
       // present but null.
       RecordBuilder b("QuestData");
       b.int32Array("progress", {5});
       return b.build();
     },
     "other", ints({}, 20)},
    {"short stage",
     [] {
       Graph g = recordToGraph(SaveDefaults::stages());
       return edited(g, [&](Object& o) {
         const Value* v = g.rootClass()->member("stage4");
         // The stage arrays are alike in type, so the one to shorten is found by the id that the
         // root's stage4 member refers to.
         if (auto* a = std::get_if<ArrayRecord>(&o.data); a && o.id == v->ref) {
           a->elements = {Value::int32(3), Value::int32(2)};
         }
       });
     },
     "stage4", ints({3, 2}, 20)},
    {"short prize board",
     [] {
       // The five boards are short, empty, exact, short and longer than 10, so one stream mixes
       // every relation to the pad length.
       RecordBuilder b("QuestEventData");
       b.int32Array("event1", {1}).int32Array("event2", {});
       b.int32Array("event3", std::vector<int32_t>(10, 0)).int32Array("event4", {0, 1});
       b.int32Array("event5", std::vector<int32_t>(12, 1));
       return b.build();
     },
     "event4", ints({0, 1}, 10)},
    {"short codes", [] { return codeRecord({std::string("ABC"), std::nullopt}).build(); }, "code2",
     {"ABC", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"null codes",
     [] { return withNullMember(codeRecord({}).build(), "code2"); }, "code2",
     std::vector<std::string>(20, "0")},
};

TEST(RecordStreams, PadsShortAndMissingArrays) {
  for (const PadCase& c : kPadCases) {
    SCOPED_TRACE(c.name);
    // The result has two layers: the optional is empty when the root is no save record, and the
    // result inside it holds an error when the record cannot be read. Both are checked before
    // value is used.
    auto normal = normalizeRecordGraph(throughBytes(c.build()));
    ASSERT_TRUE(normal.has_value());
    ASSERT_TRUE(normal->ok()) << normal->error().message;
    ClassView root = ClassView::root(normal->value()).value();
    std::vector<std::string> got;
    // A case does not say which kind its array is, so text is tried first and integers second. A
    // null entry prints as "<null>" and cannot pass for the empty text that normalising should
    // have left.
    if (auto texts = root.stringArray(c.member); texts.ok()) {
      for (auto& t : texts.value()) got.push_back(t.value_or("<null>"));
    } else {
      auto numbers = root.int32Array(c.member);
      ASSERT_TRUE(numbers.ok()) << numbers.error().message;
      for (int32_t x : numbers.value()) got.push_back(std::to_string(x));
    }
    EXPECT_EQ(got, c.expect);
  }
}

// ---- what the reader refuses ----

struct BadCase {
  const char* name;
  std::function<Graph()> build;
  // Hides the record type behind a plain function, so one table can hold cases for several
  // records.
  std::function<bool(const Graph&)> readFails;
};

template <class R>
std::function<bool(const Graph&)> failsAs() {
  return [](const Graph& g) { return !recordFromGraph<R>(g).ok(); };
}

// The callback adds gold at its place in the declared order, adds it with another kind, or leaves
// it out. All other members are valid, so gold is the only reason for a refusal.
RecordBuilder playerWith(const std::function<void(RecordBuilder&)>& gold) {
  RecordBuilder b("PlayerData");
  b.int32("exp", 0).int32("hp", 20).int32("atk", 1).int32("def", 1).int32("spd", 1);
  b.int32("totalPoint", 0).int32("remainingPoint", 0);
  gold(b);
  b.int32("gem", 0).int32("energy", 20).int32("maxSlot", 60).boolean("isFreeAds", false);
  b.boolean("isFreeEnergy", false);
  return b;
}

const BadCase kBadCases[] = {
    {"gold as a string", [] { return playerWith([](RecordBuilder& b) { b.string("gold", "100"); }).build(); },
     failsAs<PlayerData>()},
    {"gold as a boolean", [] { return playerWith([](RecordBuilder& b) { b.boolean("gold", true); }).build(); },
     failsAs<PlayerData>()},
    {"gold missing", [] { return playerWith([](RecordBuilder&) {}).build(); }, failsAs<PlayerData>()},
    {"another root class", [] { return recordToGraph(SaveDefaults::skills()); }, failsAs<PlayerData>()},
    {"stage array of strings",
     [] {
       // Absent arrays are padded and are no error in themselves, so the strings are what the
       // reader must refuse here.
       RecordBuilder b("StageData");
       b.stringArray("stage1", {std::string("3")});
       return b.build();
     },
     failsAs<StageData>()},
    {"codes as integers",
     [] {
       RecordBuilder b("CodeData");
       b.int32Array("code1", {0});
       return b.build();
     },
     failsAs<CodeData>()},
    {"item list holding pets",
     [] {
       // The member name is right and the list is well formed; only its element class differs from
       // the one the record declares.
       RecordBuilder pet("PetOwn");
       pet.int32("id", 0);
       RecordBuilder b("ItemData");
       b.list("itemOwn", "PetOwn", {pet});
       return b.build();
     },
     failsAs<ItemData>()},
    {"item list as an integer",
     [] {
       RecordBuilder b("ItemData");
       b.int32("itemOwn", 2);
       return b.build();
     },
     failsAs<ItemData>()},
    {"item element with a string id",
     [] {
       RecordBuilder e("ItemOwn");
       e.string("id", "0");
       RecordBuilder b("ItemData");
       b.list("itemOwn", "ItemOwn", {e});
       return b.build();
     },
     failsAs<ItemData>()},
};

TEST(RecordStreams, RefusesWrongKindsAndClasses) {
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.name);
    // Each graph first passes through bytes, which shows that the stream itself is valid and that
    // the refusal comes from the record layer.
    EXPECT_TRUE(c.readFails(throughBytes(c.build())));
  }
}

TEST(RecordStreams, NormalizeLeavesOtherClassesToTheGenericDump) {
  RecordBuilder b("SomethingElse");
  b.int32("x", 1);
  // An empty optional means that the class is not a save record, which is not an error. A known
  // class with a missing member gives an error instead, and its message names that member.
  EXPECT_FALSE(normalizeRecordGraph(b.build()).has_value());
  auto bad = normalizeRecordGraph(playerWith([](RecordBuilder&) {}).build());
  ASSERT_TRUE(bad.has_value());
  EXPECT_FALSE(bad->ok());
  EXPECT_NE(bad->error().message.find("gold"), std::string::npos);
}

}  // namespace
