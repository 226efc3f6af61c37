/*
 * Walks an object graph twice and appends its records to one string. The first walk, from the
 * root, collects library names and the lengths that list arrays are cut to; it has to finish first
 * because class and array records use both. The second writes the root and then drains a queue: a
 * reference to an object not met before gives it an id and queues it, so cycles end and nothing
 * recurses with the depth of the graph. Objects and libraries draw their ids from one counter.
 */
#include "engine/nrbf/writer.h"

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/base/utf8.h"

namespace vel::nrbf {
namespace {

// One Writer serves one run(): the ids and the tables of what was already written only grow, and
// run() moves the output away at the end.
class Writer {
 public:
  explicit Writer(const Graph& g) : g_(g) {}

  std::string run() {
    byte(RecordType::SerializedStreamHeader);
    i32(1);   // root id
    i32(-1);  // header id
    i32(1);   // major version
    i32(0);   // minor version
    const Object* root = g_.find(g_.root);
    if (root) {
      // The header has already named 1 as the root id, so the root must draw from the counter
      // before any library does; the first library then gets 2.
      ids_[root->id] = next_++;
      libraries(*root);
      object(*root);
      while (!queue_.empty()) {
        const Object* o = queue_.front();
        queue_.pop_front();
        object(*o);
      }
    }
    byte(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  // ---- raw writes --------------------------------------------------------
  void u8(std::uint8_t b) { out_ += static_cast<char>(b); }
  void byte(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
  void le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v), 4); }
  // The length goes first in groups of 7 bits, lowest group first, with the top bit set while more
  // follow: 300 becomes AC 02 (300 & 7f is 2C, plus 80; 300 >> 7 is 2). An empty string still
  // writes one zero byte, which is why the test comes last.
  void text(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      if (n) b |= 0x80;
      u8(b);
    } while (n);
    out_.append(s);
  }

  // A primitive of type t: the value's own when it has that type, else zero.
  void primitive(PrimitiveType t, const Value& v) {
    if (!v.isPrimitive(t)) {
      // The bits of a decimal are an index into the graph's decimals, so zero bits would pick the
      // first entry there instead of the number zero.
      if (t == PrimitiveType::Decimal) {
        text("0");
      } else {
        primitive(Value::primitive(t, 0));
      }
      return;
    }
    primitive(v);
  }

  // A char is written as UTF-8 and so takes a varying number of bytes. A decimal is looked up by
  // index, and an index past the table gives 0.
  void primitive(const Value& v) {
    switch (v.type) {
      case PrimitiveType::Char: appendUtf8(out_, static_cast<std::uint32_t>(v.bits)); return;
      case PrimitiveType::Decimal:
        text(v.bits < g_.decimals.size() ? std::string_view(g_.decimals[v.bits]) : std::string_view("0"));
        return;
      default: le(v.bits, primitiveFixedSize(v.type)); return;
    }
  }

  // ---- libraries ---------------------------------------------------------
  void noteLibrary(const std::string& name) {
    if (libraryIds_.count(name)) return;  // an empty name is a name too
    // The entry only marks the name as seen; libraries() replaces the 0 when it hands out ids.
    libraryIds_[name] = 0;
    libraryOrder_.push_back(name);
  }

  // One library record per library the graph names, the game's first (and
  // the game's alone when the graph names none).
  void libraries(const Object& root) {
    for (const Object* p : reachable(root)) {
      const Object& o = *p;
      if (const ClassRecord* c = o.asClass()) {
        if (!c->info->system) noteLibrary(c->info->library);
        for (const MemberType& t : c->info->memberTypes) {
          if (t.binary == BinaryType::Class) noteLibrary(t.library);
        }
      } else if (const ArrayRecord* a = o.asArray()) {
        if (a->element.binary == BinaryType::Class) noteLibrary(a->element.library);
      }
    }
    std::vector<std::string> order;
    order.emplace_back(kGameLibraryName);
    for (const std::string& name : libraryOrder_) {
      if (name != kGameLibraryName) order.push_back(name);
    }
    bool gameUsed = libraryIds_.count(kGameLibraryName) > 0;
    for (const std::string& name : order) {
      // With only library A named, order is {game, A} and the game's is skipped. With no library
      // named, order holds the game's alone and it is written although unused.
      if (name == kGameLibraryName && !gameUsed && order.size() > 1) continue;
      std::int32_t id = next_++;
      libraryIds_[name] = id;
      byte(RecordType::BinaryLibrary);
      i32(id);
      text(name);
    }
  }

  // The objects the root leads to (itself included), in the order they will
  // be written. A list met before anything else refers to its element array
  // has that array cut to the list's size (the elements past it are dropped).
  std::vector<const Object*> reachable(const Object& root) {
    std::vector<const Object*> out{&root};
    std::unordered_map<ObjectId, bool> seen{{root.id, true}};
    // An id is marked as seen before it is followed, so an object enters the list once even when
    // objects refer to each other in a circle.
    auto visit = [&](const Value& v) {
      if (!v.isReference() || seen.count(v.ref)) return;
      seen[v.ref] = true;
      if (const Object* o = g_.find(v.ref)) out.push_back(o);
    };
    // The loop goes by index because visit() appends to out while it runs, which may move the
    // storage.
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (const ClassRecord* c = out[i]->asClass()) {
        if (isList(*c)) {
          const Value* items = c->member("_items");
          // An array already met through another holder is not cut, so that holder's elements stay
          // complete.
          if (items->isReference() && !seen.count(items->ref)) {
            std::int32_t size = c->member("_size")->asInt32();
            trim_[items->ref] = size < 0 ? 0 : static_cast<std::size_t>(size);
          }
        }
        for (const Value& v : c->values) visit(v);
      } else if (const ArrayRecord* a = out[i]->asArray()) {
        std::size_t n = a->elements.size();
        // This must be the same cut as in array(): with 8 elements and a _size of 3 only the first
        // 3 are followed, so a library named only by dropped objects gets no record. A _size above
        // the element count changes nothing.
        if (auto t = trim_.find(out[i]->id); t != trim_.end() && t->second < n) n = t->second;
        for (std::size_t k = 0; k < n; ++k) visit(a->elements[k]);
      }
    }
    return out;
  }

  std::int32_t libraryId(const std::string& name) {
    auto it = libraryIds_.find(name);
    return it == libraryIds_.end() ? 0 : it->second;
  }

  // ---- objects -----------------------------------------------------------
  // The new id of an object, given when it is first met.
  std::int32_t idOf(ObjectId graphId, bool& isNew) {
    auto [it, inserted] = ids_.try_emplace(graphId, 0);
    isNew = inserted;
    if (inserted) it->second = next_++;
    return it->second;
  }

  // Writes what has to follow a type's BinaryType byte, which is nothing for the kinds not listed.
  // The Class case needs the ids that libraries() gave out.
  void typeInfo(const MemberType& t) {
    switch (t.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(t.primitive)); break;
      case BinaryType::SystemClass: text(t.className); break;
      case BinaryType::Class:
        text(t.className);
        i32(libraryId(t.library));
        break;
      default: break;
    }
  }

  // Picks the shortest record for n nulls, n being at least 1: one byte for a single null, two
  // bytes up to 255, five bytes above that.
  void nullRun(std::size_t n) {
    if (n == 1) {
      byte(RecordType::ObjectNull);
    } else if (n <= 255) {
      byte(RecordType::ObjectNullMultiple256);
      u8(static_cast<std::uint8_t>(n));
    } else {
      byte(RecordType::ObjectNullMultiple);
      i32(static_cast<std::int32_t>(n));
    }
  }

  // A value in a slot of this type (not an inline primitive slot).
  void recordValue(const Value& v) {
    // The slot's declared type does not tell which primitive this is, so the value carries its own
    // type byte.
    if (v.isPrimitive()) {
      byte(RecordType::MemberPrimitiveTyped);
      u8(static_cast<std::uint8_t>(v.type));
      primitive(v);
      return;
    }
    const Object* o = v.isReference() ? g_.find(v.ref) : nullptr;
    if (!o) {
      byte(RecordType::ObjectNull);
      return;
    }
    if (const StringRecord* s = o->asString()) {
      // Strings are matched by text, not by object: a second string object with the same text
      // becomes a reference to the first one's id and draws no id itself.
      auto [it, inserted] = strings_.try_emplace(s->value, 0);
      if (!inserted) {
        byte(RecordType::MemberReference);
        i32(it->second);
        return;
      }
      bool isNew = false;
      std::int32_t id = idOf(o->id, isNew);
      if (!isNew) {  // the same string object written under another text is impossible
        byte(RecordType::MemberReference);
        i32(id);
        return;
      }
      it->second = id;
      byte(RecordType::BinaryObjectString);
      i32(id);
      text(s->value);
      return;
    }
    bool isNew = false;
    std::int32_t id = idOf(o->id, isNew);
    // Only the first reference queues the object, so it gets one record; the reference written
    // below may well precede that record.
    if (isNew) queue_.push_back(o);
    byte(RecordType::MemberReference);
    i32(id);
  }

  // A primitive slot holds the bare value, because the class description already gives its type;
  // other slots hold a whole record.
  void slot(const MemberType& t, const Value& v) {
    if (t.binary == BinaryType::Primitive) {
      primitive(t.primitive, v);
    } else {
      recordValue(v);
    }
  }

  // Goes by member names and types and not by the class name. A true result also means that the
  // three members exist, which reachable() relies on when it uses them unchecked.
  static bool isList(const ClassRecord& c) {
    const Value* items = c.member("_items");
    const Value* size = c.member("_size");
    const Value* version = c.member("_version");
    return items && size && version && size->isPrimitive(PrimitiveType::Int32) &&
           version->isPrimitive(PrimitiveType::Int32);
  }

  // The id must have been given before, by run() for the root and by idOf() for queued objects.
  // Only a root string gets to the string branch, since recordValue() writes the others inline and
  // never queues them.
  void object(const Object& o) {
    std::int32_t id = ids_[o.id];
    if (const StringRecord* s = o.asString()) {
      strings_.try_emplace(s->value, id);
      byte(RecordType::BinaryObjectString);
      i32(id);
      text(s->value);
    } else if (const ClassRecord* c = o.asClass()) {
      classRecord(id, *c);
    } else if (const ArrayRecord* a = o.asArray()) {
      array(o.id, id, *a);
    }
  }

  void classRecord(std::int32_t id, const ClassRecord& c) {
    const ClassInfo& info = *c.info;
    std::int32_t metaId = 0;
    // A layout is known by the id of the first object written with it. Comparing pointers first
    // spares the full comparison for objects that share one ClassInfo; ids start at 1, so 0 can
    // mean that none was found.
    for (const auto& [known, knownId] : layouts_) {
      if (known == &info || known->sameLayout(info)) {
        metaId = knownId;
        break;
      }
    }
    if (metaId != 0) {
      byte(RecordType::ClassWithId);
      i32(id);
      i32(metaId);
    } else {
      layouts_.emplace_back(&info, id);
      if (info.typed) {
        byte(info.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      } else {
        byte(info.system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
      }
      i32(id);
      text(info.name);
      i32(static_cast<std::int32_t>(info.memberNames.size()));
      for (const std::string& n : info.memberNames) text(n);
      if (info.typed) {
        // The format wants the type bytes of all members first and their extra data after them,
        // hence two loops.
        for (const MemberType& t : info.memberTypes) u8(static_cast<std::uint8_t>(t.binary));
        for (const MemberType& t : info.memberTypes) typeInfo(t);
      }
      if (!info.system) i32(libraryId(info.library));
    }
    bool list = isList(c);
    for (std::size_t i = 0; i < info.memberNames.size() && i < c.values.size(); ++i) {
      const MemberType& t = info.typed ? info.memberTypes[i] : MemberType{};
      // A copy, so that _version can be replaced while the graph stays unchanged.
      Value v = c.values[i];
      if (list && info.memberNames[i] == "_version") v = Value::int32(0);
      slot(t, v);
    }
  }

  void array(ObjectId graphId, std::int32_t id, const ArrayRecord& a) {
    std::size_t n = a.elements.size();
    if (auto it = trim_.find(graphId); it != trim_.end() && it->second < n) n = it->second;
    auto length = static_cast<std::int32_t>(n);
    switch (a.shape) {
      case ArrayRecord::Shape::SinglePrimitive:
        byte(RecordType::ArraySinglePrimitive);
        i32(id);
        i32(length);
        u8(static_cast<std::uint8_t>(a.element.primitive));
        break;
      case ArrayRecord::Shape::SingleString:
        byte(RecordType::ArraySingleString);
        i32(id);
        i32(length);
        break;
      case ArrayRecord::Shape::SingleObject:
        byte(RecordType::ArraySingleObject);
        i32(id);
        i32(length);
        break;
      case ArrayRecord::Shape::Binary:
        byte(RecordType::BinaryArray);
        i32(id);
        u8(0);  // single-dimensional
        i32(1);
        i32(length);
        u8(static_cast<std::uint8_t>(a.element.binary));
        typeInfo(a.element);
        break;
    }
    // Elements of a primitive array follow bare, without record headers, so nulls need no handling
    // here.
    if (a.element.binary == BinaryType::Primitive) {
      for (std::size_t i = 0; i < n; ++i) primitive(a.element.primitive, a.elements[i]);
      return;
    }
    for (std::size_t i = 0; i < n;) {
      // Neighbouring nulls share one record: {a, null, null, null, b} gives a, a run of 3, then b.
      if (a.elements[i].isNull()) {
        std::size_t j = i;
        while (j < n && a.elements[j].isNull()) ++j;
        nullRun(j - i);
        i = j;
        continue;
      }
      recordValue(a.elements[i]);
      ++i;
    }
  }

  const Graph& g_;
  std::string out_;
  std::int32_t next_ = 1;
  std::unordered_map<ObjectId, std::int32_t> ids_;
  // Comparing with std::less<> allows a lookup by the string_view of the game's name. The map
  // sorts by name, so the order of first use is kept apart in libraryOrder_.
  std::map<std::string, std::int32_t, std::less<>> libraryIds_;
  std::vector<std::string> libraryOrder_;
  std::unordered_map<std::string, std::int32_t> strings_;
  // The pointers lead into the graph, which has to stay alive and unchanged during run().
  std::vector<std::pair<const ClassInfo*, std::int32_t>> layouts_;
  // Largest number of elements to write, by the array's id in the graph; filled by reachable() and
  // read by array().
  std::unordered_map<ObjectId, std::size_t> trim_;
  std::deque<const Object*> queue_;
};

}  // namespace

// The inner brackets enclose one type argument with its library, so the commas in the library name
// do not end the argument.
std::string gameListTypeName(std::string_view elementClass) {
  std::string s = "System.Collections.Generic.List`1[[";
  s += elementClass;
  s += ", ";
  s += kGameLibraryName;
  s += "]]";
  return s;
}

std::string writeNrbf(const Graph& graph) { return Writer(graph).run(); }

}  // namespace vel::nrbf
