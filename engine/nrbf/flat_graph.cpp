/*
 * Holds a graph in flat arrays: each object is one Entry whose first and count mark a run in the
 * shared value or text store, and an index leads from its id to the entry's position. Class
 * descriptions and array types are added before the entries that use them, since an entry stores
 * their index. toGraph() copies this form into separate objects; flatten() goes the other way and
 * keeps the source order.
 */
#include "engine/nrbf/flat_graph.h"

namespace vel::nrbf {

void FlatGraph::reserve(std::size_t objects, std::size_t values) {
  entries_.reserve(objects);
  index_.reserve(objects);
  values_.reserve(values);
}

std::uint32_t FlatGraph::addClassInfo(std::shared_ptr<const ClassInfo> info) {
  classes_.push_back(std::move(info));
  return static_cast<std::uint32_t>(classes_.size() - 1);
}

std::uint32_t FlatGraph::addArrayType(ArrayType type) {
  arrays_.push_back(std::move(type));
  return static_cast<std::uint32_t>(arrays_.size() - 1);
}

// Updates the index first and appends the entry only if that worked, so a refused id leaves
// entries_ as it was. An id marked kClaimed is filled in only with mayBeClaimed, which classes and
// arrays pass; strings go straight to insert().
bool FlatGraph::addEntry(Entry e, bool mayBeClaimed) {
  auto at = static_cast<std::uint32_t>(entries_.size());
  if (mayBeClaimed && index_.find(e.id) == kClaimed) {
    index_.set(e.id, at);
  } else if (!index_.insert(e.id, at)) {
    return false;
  }
  entries_.push_back(e);
  return true;
}

// (Values of an entry whose id turns out taken stay in the store, unused.)
bool FlatGraph::addClass(ObjectId id, std::uint32_t classIndex, std::span<const Value> values) {
  // Read before the values are appended, because the run starts at the old end of the store.
  auto first = storeSize();
  values_.insert(values_.end(), values.begin(), values.end());
  return addEntry({.id = id, .kind = Kind::Class, .index = classIndex, .first = first,
                   .count = static_cast<std::uint32_t>(values.size())},
                  true);
}

bool FlatGraph::addArray(ObjectId id, std::uint32_t typeIndex, std::span<const Value> values) {
  auto first = storeSize();
  values_.insert(values_.end(), values.begin(), values.end());
  return addArrayFromStore(id, typeIndex, first);
}

// Takes everything appended to the store since first as the array's elements: with first 10 and a
// store of 14 values, count is 4. Values of other objects must not be appended in between.
bool FlatGraph::addArrayFromStore(ObjectId id, std::uint32_t typeIndex, std::uint32_t first) {
  return addEntry({.id = id, .kind = Kind::Array, .index = typeIndex, .first = first, .count = storeSize() - first}, true);
}

// text must be a view into text_, since only its offset and length are kept; for any other memory
// the pointer difference means nothing.
bool FlatGraph::addString(ObjectId id, std::string_view text) {
  auto first = static_cast<std::uint32_t>(text.data() - text_.data());
  return addEntry({.id = id, .kind = Kind::String, .first = first, .count = static_cast<std::uint32_t>(text.size())},
                  false);
}

Graph toGraph(const FlatGraph& flat) {
  Graph g;
  g.root = flat.root;
  g.decimals = flat.decimals;
  g.reserve(flat.entries().size());
  for (const FlatGraph::Entry& e : flat.entries()) {
    std::span<const Value> values = flat.values(e);
    switch (e.kind) {
      case FlatGraph::Kind::Class:
        // The class description stays shared with the flat graph, while the values are copied.
        g.add(Object{e.id, ClassRecord{flat.sharedClassInfo(e), {values.begin(), values.end()}}});
        break;
      case FlatGraph::Kind::String: g.add(Object{e.id, StringRecord{std::string(flat.text(e))}}); break;
      case FlatGraph::Kind::Array: {
        const FlatGraph::ArrayType& t = flat.arrayType(e);
        g.add(Object{e.id, ArrayRecord{t.shape, t.element, {values.begin(), values.end()}}});
        break;
      }
    }
  }
  return g;
}

// Works in two passes over the same object order: the first gathers all string text, the second
// adds the entries.
FlatGraph flatten(const Graph& graph) {
  FlatGraph flat;
  for (const Object& o : graph.objects()) {
    if (const StringRecord* s = o.asString()) flat.ownText_.insert(flat.ownText_.end(), s->value.begin(), s->value.end());
  }
  // Set only once ownText_ is complete, as further growth could move its buffer and leave the view
  // dangling.
  flat.text_ = std::string_view(flat.ownText_.data(), flat.ownText_.size());
  std::size_t at = 0;
  flat.root = graph.root;
  flat.decimals = graph.decimals;
  flat.reserve(graph.objects().size(), 0);
  // One empty description, shared by the class records that have none.
  auto none = std::make_shared<const ClassInfo>();
  for (const Object& o : graph.objects()) {
    if (const ClassRecord* c = o.asClass()) {
      flat.addClass(o.id, flat.addClassInfo(c->info ? c->info : none), c->values);
    } else if (const StringRecord* s = o.asString()) {
      flat.addString(o.id, flat.text_.substr(at, s->value.size()));
      // Follows the order of the first pass: for the strings "ab" and "c", the offsets are 0 and
      // 2.
      at += s->value.size();
    } else if (const ArrayRecord* a = o.asArray()) {
      flat.addArray(o.id, flat.addArrayType({a->shape, a->element}), a->elements);
    }
  }
  return flat;
}

}  // namespace vel::nrbf
