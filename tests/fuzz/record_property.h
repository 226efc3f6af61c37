#pragma once
// What must hold for any bytes read as a save record:
// - the graph reader and the flat reader (the one loads use) agree on whether the bytes
//   are a stream, and read the same record from it;
// - only the record class named at the root reads it, and pads it to its rows' lengths;
// - written back the game's way it reads as the same record, and writing that again
//   gives the same bytes; normalising the stream's graph (savedump) gives those bytes;
// - an error always says why and tells another record's root from a damaged one, and
//   normalising fails exactly where the root's own class fails.
// Returns what broke, or "".
#include <optional>
#include <string>
#include <string_view>

#include "data/record_streams.h"
#include "data/records.h"
#include "engine/nrbf/flat_graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

template <class R>
std::string paddingFault(const R& r) {
  std::string fault;
  field::all<R>([&](const auto& row, std::size_t) {
    if constexpr (requires { row.length; }) {
      if ((r.*row.member).size() < row.length) fault = std::string(row.name) + " shorter than its row";
    }
    return fault.empty();
  });
  return fault;
}

inline std::string checkRecordBytes(std::string_view bytes) {
  vel::nrbf::ReadResult full = vel::nrbf::readNrbf(bytes);
  vel::nrbf::FlatReadResult flat = vel::nrbf::readFlatGraph(bytes);
  if (full.ok() != flat.ok()) return full.ok() ? "only the graph reader reads it" : "only the flat reader reads it";
  const vel::nrbf::ClassRecord* root = full ? full.value().rootClass() : nullptr;
  const std::string rootClass = root && root->info ? root->info->name : "";
  const auto normal = full ? normalizeRecordGraph(full.value()) : std::nullopt;
  std::string fault;
  bool rootIsARecord = false;
  anySaveRecord([&]<class R>() {
    RecordResult<R> r = recordFromStream<R>(bytes);
    auto broke = [&](const std::string& what) {
      fault = std::string(R::kClassName) + ": " + what;
      return true;
    };
    const bool ours = !rootClass.empty() && rootClass == R::kClassName;
    rootIsARecord = rootIsARecord || ours;
    if (!r) {
      if (r.error().message.empty()) return broke("an error without a reason");
      if (r.error().otherClass != (!ours && !rootClass.empty())) return broke("another record's root misjudged");
      if (ours && (!normal || normal->ok())) return broke("normalising reads what the record cannot");
      return false;
    }
    if (!ours) return broke("read from a stream whose root is " + (rootClass.empty() ? "no class" : rootClass));
    if (std::string pad = paddingFault(r.value()); !pad.empty()) return broke(pad);
    RecordResult<R> viaGraph = recordFromGraph<R>(full.value());
    if (!viaGraph || !(viaGraph.value() == r.value())) return broke("the graph reads another record");
    const std::string once = vel::nrbf::writeNrbf(recordToGraph(r.value()));
    RecordResult<R> again = recordFromStream<R>(once);
    if (!again) return broke("our own stream does not read: " + again.error().message);
    if (!(again.value() == r.value())) return broke("written and read again it changes");
    if (vel::nrbf::writeNrbf(recordToGraph(again.value())) != once) return broke("rewriting changes the bytes");
    if (!normal || !normal->ok() || vel::nrbf::writeNrbf(normal->value()) != once)
      return broke("normalising gives other bytes than the record");
    return false;
  });
  if (!fault.empty()) return fault;
  if (normal.has_value() != rootIsARecord) return "normalising and the records disagree on the root's class";
  return "";
}
