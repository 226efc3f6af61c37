// Damaged and hostile streams: each gives one typed error at the right byte,
// never a crash (the test build runs under the sanitizers).
#include <gtest/gtest.h>

#include "engine/nrbf/builder.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/stream_bytes.h"
#include "tests/engine/nrbf/test_util.h"

namespace vel::nrbf::test {
namespace {

using R = RecordType;
using C = ReadErrorCode;
// The full type name of a list of It, with the library name inside the brackets. Its length counts
// in the offsets expected of the list cases.
const std::string kList = std::string("System.Collections.Generic.List`1[[It, ") + std::string(kLib) + "]]";

// offset is the byte the error must name: the start of the record, or the field inside it that is
// wrong.
struct Bad {
  const char* name;
  Bytes stream;
  C code;
  std::size_t offset;
};

// Header, library 2 and the head of a root class Rec with these member types.
Bytes recHead(std::initializer_list<std::string_view> members, std::initializer_list<int> types,
              std::initializer_list<int> infos = {}) {
  // The header takes 17 bytes and the library record 65, so the class record starts at 82 and its
  // member count is at 91. With one member of a one-letter name, the type is at 97 and the first
  // value at 102, or at 103 if the type has an info byte. The caller adds the values.
  Bytes b;
  b.header().library(2).classHead(R::ClassWithMembersAndTypes, 1, "Rec", members).u8s(types).u8s(infos).i32(2);
  return b;
}

// A list root whose _items member refers to `itemsRef` and whose _size is `size`.
Bytes listHead(std::int32_t itemsRef, std::int32_t size) {
  Bytes b;
  b.header().library(2);
  // Object 1 is the root, and its only value is a reference to the list, object 3, whose record
  // starts at byte 219.
  b.classHead(R::ClassWithMembersAndTypes, 1, "ItemData", {"itemOwn"}).u8(kSys).str(kList).i32(2).ref(3);
  // A system class record has no library id after its types; the one here belongs to the It[] type
  // of _items. The list's values therefore begin at byte 365.
  b.classHead(R::SystemClassWithMembersAndTypes, 3, kList, {"_items", "_size", "_version"})
      .u8s({kCls, kPrim, kPrim}).str("It[]").i32(2).u8s({kInt32, kInt32});
  // Ends after _version, at byte 378. A caller that refers to an array must add that record
  // itself, followed by the end record.
  return b.ref(itemsRef).i32(size).i32(0);
}

std::vector<Bad> badStreams() {
  std::vector<Bad> out;
  auto add = [&](const char* name, Bytes b, C code, std::size_t offset) { out.push_back({name, std::move(b), code, offset}); };

  add("empty stream", Bytes{}, C::Truncated, 0);
  { Bytes b; b.library(2); add("no header", b, C::BadHeader, 0); }
  { Bytes b; b.rec(R::SerializedStreamHeader).i32(1).i32(-1).i32(2).i32(0).end(); add("version 2.0", b, C::BadHeader, 9); }
  { Bytes b; b.rec(R::SerializedStreamHeader).i32(0).i32(-1).i32(1).i32(0).end(); add("root id 0", b, C::BadHeader, 1); }
  { Bytes b; b.header().u8(42); add("unknown record kind", b, C::UnknownRecord, 17); }
  { Bytes b; b.header().u8(21); add("remoting call record", b, C::UnknownRecord, 17); }
  { Bytes b; b.header().header(); add("second header", b, C::UnexpectedRecord, 17); }
  { Bytes b; b.header().ref(1).end(); add("reference outside an object", b, C::UnexpectedRecord, 17); }
  { Bytes b; b.header().string(1, "x").end().u8(0); add("trailing byte after message end", b, C::TrailingBytes, 25); }
  { Bytes b; b.header().string(1, "x"); add("no message end", b, C::Truncated, 24); }
  { Bytes b; b.header().string(0, "x").end(); add("object id 0", b, C::BadValue, 18); }
  { Bytes b; b.header().string(1, "x").string(1, "y").end(); add("duplicate object id", b, C::DuplicateId, 24); }
  { Bytes b; b.header().library(2).library(2).end(); add("duplicate library id", b, C::DuplicateId, 82); }
  { Bytes b; b.header(5).string(1, "x").end(); add("root object missing", b, C::DanglingReference, 1); }
  {
    // The length is at byte 22: 17 for the header, one for the record kind and four for the id.
    // Each byte gives seven bits and its top bit says that more follow, so five bytes with that
    // bit set ask for a sixth.
    Bytes b; b.header().rec(R::BinaryObjectString).i32(1).u8s({0xff, 0xff, 0xff, 0xff, 0xff, 0x01});
    add("string length prefix over 5 bytes", b, C::BadLength, 22);
  }
  {
    // These bytes make 0x7fffffff, the largest 32-bit signed length. The prefix itself is valid,
    // so the error is that the stream ends too early, not a bad length.
    Bytes b; b.header().rec(R::BinaryObjectString).i32(1).u8s({0xff, 0xff, 0xff, 0xff, 0x07});
    add("huge string length", b, C::Truncated, 22);
  }
  {
    // The fifth byte adds 0x10 shifted by 28 bits, which is 2^32. That cannot be a signed 32-bit
    // length, so it is refused whatever follows.
    Bytes b; b.header().rec(R::BinaryObjectString).i32(1).u8s({0x80, 0x80, 0x80, 0x80, 0x10});
    add("string length over 2^31", b, C::BadLength, 22);
  }
  { Bytes b; b.header().rec(R::BinaryObjectString).i32(1).str("\xc3(").end(); add("bad UTF-8", b, C::BadValue, 23); }
  { Bytes b; b.header().rec(R::BinaryObjectString).i32(1).str("\xed\xa0\x80").end(); add("UTF-8 surrogate", b, C::BadValue, 23); }
  { Bytes b; b.header().rec(R::ArraySinglePrimitive).i32(1).i32(-1).u8(kInt32).end(); add("negative array length", b, C::BadLength, 22); }
  { Bytes b; b.header().rec(R::ArraySinglePrimitive).i32(1).i32(0x7fffffff).u8(kInt32).end(); add("huge array length", b, C::LimitExceeded, 22); }
  { Bytes b; b.header().rec(R::ArraySingleObject).i32(1).i32(100001).end(); add("array over the element cap", b, C::LimitExceeded, 22); }
  { Bytes b; b.header().rec(R::ArraySinglePrimitive).i32(1).i32(50000).u8(kInt32).i32(1).end(); add("array longer than the stream", b, C::Truncated, 22); }
  { Bytes b; b.header().rec(R::ArraySingleObject).i32(1).i32(100000).null(); add("object array ending early", b, C::Truncated, 27); }
  { Bytes b; b.header().rec(R::ArraySinglePrimitive).i32(1).i32(1).u8(4).i32(0).end(); add("primitive type 4", b, C::BadType, 26); }
  { Bytes b; b.header().rec(R::ArraySinglePrimitive).i32(1).i32(1).u8(18).i32(0).end(); add("primitive type String in a primitive array", b, C::BadType, 26); }
  { Bytes b; b.header().rec(R::ArraySinglePrimitive).i32(1).i32(2).u8(kBool).u8s({1, 2}).end(); add("boolean 2", b, C::BadValue, 28); }
  { Bytes b; b.header().rec(R::BinaryArray).i32(1).u8(2).i32(2).i32(1).i32(1).u8(kPrim).u8(kInt32).i32(0).i32(0).end(); add("rank 2", b, C::BadValue, 23); }
  { Bytes b; b.header().rec(R::BinaryArray).i32(1).u8(3).i32(1).i32(1).i32(5).u8(kPrim).u8(kInt32).i32(0).end(); add("lower bound 5", b, C::BadValue, 31); }
  { Bytes b; b.header().rec(R::BinaryArray).i32(1).u8(9).i32(1).i32(1).end(); add("unknown array kind", b, C::BadType, 22); }
  { Bytes b = recHead({"a"}, {8}); b.i32(0).end(); add("unknown binary type", b, C::BadType, 97); }
  { Bytes b = recHead({"a"}, {kPrim}, {17}); b.end(); add("primitive type Null for a member", b, C::BadType, 98); }
  {
    // Without members, the library id comes straight after the count, at byte 95, and library 9
    // was never declared.
    Bytes b; b.header().library(2).classHead(R::ClassWithMembersAndTypes, 1, "Rec", {}).i32(9).end();
    add("unknown library", b, C::UnknownLibrary, 95);
  }
  { Bytes b; b.header().rec(R::ClassWithId).i32(1).i32(7).end(); add("class description never written", b, C::UnknownMetadata, 22); }
  {
    Bytes b; b.header().library(2).rec(R::ClassWithMembersAndTypes).i32(1).str("Rec").i32(-3);
    add("negative member count", b, C::BadLength, 91);
  }
  {
    // The count has to be refused by itself, at its own offset; reading on would give a truncated
    // stream instead, as no names follow.
    Bytes b; b.header().library(2).rec(R::ClassWithMembersAndTypes).i32(1).str("Rec").i32(1 << 30);
    add("huge member count", b, C::LimitExceeded, 91);
  }
  { Bytes b = recHead({"a"}, {kPrim}, {kBool}); b.u8(7).end(); add("boolean member 7", b, C::BadValue, 103); }
  { Bytes b = recHead({"s"}, {kStr}); b.ref(9).end(); add("dangling reference", b, C::DanglingReference, 102); }
  { Bytes b = recHead({"s"}, {kStr}); b.ref(3).int32Array(3, {1}).end(); add("string member referring to an array", b, C::WrongKind, 102); }
  {
    // The array comes after the reference to it, so its kind is not yet known when byte 103 is
    // read. The error still names the reference, so its offset has to be kept until the target is
    // known.
    Bytes b = recHead({"a"}, {kPrimArr}, {kInt32}); b.ref(3).rec(R::ArraySingleString).i32(3).i32(0).end();
    add("Int32 array member referring to a string array", b, C::WrongKind, 103);
  }
  {
    // Here the target is a primitive array as declared, so only comparing the element types finds
    // the mismatch, even though the array is empty.
    Bytes b = recHead({"a"}, {kPrimArr}, {kInt32}); b.ref(3).rec(R::ArraySinglePrimitive).i32(3).i32(0).u8(kBool).end();
    add("Int32 array member referring to a Boolean array", b, C::WrongKind, 103);
  }
  { Bytes b = recHead({"s"}, {kStr}); b.rec(R::MemberPrimitiveTyped).u8(kInt32).i32(1).end(); add("a primitive where a string is due", b, C::WrongKind, 102); }
  { Bytes b = recHead({"s", "t"}, {kStr, kStr}); b.nulls(2).end(); add("null run among class members", b, C::UnexpectedRecord, 105); }
  { Bytes b = recHead({"s"}, {kStr}); b.end(); add("message end inside an object", b, C::UnexpectedRecord, 102); }
  {
    // The reference ends at 107 and the array head at 116, where the run's record starts; its
    // count is at 117. A run of three does not fit the two places.
    Bytes b = recHead({"a"}, {kStrArr}); b.ref(3).rec(R::ArraySingleString).i32(3).i32(2).nulls(3).end();
    add("null run past the array's end", b, C::BadLength, 117);
  }
  { Bytes b = recHead({"a"}, {kStrArr}); b.ref(3).rec(R::ArraySingleString).i32(3).i32(2).nulls(0).end(); add("null run of 0", b, C::BadLength, 117); }
  {
    // The list claims three elements and its array has two. The error names the list record at
    // 219, not the array, although it can be found only once both have been read.
    Bytes b = listHead(4, 3);
    b.rec(R::BinaryArray).i32(4).u8(0).i32(1).i32(2).u8(kCls).str("It").i32(2).nulls(2).end();
    add("_size over the array length", b, C::BadList, 219);
  }
  {
    // The same array with a negative count, which a check against the array length alone would let
    // through.
    Bytes b = listHead(4, -1);
    b.rec(R::BinaryArray).i32(4).u8(0).i32(1).i32(2).u8(kCls).str("It").i32(2).nulls(2).end();
    add("negative _size", b, C::BadList, 219);
  }
  { Bytes b = listHead(3, 0); b.end(); add("self-referencing list", b, C::WrongKind, 365); }
  {
    // The array starts at 378 and its head takes 22 bytes, so its only element is at 400. The
    // reference leads to an object that exists, but it is an array where an It is due.
    Bytes b = listHead(4, 1);
    b.rec(R::BinaryArray).i32(4).u8(0).i32(1).i32(1).u8(kCls).str("It").i32(2).ref(4).end();
    add("element array holding itself", b, C::WrongKind, 400);
  }
  {
    // Object arrays nested inline, each the first element of the one before.
    Bytes b;
    b.header();
    // Each array is nine bytes and opens the next as its only element. A thousand levels pass, and
    // the record that starts at 17 + 1000 * 9 = 9017 is one too many.
    for (int i = 1; i <= 1001; ++i) b.rec(R::ArraySingleObject).i32(i).i32(1);
    add("records nested too deep", b, C::LimitExceeded, 17 + 1000 * 9);
  }
  {
    // One large class description reused by nine-byte records nested inline.
    Bytes b;
    // Describes 10000 members once; a nine-byte record can then open another object with as many.
    // Down to the last level that would be 1001 * 10000, about ten million members, from a small
    // stream.
    b.header().library(2).rec(R::ClassWithMembersAndTypes).i32(1).str("Big").i32(10000);
    for (int i = 0; i < 10000; ++i) b.str("m" + std::to_string(i));
    for (int i = 0; i < 10000; ++i) b.u8(kObj);
    b.i32(2);
    std::size_t at = 0;
    for (int i = 2; i <= 1001; ++i) {
      // Overwritten in each round, so it ends as the start of the last record, where the depth
      // passes the limit.
      at = b.s.size();
      b.rec(R::ClassWithId).i32(i).i32(1);
    }
    add("a large class description reused too deep", b, C::LimitExceeded, at);
  }
  {
    // Null runs make arrays cheap in bytes; all arrays together stay under a
    // budget of kElementBudgetBase elements plus one per byte of the stream.
    Bytes b;
    b.header();
    b.rec(R::ArraySingleObject).i32(1).i32(100000).nulls(100000);
    // Skips the record kind and the id to reach the second array's length. Either array is within
    // the limit for one array; only their sum goes over the budget.
    std::size_t at = b.s.size() + 5;
    b.rec(R::ArraySingleObject).i32(2).i32(100000).nulls(100000);
    b.end();
    add("too many array elements in all", b, C::LimitExceeded, at);
  }
  return out;
}

TEST(NrbfMalformed, EachStreamGivesItsTypedError) {
  for (const Bad& b : badStreams()) {
    SCOPED_TRACE(b.name);
    ReadResult r = readNrbf(b.stream.s);
    // Must end the test for this stream, since error() is read below and there is none after a
    // success.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code, b.code) << r.error().message();
    EXPECT_EQ(r.error().offset, b.offset) << r.error().message();
    EXPECT_FALSE(r.error().reason.empty());
    // Equality is allowed: a stream that merely stops is reported at its end, as with the 24 bytes
    // that lack a message end.
    EXPECT_LE(r.error().offset, b.stream.s.size());
  }
}

TEST(NrbfMalformed, RejectsAStreamOverTheSizeCap) {
  // Zero bytes would also fail as a header, with root id 0, so getting TooLarge shows that the
  // size is checked before anything is parsed.
  std::string big(kMaxStreamBytes + 1, '\0');
  ReadResult r = readNrbf(big);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().code, C::TooLarge);
}

// Every proper prefix of a valid stream is a truncated stream, whatever record
// or field the cut falls in.
TEST(NrbfMalformed, TruncationAtEveryByteOfAValidStream) {
  std::vector<std::pair<std::string, std::string>> streams;
  for (const std::string& name : platformFixtures()) streams.emplace_back(name, fileBytes(dataPath(name + ".wps")));
  RecordBuilder item("ItemOwn");
  // The writer's stream adds what the fixtures may not have: a line break in a string, a list with
  // elements, and neighbouring nulls in a string array.
  item.int32("id", 0).string("name", "a\nb").boolean("isEquip", true);
  RecordBuilder root("ItemData");
  root.list("itemOwn", "ItemOwn", {item, item}).stringArray("codes", {"0", std::nullopt, std::nullopt, "0"});
  streams.emplace_back("our writer", writeNrbf(root.build()));
  for (const auto& [name, bytes] : streams) {
    SCOPED_TRACE(name);
    // The whole stream has to be valid first, or the failures of its prefixes would say nothing
    // about the cut.
    ASSERT_TRUE(readNrbf(bytes).ok());
    // Runs from the empty prefix to one byte short of the whole. Each must fail as Truncated and
    // not, say, as a bad length, so the reader has to notice the missing bytes before it judges a
    // value.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      ReadResult r = readNrbf(std::string_view(bytes).substr(0, n));
      ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes";
      EXPECT_EQ(r.error().code, C::Truncated) << "prefix of " << n << " bytes: " << r.error().message();
      // The offset must lie within the prefix given, not within the longer string behind the view.
      EXPECT_LE(r.error().offset, n);
    }
  }
}

}  // namespace
}  // namespace vel::nrbf::test
