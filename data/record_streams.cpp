#include "data/record_streams.h"

#include <tuple>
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

Error memberError(const Slot& s, std::string_view what) {
  return Error{"member '" + std::string(s.name) + "' " + std::string(what)};
}

Error missing(const Slot& s) { return memberError(s, "is missing from " + s.owner.name); }

Error inElement(const Slot& s, std::size_t i, const Error& e) {
  return Error{"member '" + std::string(s.name) + "' element " + std::to_string(i) + ": " + e.message};
}

namespace {

// The array a member refers to: nullptr with `absent` set when the member is
// missing or null (a padded empty array), nullptr alone when it is no array.
const FlatGraph::Entry* arrayOf(const Slot& s, bool& absent) {
  absent = !s.value || s.value->isNull();
  if (absent || !s.value->isReference()) return nullptr;
  const FlatGraph::Entry* e = s.graph.find(s.value->ref);
  return e && e->kind == FlatGraph::Kind::Array ? e : nullptr;
}

}  // namespace

bool read(const Slot& s, std::vector<int32_t>& out, std::size_t padTo, int32_t fill, Error& err) {
  out.clear();
  bool absent = false;
  const FlatGraph::Entry* a = arrayOf(s, absent);
  if (!absent) {
    const MemberType* element = a ? &s.graph.arrayType(*a).element : nullptr;
    if (!element || element->binary != BinaryType::Primitive || element->primitive != PrimitiveType::Int32) {
      err = memberError(s, "is not an Int32 array");
      return false;
    }
    std::span<const Value> values = s.graph.values(*a);
    out.reserve(std::max(values.size(), padTo));
    for (const Value& v : values) out.push_back(v.asInt32());  // a primitive array holds its own type only
  }
  if (out.size() < padTo) out.resize(padTo, fill);
  return true;
}

bool read(const Slot& s, std::vector<std::string>& out, std::size_t padTo, std::string_view fill, Error& err) {
  out.clear();
  bool absent = false;
  const FlatGraph::Entry* a = arrayOf(s, absent);
  if (!absent) {
    if (!a || s.graph.arrayType(*a).element.binary != BinaryType::String) {
      err = memberError(s, "is not a string array");
      return false;
    }
    std::span<const Value> values = s.graph.values(*a);
    out.reserve(std::max(values.size(), padTo));
    for (const Value& v : values) {
      const FlatGraph::Entry* e = v.isReference() ? s.graph.find(v.ref) : nullptr;
      if (v.isNull()) {
        out.emplace_back();
      } else if (e && e->kind == FlatGraph::Kind::String) {
        out.emplace_back(s.graph.text(*e));
      } else {
        err = memberError(s, "holds an element that is not a string");
        return false;
      }
    }
  }
  while (out.size() < padTo) out.emplace_back(fill);
  return true;
}

bool listElements(const Slot& s, std::span<const Value>& out, Error& err) {
  if (!s.value) {
    err = missing(s);
    return false;
  }
  const FlatGraph::Entry* list = s.value->isReference() ? s.graph.find(s.value->ref) : nullptr;
  if (!list || list->kind != FlatGraph::Kind::Class) {
    err = memberError(s, s.value->isNull() ? "is null" : "is not a class record");
    return false;
  }
  const vel::nrbf::ClassInfo& info = s.graph.classInfo(*list);
  std::span<const Value> members = s.graph.values(*list);
  int itemsAt = info.memberIndex("_items");
  int sizeAt = info.memberIndex("_size");
  auto member = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < members.size() ? &members[static_cast<std::size_t>(i)] : nullptr; };
  const Value* items = member(itemsAt);
  const Value* size = member(sizeAt);
  if (!items || !size || !size->isPrimitive(PrimitiveType::Int32)) {
    err = memberError(s, "is not a list");
    return false;
  }
  const FlatGraph::Entry* a = items->isReference() ? s.graph.find(items->ref) : nullptr;
  if (!a || a->kind != FlatGraph::Kind::Array) {
    err = memberError(s, "has no element array");
    return false;
  }
  std::int32_t n = size->asInt32();
  std::span<const Value> elements = s.graph.values(*a);
  if (n < 0 || static_cast<std::size_t>(n) > elements.size()) {
    err = memberError(s, "has a size outside its element array");
    return false;
  }
  out = elements.first(static_cast<std::size_t>(n));
  return true;
}

const FlatGraph::Entry* listElement(const Slot& s, std::size_t i, const Value& v, std::string_view elementClass,
                                    Error& err) {
  const FlatGraph::Entry* e = v.isReference() ? s.graph.find(v.ref) : nullptr;
  if (!e || e->kind != FlatGraph::Kind::Class) {
    err = memberError(s, "element " + std::to_string(i) + (v.isNull() ? " is null" : " is not a class record"));
    return nullptr;
  }
  const std::string& name = s.graph.classInfo(*e).name;
  if (name != elementClass) {
    err = memberError(s, "element " + std::to_string(i) + " is a " + name + ", not a " + std::string(elementClass));
    return nullptr;
  }
  return e;
}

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

MemberType streamType(BinaryType binary, PrimitiveType t) {
  MemberType m;
  m.binary = binary;
  m.primitive = t;
  return m;
}

MemberType primitiveType(PrimitiveType t) { return streamType(BinaryType::Primitive, t); }

MemberType listType(std::string_view elementClass) {
  MemberType m = streamType(BinaryType::SystemClass);
  m.className = vel::nrbf::gameListTypeName(elementClass);
  return m;
}

}  // namespace record_io

namespace {

template <class R>
std::optional<vel::Result<Graph>> normalizeAs(const Graph& g) {
  RecordResult<R> r = recordFromGraph<R>(g);
  if (!r) return vel::Result<Graph>(Error{r.error().message});
  return vel::Result<Graph>(recordToGraph(r.value()));
}

}  // namespace

bool isRecordClass(std::string_view className) {
  return anySaveRecord([&]<class R>() { return className == R::kClassName; });
}

std::optional<vel::Result<Graph>> normalizeRecordGraph(const Graph& g) {
  const vel::nrbf::ClassRecord* root = g.rootClass();
  if (!root || !root->info) return std::nullopt;
  std::optional<vel::Result<Graph>> out;
  anySaveRecord([&]<class R>() {
    if (root->info->name != R::kClassName) return false;
    out = normalizeAs<R>(g);
    return true;
  });
  return out;
}
