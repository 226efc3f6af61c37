#pragma once
// Codes of the MS-NRBF binary serialisation format (record kinds, member binary
// types, primitive types) and their names for messages.
//
//   if (auto t = primitiveTypeFromByte(b)) ...;   // nullopt for an unknown code
//   primitiveTypeName(PrimitiveType::Int32)        // "Int32"
#include <cstdint>
#include <optional>
#include <string_view>

namespace vel::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a member (or an array element) is typed.
enum class BinaryType : std::uint8_t {
  Primitive = 0,       // inline value, no record; see PrimitiveType
  String = 1,          // a string record, a reference to one, or null
  Object = 2,          // any record (also MemberPrimitiveTyped)
  SystemClass = 3,     // an object of a system class, named by MemberType::className
  Class = 4,           // an object of a class of a library (className + library)
  ObjectArray = 5,     // object[]
  StringArray = 6,     // string[]
  PrimitiveArray = 7,  // an array of one PrimitiveType
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  // Null (17) and String (18) exist in the format but never type a value we store.
};

std::optional<BinaryType> binaryTypeFromByte(std::uint8_t b);
// Only the sixteen value types above; 0, 4, 17, 18 and above are rejected.
std::optional<PrimitiveType> primitiveTypeFromByte(std::uint8_t b);

std::string_view binaryTypeName(BinaryType t);
std::string_view primitiveTypeName(PrimitiveType t);

// Bytes of a fixed-size primitive, or 0 for Char and Decimal (variable size).
constexpr int primitiveFixedSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return 0;
  }
  return 0;
}

}  // namespace vel::nrbf
