/*
 * Turns members of a decoded class record into plain C++ values, checking the kind of each value
 * before reading it. The getters reach their member through find and hand its error back
 * unchanged; strings, arrays and nested records are then followed by reference through the Graph.
 * Numbers, strings and their arrays come back as copies, while object and list return further
 * views into the same Graph.
 */
#include "engine/nrbf/view.h"

namespace vel::nrbf {
namespace {

// The caller supplies the end of the sentence: "gold" with "is not an Int32" gives "member 'gold'
// is not an Int32".
Error memberError(std::string_view member, std::string_view what) {
  return Error{"member '" + std::string(member) + "' " + std::string(what)};
}

}  // namespace

Result<ClassView> ClassView::root(const Graph& graph) {
  const ClassRecord* r = graph.rootClass();
  if (!r) return Error{"the root object is not a class record"};
  return ClassView(graph, *r);
}

// Fails only when the member is absent. A member that is present but holds null succeeds, so each
// getter decides for itself what null means.
Result<const Value*> ClassView::find(std::string_view member) const {
  const Value* v = record_->member(member);
  if (!v) return memberError(member, "is missing from " + name());
  return v;
}

Result<std::int32_t> ClassView::int32(std::string_view member) const {
  auto v = find(member);
  if (!v) return v.error();
  if (!v.value()->isPrimitive(PrimitiveType::Int32)) return memberError(member, "is not an Int32");
  return v.value()->asInt32();
}

Result<bool> ClassView::boolean(std::string_view member) const {
  auto v = find(member);
  if (!v) return v.error();
  if (!v.value()->isPrimitive(PrimitiveType::Boolean)) return memberError(member, "is not a Boolean");
  return v.value()->asBool();
}

Result<std::optional<std::string>> ClassView::string(std::string_view member) const {
  auto v = find(member);
  if (!v) return v.error();
  const Value& x = *v.value();
  // Null has to be handled before the reference test, or it would end up as "is not a string".
  if (x.isNull()) return std::optional<std::string>();
  const std::string* s = x.isReference() ? graph_->stringAt(x.ref) : nullptr;
  if (!s) return memberError(member, "is not a string");
  return std::optional<std::string>(*s);
}

Result<std::vector<std::int32_t>> ClassView::int32Array(std::string_view member) const {
  auto v = find(member);
  if (!v) return v.error();
  const Value& x = *v.value();
  const ArrayRecord* a = x.isReference() ? graph_->arrayAt(x.ref) : nullptr;
  // The declared element type must match too, so even an empty array of another type is refused.
  if (!a || a->element.binary != BinaryType::Primitive || a->element.primitive != PrimitiveType::Int32) {
    return memberError(member, x.isNull() ? "is null" : "is not an Int32 array");
  }
  std::vector<std::int32_t> out;
  out.reserve(a->elements.size());
  for (const Value& e : a->elements) {
    if (!e.isPrimitive(PrimitiveType::Int32)) return memberError(member, "holds a value that is not an Int32");
    out.push_back(e.asInt32());
  }
  return out;
}

Result<std::vector<std::optional<std::string>>> ClassView::stringArray(std::string_view member) const {
  auto v = find(member);
  if (!v) return v.error();
  const Value& x = *v.value();
  const ArrayRecord* a = x.isReference() ? graph_->arrayAt(x.ref) : nullptr;
  if (!a || a->element.binary != BinaryType::String) {
    return memberError(member, x.isNull() ? "is null" : "is not a string array");
  }
  std::vector<std::optional<std::string>> out;
  out.reserve(a->elements.size());
  for (const Value& e : a->elements) {
    // Nulls keep their slot, so indexes still match the stream: "a", null, "b" gives three entries
    // with nullopt at index 1.
    if (e.isNull()) {
      out.emplace_back();
      continue;
    }
    const std::string* s = e.isReference() ? graph_->stringAt(e.ref) : nullptr;
    if (!s) return memberError(member, "holds an element that is not a string");
    out.emplace_back(*s);
  }
  return out;
}

Result<ClassView> ClassView::object(std::string_view member) const {
  auto v = find(member);
  if (!v) return v.error();
  const Value& x = *v.value();
  const ClassRecord* c = x.isReference() ? graph_->classAt(x.ref) : nullptr;
  if (!c) return memberError(member, x.isNull() ? "is null" : "is not a class record");
  return ClassView(*graph_, *c);
}

Result<std::vector<ClassView>> ClassView::list(std::string_view member) const {
  auto l = object(member);
  if (!l) return l.error();
  const ClassRecord& rec = l.value().record();
  const Value* items = rec.member("_items");
  const Value* size = rec.member("_size");
  if (!items || !size || !size->isPrimitive(PrimitiveType::Int32)) {
    return memberError(member, "is not a list");
  }
  // The declared element type is not tested here; the loop below checks each element it uses
  // instead.
  const ArrayRecord* a = items->isReference() ? graph_->arrayAt(items->ref) : nullptr;
  if (!a) return memberError(member, "has no element array");
  std::int32_t n = size->asInt32();
  // With four slots in _items, a _size of 3 yields three views and the last slot is never looked
  // at, so it may be null; a _size of 5 fails. This bound also keeps the reserve and the indexing
  // below within the real array.
  if (n < 0 || static_cast<std::size_t>(n) > a->elements.size()) {
    return memberError(member, "has a size outside its element array");
  }
  std::vector<ClassView> out;
  out.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    const Value& e = a->elements[static_cast<std::size_t>(i)];
    // Two elements that refer to the same record give two views of that one record.
    const ClassRecord* c = e.isReference() ? graph_->classAt(e.ref) : nullptr;
    if (!c) {
      return memberError(member, "element " + std::to_string(i) + (e.isNull() ? " is null" : " is not a class record"));
    }
    out.emplace_back(*graph_, *c);
  }
  return out;
}

}  // namespace vel::nrbf
