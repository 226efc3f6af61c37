#pragma once
// The decoded object graph of one MS-NRBF stream: a plain typed description of
// class records, strings and arrays, keyed by object id. Nothing is instantiated
// by name; every reference in a Graph returned by readNrbf() names an object
// that exists and has the kind its member type asks for.
//
//   const Graph& g = ...;
//   const ClassRecord* root = g.rootClass();          // nullptr unless a class record
//   root->info->name                                   // "PlayerData"
//   const Value* v = root->member("gold");             // nullptr when absent
//   if (v && v->isPrimitive(PrimitiveType::Int32)) v->asInt32();
//   const std::string* s = g.stringAt(v->ref);         // when v->isReference()
//
// For typed access by member name with error messages, see view.h.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/nrbf/format.h"
#include "engine/nrbf/id_map.h"

namespace vel::nrbf {

using ObjectId = std::int32_t;

// The declared type of a member or of an array's elements.
struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                           // SystemClass and Class only
  std::string library;                             // Class only: the library's name

  friend bool operator==(const MemberType&, const MemberType&) = default;
};

// One member value or array element: a null, an inline primitive, or a
// reference to another object of the graph (strings are objects too).
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::Int32;  // Primitive only
  ObjectId ref = 0;                           // Reference only
  // Primitive only: the value's little-endian bytes, zero-extended. Boolean 0/1;
  // Single/Double their IEEE bits; TimeSpan/DateTime the raw 64 bits; Char the
  // Unicode code point; Decimal an index into Graph::decimals.
  std::uint64_t bits = 0;

  static Value null() { return {}; }
  static Value reference(ObjectId id) {
    Value v;
    v.kind = Kind::Reference;
    v.ref = id;
    return v;
  }
  static Value primitive(PrimitiveType t, std::uint64_t bits) {
    Value v;
    v.kind = Kind::Primitive;
    v.type = t;
    v.bits = bits;
    return v;
  }
  static Value int32(std::int32_t v) { return primitive(PrimitiveType::Int32, static_cast<std::uint32_t>(v)); }
  static Value boolean(bool v) { return primitive(PrimitiveType::Boolean, v ? 1 : 0); }

  bool isNull() const { return kind == Kind::Null; }
  bool isReference() const { return kind == Kind::Reference; }
  bool isPrimitive() const { return kind == Kind::Primitive; }
  bool isPrimitive(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
  std::int32_t asInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  bool asBool() const { return bits != 0; }

  friend bool operator==(const Value&, const Value&) = default;
};

// A class description, shared by every record of that class in one stream
// (ClassWithId records reuse the description of an earlier record).
struct ClassInfo {
  std::string name;     // "PlayerData", "System.Collections.Generic.List`1[[...]]"
  std::string library;  // the library's name; empty for a system class
  bool system = false;  // written as a system class (no library)
  bool typed = true;    // the stream carried member types (false: every member is Object)
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // same length as memberNames

  // Index of the member with this name, or -1.
  int memberIndex(std::string_view memberName) const;
  // Same name, library, kind and members (used to share descriptions when writing).
  bool sameLayout(const ClassInfo& other) const;
};

struct ClassRecord {
  std::shared_ptr<const ClassInfo> info;
  std::vector<Value> values;  // one per member, in member order

  // The value of the member with this name, or nullptr.
  const Value* member(std::string_view memberName) const;
};

struct StringRecord {
  std::string value;  // UTF-8
};

struct ArrayRecord {
  enum class Shape : std::uint8_t {
    SinglePrimitive,  // ArraySinglePrimitive
    SingleString,     // ArraySingleString
    SingleObject,     // ArraySingleObject
    Binary,           // BinaryArray (rank 1, lower bound 0)
  };
  Shape shape = Shape::SingleObject;
  MemberType element;          // the element type (for Single* shapes implied by the shape)
  std::vector<Value> elements;  // the array's full length, nulls included
};

struct Object {
  ObjectId id = 0;
  std::variant<ClassRecord, StringRecord, ArrayRecord> data;

  const ClassRecord* asClass() const { return std::get_if<ClassRecord>(&data); }
  const StringRecord* asString() const { return std::get_if<StringRecord>(&data); }
  const ArrayRecord* asArray() const { return std::get_if<ArrayRecord>(&data); }
};

class Graph {
 public:
  ObjectId root = 0;
  std::vector<std::string> decimals;  // texts of Decimal values (see Value::bits)

  // Adds an object; false (nothing added) when the id is taken.
  bool add(Object object);
  // Room for this many objects without reallocating.
  void reserve(std::size_t objectCount);
  // Every object, in the order added (for a decoded graph: the order their
  // records end, so an object written inside another comes before it).
  const std::vector<Object>& objects() const { return objects_; }

  const Object* find(ObjectId id) const;
  const ClassRecord* classAt(ObjectId id) const;
  const std::string* stringAt(ObjectId id) const;
  const ArrayRecord* arrayAt(ObjectId id) const;

  // The root object as a class record, or nullptr when it is a string or an array.
  const ClassRecord* rootClass() const;

 private:
  std::vector<Object> objects_;
  IdMap index_;
};

}  // namespace vel::nrbf
