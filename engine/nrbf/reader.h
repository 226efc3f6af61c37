#pragma once
// Decodes one MS-NRBF stream into a Graph, strictly and safely: any damaged,
// truncated or hostile input gives one ReadError (a code, a short reason and
// the byte offset where decoding stopped), never a crash, and no allocation
// larger than the limits below allow.
//
//   ReadResult r = readNrbf(bytes);
//   if (!r) { log(r.error().reason, r.error().offset); return; }
//   const Graph& g = r.value();
//   // or, for code that works with vel::Result / vel::Error:
//   Result<Graph> g2 = readNrbfResult(bytes);   // message "<reason> at byte <offset>"
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/base/result.h"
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

class [[nodiscard]] ReadResult {
 public:
  ReadResult(Graph graph) : v_(std::move(graph)) {}
  ReadResult(ReadError error) : v_(std::move(error)) {}
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  Graph& value() & { return std::get<0>(v_); }
  const Graph& value() const& { return std::get<0>(v_); }
  Graph&& value() && { return std::get<0>(std::move(v_)); }
  const ReadError& error() const { return std::get<1>(v_); }

 private:
  std::variant<Graph, ReadError> v_;
};

ReadResult readNrbf(std::string_view bytes);
Result<Graph> readNrbfResult(std::string_view bytes);

}  // namespace vel::nrbf
