#pragma once
// How each kind of table row (data/record_fields.h) is read from a decoded stream,
// written, given its default and described; record_streams.h walks a record's
// table through these.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/record_fields.h"
#include "engine/base/result.h"
#include "engine/nrbf/builder.h"
#include "engine/nrbf/flat_graph.h"

// Why a stream gives no record: another class at its root, or a stream of the
// record's class that cannot be read as it (a member missing or of the wrong kind).
struct RecordError {
  bool otherClass = false;
  std::string message;
};

// One member of a record's stream layout, as its table gives it.
struct FieldLayout {
  std::string_view name;
  vel::nrbf::MemberType type;
  std::size_t padTo = 0;  // arrays: the length a shorter one is padded to
};

namespace record_io {

using vel::nrbf::ClassInfo;
using vel::nrbf::FlatGraph;
using vel::nrbf::Value;

// What a read walks.
struct ReadContext {
  const FlatGraph& graph;
};

// ---- reading ----

// Why a member could not be read.
enum class Fault : std::uint8_t { None, Missing, NotInt32, NotBoolean, NotString, NotInt32Array, NotStringArray, NotStringElement };

// "member 'gold' is not an Int32", "member 'gold' is missing from PlayerData".
vel::Error faultError(const ClassInfo& owner, std::string_view member, Fault fault);

// One member's value (nullptr: the class has no such member) into a field.
inline Fault read(const FlatGraph&, const Value* v, int32_t& out) {
  if (!v) return Fault::Missing;
  if (!v->isPrimitive(vel::nrbf::PrimitiveType::Int32)) return Fault::NotInt32;
  out = v->asInt32();
  return Fault::None;
}

inline Fault read(const FlatGraph&, const Value* v, bool& out) {
  if (!v) return Fault::Missing;
  if (!v->isPrimitive(vel::nrbf::PrimitiveType::Boolean)) return Fault::NotBoolean;
  out = v->asBool();
  return Fault::None;
}

// A null string reads as "".
inline Fault read(const FlatGraph& g, const Value* v, std::string& out) {
  if (!v) return Fault::Missing;
  if (v->isNull()) {
    out.clear();
    return Fault::None;
  }
  const FlatGraph::Entry* e = v->isReference() ? g.find(v->ref) : nullptr;
  if (!e || e->kind != FlatGraph::Kind::String) return Fault::NotString;
  out.assign(g.text(*e));
  return Fault::None;
}

// A missing or null array reads as empty; a shorter one is padded to padTo with fill.
Fault read(const FlatGraph& g, const Value* v, std::vector<int32_t>& out, std::size_t padTo, int32_t fill);
Fault read(const FlatGraph& g, const Value* v, std::vector<std::string>& out, std::size_t padTo, std::string_view fill);

// A list member of one class entry, with what its failures need to name.
struct ListSlot {
  const FlatGraph& graph;
  const ClassInfo& owner;
  std::string_view name;
  const Value* value;  // nullptr: no such member
};
// The first _size elements of the generic list.
bool listElements(const ListSlot& s, std::span<const Value>& out, vel::Error& err);
// The class entry that element i refers to.
const FlatGraph::Entry* listElement(const ListSlot& s, std::size_t i, const Value& v, vel::Error& err);
// Whether element i, of this class, is of elementClass.
bool elementOf(const ListSlot& s, std::size_t i, const ClassInfo& info, std::string_view elementClass, vel::Error& err);
vel::Error inElement(const ListSlot& s, std::size_t i, const vel::Error& e);

// The root's class entry, of className.
const FlatGraph::Entry* root(const FlatGraph& g, std::string_view className, RecordError& err);

// The index, in one class description, of the member each row of R reads (-1: none).
// Looked up by name when the description changes: once for a whole list.
template <class R>
class MemberIndices {
 public:
  const std::array<int, field::count<R>()>& of(const ClassInfo& info) {
    if (&info != last_) {
      static constexpr auto names = field::names<R>();
      for (std::size_t i = 0; i < names.size(); ++i) indices_[i] = info.memberIndex(names[i]);
      last_ = &info;
    }
    return indices_;
  }

 private:
  const ClassInfo* last_ = nullptr;
  std::array<int, field::count<R>()> indices_{};
};

template <class R>
bool readMembers(const ReadContext& c, const ClassInfo& info, std::span<const Value> values, MemberIndices<R>& indices,
                 R& r, vel::Error& err);

inline bool checked(Fault fault, const ClassInfo& owner, std::string_view member, vel::Error& err) {
  if (fault == Fault::None) return true;
  err = faultError(owner, member, fault);
  return false;
}

template <class R, class T>
bool readRow(const ReadContext& c, const ClassInfo& owner, const Value* v, const field::Scalar<R, T>& row, R& r,
             vel::Error& err) {
  return checked(read(c.graph, v, r.*row.member), owner, row.name, err);
}
template <class R>
bool readRow(const ReadContext& c, const ClassInfo& owner, const Value* v, const field::Text<R>& row, R& r,
             vel::Error& err) {
  return checked(read(c.graph, v, r.*row.member), owner, row.name, err);
}
template <class R, class T>
bool readRow(const ReadContext& c, const ClassInfo& owner, const Value* v, const field::Array<R, T>& row, R& r,
             vel::Error& err) {
  return checked(read(c.graph, v, r.*row.member, row.length, row.fill), owner, row.name, err);
}
template <class R, class E>
bool readRow(const ReadContext& c, const ClassInfo& owner, const Value* v, const field::List<R, E>& row, R& r,
             vel::Error& err) {
  const FlatGraph& g = c.graph;
  const ListSlot s{g, owner, row.name, v};
  std::span<const Value> elements;
  if (!listElements(s, elements, err)) return false;
  std::vector<E>& out = r.*row.member;
  out.clear();
  out.reserve(elements.size());
  MemberIndices<E> indices;
  const ClassInfo* known = nullptr;  // elements mostly share one description
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const FlatGraph::Entry* e = listElement(s, i, elements[i], err);
    if (!e) return false;
    const ClassInfo& info = g.classInfo(*e);
    if (&info != known) {
      if (!elementOf(s, i, info, E::kClassName, err)) return false;
      known = &info;
    }
    if (!readMembers(c, info, g.values(*e), indices, out.emplace_back(), err)) {
      err = inElement(s, i, err);
      return false;
    }
  }
  return true;
}

// The members of one class record (its description and values) into r, row by row.
template <class R>
bool readMembers(const ReadContext& c, const ClassInfo& info, std::span<const Value> values, MemberIndices<R>& indices,
                 R& r, vel::Error& err) {
  const auto& at = indices.of(info);
  return field::all<R>([&](const auto& row, std::size_t i) {
    auto k = static_cast<std::size_t>(at[i]);  // -1 becomes too large: no such member
    return readRow(c, info, k < values.size() ? &values[k] : nullptr, row, r, err);
  });
}

// ---- writing ----

template <class R, class T>
void writeRow(vel::nrbf::RecordBuilder& b, const field::Scalar<R, T>& row, const R& r) {
  if constexpr (std::is_same_v<T, bool>) {
    b.boolean(std::string(row.name), r.*row.member);
  } else {
    b.int32(std::string(row.name), r.*row.member);
  }
}
template <class R>
void writeRow(vel::nrbf::RecordBuilder& b, const field::Text<R>& row, const R& r) {
  b.string(std::string(row.name), r.*row.member);
}
template <class R, class T>
void writeRow(vel::nrbf::RecordBuilder& b, const field::Array<R, T>& row, const R& r) {
  const std::vector<T>& values = r.*row.member;
  if constexpr (std::is_same_v<T, std::string>) {
    b.stringArray(std::string(row.name), std::vector<std::optional<std::string>>(values.begin(), values.end()));
  } else {
    b.int32Array(std::string(row.name), values);
  }
}
template <class R>
vel::nrbf::RecordBuilder build(const R& r);
template <class R, class E>
void writeRow(vel::nrbf::RecordBuilder& b, const field::List<R, E>& row, const R& r) {
  std::vector<vel::nrbf::RecordBuilder> elements;
  elements.reserve((r.*row.member).size());
  for (const E& e : r.*row.member) elements.push_back(build(e));
  b.list(std::string(row.name), std::string(E::kClassName), std::move(elements));
}
// The record as a class of the game's library, every row a member in table order.
template <class R>
vel::nrbf::RecordBuilder build(const R& r) {
  vel::nrbf::RecordBuilder b{std::string(R::kClassName)};
  field::all<R>([&](const auto& row, std::size_t) {
    writeRow(b, row, r);
    return true;
  });
  return b;
}

// ---- defaults ----

template <class R, class T>
void setDefault(const field::Scalar<R, T>& row, R& r) {
  r.*row.member = row.fallback;
}
template <class R>
void setDefault(const field::Text<R>& row, R& r) {
  r.*row.member = std::string(row.fallback);
}
template <class R, class T>
void setDefault(const field::Array<R, T>& row, R& r) {
  r.*row.member = std::vector<T>(row.length, T(row.fill));
}
template <class R, class E>
void setDefault(const field::List<R, E>& row, R& r) {
  r.*row.member = row.makeDefault ? row.makeDefault() : std::vector<E>();
}

// ---- layouts ----

vel::nrbf::MemberType streamType(vel::nrbf::BinaryType binary,
                                 vel::nrbf::PrimitiveType primitive = vel::nrbf::PrimitiveType::Int32);
vel::nrbf::MemberType listType(std::string_view elementClass);

template <class R, class T>
FieldLayout layoutOf(const field::Scalar<R, T>& row) {
  using vel::nrbf::PrimitiveType;
  return {row.name, streamType(vel::nrbf::BinaryType::Primitive,
                               std::is_same_v<T, bool> ? PrimitiveType::Boolean : PrimitiveType::Int32)};
}
template <class R>
FieldLayout layoutOf(const field::Text<R>& row) {
  return {row.name, streamType(vel::nrbf::BinaryType::String)};
}
template <class R, class T>
FieldLayout layoutOf(const field::Array<R, T>& row) {
  using vel::nrbf::BinaryType;
  return {row.name, streamType(std::is_same_v<T, std::string> ? BinaryType::StringArray : BinaryType::PrimitiveArray),
          row.length};
}
template <class R, class E>
FieldLayout layoutOf(const field::List<R, E>& row) {
  return {row.name, listType(E::kClassName)};
}

}  // namespace record_io
