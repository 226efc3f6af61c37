/*
 * Checks and unpacks the flattened stream graph for the record readers: the root class, the int
 * and string arrays, and the list objects with their elements. Array reads return a Fault, which
 * faultError turns into text, while the list and root helpers fill an error argument and return
 * false or null. A list goes through listElements for the used part of its backing array,
 * listElement to resolve one value, and elementOf to check that element's class.
 * normalizeRecordGraph picks the record type by the root's class name and sends the graph through
 * that record and back.
 */
#include "data/record_streams.h"

#include <algorithm>
#include <utility>

#include "engine/nrbf/writer.h"

using vel::Error;
using vel::nrbf::BinaryType;
using vel::nrbf::FlatGraph;
using vel::nrbf::Graph;
using vel::nrbf::MemberType;
using vel::nrbf::PrimitiveType;
using vel::nrbf::Value;

namespace record_io {

// Each text starts with a verb, so the result reads as one sentence: "member 'exp' is not an
// Int32". The owner's class name is used only for Missing.
Error faultError(const vel::nrbf::ClassInfo& owner, std::string_view member, Fault fault) {
  std::string what;
  switch (fault) {
    case Fault::None: break;
    case Fault::Missing: what = "is missing from " + owner.name; break;
    case Fault::NotInt32: what = "is not an Int32"; break;
    case Fault::NotBoolean: what = "is not a Boolean"; break;
    case Fault::NotString: what = "is not a string"; break;
    case Fault::NotInt32Array: what = "is not an Int32 array"; break;
    case Fault::NotStringArray: what = "is not a string array"; break;
    case Fault::NotStringElement: what = "holds an element that is not a string"; break;
  }
  return Error{"member '" + std::string(member) + "' " + what};
}

namespace {

Error listError(const ListSlot& s, const std::string& what) {
  return Error{"member '" + std::string(s.name) + "' " + what};
}

// The array a member refers to: nullptr with `absent` set when the member is
// missing or null (a padded empty array), nullptr alone when it is no array.
const FlatGraph::Entry* arrayOf(const FlatGraph& g, const Value* v, bool& absent) {
  absent = !v || v->isNull();
  if (absent || !v->isReference()) return nullptr;
  // An unknown id and the id of something other than an array both end as nullptr with absent
  // false, so the readers report a wrong kind instead of padding.
  const FlatGraph::Entry* e = g.find(v->ref);
  return e && e->kind == FlatGraph::Kind::Array ? e : nullptr;
}

}  // namespace

// padTo is a minimum: with 20, three values grow to 20 and 25 values stay 25. On a fault, out is
// left empty.
Fault read(const FlatGraph& g, const Value* v, std::vector<int32_t>& out, std::size_t padTo, int32_t fill) {
  out.clear();
  bool absent = false;
  const FlatGraph::Entry* a = arrayOf(g, v, absent);
  if (!absent) {
    const MemberType* element = a ? &g.arrayType(*a).element : nullptr;
    if (!element || element->binary != BinaryType::Primitive || element->primitive != PrimitiveType::Int32) {
      return Fault::NotInt32Array;
    }
    std::span<const Value> values = g.values(*a);
    out.reserve(std::max(values.size(), padTo));
    for (const Value& x : values) out.push_back(x.asInt32());  // a primitive array holds its own type only
  }
  if (out.size() < padTo) out.resize(padTo, fill);
  return Fault::None;
}

Fault read(const FlatGraph& g, const Value* v, std::vector<std::string>& out, std::size_t padTo, std::string_view fill) {
  out.clear();
  bool absent = false;
  const FlatGraph::Entry* a = arrayOf(g, v, absent);
  if (!absent) {
    if (!a || g.arrayType(*a).element.binary != BinaryType::String) return Fault::NotStringArray;
    std::span<const Value> values = g.values(*a);
    out.reserve(std::max(values.size(), padTo));
    for (const Value& x : values) {
      // The string is read straight into its new slot, so after a fault out holds the earlier
      // strings and the failed slot and must not be used.
      if (read(g, &x, out.emplace_back()) != Fault::None) return Fault::NotStringElement;
    }
  }
  while (out.size() < padTo) out.emplace_back(fill);
  return Fault::None;
}

bool listElements(const ListSlot& s, std::span<const Value>& out, Error& err) {
  if (!s.value) {
    err = faultError(s.owner, s.name, Fault::Missing);
    return false;
  }
  const FlatGraph::Entry* list = s.value->isReference() ? s.graph.find(s.value->ref) : nullptr;
  if (!list || list->kind != FlatGraph::Kind::Class) {
    // A null list is an error, unlike a null array, which read takes as empty and pads.
    err = listError(s, s.value->isNull() ? "is null" : "is not a class record");
    return false;
  }
  const vel::nrbf::ClassInfo& info = s.graph.classInfo(*list);
  std::span<const Value> members = s.graph.values(*list);
  // A negative index becomes a huge size_t, so the one bounds test also turns it into nullptr.
  auto member = [&](int i) {
    auto k = static_cast<std::size_t>(i);
    return k < members.size() ? &members[k] : nullptr;
  };
  const Value* items = member(info.memberIndex("_items"));
  const Value* size = member(info.memberIndex("_size"));
  if (!items || !size || !size->isPrimitive(PrimitiveType::Int32)) {
    err = listError(s, "is not a list");
    return false;
  }
  const FlatGraph::Entry* a = items->isReference() ? s.graph.find(items->ref) : nullptr;
  if (!a || a->kind != FlatGraph::Kind::Array) {
    err = listError(s, "has no element array");
    return false;
  }
  std::int32_t n = size->asInt32();
  std::span<const Value> elements = s.graph.values(*a);
  // The backing array may have spare slots: with _size 3 and 4 slots, the first 3 are the
  // elements. The test must come before first(), which requires a count within the span.
  if (n < 0 || static_cast<std::size_t>(n) > elements.size()) {
    err = listError(s, "has a size outside its element array");
    return false;
  }
  out = elements.first(static_cast<std::size_t>(n));
  return true;
}

const FlatGraph::Entry* listElement(const ListSlot& s, std::size_t i, const Value& v, Error& err) {
  const FlatGraph::Entry* e = v.isReference() ? s.graph.find(v.ref) : nullptr;
  if (!e || e->kind != FlatGraph::Kind::Class) {
    err = listError(s, "element " + std::to_string(i) + (v.isNull() ? " is null" : " is not a class record"));
    return nullptr;
  }
  return e;
}

bool elementOf(const ListSlot& s, std::size_t i, const vel::nrbf::ClassInfo& info, std::string_view elementClass,
               Error& err) {
  if (info.name == elementClass) return true;
  err = listError(s, "element " + std::to_string(i) + " is a " + info.name + ", not a " + std::string(elementClass));
  return false;
}

// Puts the position in front of an inner message: for member 'itemOwn' and i 3, X becomes "member
// 'itemOwn' element 3: X".
Error inElement(const ListSlot& s, std::size_t i, const Error& e) {
  return listError(s, "element " + std::to_string(i) + ": " + e.message);
}

// The flag in the error is true only when the root is a class record of another name, which lets a
// caller tell that case from a root that is no class record.
const FlatGraph::Entry* root(const FlatGraph& g, std::string_view className, RecordError& err) {
  const FlatGraph::Entry* e = g.find(g.root);
  if (!e || e->kind != FlatGraph::Kind::Class) {
    err = RecordError{false, "the root object is not a class record"};
    return nullptr;
  }
  const std::string& name = g.classInfo(*e).name;
  if (name != className) {
    err = RecordError{true, "the root object is a " + name + ", not a " + std::string(className)};
    return nullptr;
  }
  return e;
}

MemberType streamType(BinaryType binary, PrimitiveType primitive) {
  MemberType m;
  m.binary = binary;
  m.primitive = primitive;
  return m;
}

MemberType listType(std::string_view elementClass) {
  MemberType m = streamType(BinaryType::SystemClass);
  m.className = vel::nrbf::gameListTypeName(elementClass);
  return m;
}

}  // namespace record_io

namespace {

// A failed read gives a filled optional holding an Error, so nullopt keeps its one meaning: no
// record class.
template <class R>
std::optional<vel::Result<Graph>> normalizeAs(const Graph& g) {
  RecordResult<R> r = recordFromGraph<R>(g);
  if (!r) return vel::Result<Graph>(Error{r.error().message});
  return vel::Result<Graph>(recordToGraph(r.value()));
}

}  // namespace

std::optional<vel::Result<Graph>> normalizeRecordGraph(const Graph& g) {
  const vel::nrbf::ClassRecord* root = g.rootClass();
  if (!root || !root->info) return std::nullopt;
  std::optional<vel::Result<Graph>> out;
  // The callback returns true on a name match even if the read failed, which ends the search with
  // the error in out.
  anySaveRecord([&]<class R>() {
    if (root->info->name != R::kClassName) return false;
    out = normalizeAs<R>(g);
    return true;
  });
  return out;
}
