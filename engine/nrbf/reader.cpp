#include "engine/nrbf/reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "engine/base/utf8.h"

namespace vel::nrbf {
namespace {

// Deepest nesting of records written inline inside other records.
constexpr std::size_t kMaxDepth = 1000;

// What a reference found in a slot must point at.
struct Expect {
  enum class Kind : std::uint8_t { Any, String, Class, AnyArray, StringArray, ObjectArray, PrimitiveArray };
  Kind kind = Kind::Any;
  PrimitiveType primitive = PrimitiveType::Int32;
};

bool endsWithArrayBrackets(const std::string& name) {
  return name.size() >= 2 && name.compare(name.size() - 2, 2, "[]") == 0;
}

Expect expectFor(const MemberType& t) {
  Expect e;
  switch (t.binary) {
    case BinaryType::Primitive:
    case BinaryType::Object: e.kind = Expect::Kind::Any; break;
    case BinaryType::String: e.kind = Expect::Kind::String; break;
    case BinaryType::SystemClass:
    case BinaryType::Class:
      e.kind = endsWithArrayBrackets(t.className) ? Expect::Kind::AnyArray : Expect::Kind::Class;
      break;
    case BinaryType::ObjectArray: e.kind = Expect::Kind::ObjectArray; break;
    case BinaryType::StringArray: e.kind = Expect::Kind::StringArray; break;
    case BinaryType::PrimitiveArray:
      e.kind = Expect::Kind::PrimitiveArray;
      e.primitive = t.primitive;
      break;
  }
  return e;
}

bool matches(const Expect& e, const FlatGraph& g, const FlatGraph::Entry& o) {
  using K = FlatGraph::Kind;
  const MemberType* element = o.kind == K::Array ? &g.arrayType(o).element : nullptr;
  switch (e.kind) {
    case Expect::Kind::Any: return true;
    case Expect::Kind::String: return o.kind == K::String;
    case Expect::Kind::Class: return o.kind == K::Class;
    case Expect::Kind::AnyArray: return element != nullptr;
    case Expect::Kind::StringArray: return element && element->binary == BinaryType::String;
    case Expect::Kind::ObjectArray: return element && element->binary == BinaryType::Object;
    case Expect::Kind::PrimitiveArray:
      return element && element->binary == BinaryType::Primitive && element->primitive == e.primitive;
  }
  return false;
}

const char* expectName(const Expect& e) {
  switch (e.kind) {
    case Expect::Kind::Any: return "an object";
    case Expect::Kind::String: return "a string";
    case Expect::Kind::Class: return "a class record";
    case Expect::Kind::AnyArray: return "an array";
    case Expect::Kind::StringArray: return "a string array";
    case Expect::Kind::ObjectArray: return "an object array";
    case Expect::Kind::PrimitiveArray: return "a primitive array of that type";
  }
  return "an object";
}

// The type of one member or array element, as the value loop reads it.
struct Slot {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive only
  Expect expect;  // what a reference found there must point at
};

Slot slotOf(const MemberType& t) { return {t.binary, t.primitive, expectFor(t)}; }

// A class description as the reader keeps it: its members' slots, and where its
// list members are.
struct Description {
  std::shared_ptr<const ClassInfo> info;
  std::vector<Slot> slots;  // per member
  int items = -1;  // index of "_items", or -1
  int size = -1;   // index of "_size", or -1
};

// One object being filled in: a class record's member values or an array's
// elements. Its values collect in the scratch buffer of its depth (one per level
// of nesting, reused from object to object) until its record ends.
struct Frame {
  ObjectId id = 0;
  std::size_t offset = 0;  // where its record starts
  bool isClass = true;
  std::uint32_t index = 0;  // class: its description; array: its element type
  std::size_t length = 0;   // array length (class: member count)
  Slot element;             // array: its elements' slot
};

struct PendingRef {
  ObjectId target;
  Expect expect;
  std::size_t offset;
};

struct ListCheck {
  ObjectId id;
  std::size_t offset;
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in), budget_(kElementBudgetBase + in.size()), graph_(in) {
    // Save files hold about one object per twenty bytes and one value per five;
    // small fixed caps keep a large stream from reserving much before it shows
    // its objects. (References to objects read before are checked at once, so
    // few wait for the end.)
    std::size_t objects = std::min<std::size_t>(in.size() / 20 + 4, 1024);
    graph_.reserve(objects, std::min<std::size_t>(in.size() / 5 + 16, 1 << 16));
  }

  FlatReadResult run() {
    if (in_.size() > kMaxStreamBytes) {
      return ReadError{ReadErrorCode::TooLarge, "stream over " + std::to_string(kMaxStreamBytes) + " bytes", 0};
    }
    if (!header() || !body() || !resolve()) return std::move(err_);
    return std::move(graph_);
  }

 private:
  // ---- failure -----------------------------------------------------------
  // Out of line, so that the small reads below stay small enough to inline.
  [[gnu::cold]] [[gnu::noinline]] bool fail(ReadErrorCode code, std::string reason, std::size_t offset) {
    err_ = ReadError{code, std::move(reason), offset};
    return false;
  }
  [[gnu::cold]] [[gnu::noinline]] bool truncated(std::size_t offset) {
    return fail(ReadErrorCode::Truncated, "stream ends too early", offset);
  }

  // ---- raw reads ---------------------------------------------------------
  std::size_t left() const { return in_.size() - pos_; }

  bool need(std::size_t n) { return n <= left() ? true : truncated(pos_); }

  bool u8(std::uint8_t& v) {
    if (!need(1)) return false;
    v = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
  }

  // The n (1, 2, 4 or 8) little-endian bytes at `at`, zero-extended.
  std::uint64_t leAt(std::size_t at, std::size_t n) const {
    if constexpr (std::endian::native == std::endian::little) {
      switch (n) {
        case 1: return static_cast<std::uint8_t>(in_[at]);
        case 2: return loadAt<std::uint16_t>(at);
        case 4: return loadAt<std::uint32_t>(at);
        default: return loadAt<std::uint64_t>(at);
      }
    } else {
      std::uint64_t v = 0;
      for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(in_[at + i])) << (8 * i);
      return v;
    }
  }
  template <class U>
  U loadAt(std::size_t at) const {
    U v;
    std::memcpy(&v, in_.data() + at, sizeof v);
    return v;
  }

  std::uint64_t leBits(std::size_t n) {
    std::uint64_t v = leAt(pos_, n);
    pos_ += n;
    return v;
  }

  bool i32(std::int32_t& v) {
    if (!need(4)) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(leBits(4)));
    return true;
  }

  // A count or length: not negative.
  bool count(std::int32_t& v, const char* what) {
    std::size_t at = pos_;
    if (!i32(v)) return false;
    if (v < 0) return fail(ReadErrorCode::BadLength, std::string("negative ") + what, at);
    return true;
  }

  bool objectId(ObjectId& id) {
    std::size_t at = pos_;
    if (!i32(id)) return false;
    if (id == 0) return zeroId(at);
    return true;
  }
  [[gnu::cold]] [[gnu::noinline]] bool zeroId(std::size_t at) { return fail(ReadErrorCode::BadValue, "object id 0", at); }

  // The format's length-prefixed UTF-8 string, as a view of the stream.
  bool text(std::string_view& out) {
    std::size_t at = pos_;
    std::uint32_t len = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b = 0;
      if (!u8(b)) return false;
      if (i == 4) {
        if (b & 0x80) return fail(ReadErrorCode::BadLength, "string length prefix over 5 bytes", at);
        if (b > 0x07) return fail(ReadErrorCode::BadLength, "string length over 2^31", at);
      }
      len |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (len > left()) return fail(ReadErrorCode::Truncated, "string longer than the stream", at);
    std::string_view s = in_.substr(pos_, len);
    if (!validUtf8(s)) return fail(ReadErrorCode::BadValue, "string is not valid UTF-8", pos_);
    out = s;
    pos_ += len;
    return true;
  }

  bool text(std::string& out) {
    std::string_view s;
    if (!text(s)) return false;
    out.assign(s);
    return true;
  }

  bool primitiveType(PrimitiveType& t) {
    std::size_t at = pos_;
    std::uint8_t b = 0;
    if (!u8(b)) return false;
    auto p = primitiveTypeFromByte(b);
    if (!p) return fail(ReadErrorCode::BadType, "unknown primitive type " + std::to_string(b), at);
    t = *p;
    return true;
  }

  // One untyped primitive value.
  bool primitive(PrimitiveType t, Value& v) {
    std::size_t at = pos_;
    v = Value::primitive(t, 0);
    switch (t) {
      case PrimitiveType::Boolean: {
        std::uint8_t b = 0;
        if (!u8(b)) return false;
        if (b > 1) return badBoolean(b, at);
        v.bits = b;
        return true;
      }
      case PrimitiveType::Char: {
        if (!need(1)) return false;
        std::size_t n = utf8SequenceLength(static_cast<std::uint8_t>(in_[pos_]));
        if (n == 0 || n > 3) return fail(ReadErrorCode::BadValue, "bad character", at);
        if (!need(n)) return false;
        std::uint32_t cp = 0;
        if (!decodeUtf8(in_.substr(pos_, n), cp)) return fail(ReadErrorCode::BadValue, "bad character", at);
        pos_ += n;
        v.bits = cp;
        return true;
      }
      case PrimitiveType::Decimal: {
        std::string s;
        if (!text(s)) return false;
        v.bits = graph_.decimals.size();
        graph_.decimals.push_back(std::move(s));
        return true;
      }
      default: {
        std::size_t n = static_cast<std::size_t>(primitiveFixedSize(t));
        if (!need(n)) return false;
        v.bits = leBits(n);
        return true;
      }
    }
  }

  // ---- records -----------------------------------------------------------
  bool header() {
    std::size_t at = pos_;
    std::uint8_t kind = 0;
    if (!u8(kind)) return false;
    if (kind != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      return fail(ReadErrorCode::BadHeader, "no serialisation header", at);
    }
    std::int32_t root = 0, headerId = 0, major = 0, minor = 0;
    if (!i32(root) || !i32(headerId) || !i32(major) || !i32(minor)) return false;
    if (major != 1 || minor != 0) {
      return fail(ReadErrorCode::BadHeader,
                  "format version " + std::to_string(major) + "." + std::to_string(minor), at + 9);
    }
    if (root == 0) return fail(ReadErrorCode::BadHeader, "root id 0", at + 1);
    graph_.root = root;
    return true;
  }

  bool library(std::size_t at) {
    std::int32_t id = 0;
    std::string name;
    if (!i32(id) || !text(name)) return false;
    if (!libraries_.emplace(id, std::move(name)).second) {
      return fail(ReadErrorCode::DuplicateId, "library id " + std::to_string(id) + " used twice", at);
    }
    return true;
  }

  bool libraryName(std::string& out) {
    std::size_t at = pos_;
    std::int32_t id = 0;
    if (!i32(id)) return false;
    auto it = libraries_.find(id);
    if (it == libraries_.end()) {
      return fail(ReadErrorCode::UnknownLibrary, "unknown library id " + std::to_string(id), at);
    }
    out = it->second;
    return true;
  }

  // Reserves an object id; fails when it was used before.
  bool claimId(ObjectId id, std::size_t at) {
    if (!graph_.claim(id)) return usedTwice(id, at);
    return true;
  }
  [[gnu::cold]] [[gnu::noinline]] bool usedTwice(ObjectId id, std::size_t at) {
    return fail(ReadErrorCode::DuplicateId, "object id " + std::to_string(id) + " used twice", at);
  }

  // BinaryType plus its additional information.
  bool binaryTypes(std::size_t n, std::vector<MemberType>& out) {
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t at = pos_;
      std::uint8_t b = 0;
      if (!u8(b)) return false;
      auto t = binaryTypeFromByte(b);
      if (!t) return fail(ReadErrorCode::BadType, "unknown binary type " + std::to_string(b), at);
      out[i].binary = *t;
    }
    for (auto& t : out) {
      if (!additionalInfo(t)) return false;
    }
    return true;
  }

  bool additionalInfo(MemberType& t) {
    switch (t.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: return primitiveType(t.primitive);
      case BinaryType::SystemClass: return text(t.className);
      case BinaryType::Class: return text(t.className) && libraryName(t.library);
      default: return true;
    }
  }

  // ClassInfo (and member types, and library) of the four class record kinds.
  bool classRecord(RecordType kind, std::size_t at) {
    ObjectId id = 0;
    if (!objectId(id)) return false;
    auto info = std::make_shared<ClassInfo>();
    if (!text(info->name)) return false;
    std::int32_t n = 0;
    std::size_t countAt = pos_;
    if (!count(n, "member count")) return false;
    if (n > kMaxMembers) return fail(ReadErrorCode::LimitExceeded, "too many members", countAt);
    if (static_cast<std::size_t>(n) > left()) return fail(ReadErrorCode::Truncated, "member count over the stream's size", countAt);
    for (std::int32_t i = 0; i < n; ++i) {
      std::string name;
      if (!text(name)) return false;
      info->memberNames.push_back(std::move(name));
    }
    bool typed = kind == RecordType::ClassWithMembersAndTypes || kind == RecordType::SystemClassWithMembersAndTypes;
    info->typed = typed;
    info->system = kind == RecordType::SystemClassWithMembers || kind == RecordType::SystemClassWithMembersAndTypes;
    if (typed) {
      if (!binaryTypes(static_cast<std::size_t>(n), info->memberTypes)) return false;
    } else {
      info->memberTypes.assign(static_cast<std::size_t>(n), MemberType{});
    }
    if (!info->system && !libraryName(info->library)) return false;
    if (!claimId(id, at)) return false;
    Description d;
    d.slots.reserve(info->memberTypes.size());
    for (const MemberType& t : info->memberTypes) d.slots.push_back(slotOf(t));
    d.items = info->memberIndex("_items");
    d.size = info->memberIndex("_size");
    d.info = info;
    auto index = graph_.addClassInfo(std::move(info));
    descriptions_.push_back(std::move(d));
    metadata_.insert(id, index);  // the id was claimed just now, so it is new here too
    return startClass(id, at, index);
  }

  bool classWithId(std::size_t at) {
    ObjectId id = 0, meta = 0;
    if (!objectId(id)) return false;
    std::size_t metaAt = pos_;
    if (!i32(meta)) return false;
    std::uint32_t index = metadata_.find(meta);
    if (index == IdMap::kNone) {
      return fail(ReadErrorCode::UnknownMetadata, "no class description with id " + std::to_string(meta), metaAt);
    }
    if (!claimId(id, at)) return false;
    return startClass(id, at, index);
  }

  bool startClass(ObjectId id, std::size_t at, std::uint32_t description) {
    Frame f;
    f.id = id;
    f.offset = at;
    f.isClass = true;
    f.index = description;
    f.length = descriptions_[description].info->memberNames.size();
    return push(f);
  }

  // Values grow only as their bytes are read (or by null runs, within the
  // element budget), so no frame holds room for more than the stream gives.
  bool push(const Frame& f) {
    if (stack_.size() >= kMaxDepth) return fail(ReadErrorCode::LimitExceeded, "records nested too deep", f.offset);
    stack_.push_back(f);
    if (scratch_.size() < stack_.size()) scratch_.emplace_back();
    scratch_[stack_.size() - 1].clear();
    return true;
  }

  std::vector<Value>& valuesOf(std::size_t depth) { return scratch_[depth]; }
  std::size_t filled(std::size_t depth) const { return scratch_[depth].size(); }
  bool topComplete() const { return filled(stack_.size() - 1) >= stack_.back().length; }

  bool arrayLength(std::int32_t& n) {
    std::size_t at = pos_;
    if (!count(n, "array length")) return false;
    if (n > kMaxArrayLength) return fail(ReadErrorCode::LimitExceeded, "array of " + std::to_string(n) + " elements", at);
    if (static_cast<std::size_t>(n) > budget_) return fail(ReadErrorCode::LimitExceeded, "too many array elements in all", at);
    budget_ -= static_cast<std::size_t>(n);
    lengthAt_ = at;
    return true;
  }

  // Elements of a primitive array, all at once, straight into the value store.
  bool primitiveElements(PrimitiveType t, std::size_t n) {
    int size = primitiveFixedSize(t);
    // Char takes at least one byte and Decimal at least two.
    std::size_t least = size > 0 ? static_cast<std::size_t>(size) : (t == PrimitiveType::Decimal ? 2 : 1);
    if (n > left() / least) return fail(ReadErrorCode::Truncated, "array longer than the stream", lengthAt_);
    if (size > 0) {
      std::size_t start = pos_;
      for (std::size_t i = 0; i < n; ++i) graph_.storeValue(Value::primitive(t, leBits(static_cast<std::size_t>(size))));
      if (t == PrimitiveType::Boolean) {
        for (std::size_t i = 0; i < n; ++i) {
          auto b = static_cast<std::uint8_t>(in_[start + i]);
          if (b > 1) return badBoolean(b, start + i);
        }
      }
      return true;
    }
    for (std::size_t i = 0; i < n; ++i) {
      Value v;
      if (!primitive(t, v)) return false;
      graph_.storeValue(v);
    }
    return true;
  }

  bool startArray(ObjectId id, std::size_t at, FlatGraph::ArrayType a, std::size_t n) {
    if (!claimId(id, at)) return false;
    Slot element = slotOf(a.element);
    bool primitives = element.binary == BinaryType::Primitive;
    PrimitiveType t = element.primitive;
    std::uint32_t type = graph_.addArrayType(std::move(a));
    if (primitives) {
      std::uint32_t first = graph_.storeSize();
      if (!primitiveElements(t, n)) return false;
      return graph_.addArrayFromStore(id, type, first);  // the id was claimed: never taken
    }
    Frame f;
    f.id = id;
    f.offset = at;
    f.isClass = false;
    f.index = type;
    f.length = n;
    f.element = element;
    return push(f);
  }

  bool arraySingle(RecordType kind, std::size_t at) {
    ObjectId id = 0;
    std::int32_t n = 0;
    if (!objectId(id) || !arrayLength(n)) return false;
    FlatGraph::ArrayType a;
    if (kind == RecordType::ArraySinglePrimitive) {
      a.shape = ArrayRecord::Shape::SinglePrimitive;
      a.element.binary = BinaryType::Primitive;
      if (!primitiveType(a.element.primitive)) return false;
    } else if (kind == RecordType::ArraySingleString) {
      a.shape = ArrayRecord::Shape::SingleString;
      a.element.binary = BinaryType::String;
    } else {
      a.shape = ArrayRecord::Shape::SingleObject;
      a.element.binary = BinaryType::Object;
    }
    return startArray(id, at, std::move(a), static_cast<std::size_t>(n));
  }

  bool binaryArray(std::size_t at) {
    ObjectId id = 0;
    if (!objectId(id)) return false;
    std::size_t typeAt = pos_;
    std::uint8_t shape = 0;
    if (!u8(shape)) return false;
    if (shape > 5) return fail(ReadErrorCode::BadType, "unknown array kind " + std::to_string(shape), typeAt);
    std::size_t rankAt = pos_;
    std::int32_t rank = 0;
    if (!i32(rank)) return false;
    if (rank != 1) return fail(ReadErrorCode::BadValue, "array rank " + std::to_string(rank), rankAt);
    std::int32_t n = 0;
    if (!arrayLength(n)) return false;
    if (shape >= 3) {  // the *Offset kinds carry lower bounds
      std::size_t lowAt = pos_;
      std::int32_t low = 0;
      if (!i32(low)) return false;
      if (low != 0) return fail(ReadErrorCode::BadValue, "array lower bound " + std::to_string(low), lowAt);
    }
    FlatGraph::ArrayType a;
    a.shape = ArrayRecord::Shape::Binary;
    std::vector<MemberType> t;
    if (!binaryTypes(1, t)) return false;
    a.element = std::move(t[0]);
    return startArray(id, at, std::move(a), static_cast<std::size_t>(n));
  }

  bool string(std::size_t at, ObjectId& id) {
    std::string_view s;
    if (!objectId(id) || !text(s)) return false;
    if (!graph_.addString(id, s)) return usedTwice(id, at);
    return true;
  }

  void finishTop() {
    const Frame& f = stack_.back();
    std::vector<Value>& values = valuesOf(stack_.size() - 1);
    if (f.isClass) {
      const Description& d = descriptions_[f.index];
      if (d.items >= 0 && d.size >= 0) lists_.push_back({f.id, f.offset});
      graph_.addClass(f.id, f.index, values);
    } else {
      graph_.addArray(f.id, f.index, values);
    }
    stack_.pop_back();
  }

  // An object record met where a value is due (or at the top level).
  bool objectRecord(RecordType kind, std::size_t at, ObjectId& id, bool& known) {
    known = true;
    switch (kind) {
      case RecordType::ClassWithId:
        id = peekId();
        return classWithId(at);
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        id = peekId();
        return classRecord(kind, at);
      case RecordType::BinaryObjectString: return string(at, id);
      case RecordType::BinaryArray:
        id = peekId();
        return binaryArray(at);
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        id = peekId();
        return arraySingle(kind, at);
      default: known = false; return true;
    }
  }

  // Every object record starts with its object id; the callers above read it
  // again themselves (and fail on a short stream).
  ObjectId peekId() const {
    if (left() < 4) return 0;
    return static_cast<ObjectId>(static_cast<std::uint32_t>(leAt(pos_, 4)));
  }

  bool recordKind(RecordType& kind, std::size_t at) {
    std::uint8_t b = 0;
    if (!u8(b)) return false;
    if (b > 17) return unknownRecord(b, at);  // also the remoting calls, 21 and 22
    kind = static_cast<RecordType>(b);
    return true;
  }
  [[gnu::cold]] [[gnu::noinline]] bool unknownRecord(std::uint8_t b, std::size_t at) {
    if (b == 21 || b == 22) return fail(ReadErrorCode::UnknownRecord, "remoting call record " + std::to_string(b), at);
    return fail(ReadErrorCode::UnknownRecord, "unknown record kind " + std::to_string(b), at);
  }

  [[gnu::cold]] [[gnu::noinline]] bool badBoolean(std::uint64_t b, std::size_t at) {
    return fail(ReadErrorCode::BadValue, "boolean " + std::to_string(b), at);
  }

  [[gnu::cold]] [[gnu::noinline]] bool notOfKind(ObjectId target, Expect e, std::size_t at) {
    return fail(ReadErrorCode::WrongKind, "reference to object " + std::to_string(target) + " which is not " + expectName(e), at);
  }

  // A reference to check once every object is read. (Filled in place: a whole
  // PendingRef built on the stack and copied costs a stalled load per reference.)
  void pending(ObjectId target, Expect e, std::size_t at) {
    PendingRef& r = refs_.emplace_back();
    r.target = target;
    r.expect = e;
    r.offset = at;
  }

  // Values of the innermost open object, until it is whole or a record nested in
  // it opens an object of its own (whose values then come first).
  bool fill() {
    const std::size_t depth = stack_.size() - 1;
    // f and slots stay valid until a nested record opens a frame, and then this
    // returns at once.
    const Frame& f = stack_.back();
    // A class steps through its members' slots, an array stays on its element's.
    const Slot* slots = f.isClass ? descriptions_[f.index].slots.data() : &f.element;
    const std::size_t step = f.isClass ? 1 : 0;
    std::vector<Value>* out = &scratch_[depth];
    // The commonest values (Int32 members, references, nulls) first, on a fast path.
    const char* const bytes = in_.data();
    const std::size_t size = in_.size();
    const std::size_t length = f.length;
    while (out->size() < length) {
      // Runs of them with a cursor and a count of their own: the stores into
      // `out` would otherwise make the compiler reload pos_ and the size at
      // every step.
      std::size_t pos = pos_;
      std::size_t i = out->size();
      for (; i < length; ++i) {
        const Slot& slot = slots[i * step];
        if (slot.binary == BinaryType::Primitive) {
          if (slot.primitive != PrimitiveType::Int32 || size - pos < 4) break;
          out->push_back(Value::primitive(PrimitiveType::Int32, loadAt<std::uint32_t>(pos)));
          pos += 4;
          continue;
        }
        if (pos >= size) break;
        auto kind = static_cast<RecordType>(bytes[pos]);
        if (kind == RecordType::ObjectNull) {
          out->push_back(Value::null());
          pos += 1;
          continue;
        }
        if (kind != RecordType::MemberReference || size - pos <= 4) break;
        auto target = static_cast<ObjectId>(loadAt<std::uint32_t>(pos + 1));
        if (target == 0) break;
        // An object read before is checked now, any other once all are read.
        if (const FlatGraph::Entry* known = graph_.find(target); !known) {
          pending(target, slot.expect, pos);
        } else if (!matches(slot.expect, graph_, *known)) {
          return notOfKind(target, slot.expect, pos);
        }
        out->push_back(Value::reference(target));
        pos += 5;
      }
      pos_ = pos;
      if (i >= length) break;
      const Slot& slot = slots[i * step];
      const BinaryType binary = slot.binary;
      const Expect e = slot.expect;
      // Everything else (and every fault) the long way.
      if (binary == BinaryType::Primitive) {
        const PrimitiveType p = slot.primitive;
        // The common fixed-size kinds straight from the bytes; the rest through primitive().
        if ((p == PrimitiveType::Int32 || p == PrimitiveType::Boolean) &&
            left() >= static_cast<std::size_t>(primitiveFixedSize(p))) {
          std::size_t at = pos_;
          std::uint64_t bits = leBits(static_cast<std::size_t>(primitiveFixedSize(p)));
          if (p == PrimitiveType::Boolean && bits > 1) return badBoolean(bits, at);
          out->push_back(Value::primitive(p, bits));
          continue;
        }
        Value v;
        if (!primitive(p, v)) return false;
        out->push_back(v);
        continue;
      }
      std::size_t at = pos_;
      RecordType kind{};
      if (!recordKind(kind, at)) return false;
      switch (kind) {
        case RecordType::BinaryLibrary:
          if (!library(at)) return false;
          continue;
        case RecordType::ObjectNull: out->push_back(Value::null()); continue;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (f.isClass) return fail(ReadErrorCode::UnexpectedRecord, "null run among class members", at);
          std::size_t countAt = pos_;
          std::int32_t n = 0;
          if (kind == RecordType::ObjectNullMultiple256) {
            std::uint8_t b = 0;
            if (!u8(b)) return false;
            n = b;
          } else if (!count(n, "null count")) {
            return false;
          }
          if (n == 0) return fail(ReadErrorCode::BadLength, "empty null run", countAt);
          if (static_cast<std::size_t>(n) > f.length - i) {
            return fail(ReadErrorCode::BadLength, "null run of " + std::to_string(n) + " past the array's end", countAt);
          }
          out->resize(i + static_cast<std::size_t>(n));
          continue;
        }
        case RecordType::MemberReference: {
          ObjectId target = 0;
          if (!objectId(target)) return false;
          // An object read before is checked now, any other once all are read.
          if (const FlatGraph::Entry* known = graph_.find(target); !known) {
            pending(target, e, at);
          } else if (!matches(e, graph_, *known)) {
            return notOfKind(target, e, at);
          }
          out->push_back(Value::reference(target));
          continue;
        }
        case RecordType::BinaryObjectString: {
          ObjectId id = 0;
          if (!string(at, id)) return false;
          out->push_back(Value::reference(id));
          if (e.kind != Expect::Kind::Any && e.kind != Expect::Kind::String) {
            return fail(ReadErrorCode::WrongKind, std::string("a string where ") + expectName(e) + " is due", at);
          }
          continue;
        }
        case RecordType::MemberPrimitiveTyped: {
          if (binary != BinaryType::Object) {
            return fail(ReadErrorCode::WrongKind, std::string("a primitive where ") + expectName(e) + " is due", at);
          }
          PrimitiveType p{};
          Value v;
          if (!primitiveType(p) || !primitive(p, v)) return false;
          out->push_back(v);
          continue;
        }
        default: break;
      }
      // A class or an array written here: checked once decoded.
      ObjectId id = 0;
      bool known = false;
      if (!objectRecord(kind, at, id, known)) return false;
      if (!known) return fail(ReadErrorCode::UnexpectedRecord, "record kind " + std::to_string(static_cast<int>(kind)) + " inside an object", at);
      // The nested object's slot here; its own values sit one level deeper.
      out = &scratch_[depth];
      out->push_back(Value::reference(id));
      if (e.kind != Expect::Kind::Any) pending(id, e, at);
      if (stack_.size() > depth + 1) return true;
    }
    return true;
  }

  bool body() {
    for (;;) {
      while (!stack_.empty() && topComplete()) finishTop();
      if (!stack_.empty()) {
        if (!fill()) return false;
        continue;
      }
      std::size_t at = pos_;
      if (left() == 0) return fail(ReadErrorCode::Truncated, "stream ends before message end", at);
      RecordType kind{};
      if (!recordKind(kind, at)) return false;
      if (kind == RecordType::MessageEnd) {
        if (left() != 0) return fail(ReadErrorCode::TrailingBytes, "bytes after message end", pos_);
        return true;
      }
      if (kind == RecordType::BinaryLibrary) {
        if (!library(at)) return false;
        continue;
      }
      ObjectId id = 0;
      bool known = false;
      if (!objectRecord(kind, at, id, known)) return false;
      if (!known) {
        return fail(ReadErrorCode::UnexpectedRecord, "record kind " + std::to_string(static_cast<int>(kind)) + " outside an object", at);
      }
    }
  }

  bool resolve() {
    for (const PendingRef& r : refs_) {
      const FlatGraph::Entry* o = graph_.find(r.target);
      if (!o) return fail(ReadErrorCode::DanglingReference, "reference to missing object " + std::to_string(r.target), r.offset);
      if (!matches(r.expect, graph_, *o)) return notOfKind(r.target, r.expect, r.offset);
    }
    if (!graph_.find(graph_.root)) {
      return fail(ReadErrorCode::DanglingReference, "root object " + std::to_string(graph_.root) + " missing", 1);
    }
    for (const ListCheck& l : lists_) {
      const FlatGraph::Entry* c = graph_.find(l.id);
      const Description& d = descriptions_[c->index];
      std::span<const Value> values = graph_.values(*c);
      const Value* items = &values[static_cast<std::size_t>(d.items)];
      const Value* size = &values[static_cast<std::size_t>(d.size)];
      if (!size->isPrimitive(PrimitiveType::Int32)) continue;
      std::int32_t n = size->asInt32();
      std::size_t cap = 0;
      if (items->isReference()) {
        const FlatGraph::Entry* a = graph_.find(items->ref);
        if (!a || a->kind != FlatGraph::Kind::Array) return fail(ReadErrorCode::BadList, "list elements are not an array", l.offset);
        cap = a->count;
      } else if (!items->isNull()) {
        return fail(ReadErrorCode::BadList, "list elements are not an array", l.offset);
      }
      if (n < 0) return fail(ReadErrorCode::BadList, "list size " + std::to_string(n), l.offset);
      if (static_cast<std::size_t>(n) > cap) {
        return fail(ReadErrorCode::BadList, "list size " + std::to_string(n) + " over its " + std::to_string(cap) + " elements", l.offset);
      }
    }
    return true;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::size_t budget_;
  std::size_t lengthAt_ = 0;
  FlatGraph graph_;
  ReadError err_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::vector<Description> descriptions_;  // by the graph's description index
  IdMap metadata_;  // the id of the class record that brought a description -> its index
  std::vector<Frame> stack_;
  std::vector<std::vector<Value>> scratch_;  // by depth: the values of the open frame there
  std::vector<PendingRef> refs_;
  std::vector<ListCheck> lists_;
};

}  // namespace

std::string ReadError::message() const { return reason + " at byte " + std::to_string(offset); }

FlatReadResult readFlatGraph(std::string_view bytes) { return Reader(bytes).run(); }

ReadResult readNrbf(std::string_view bytes) {
  FlatReadResult r = readFlatGraph(bytes);
  if (!r) return r.error();
  return toGraph(r.value());
}

}  // namespace vel::nrbf
