#pragma once
// The decoded objects of one stream in a few flat arrays: one entry per object,
// every member value and array element in one shared value store, strings as views.
// It is what the reader builds (a handful of allocations whatever the stream holds)
// and what typed readers walk; toGraph() turns it into the Graph that the writer,
// the dump and the tools take.
//
//   Result<FlatGraph, ReadError> r = readFlatGraph(bytes);   // reader.h
//   const FlatGraph& g = r.value();
//   const FlatGraph::Entry* root = g.find(g.root);
//   if (root && root->kind == FlatGraph::Kind::Class) g.classInfo(*root).name ...;
//   for (const Value& v : g.values(*root)) ...;
//   std::string_view s = g.text(*g.find(v.ref));           // a string entry
//
// Strings are views into the bytes it was read from: keep them alive while the
// FlatGraph is in use.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/id_map.h"

namespace vel::nrbf {

class FlatGraph {
 public:
  enum class Kind : std::uint8_t { Class, String, Array };
  struct Entry {
    ObjectId id = 0;
    Kind kind = Kind::Class;
    std::uint32_t index = 0;  // class: its description; array: its element type
    std::uint32_t first = 0;  // class, array: its first value in the store; string: its first byte
    std::uint32_t count = 0;  // class, array: how many values; string: how many bytes
  };
  struct ArrayType {
    ArrayRecord::Shape shape = ArrayRecord::Shape::SingleObject;
    MemberType element;
  };

  ObjectId root = 0;
  std::vector<std::string> decimals;  // texts of Decimal values (see Value::bits)

  // Every entry, in the order added (decoded: the order their records end).
  const std::vector<Entry>& entries() const { return entries_; }
  // The entry of an object; nullptr for an id no entry has (or one only claimed).
  const Entry* find(ObjectId id) const {
    std::uint32_t i = index_.find(id);
    return i < entries_.size() ? &entries_[i] : nullptr;
  }
  std::span<const Value> values(const Entry& e) const { return {values_.data() + e.first, e.count}; }
  const ClassInfo& classInfo(const Entry& e) const { return *classes_[e.index]; }
  const std::shared_ptr<const ClassInfo>& sharedClassInfo(const Entry& e) const { return classes_[e.index]; }
  std::string_view text(const Entry& e) const { return text_.substr(e.first, e.count); }
  const ArrayType& arrayType(const Entry& e) const { return arrays_[e.index]; }

  // ---- building ----
  // The bytes every string entry lies in (the stream's).
  explicit FlatGraph(std::string_view text = {}) : text_(text) {}
  // Moves only: a copy of flatten()'s own text would leave its views behind.
  FlatGraph(FlatGraph&&) = default;
  FlatGraph& operator=(FlatGraph&&) = default;
  FlatGraph(const FlatGraph&) = delete;
  FlatGraph& operator=(const FlatGraph&) = delete;
  // Room for about this many objects and values.
  void reserve(std::size_t objects, std::size_t values);
  // A class description or an array element type that entries refer to by index.
  std::uint32_t addClassInfo(std::shared_ptr<const ClassInfo> info);
  std::uint32_t addArrayType(ArrayType type);
  // Takes an id for an object still being read, which is added later; false when
  // the id is taken or claimed already.
  bool claim(ObjectId id) { return index_.insert(id, kClaimed); }
  // Entries; false (nothing added) when the id is taken. A class or an array may
  // come under an id it claimed; a string, whole when it is met, under a new one.
  bool addClass(ObjectId id, std::uint32_t classIndex, std::span<const Value> values);
  bool addArray(ObjectId id, std::uint32_t typeIndex, std::span<const Value> values);
  bool addString(ObjectId id, std::string_view text);  // text lies in the bytes given above
  // Values appended to the store directly, for an array entry added with
  // addArrayFromStore() right after: the first one's position.
  std::uint32_t storeSize() const { return static_cast<std::uint32_t>(values_.size()); }
  void storeValue(Value v) { values_.push_back(v); }
  bool addArrayFromStore(ObjectId id, std::uint32_t typeIndex, std::uint32_t first);

 private:
  static constexpr std::uint32_t kClaimed = IdMap::kNone - 1;
  bool addEntry(Entry e, bool mayBeClaimed);
  friend FlatGraph flatten(const Graph& graph);

  std::vector<Entry> entries_;
  std::vector<Value> values_;
  std::string_view text_;
  std::vector<char> ownText_;  // flatten(): the Graph's strings, one after another
  std::vector<std::shared_ptr<const ClassInfo>> classes_;
  std::vector<ArrayType> arrays_;
  IdMap index_;
};

// The Graph of the same objects (owning copies of every string).
Graph toGraph(const FlatGraph& flat);
// The flat form of a Graph (with copies of its strings).
FlatGraph flatten(const Graph& graph);

}  // namespace vel::nrbf
