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
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record_rows.h"
#include "data/records.h"
#include "engine/base/result.h"
#include "engine/nrbf/flat_graph.h"
#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"

template <class R>
using RecordResult = vel::Result<R, RecordError>;  // RecordError: data/record_rows.h

template <class R>
R defaultRecord();
template <class R>
vel::nrbf::Graph recordToGraph(const R& record);
template <class R>
RecordResult<R> recordFromFlatGraph(const vel::nrbf::FlatGraph& graph);
// The record of a whole stream: the reader's checks (a damaged stream is a
// RecordError naming its fault and byte), then the record's.
template <class R>
RecordResult<R> recordFromStream(std::string_view bytes);
template <class R>
RecordResult<R> recordFromGraph(const vel::nrbf::Graph& graph);
template <class R>
std::vector<FieldLayout> recordLayout();

// A graph whose root is one of the SaveRecords classes, read into its record and
// turned back into the graph the game would write for it. nullopt when the root is
// no record class; an error when it is one but cannot be read as that record.
std::optional<vel::Result<vel::nrbf::Graph>> normalizeRecordGraph(const vel::nrbf::Graph& graph);

// ---- the table walks, by the rows of data/record_rows.h ----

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

namespace record_io {
template <class R>
RecordResult<R> readRecord(const ReadContext& c) {
  RecordError failure;
  const FlatGraph::Entry* root = record_io::root(c.graph, R::kClassName, failure);
  if (!root) return failure;
  R r;
  MemberIndices<R> indices;
  vel::Error err;
  if (!readMembers(c, c.graph.classInfo(*root), c.graph.values(*root), indices, r, err)) {
    return RecordError{false, std::move(err.message)};
  }
  return r;
}
}  // namespace record_io

template <class R>
RecordResult<R> recordFromFlatGraph(const vel::nrbf::FlatGraph& graph) {
  return record_io::readRecord<R>(record_io::ReadContext{graph});
}

template <class R>
RecordResult<R> recordFromStream(std::string_view bytes) {
  vel::nrbf::FlatReadResult graph = vel::nrbf::readFlatGraph(bytes);
  if (!graph) return RecordError{false, graph.error().message()};
  return recordFromFlatGraph<R>(graph.value());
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
