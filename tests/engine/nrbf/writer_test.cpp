// The writer's exact bytes: the save layout, shared strings and descriptions,
// lists cut to their size.
#include <gtest/gtest.h>

#include "engine/nrbf/builder.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/stream_bytes.h"

namespace vel::nrbf::test {
namespace {

using R = RecordType;

// A mismatch then prints as readable byte pairs. The unsigned loop variable matters: as a signed
// char, a byte from 0x80 up would give a negative index into the digits.
std::string hex(const std::string& s) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    out += d[c >> 4];
    out += d[c & 15];
    out += ' ';
  }
  return out;
}

// The root takes id 1 and the library id 2, so the ids the writer hands out in the expected
// streams go on from 3.
Bytes ourStart() {
  Bytes b;
  b.header().library(2, kGameLibraryName);
  return b;
}

TEST(NrbfWriter, SmallRecordGoldenBytes) {
  RecordBuilder rec("Rec");
  // The text "hi" is set twice on purpose: the writer has to notice equal strings and write the
  // second as a reference.
  rec.int32("a", -2).boolean("f", true).string("s", "hi").string("t", "hi").string("n", std::nullopt);
  Bytes want = ourStart();
  want.classHead(R::ClassWithMembersAndTypes, 1, "Rec", {"a", "f", "s", "t", "n"})
      .u8s({kPrim, kPrim, kStr, kStr, kStr}).u8s({kInt32, kBool}).i32(2);
  // s defines string 3 in place, t refers to it, and the missing n becomes a null record.
  want.i32(-2).u8(1).string(3, "hi").ref(3).null().end();
  EXPECT_EQ(hex(writeNrbf(rec.build())), hex(want.s));
}

// One list element, then two: the second shares the first's description.
TEST(NrbfWriter, ListGoldenBytes) {
  const std::string listName = gameListTypeName("ItemOwn");
  EXPECT_EQ(listName, "System.Collections.Generic.List`1[[ItemOwn, " + std::string(kGameLibraryName) + "]]");
  // One element shows the layout with a full description; the second adds the short record that
  // borrows it.
  for (int count : {1, 2}) {
    SCOPED_TRACE(count);
    std::vector<RecordBuilder> items;
    for (int i = 0; i < count; ++i) items.push_back(std::move(RecordBuilder("ItemOwn").int32("id", i).string("name", "x")));
    RecordBuilder root("ItemData");
    root.list("itemOwn", "ItemOwn", items);

    Bytes want = ourStart();
    want.classHead(R::ClassWithMembersAndTypes, 1, "ItemData", {"itemOwn"}).u8(kSys).str(listName).i32(2).ref(3);
    want.classHead(R::SystemClassWithMembersAndTypes, 3, listName, {"_items", "_size", "_version"})
        .u8s({kCls, kPrim, kPrim}).str("ItemOwn[]").i32(2).u8s({kInt32, kInt32});
    // _size and the array length below are both the number of elements, so a built list has no
    // spare slots, and _version is 0.
    want.ref(4).i32(count).i32(0);
    want.rec(R::BinaryArray).i32(4).u8(0).i32(1).i32(count).u8(kCls).str("ItemOwn").i32(2);
    // The elements get their ids while the array is written, before their own contents. With two
    // elements they are 5 and 6.
    for (int i = 0; i < count; ++i) want.ref(5 + i);
    want.classHead(R::ClassWithMembersAndTypes, 5, "ItemOwn", {"id", "name"}).u8s({kPrim, kStr}).u8(kInt32).i32(2);
    // The shared string is numbered after the last element: 6 for one element, 7 for two.
    want.i32(0).string(5 + count, "x");
    // Element 6 points to element 5 for its description and then gives only its values: id 1 and a
    // reference to string 7.
    if (count == 2) want.rec(R::ClassWithId).i32(6).i32(5).i32(1).ref(7);
    want.end();
    EXPECT_EQ(hex(writeNrbf(root.build())), hex(want.s));
  }
}

TEST(NrbfWriter, ArraysFollowTheRootInMemberOrder) {
  RecordBuilder rec("Rec");
  rec.int32Array("p", {1, -1}).stringArray("c", {"0", std::nullopt, std::nullopt, "0", "z"}).int32Array("e", {});
  Bytes want = ourStart();
  want.classHead(R::ClassWithMembersAndTypes, 1, "Rec", {"p", "c", "e"})
      .u8s({kPrimArr, kStrArr, kPrimArr}).u8s({kInt32, kInt32}).i32(2);
  // The three arrays are numbered here, in member order, so the first string inside them gets 6.
  want.ref(3).ref(4).ref(5);
  want.int32Array(3, {1, -1});
  // The two nulls become one run, and the second "0" refers to string 6 instead of repeating its
  // text.
  want.rec(R::ArraySingleString).i32(4).i32(5).string(6, "0").nulls(2).ref(6).string(7, "z");
  want.int32Array(5, {});
  want.end();
  EXPECT_EQ(hex(writeNrbf(rec.build())), hex(want.s));
}

// A decoded list with spare capacity and a change count is written cut to its
// size with _version 0; null runs of every length use the shortest record.
TEST(NrbfWriter, CutsListsAndEncodesNullRuns) {
  const std::string list = "System.Collections.Generic.List`1[[It, X]]";
  // The counts sit on the borders between the null records: 1 has a record of its own, 2 to 255
  // fit a one-byte count, and from 256 on a 32-bit count is needed.
  for (int spare : {1, 2, 255, 256, 1000}) {
    SCOPED_TRACE(spare);
    Bytes in;
    in.header().library(2, "X");
    in.classHead(R::ClassWithMembersAndTypes, 1, "D", {"l", "codes"}).u8s({kSys, kStrArr}).str(list).i32(2).ref(3).ref(9);
    in.classHead(R::SystemClassWithMembersAndTypes, 3, list, {"_items", "_size", "_version"})
        .u8s({kCls, kPrim, kPrim}).str("It[]").i32(2).u8s({kInt32, kInt32});
    in.ref(4).i32(1).i32(17);
    // One real element is followed by `spare` nulls, so the capacity is 1 + spare while _size is
    // 1. The codes array below holds a run of the same length, but those nulls are content and
    // have to stay.
    in.rec(R::BinaryArray).i32(4).u8(0).i32(1).i32(1 + spare).u8(kCls).str("It").i32(2).ref(5).nulls(spare);
    in.classHead(R::ClassWithMembersAndTypes, 5, "It", {"v"}).u8(kPrim).u8(kInt32).i32(2).i32(8);
    in.rec(R::ArraySingleString).i32(9).i32(spare + 1).nulls(spare).string(10, "s").end();
    ReadResult r = readNrbf(in.s);
    ASSERT_TRUE(r.ok()) << r.error().message();

    Bytes want;
    // The library name comes from the input, not from the game's default.
    want.header().library(2, "X");
    // Objects are renumbered: codes had id 9 in the input and gets 4, the next free number after
    // the list.
    want.classHead(R::ClassWithMembersAndTypes, 1, "D", {"l", "codes"}).u8s({kSys, kStrArr}).str(list).i32(2).ref(3).ref(4);
    want.classHead(R::SystemClassWithMembersAndTypes, 3, list, {"_items", "_size", "_version"})
        .u8s({kCls, kPrim, kPrim}).str("It[]").i32(2).u8s({kInt32, kInt32});
    // The size stays 1, and the input's change count of 17 becomes 0.
    want.ref(5).i32(1).i32(0);
    // Ids are handed out as references are written, and objects follow in that order. codes was
    // numbered 4 while the root was written, so it comes before the list's element array, which
    // got 5 when the list was written.
    want.rec(R::ArraySingleString).i32(4).i32(spare + 1);
    // nulls() would write a counted record even for a run of 1, so the single null is spelled out.
    if (spare == 1) {
      want.null();
    } else {
      want.nulls(spare);
    }
    want.string(6, "s");
    // The array is cut to length 1, and its run of spare nulls is gone.
    want.rec(R::BinaryArray).i32(5).u8(0).i32(1).i32(1).u8(kCls).str("It").i32(2).ref(7);
    want.classHead(R::ClassWithMembersAndTypes, 7, "It", {"v"}).u8(kPrim).u8(kInt32).i32(2).i32(8);
    want.end();
    EXPECT_EQ(hex(writeNrbf(r.value())), hex(want.s));
  }
}

}  // namespace
}  // namespace vel::nrbf::test
