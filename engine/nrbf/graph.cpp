/*
 * Looks up objects by id and members by name. A Graph keeps its objects in a vector and each id's
 * position there in index_, so both must grow together, as in add(). Returned pointers lead into
 * these vectors and may dangle after a later add().
 */
#include "engine/nrbf/graph.h"

namespace vel::nrbf {

int ClassInfo::memberIndex(std::string_view memberName) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    // The first of several equal names wins.
    if (memberNames[i] == memberName) return static_cast<int>(i);
  }
  return -1;
}

bool ClassInfo::sameLayout(const ClassInfo& o) const {
  return name == o.name && library == o.library && system == o.system && typed == o.typed &&
         memberNames == o.memberNames && memberTypes == o.memberTypes;
}

const Value* ClassRecord::member(std::string_view memberName) const {
  if (!info) return nullptr;
  int i = info->memberIndex(memberName);
  // A record may hold fewer values than its description has members.
  if (i < 0 || static_cast<std::size_t>(i) >= values.size()) return nullptr;
  return &values[static_cast<std::size_t>(i)];
}

bool Graph::add(Object object) {
  // The index goes first, so a duplicate id leaves objects_ untouched; the size before the push is
  // the new object's position.
  if (!index_.insert(object.id, static_cast<std::uint32_t>(objects_.size()))) return false;
  objects_.push_back(std::move(object));
  return true;
}

void Graph::reserve(std::size_t n) {
  objects_.reserve(n);
  index_.reserve(n);
}

const Object* Graph::find(ObjectId id) const {
  std::uint32_t i = index_.find(id);
  return i == IdMap::kNone ? nullptr : &objects_[i];
}

const ClassRecord* Graph::classAt(ObjectId id) const {
  const Object* o = find(id);
  return o ? o->asClass() : nullptr;
}

const std::string* Graph::stringAt(ObjectId id) const {
  const Object* o = find(id);
  const StringRecord* s = o ? o->asString() : nullptr;
  return s ? &s->value : nullptr;
}

const ArrayRecord* Graph::arrayAt(ObjectId id) const {
  const Object* o = find(id);
  return o ? o->asArray() : nullptr;
}

const ClassRecord* Graph::rootClass() const { return classAt(root); }

}  // namespace vel::nrbf
