// The reader against hand-written streams of every shape it must take, and
// against the platform serialiser's own output.
#include <gtest/gtest.h>

#include "engine/nrbf/dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/view.h"
#include "tests/engine/nrbf/stream_bytes.h"
#include "tests/engine/nrbf/test_util.h"

namespace vel::nrbf::test {
namespace {

using R = RecordType;
// The element type's library sits inside the name itself, and listHead uses this text both as the
// member's declared type and as the list record's class name.
const std::string kList = std::string("System.Collections.Generic.List`1[[It, ") + std::string(kLib) + "]]";

// Header, library 2, root ItemData{itemOwn} -> list 3 {_items -> 4, _size, _version 5}
// and the head of the element array 4 of `length` It elements; elements follow.
Bytes listHead(std::int32_t length, std::int32_t size) {
  // The caller must add exactly `length` elements, then the objects those elements refer to, and
  // close with end(). Ids 1 to 4 are taken here, so elements start at 5.
  Bytes b;
  b.header().library(2);
  b.classHead(R::ClassWithMembersAndTypes, 1, "ItemData", {"itemOwn"}).u8(kSys).str(kList).i32(2).ref(3);
  // Type codes for the three members come first, then the extra detail in member order: class name
  // and library id for _items, one primitive code each for _size and _version.
  b.classHead(R::SystemClassWithMembersAndTypes, 3, kList, {"_items", "_size", "_version"})
      .u8s({kCls, kPrim, kPrim}).str("It[]").i32(2).u8s({kInt32, kInt32});
  b.ref(4).i32(size).i32(5);
  // After the id come the array kind 0, rank 1 and the length, then the element type with its
  // class name and library id.
  b.rec(R::BinaryArray).i32(4).u8(0).i32(1).i32(length).u8(kCls).str("It").i32(2);
  return b;
}

// Element class It{id: Int32, name: String} with its members.
Bytes& itFull(Bytes& b, std::int32_t id, std::int32_t value, std::int32_t strId, std::string_view name) {
  // This writes the full class description, so a later ClassWithId record can name `id` as its
  // pattern. The name gets its own string id, which lets other elements share it by reference.
  b.classHead(R::ClassWithMembersAndTypes, id, "It", {"id", "name"}).u8s({kPrim, kStr}).u8(kInt32).i32(2);
  return b.i32(value).string(strId, name);
}

// The expected lines are what dumpLines gives for the decoded graph, so a case checks content and
// not the ids used in its stream.
struct Case {
  const char* name;
  Bytes stream;
  std::vector<std::string> lines;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "Rec", {"s", "arr"}).u8s({kStr, kPrimArr}).u8(kInt32).i32(2);
    // Objects 3 and 4 are referred to before they exist in the stream, so references can be
    // resolved only once the later records have been read.
    b.ref(3).ref(4).string(3, "later").int32Array(4, {7, 8}).end();
    out.push_back({"forward references to top-level objects", b, {"class=Rec", "s=later", "arr.count=2", "arr[0]=7", "arr[1]=8"}});
  }
  {
    Bytes b;
    // The root is found by the id in the header, which is 1 here, and not by being the first
    // object in the stream.
    b.header().library(2).int32Array(4, {5}).string(3, "early");
    b.classHead(R::ClassWithMembersAndTypes, 1, "Rec", {"s", "arr"}).u8s({kStr, kPrimArr}).u8(kInt32).i32(2);
    b.ref(3).ref(4).end();
    out.push_back({"backward references to objects before the root", b, {"class=Rec", "s=early", "arr.count=1", "arr[0]=5"}});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "Rec", {"a", "b", "c", "d"}).u8s({kStr, kStr, kStr, kStr}).i32(2);
    // Member a defines string 3 in place, and b and d point back to it. The dump writes the line
    // feed as a backslash and n, leaves the UTF-8 bytes alone and shows the null as nothing after
    // the equals sign.
    b.string(3, "x\ny \xc3\xa9").ref(3).null().ref(3).end();
    out.push_back({"a shared string, a null string, a line feed", b, {"class=Rec", "a=x\\ny \xc3\xa9", "b=x\\ny \xc3\xa9", "c=", "d=x\\ny \xc3\xa9"}});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "Codes", {"code1"}).u8(kStrArr).i32(2).ref(3);
    // The first element defines string 4 and nineteen references to it fill the declared length of
    // 20.
    b.rec(R::ArraySingleString).i32(3).i32(20).string(4, "0");
    for (int i = 1; i < 20; ++i) b.ref(4);
    b.end();
    std::vector<std::string> lines = {"class=Codes", "code1.count=20"};
    for (int i = 0; i < 20; ++i) lines.push_back("code1[" + std::to_string(i) + "]=0");
    out.push_back({"a string referenced many times", b, lines});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "Codes", {"code1"}).u8(kStrArr).i32(2).ref(3);
    // A null run counts as as many elements as it covers: 1 + 3 + 1 gives the declared 5.
    b.rec(R::ArraySingleString).i32(3).i32(5).string(4, "a").nulls(3).ref(4).end();
    out.push_back({"a string array with a null run", b, {"class=Codes", "code1.count=5", "code1[0]=a", "code1[1]=", "code1[2]=", "code1[3]=", "code1[4]=a"}});
  }
  {
    Bytes b = listHead(4, 1);
    // One reference and three nulls fill the capacity of 4, but _size is 1, so the dump must stop
    // after the first element.
    b.ref(5).nulls(3);
    itFull(b, 5, 9, 6, "a").end();
    out.push_back({"a null run past _size", b, {"class=ItemData", "itemOwn.count=1", "itemOwn[0].id=9", "itemOwn[0].name=a"}});
  }
  {
    Bytes b = listHead(302, 2);
    // The run of 300 is too long for a one-byte count, so nulls() picks the record with a 32-bit
    // count. With the two references it fills the capacity of 302.
    b.ref(5).ref(7).nulls(300);
    itFull(b, 5, 1, 6, "a");
    // Object 7 takes its member names and types from object 5, so its record holds just the two
    // ids and the values: id 2 and a reference to string 6.
    b.rec(R::ClassWithId).i32(7).i32(5).i32(2).ref(6).end();
    out.push_back({"spare capacity, elements by reference sharing one description",
                   b, {"class=ItemData", "itemOwn.count=2", "itemOwn[0].id=1", "itemOwn[0].name=a", "itemOwn[1].id=2", "itemOwn[1].name=a"}});
  }
  {
    Bytes b = listHead(3, 3);
    // Here the elements stand inside the array instead of following it. The last slot refers to
    // object 7 again, which counts as a third element and is dumped in full a second time.
    itFull(b, 5, 1, 6, "a");
    b.rec(R::ClassWithId).i32(7).i32(5).i32(2).string(8, "b");
    b.ref(7).end();
    out.push_back({"elements inline, one element twice",
                   b, {"class=ItemData", "itemOwn.count=3", "itemOwn[0].id=1", "itemOwn[0].name=a", "itemOwn[1].id=2",
                       "itemOwn[1].name=b", "itemOwn[2].id=2", "itemOwn[2].name=b"}});
  }
  {
    Bytes b = listHead(0, 0);
    // An array of length 0 has no element records, so the end marker follows its head directly.
    b.end();
    out.push_back({"an empty list", b, {"class=ItemData", "itemOwn.count=0"}});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembers, 1, "U", {"n", "s", "o"}).i32(2);
    // With no types in the class head, the values must describe themselves: the Int32 is wrapped
    // in a record that carries its primitive code, while the string and the null are ordinary
    // records.
    b.rec(R::MemberPrimitiveTyped).u8(kInt32).i32(-5).string(3, "t").null().end();
    out.push_back({"a class without member types", b, {"class=U", "n=-5", "s=t", "o="}});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "Rec", {"objs"}).u8(kObjArr).i32(2).ref(3);
    b.rec(R::ArraySingleObject).i32(3).i32(4);
    b.rec(R::MemberPrimitiveTyped).u8(kBool).u8(1).string(4, "w").null();
    // The explicit length of 8 keeps the leading zero bytes, which would otherwise end the literal
    // at once. Read low byte first, the bytes are 0x3FF8000000000000, the double 1.5.
    b.rec(R::MemberPrimitiveTyped).u8(static_cast<int>(PrimitiveType::Double)).raw(std::string("\0\0\0\0\0\0\xf8\x3f", 8)).end();
    out.push_back({"an object array of mixed values", b, {"class=Rec", "objs.count=4", "objs[0]=true", "objs[1]=w", "objs[2]=", "objs[3]=1.5"}});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "P", {"c", "d", "l", "u", "f", "sb", "t"})
        .u8s({kPrim, kPrim, kPrim, kPrim, kPrim, kPrim, kPrim})
        .u8s({3, 5, 9, 14, 11, 10, 12}).i32(2);
    // The char is bare UTF-8 bytes, while the decimal is length-prefixed text. Eight 0xfe bytes
    // make a negative 64-bit number, 0x3e800000 is the float 0.25, and the single byte 0x80 must
    // be read as signed, giving -128.
    b.raw("\xc3\xa9").str("12.50").raw(std::string(8, '\xfe')).u8s({0xff, 0xff}).raw(std::string("\0\0\x80\x3e", 4)).u8(0x80);
    // Two 32-bit halves, low one first, form the 64-bit value 600000000.
    b.i32(600000000).i32(0).end();
    out.push_back({"the other primitive types", b,
                   {"class=P", "c=\xc3\xa9", "d=12.50", "l=-72340172838076674", "u=65535", "f=0.25", "sb=-128", "t=600000000"}});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "Root", {"o", "k"}).u8s({kObj, kPrim}).u8(kInt32).i32(2);
    // A library record may stand where the value of o is expected. The reader has to take it in
    // and still treat the class after it as that value, then go on with k, whose 11 is a bare
    // Int32.
    b.library(7, "Other, Version=2.0.0.0");
    b.classHead(R::ClassWithMembersAndTypes, 3, "Inner", {"v"}).u8(kPrim).u8(kInt32).i32(7).i32(4);
    b.i32(11).end();
    out.push_back({"a library record between members, a class written inline", b, {"class=Root", "o.v=4", "k=11"}});
  }
  {
    Bytes b;
    b.header().library(2);
    b.classHead(R::ClassWithMembersAndTypes, 1, "Rec", {"a"}).u8(kObj).i32(2).ref(3);
    // Array kind 3 carries a lower bound for its one dimension, so an extra 0 stands between the
    // length 2 and the element type.
    b.rec(R::BinaryArray).i32(3).u8(3).i32(1).i32(2).i32(0).u8(kPrim).u8(kInt32).i32(-1).i32(2).end();
    out.push_back({"a binary array of primitives with a zero lower bound", b, {"class=Rec", "a.count=2", "a[0]=-1", "a[1]=2"}});
  }
  return out;
}

TEST(NrbfReader, DecodesEveryShapeOfStream) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    ReadResult r = readNrbf(c.stream.s);
    ASSERT_TRUE(r.ok()) << r.error().message();
    EXPECT_EQ(dumpLines(r.value()), c.lines);
  }
}

// Every fixture decodes to exactly what the platform serialiser reads back.
TEST(NrbfReader, ReadsThePlatformSerialisersOutput) {
  for (const std::string& name : platformFixtures()) {
    SCOPED_TRACE(name);
    ReadResult r = readNrbf(fileBytes(dataPath(name + ".wps")));
    ASSERT_TRUE(r.ok()) << r.error().message();
    std::vector<std::string> expected = fileLines(dataPath(name + ".txt"));
    // fileLines gives an empty list for a file it cannot open, so this stops a missing fixture
    // from being compared as if it were an expectation.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(dumpLines(r.value()), expected);
  }
}

// This goes beneath ClassView::list, which stops at _size, and returns the raw element array with
// its spare slots. It has no error path, so the member must exist and hold a list. Callers keep
// the Graph in a named variable while they use the result.
const ArrayRecord& listItems(const Graph& g, const char* member) {
  ClassView root = ClassView::root(g).value();
  const Value* items = root.object(member).value().value("_items");
  return *g.arrayAt(items->ref);
}

// Sharing does not show in the dump, where an object referred to twice is simply printed twice, so
// this test compares the ids held in the records.
TEST(NrbfReader, KeepsThePlatformsSharingAndSpareCapacity) {
  Graph item = readNrbf(fileBytes(dataPath("item.wps"))).value();
  const ArrayRecord& items = listItems(item, "itemOwn");
  // The size is asserted before the last slot is indexed below.
  ASSERT_EQ(items.elements.size(), 4u);  // capacity 4, size 3
  EXPECT_TRUE(items.elements[3].isNull());
  const ClassRecord* first = item.classAt(items.elements[0].ref);
  const ClassRecord* second = item.classAt(items.elements[1].ref);
  EXPECT_EQ(first->info, second->info);  // one description, shared by id
  EXPECT_EQ(first->member("costType")->ref, second->member("costType")->ref);
  EXPECT_TRUE(second->member("desc")->isNull());

  Graph spare = readNrbf(fileBytes(dataPath("item_spare.wps"))).value();
  // The same list seen two ways: 300 slots in the raw array, 2 items through the view.
  EXPECT_EQ(listItems(spare, "itemOwn").elements.size(), 300u);
  EXPECT_EQ(ClassView::root(spare).value().list("itemOwn").value().size(), 2u);

  Graph same = readNrbf(fileBytes(dataPath("item_same_element.wps"))).value();
  const ArrayRecord& twice = listItems(same, "itemOwn");
  EXPECT_EQ(twice.elements[0].ref, twice.elements[1].ref);

  Graph stage = readNrbf(fileBytes(dataPath("stage.wps"))).value();
  const ClassRecord* s = stage.rootClass();
  // Two members may hold one array object. stage3 is the counterexample, which shows that the ids
  // are not simply equal everywhere.
  EXPECT_EQ(s->member("stage1")->ref, s->member("stage2")->ref);
  EXPECT_NE(s->member("stage1")->ref, s->member("stage3")->ref);

  Graph code = readNrbf(fileBytes(dataPath("code.wps"))).value();
  const ClassRecord* c = code.rootClass();
  const ArrayRecord* code1 = code.arrayAt(c->member("code1")->ref);
  EXPECT_EQ(code1->elements[1].ref, code1->elements[19].ref);
  EXPECT_EQ(c->member("code4")->ref, c->member("code5")->ref);
}

}  // namespace
}  // namespace vel::nrbf::test
