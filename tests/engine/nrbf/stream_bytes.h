/*
 * Builds binary serialiser streams byte by byte, so that tests can feed the reader shapes of their
 * choosing and spell out what the writer must produce. Calls append to one string and return the
 * same object, which lets a record be written as a chain in stream order. Nothing is checked: ids,
 * counts and the closing end() are up to the caller, and a wrong count simply gives a malformed
 * stream.
 */
#pragma once
// Hand-written MS-NRBF streams for the serialiser's tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/nrbf/format.h"

namespace vel::nrbf::test {

inline constexpr std::string_view kLib = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct Bytes {
  std::string s;

  // Keeps the low eight bits, so -128 and 0x80 give the same byte.
  Bytes& u8(int b) {
    s += static_cast<char>(static_cast<std::uint8_t>(b));
    return *this;
  }
  Bytes& u8s(std::initializer_list<int> bs) {
    for (int b : bs) u8(b);
    return *this;
  }
  Bytes& i32(std::int32_t v) {
    // Low byte first. The cast to unsigned makes the shift plain for negative numbers: -2 becomes
    // fe ff ff ff.
    for (int i = 0; i < 4; ++i) u8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
    return *this;
  }
  Bytes& raw(std::string_view r) {
    s += r;
    return *this;
  }
  // A length-prefixed string.
  Bytes& str(std::string_view t) {
    // Seven bits go into each byte, lowest group first, and the top bit says that more follow: a
    // length of 200 becomes c8 01. The loop runs at least once, so an empty string still gets its
    // zero byte.
    auto n = static_cast<std::uint32_t>(t.size());
    do {
      int b = n & 0x7f;
      n >>= 7;
      u8(n ? b | 0x80 : b);
    } while (n);
    return raw(t);
  }
  Bytes& rec(RecordType t) { return u8(static_cast<int>(t)); }

  Bytes& header(std::int32_t root = 1) {
    return rec(RecordType::SerializedStreamHeader).i32(root).i32(-1).i32(1).i32(0);
  }
  Bytes& library(std::int32_t id, std::string_view name = kLib) {
    return rec(RecordType::BinaryLibrary).i32(id).str(name);
  }
  // Record kind, object id, class name, member count and names (member types follow).
  Bytes& classHead(RecordType kind, std::int32_t id, std::string_view name,
                   std::initializer_list<std::string_view> members) {
    rec(kind).i32(id).str(name).i32(static_cast<std::int32_t>(members.size()));
    for (std::string_view m : members) str(m);
    return *this;
  }
  Bytes& string(std::int32_t id, std::string_view t) { return rec(RecordType::BinaryObjectString).i32(id).str(t); }
  Bytes& ref(std::int32_t id) { return rec(RecordType::MemberReference).i32(id); }
  Bytes& null() { return rec(RecordType::ObjectNull); }
  Bytes& nulls(int n) {
    // The shortest run record that can hold n is used. A run of 1 also becomes a counted record
    // here; null() writes the single one.
    if (n <= 255) return rec(RecordType::ObjectNullMultiple256).u8(n);
    return rec(RecordType::ObjectNullMultiple).i32(n);
  }
  Bytes& int32Array(std::int32_t id, std::initializer_list<std::int32_t> values) {
    // The length comes before the element type code in this record, and the values follow with no
    // headers of their own.
    rec(RecordType::ArraySinglePrimitive).i32(id).i32(static_cast<std::int32_t>(values.size()));
    u8(static_cast<int>(PrimitiveType::Int32));
    for (std::int32_t v : values) i32(v);
    return *this;
  }
  Bytes& end() { return rec(RecordType::MessageEnd); }
};

// Binary type codes and primitive codes as bytes, for member type lists.
inline constexpr int kPrim = 0, kStr = 1, kObj = 2, kSys = 3, kCls = 4, kObjArr = 5, kStrArr = 6, kPrimArr = 7;
inline constexpr int kBool = 1, kInt32 = 8;

}  // namespace vel::nrbf::test
