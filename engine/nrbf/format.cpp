/*
 * Maps code bytes from a stream to the enums, and the enums to names for messages. The byte
 * functions test the range before they cast, so the reader can turn a nullopt into a BadType error
 * at that byte's offset. The name functions give a text for whatever value they get.
 */
#include "engine/nrbf/format.h"

namespace vel::nrbf {

std::optional<BinaryType> binaryTypeFromByte(std::uint8_t b) {
  // The codes run from 0 to 7 without a gap, so one bound is enough: 7 gives PrimitiveArray, 8
  // gives nullopt.
  if (b <= static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return static_cast<BinaryType>(b);
  return std::nullopt;
}

std::optional<PrimitiveType> primitiveTypeFromByte(std::uint8_t b) {
  // 4 is a gap inside the range and needs its own test.
  if (b == 0 || b == 4 || b > static_cast<std::uint8_t>(PrimitiveType::UInt64)) return std::nullopt;
  return static_cast<PrimitiveType>(b);
}

std::string_view binaryTypeName(BinaryType t) {
  switch (t) {
    case BinaryType::Primitive: return "Primitive";
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass: return "SystemClass";
    case BinaryType::Class: return "Class";
    case BinaryType::ObjectArray: return "ObjectArray";
    case BinaryType::StringArray: return "StringArray";
    case BinaryType::PrimitiveArray: return "PrimitiveArray";
  }
  // Reached only by a value that is no enumerator.
  return "?";
}

std::string_view primitiveTypeName(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
  }
  return "?";
}

}  // namespace vel::nrbf
