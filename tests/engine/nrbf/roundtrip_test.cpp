// Graphs survive writer and reader unchanged: records built in memory, and
// streams of the platform serialiser rewritten by ours.
#include <gtest/gtest.h>

#include <climits>

#include "engine/nrbf/builder.h"
#include "engine/nrbf/dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/view.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/stream_bytes.h"
#include "tests/engine/nrbf/test_util.h"

namespace vel::nrbf::test {
namespace {

// The values derive from id so that items differ and reach the edges of the range: id 1 gives
// itemId 3, isEquip false and plusStat INT_MIN + 1, while id 0 gives INT_MIN itself.
RecordBuilder item(int id, std::optional<std::string> name) {
  RecordBuilder b("ItemOwn");
  b.int32("id", id).int32("itemId", id * 3).string("type", "shield").string("name", std::move(name))
      .string("effect", "Set Slime\nHP +10").boolean("isEquip", id % 2 == 0).int32("plusStat", INT_MIN + id);
  return b;
}

std::vector<std::pair<const char*, RecordBuilder>> records() {
  std::vector<std::pair<const char*, RecordBuilder>> out;
  RecordBuilder player("PlayerData");
  // The largest int, a negative one and zero, with both boolean values, cover the fixed-size
  // members.
  player.int32("exp", INT_MAX).int32("gem", -1).int32("gold", 0).boolean("isFreeAds", true).boolean("isFreeEnergy", false);
  out.emplace_back("flat record", player);

  std::vector<RecordBuilder> many;
  // Multiples of 7 get no name, which makes 15 null strings among the 100 items, from item 0 to
  // item 98.
  for (int i = 0; i < 100; ++i) many.push_back(item(i, i % 7 == 0 ? std::nullopt : std::optional<std::string>("Item " + std::to_string(i))));
  out.emplace_back("list of 100 with null strings", RecordBuilder("ItemData").list("itemOwn", "ItemOwn", many));
  out.emplace_back("empty list", RecordBuilder("ItemData").list("itemOwn", "ItemOwn", {}));

  RecordBuilder arrays("StageData");
  // Besides empty arrays and one of kMaxArrayLength, which must still be accepted, the strings
  // vary the size of the length prefix: at seven bits a byte, 200 needs two bytes and 20000 needs
  // three. Nulls stand at both ends of the mixed array.
  arrays.int32Array("stage1", std::vector<std::int32_t>(20, 3)).int32Array("empty", {})
      .int32Array("big", std::vector<std::int32_t>(kMaxArrayLength, -7))
      .stringArray("code1", std::vector<std::optional<std::string>>(20, "0"))
      .stringArray("mixed", {std::nullopt, "", std::string(200, 'x'), std::string(20000, 'y'), "\xe6\xbc\xa2\n", std::nullopt});
  out.emplace_back("arrays", arrays);
  return out;
}

// Two comparisons complement each other: the dumps show that the content survived, and writing the
// decoded graph again shows that its sharing and order give the same bytes.
TEST(NrbfRoundTrip, BuiltRecordsReadBackUnchanged) {
  for (const auto& [name, rec] : records()) {
    SCOPED_TRACE(name);
    Graph built = rec.build();
    std::string bytes = writeNrbf(built);
    ReadResult r = readNrbf(bytes);
    ASSERT_TRUE(r.ok()) << r.error().message();
    EXPECT_EQ(dumpLines(r.value()), dumpLines(built));
    EXPECT_EQ(writeNrbf(r.value()), bytes);
  }
}

TEST(NrbfRoundTrip, TypedViewsGiveBackWhatWasBuilt) {
  RecordBuilder root("ItemData");
  // The first item has a name and the second has none, so a list element is read back with both
  // kinds of string.
  root.list("itemOwn", "ItemOwn", {item(0, "Wooden Shield"), item(1, std::nullopt)})
      .int32Array("ints", {5, -5}).stringArray("codes", {"0", std::nullopt}).int32("n", 42).boolean("b", true);
  Graph g = readNrbf(writeNrbf(root.build())).value();
  ClassView v = ClassView::root(g).value();
  EXPECT_EQ(v.name(), "ItemData");
  // The builder was given no library, and the class still reports the game's.
  EXPECT_EQ(v.library(), kGameLibraryName);
  EXPECT_EQ(v.int32("n").value(), 42);
  EXPECT_TRUE(v.boolean("b").value());
  EXPECT_EQ(v.int32Array("ints").value(), (std::vector<std::int32_t>{5, -5}));
  EXPECT_EQ(v.stringArray("codes").value(), (std::vector<std::optional<std::string>>{"0", std::nullopt}));
  auto items = v.list("itemOwn").value();
  // Asserted, because the lines below index both items.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].string("name").value(), "Wooden Shield");
  // A null string is a successful result that holds nullopt, so value() may be called on it. It
  // differs from the error that a missing member gives.
  EXPECT_EQ(items[1].string("name").value(), std::nullopt);
  EXPECT_EQ(items[1].string("effect").value(), "Set Slime\nHP +10");
  EXPECT_EQ(items[1].int32("plusStat").value(), INT_MIN + 1);
  EXPECT_FALSE(items[1].boolean("isEquip").value());
}

// The views are tried on a built graph directly, without writing and reading it. A wrong request
// must give an error that names the member, and for a missing member the class too.
TEST(NrbfRoundTrip, TypedViewsNameTheMemberThatDoesNotFit) {
  RecordBuilder root("R");
  // One member of each kind, so that the table below can ask for it as something else.
  root.int32("n", 1).string("s", std::nullopt).int32Array("a", {1}).list("l", "E", {RecordBuilder("E")});
  Graph g = root.build();
  ClassView v = ClassView::root(g).value();
  // The error is held by value because the result it comes from is a temporary that is gone once
  // the table is built.
  struct Miss {
    const char* what;
    Error error;
    const char* text;
  };
  const Miss misses[] = {
      {"missing member", v.int32("gold").error(), "member 'gold' is missing from R"},
      {"string as int", v.int32("s").error(), "member 's' is not an Int32"},
      {"int as bool", v.boolean("n").error(), "member 'n' is not a Boolean"},
      {"int as string", v.string("n").error(), "member 'n' is not a string"},
      {"null string as array", v.stringArray("s").error(), "member 's' is null"},
      {"int array as string array", v.stringArray("a").error(), "member 'a' is not a string array"},
      {"int array as list", v.list("a").error(), "member 'a' is not a class record"},
      {"list as int array", v.int32Array("l").error(), "member 'l' is not an Int32 array"},
  };
  for (const Miss& m : misses) EXPECT_EQ(m.error.message, m.text) << m.what;
  // The null string that fails as an Int32 and as an array is still a good answer when asked for
  // as a string.
  EXPECT_TRUE(v.string("s").value() == std::nullopt);
}

// The platform's streams rewritten by our writer decode to the same content,
// and writing is stable from then on.
TEST(NrbfRoundTrip, PlatformStreamsRewriteToTheSameContent) {
  // The first rewrite is not compared with the fixture's bytes, since our writer numbers objects
  // its own way and cuts spare list capacity. Content is compared with the platform's stream, and
  // bytes from our first output on.
  for (const std::string& name : platformFixtures()) {
    SCOPED_TRACE(name);
    Graph g = readNrbf(fileBytes(dataPath(name + ".wps"))).value();
    std::string once = writeNrbf(g);
    ReadResult again = readNrbf(once);
    ASSERT_TRUE(again.ok()) << again.error().message();
    EXPECT_EQ(dumpLines(again.value()), dumpLines(g));
    EXPECT_EQ(writeNrbf(again.value()), once);
  }
}

// Libraries other than the game's, an empty library name among them, keep
// their names; the game's library is written only when something uses it.
TEST(NrbfRoundTrip, ForeignLibrariesKeepTheirNames) {
  using R = RecordType;
  Bytes b;
  // The ids 5 and 9 differ from the 2 that our writer gives a single library, so names have to be
  // followed through the ids and cannot rest on fixed numbers.
  b.header().library(5, "").library(9, "Other");
  // Two library ids follow each other here: 9 belongs to the declared type of member o, and 5 to
  // Root itself.
  b.classHead(R::ClassWithMembersAndTypes, 1, "Root", {"o"}).u8(kCls).str("Inner").i32(9).i32(5).ref(2);
  b.classHead(R::ClassWithMembersAndTypes, 2, "Inner", {"v"}).u8(kPrim).u8(kInt32).i32(9).i32(3).end();
  Graph g = readNrbf(b.s).value();
  std::string once = writeNrbf(g);
  // Neither class belongs to the game's library, so its name must not appear anywhere in the
  // output.
  EXPECT_EQ(once.find(kGameLibraryName), std::string::npos);
  ReadResult again = readNrbf(once);
  ASSERT_TRUE(again.ok()) << again.error().message();
  ClassView root = ClassView::root(again.value()).value();
  EXPECT_EQ(root.library(), "");
  // Root and the object it holds come from different libraries, and each has to keep its own after
  // the rewrite.
  EXPECT_EQ(root.object("o").value().library(), "Other");
  EXPECT_EQ(root.object("o").value().int32("v").value(), 3);
  EXPECT_EQ(writeNrbf(again.value()), once);
}

}  // namespace
}  // namespace vel::nrbf::test
