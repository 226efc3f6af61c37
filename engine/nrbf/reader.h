#pragma once
// Decodes one MS-NRBF stream, strictly and safely: any damaged, truncated or
// hostile input gives one ReadError (a code, a short reason and the byte offset
// where decoding stopped), never a crash, and no allocation larger than the
// limits below allow.
//
//   ReadResult r = readNrbf(bytes);
//   if (!r) { log(r.error().reason, r.error().offset); return; }
//   const Graph& g = r.value();
//   // or, for typed reading without building the Graph (views into bytes):
//   FlatReadResult f = readFlatGraph(bytes);
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/nrbf/flat_graph.h"
#include "engine/nrbf/graph.h"

namespace vel::nrbf {

// Fixed caps on what one stream may hold.
inline constexpr std::size_t kMaxStreamBytes = 4u * 1024u * 1024u;
inline constexpr std::int32_t kMaxArrayLength = 100'000;
inline constexpr std::int32_t kMaxMembers = 10'000;
// Array elements of the whole graph may exceed the stream's bytes (null runs),
// but never this many plus one per byte of the stream.
inline constexpr std::size_t kElementBudgetBase = 100'000;

enum class ReadErrorCode : std::uint8_t {
  TooLarge,           // the stream is over kMaxStreamBytes
  Truncated,          // the stream ends inside a record or before MessageEnd
  BadHeader,          // missing or wrong serialisation header
  UnknownRecord,      // a record kind the format does not define (or we do not take)
  UnexpectedRecord,   // a known record where it may not stand
  BadType,            // an unknown binary or primitive type, or one not allowed there
  BadLength,          // a negative or over-long length, count or varint
  LimitExceeded,      // over one of the fixed caps
  BadValue,           // an invalid value (boolean not 0/1, bad UTF-8, rank not 1, ...)
  DuplicateId,        // an object or library id used twice
  UnknownLibrary,     // a library id used before its library record
  UnknownMetadata,    // ClassWithId naming no earlier class record
  DanglingReference,  // a reference to an id no object has
  WrongKind,          // a reference to an object of the wrong kind
  BadList,            // a generic list whose _size is negative or larger than _items
  TrailingBytes,      // bytes after MessageEnd
};

struct ReadError {
  ReadErrorCode code = ReadErrorCode::Truncated;
  std::string reason;  // short, lower case, e.g. "unknown record kind 42"
  std::size_t offset = 0;

  // "<reason> at byte <offset>"
  std::string message() const;
};

using ReadResult = Result<Graph, ReadError>;
using FlatReadResult = Result<FlatGraph, ReadError>;

ReadResult readNrbf(std::string_view bytes);
// The same checks; its strings view `bytes`, which must outlive it.
FlatReadResult readFlatGraph(std::string_view bytes);

}  // namespace vel::nrbf
