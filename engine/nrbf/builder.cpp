/*
 * Turns a tree of RecordBuilder members into a Graph of numbered objects linked by references. The
 * chained setters only append Members; build() then walks them with a fresh Build, whose addRecord
 * and addList call each other for nested lists. Ids come from one counter, and a record takes its
 * id before its members take theirs, though it joins the graph after them. The root is therefore
 * always object 1, and a second build() gives the same numbering.
 */
#include "engine/nrbf/builder.h"

#include <map>
#include <memory>

#include "engine/nrbf/writer.h"

namespace vel::nrbf {
namespace {

struct Build {
  Graph graph;
  // One counter for strings, arrays, lists and records alike, so no two objects of the graph share
  // an id.
  ObjectId next = 1;
  // One description per class layout, shared by every record built from it.
  std::vector<std::shared_ptr<const ClassInfo>> infos;

  // Equal texts are not merged: two members that both hold "0" get two objects with two ids.
  ObjectId addString(const std::string& text) {
    ObjectId id = next++;
    graph.add(Object{id, StringRecord{text}});
    return id;
  }

  Value stringValue(const std::optional<std::string>& text) {
    return text ? Value::reference(addString(*text)) : Value::null();
  }

  // Returns the earlier pointer when a known layout matches, so list elements with the same
  // members all point at one ClassInfo. The search is linear in the number of distinct layouts.
  std::shared_ptr<const ClassInfo> share(ClassInfo info) {
    for (const auto& known : infos) {
      if (known->sameLayout(info)) return known;
    }
    infos.push_back(std::make_shared<const ClassInfo>(std::move(info)));
    return infos.back();
  }

  MemberType primitive(PrimitiveType t) {
    MemberType m;
    m.binary = BinaryType::Primitive;
    m.primitive = t;
    return m;
  }

  ObjectId addRecord(const std::string& className, const std::vector<RecordBuilder::Member>& members);

  ObjectId addList(const std::string& elementClass, const std::vector<RecordBuilder>& elements);
};

// Adds one name, one type and one value per member, so index i means the same member in
// memberNames, memberTypes and values; a new kind has to keep the three in step. Example: a root
// with an int32 and a non-null string takes id 1, the string takes 2, and the graph receives
// object 2 before object 1.
ObjectId Build::addRecord(const std::string& className, const std::vector<RecordBuilder::Member>& members) {
  using Kind = RecordBuilder::Member::Kind;
  ObjectId id = next++;
  ClassInfo info;
  info.name = className;
  info.library = std::string(kGameLibraryName);
  ClassRecord rec;
  for (const auto& m : members) {
    info.memberNames.push_back(m.name);
    MemberType type;
    switch (m.kind) {
      case Kind::Int32:
        type = primitive(PrimitiveType::Int32);
        rec.values.push_back(Value::int32(m.int32));
        break;
      case Kind::Boolean:
        type = primitive(PrimitiveType::Boolean);
        rec.values.push_back(Value::boolean(m.boolean));
        break;
      case Kind::String:
        type.binary = BinaryType::String;
        rec.values.push_back(stringValue(m.text));
        break;
      case Kind::Int32Array: {
        type = primitive(PrimitiveType::Int32);
        // Replaces the Primitive that primitive() has just set, but keeps Int32 as the element
        // type. The array record below describes its elements, not itself, and so uses the plain
        // primitive type.
        type.binary = BinaryType::PrimitiveArray;
        ArrayRecord a;
        a.shape = ArrayRecord::Shape::SinglePrimitive;
        a.element = primitive(PrimitiveType::Int32);
        for (std::int32_t x : m.ints) a.elements.push_back(Value::int32(x));
        ObjectId aid = next++;
        graph.add(Object{aid, std::move(a)});
        rec.values.push_back(Value::reference(aid));
        break;
      }
      case Kind::StringArray: {
        type.binary = BinaryType::StringArray;
        ArrayRecord a;
        a.shape = ArrayRecord::Shape::SingleString;
        a.element.binary = BinaryType::String;
        // Taken before the strings are added. In a root whose first member is {"0", "0", null},
        // the array is 2, the strings are 3 and 4, and the null takes no id.
        ObjectId aid = next++;
        for (const auto& t : m.texts) a.elements.push_back(stringValue(t));
        graph.add(Object{aid, std::move(a)});
        rec.values.push_back(Value::reference(aid));
        break;
      }
      case Kind::List:
        type.binary = BinaryType::SystemClass;
        // Has to be the same name that addList gives the list's own ClassInfo; both get it from
        // gameListTypeName().
        type.className = gameListTypeName(m.elementClass);
        rec.values.push_back(Value::reference(addList(m.elementClass, m.elements)));
        break;
    }
    info.memberTypes.push_back(std::move(type));
  }
  // Done after the loop because share() compares the complete layout, names and types included.
  rec.info = share(std::move(info));
  graph.add(Object{id, std::move(rec)});
  return id;
}

// Lays a list out as two objects: a list record and the array that its _items refers to. Ids run
// list, array, elements: for a root holding one list of two records with only int32 members, the
// root is 1, the list 2, the array 3 and the elements 4 and 5. elementClass types the array and
// the list, while each element is written under its own className(), so the two must agree.
ObjectId Build::addList(const std::string& elementClass, const std::vector<RecordBuilder>& elements) {
  ObjectId listId = next++;
  ObjectId arrayId = next++;
  ArrayRecord items;
  items.shape = ArrayRecord::Shape::Binary;
  items.element.binary = BinaryType::Class;
  items.element.className = elementClass;
  items.element.library = std::string(kGameLibraryName);
  for (const RecordBuilder& e : elements) {
    items.elements.push_back(Value::reference(addRecord(e.className(), e.members())));
  }
  graph.add(Object{arrayId, std::move(items)});

  ClassInfo info;
  info.name = gameListTypeName(elementClass);
  // A system class, so unlike the game's records it gets no library name.
  info.system = true;
  info.memberNames = {"_items", "_size", "_version"};
  MemberType itemsType;
  itemsType.binary = BinaryType::Class;
  itemsType.className = elementClass + "[]";
  itemsType.library = std::string(kGameLibraryName);
  info.memberTypes = {itemsType, primitive(PrimitiveType::Int32), primitive(PrimitiveType::Int32)};
  ClassRecord list;
  list.info = share(std::move(info));
  // The array holds exactly one reference per element, so _size equals its length. An empty list
  // still produces both objects, with _size 0.
  list.values = {Value::reference(arrayId), Value::int32(static_cast<std::int32_t>(elements.size())),
                 Value::int32(0)};
  graph.add(Object{listId, std::move(list)});
  return listId;
}

}  // namespace

RecordBuilder::RecordBuilder(std::string className) : className_(std::move(className)) {}

RecordBuilder& RecordBuilder::int32(std::string member, std::int32_t value) {
  Member m;
  m.kind = Member::Kind::Int32;
  m.name = std::move(member);
  m.int32 = value;
  members_.push_back(std::move(m));
  return *this;
}

RecordBuilder& RecordBuilder::boolean(std::string member, bool value) {
  Member m;
  m.kind = Member::Kind::Boolean;
  m.name = std::move(member);
  m.boolean = value;
  members_.push_back(std::move(m));
  return *this;
}

RecordBuilder& RecordBuilder::string(std::string member, std::optional<std::string> value) {
  Member m;
  m.kind = Member::Kind::String;
  m.name = std::move(member);
  m.text = std::move(value);
  members_.push_back(std::move(m));
  return *this;
}

RecordBuilder& RecordBuilder::int32Array(std::string member, std::vector<std::int32_t> values) {
  Member m;
  m.kind = Member::Kind::Int32Array;
  m.name = std::move(member);
  m.ints = std::move(values);
  members_.push_back(std::move(m));
  return *this;
}

RecordBuilder& RecordBuilder::stringArray(std::string member, std::vector<std::optional<std::string>> values) {
  Member m;
  m.kind = Member::Kind::StringArray;
  m.name = std::move(member);
  m.texts = std::move(values);
  members_.push_back(std::move(m));
  return *this;
}

RecordBuilder& RecordBuilder::list(std::string member, std::string elementClass,
                                   std::vector<RecordBuilder> elements) {
  Member m;
  m.kind = Member::Kind::List;
  m.name = std::move(member);
  m.elementClass = std::move(elementClass);
  m.elements = std::move(elements);
  members_.push_back(std::move(m));
  return *this;
}

Graph RecordBuilder::build() const {
  Build b;
  b.graph.root = b.addRecord(className_, members_);
  // The move is needed: graph is a member of b, so a plain return would copy it.
  return std::move(b.graph);
}

}  // namespace vel::nrbf
