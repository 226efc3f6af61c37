#pragma once
// The save records in their MS-NRBF streams, by each record's table (data/records.h).
//
// Writing: the record's class (with the game's library) at the root, every row of
// its table a member in table order: int32 as Int32, bool as Boolean, strings as
// string records, arrays as Int32 or string arrays, lists as the system's generic
// list of their element class (_items, _size, _version).
//
// Reading checks the root class and the kind of every member, and accepts any
// library name and any list type name. A null string reads as "". A missing (null or
// absent) or short array is padded to its row's length with its row's value (stage
// arrays 20, progress 60, other 20, prize boards 10 with 0, codes 20 with "0"); a
// longer array is kept whole. Members the record does not know are ignored. Members
// are found by name once per class description (the elements of a list share one),
// and strings are copied once, from the stream's bytes into the record.
//
//   vel::nrbf::Graph g = recordToGraph(player);
//   RecordResult<PlayerData> back = recordFromGraph<PlayerData>(g);
//   auto flat = vel::nrbf::readFlatGraph(bytes);                // the fast way from bytes
//   RecordResult<PlayerData> loaded = recordFromFlatGraph<PlayerData>(flat.value());
//   PlayerData fresh = defaultRecord<PlayerData>();              // the new player
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "engine/base/result.h"
#include "engine/nrbf/builder.h"
#include "engine/nrbf/flat_graph.h"
#include "engine/nrbf/graph.h"

// Why a stream gives no record: another class at its root, or a stream of the
// record's class that cannot be read as it (a member missing or of the wrong kind).
struct RecordError {
  bool otherClass = false;
  std::string message;
};

template <class R>
using RecordResult = vel::Result<R, RecordError>;

// One member of a record's stream layout, as its table gives it.
struct FieldLayout {
  std::string_view name;
  vel::nrbf::MemberType type;
  std::size_t padTo = 0;  // arrays: the length a shorter one is padded to
};

template <class R>
R defaultRecord();
template <class R>
vel::nrbf::Graph recordToGraph(const R& record);
template <class R>
RecordResult<R> recordFromFlatGraph(const vel::nrbf::FlatGraph& graph);
template <class R>
RecordResult<R> recordFromGraph(const vel::nrbf::Graph& graph);
template <class R>
std::vector<FieldLayout> recordLayout();

// True for the class names of SaveRecords.
bool isRecordClass(std::string_view className);

// A graph whose root is one of the SaveRecords classes, read into its record and
// turned back into the graph the game would write for it. nullopt when the root is
// no record class; an error when it is one but cannot be read as that record.
std::optional<vel::Result<vel::nrbf::Graph>> normalizeRecordGraph(const vel::nrbf::Graph& graph);

// ---- the table walks ----

namespace record_io {

using vel::nrbf::FlatGraph;
using vel::nrbf::Value;

// The member of one class entry that one row reads.
struct Slot {
  const FlatGraph& graph;
  const vel::nrbf::ClassInfo& owner;
  std::string_view name;
  const Value* value;  // nullptr: no such member
};

// Failures, each naming the member ("member 'gold' is not an Int32").
vel::Error memberError(const Slot& s, std::string_view what);
vel::Error missing(const Slot& s);
vel::Error inElement(const Slot& s, std::size_t i, const vel::Error& e);

inline bool read(const Slot& s, int32_t& out, vel::Error& err) {
  if (s.value && s.value->isPrimitive(vel::nrbf::PrimitiveType::Int32)) {
    out = s.value->asInt32();
    return true;
  }
  err = s.value ? memberError(s, "is not an Int32") : missing(s);
  return false;
}

inline bool read(const Slot& s, bool& out, vel::Error& err) {
  if (s.value && s.value->isPrimitive(vel::nrbf::PrimitiveType::Boolean)) {
    out = s.value->asBool();
    return true;
  }
  err = s.value ? memberError(s, "is not a Boolean") : missing(s);
  return false;
}

inline bool read(const Slot& s, std::string& out, vel::Error& err) {
  if (!s.value) {
    err = missing(s);
    return false;
  }
  if (s.value->isNull()) {
    out.clear();
    return true;
  }
  const FlatGraph::Entry* e = s.value->isReference() ? s.graph.find(s.value->ref) : nullptr;
  if (!e || e->kind != FlatGraph::Kind::String) {
    err = memberError(s, "is not a string");
    return false;
  }
  out.assign(s.graph.text(*e));
  return true;
}

bool read(const Slot& s, std::vector<int32_t>& out, std::size_t padTo, int32_t fill, vel::Error& err);
bool read(const Slot& s, std::vector<std::string>& out, std::size_t padTo, std::string_view fill, vel::Error& err);
// The first _size elements of a generic list member.
bool listElements(const Slot& s, std::span<const Value>& out, vel::Error& err);
// The class entry that list element i refers to, which must be of elementClass.
const FlatGraph::Entry* listElement(const Slot& s, std::size_t i, const Value& v, std::string_view elementClass,
                                    vel::Error& err);
// The root's class entry, of className.
const FlatGraph::Entry* root(const FlatGraph& g, std::string_view className, RecordError& err);

// The index, in one class description, of the member each row of R reads (-1: none).
// Looked up by name when the description changes: once for a whole list.
template <class R>
class MemberIndices {
 public:
  const std::array<int, field::count<R>()>& of(const vel::nrbf::ClassInfo& info) {
    if (&info != last_) {
      static constexpr auto names = field::names<R>();
      for (std::size_t i = 0; i < names.size(); ++i) indices_[i] = info.memberIndex(names[i]);
      last_ = &info;
    }
    return indices_;
  }

 private:
  const vel::nrbf::ClassInfo* last_ = nullptr;
  std::array<int, field::count<R>()> indices_{};
};

template <class R>
bool readFields(const FlatGraph& g, const FlatGraph::Entry& e, MemberIndices<R>& indices, R& r, vel::Error& err);

template <class R, class T>
bool readRow(const Slot& s, const field::Scalar<R, T>& row, R& r, vel::Error& err) {
  return read(s, r.*row.member, err);
}
template <class R>
bool readRow(const Slot& s, const field::Text<R>& row, R& r, vel::Error& err) {
  return read(s, r.*row.member, err);
}
template <class R, class T>
bool readRow(const Slot& s, const field::Array<R, T>& row, R& r, vel::Error& err) {
  return read(s, r.*row.member, row.length, row.fill, err);
}
template <class R, class E>
bool readRow(const Slot& s, const field::List<R, E>& row, R& r, vel::Error& err) {
  std::span<const Value> elements;
  if (!listElements(s, elements, err)) return false;
  std::vector<E>& out = r.*row.member;
  out.clear();
  out.reserve(elements.size());
  MemberIndices<E> indices;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const FlatGraph::Entry* e = listElement(s, i, elements[i], E::kClassName, err);
    if (!e) return false;
    if (!readFields(s.graph, *e, indices, out.emplace_back(), err)) {
      err = inElement(s, i, err);
      return false;
    }
  }
  return true;
}

template <class R>
bool readFields(const FlatGraph& g, const FlatGraph::Entry& e, MemberIndices<R>& indices, R& r, vel::Error& err) {
  const vel::nrbf::ClassInfo& info = g.classInfo(e);
  const auto& at = indices.of(info);
  std::span<const Value> values = g.values(e);
  return field::all<R>([&](const auto& row, std::size_t i) {
    const Value* v = at[i] >= 0 && static_cast<std::size_t>(at[i]) < values.size() ? &values[static_cast<std::size_t>(at[i])] : nullptr;
    return readRow(Slot{g, info, row.name, v}, row, r, err);
  });
}

// Writing.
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
template <class R>
vel::nrbf::RecordBuilder build(const R& r) {
  vel::nrbf::RecordBuilder b{std::string(R::kClassName)};
  field::all<R>([&](const auto& row, std::size_t) {
    writeRow(b, row, r);
    return true;
  });
  return b;
}

// Defaults.
template <class R, class T>
void setDefault(const field::Scalar<R, T>& row, R& r) { r.*row.member = row.fallback; }
template <class R>
void setDefault(const field::Text<R>& row, R& r) { r.*row.member = std::string(row.fallback); }
template <class R, class T>
void setDefault(const field::Array<R, T>& row, R& r) { r.*row.member = std::vector<T>(row.length, T(row.fill)); }
template <class R, class E>
void setDefault(const field::List<R, E>& row, R& r) { r.*row.member = row.makeDefault ? row.makeDefault() : std::vector<E>(); }

// Layouts.
vel::nrbf::MemberType primitiveType(vel::nrbf::PrimitiveType t);
vel::nrbf::MemberType streamType(vel::nrbf::BinaryType binary, vel::nrbf::PrimitiveType t = vel::nrbf::PrimitiveType::Int32);
vel::nrbf::MemberType listType(std::string_view elementClass);

template <class R, class T>
FieldLayout layoutOf(const field::Scalar<R, T>& row) {
  return {row.name, primitiveType(std::is_same_v<T, bool> ? vel::nrbf::PrimitiveType::Boolean : vel::nrbf::PrimitiveType::Int32)};
}
template <class R>
FieldLayout layoutOf(const field::Text<R>& row) {
  return {row.name, streamType(vel::nrbf::BinaryType::String)};
}
template <class R, class T>
FieldLayout layoutOf(const field::Array<R, T>& row) {
  return {row.name,
          std::is_same_v<T, std::string> ? streamType(vel::nrbf::BinaryType::StringArray)
                                         : streamType(vel::nrbf::BinaryType::PrimitiveArray),
          row.length};
}
template <class R, class E>
FieldLayout layoutOf(const field::List<R, E>& row) {
  return {row.name, listType(E::kClassName)};
}

}  // namespace record_io

template <class R>
R defaultRecord() {
  R r;
  field::all<R>([&](const auto& row, std::size_t) {
    record_io::setDefault(row, r);
    return true;
  });
  return r;
}

template <class R>
vel::nrbf::Graph recordToGraph(const R& record) {
  return record_io::build(record).build();
}

template <class R>
RecordResult<R> recordFromFlatGraph(const vel::nrbf::FlatGraph& graph) {
  RecordError failure;
  const vel::nrbf::FlatGraph::Entry* root = record_io::root(graph, R::kClassName, failure);
  if (!root) return failure;
  R r;
  record_io::MemberIndices<R> indices;
  vel::Error err;
  if (!record_io::readFields(graph, *root, indices, r, err)) return RecordError{false, std::move(err.message)};
  return r;
}

template <class R>
RecordResult<R> recordFromGraph(const vel::nrbf::Graph& graph) {
  return recordFromFlatGraph<R>(vel::nrbf::flatten(graph));
}

template <class R>
std::vector<FieldLayout> recordLayout() {
  std::vector<FieldLayout> out;
  field::all<R>([&](const auto& row, std::size_t) {
    out.push_back(record_io::layoutOf(row));
    return true;
  });
  return out;
}
