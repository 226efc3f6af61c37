#include "engine/nrbf/reader.h"

#include <algorithm>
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

bool matches(const Expect& e, const Object& o) {
  switch (e.kind) {
    case Expect::Kind::Any: return true;
    case Expect::Kind::String: return o.asString() != nullptr;
    case Expect::Kind::Class: return o.asClass() != nullptr;
    case Expect::Kind::AnyArray: return o.asArray() != nullptr;
    case Expect::Kind::StringArray: {
      const ArrayRecord* a = o.asArray();
      return a && a->element.binary == BinaryType::String;
    }
    case Expect::Kind::ObjectArray: {
      const ArrayRecord* a = o.asArray();
      return a && a->element.binary == BinaryType::Object;
    }
    case Expect::Kind::PrimitiveArray: {
      const ArrayRecord* a = o.asArray();
      return a && a->element.binary == BinaryType::Primitive && a->element.primitive == e.primitive;
    }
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

// One object being filled in: a class record's member values or an array's elements.
struct Frame {
  ObjectId id = 0;
  std::size_t offset = 0;  // where its record starts
  bool isClass = true;
  ClassRecord cls;
  ArrayRecord arr;
  std::size_t length = 0;  // array length (class: member count)

  std::size_t filled() const { return isClass ? cls.values.size() : arr.elements.size(); }
  bool complete() const { return filled() >= length; }
  const MemberType& slotType() const { return isClass ? cls.info->memberTypes[cls.values.size()] : arr.element; }
  void push(Value v) {
    if (isClass) {
      cls.values.push_back(v);
    } else {
      arr.elements.push_back(v);
    }
  }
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
  explicit Reader(std::string_view in) : in_(in), budget_(kElementBudgetBase + in.size()) {
    // Save files hold about one object per twenty bytes; a small fixed cap
    // keeps a large stream from reserving much before it shows its objects.
    std::size_t objects = std::min<std::size_t>(in.size() / 20 + 4, 1024);
    graph_.reserve(objects);
    ids_.reserve(objects);
  }

  ReadResult run() {
    if (in_.size() > kMaxStreamBytes) {
      return ReadError{ReadErrorCode::TooLarge, "stream over " + std::to_string(kMaxStreamBytes) + " bytes", 0};
    }
    if (!header() || !body() || !resolve()) return std::move(err_);
    return std::move(graph_);
  }

 private:
  // ---- failure -----------------------------------------------------------
  bool fail(ReadErrorCode code, std::string reason, std::size_t offset) {
    err_ = ReadError{code, std::move(reason), offset};
    return false;
  }
  bool truncated(std::size_t offset) { return fail(ReadErrorCode::Truncated, "stream ends too early", offset); }

  // ---- raw reads ---------------------------------------------------------
  std::size_t left() const { return in_.size() - pos_; }

  bool need(std::size_t n) { return n <= left() ? true : truncated(pos_); }

  bool u8(std::uint8_t& v) {
    if (!need(1)) return false;
    v = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
  }

  std::uint64_t leBits(std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i);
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
    if (id == 0) return fail(ReadErrorCode::BadValue, "object id 0", at);
    return true;
  }

  // The format's length-prefixed UTF-8 string.
  bool text(std::string& out) {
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
    out.assign(s);
    pos_ += len;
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
        if (b > 1) return fail(ReadErrorCode::BadValue, "boolean " + std::to_string(b), at);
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
    if (!ids_.insert(id, 1)) {
      return fail(ReadErrorCode::DuplicateId, "object id " + std::to_string(id) + " used twice", at);
    }
    return true;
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
    metadata_[id] = info;
    return startClass(id, at, std::move(info));
  }

  bool classWithId(std::size_t at) {
    ObjectId id = 0, meta = 0;
    if (!objectId(id)) return false;
    std::size_t metaAt = pos_;
    if (!i32(meta)) return false;
    auto it = metadata_.find(meta);
    if (it == metadata_.end()) {
      return fail(ReadErrorCode::UnknownMetadata, "no class description with id " + std::to_string(meta), metaAt);
    }
    if (!claimId(id, at)) return false;
    return startClass(id, at, it->second);
  }

  bool startClass(ObjectId id, std::size_t at, std::shared_ptr<const ClassInfo> info) {
    Frame f;
    f.id = id;
    f.offset = at;
    f.isClass = true;
    f.length = info->memberNames.size();
    f.cls.info = std::move(info);
    // Every value takes at least a byte. Only a record at the top level gets
    // its room up front: nested ClassWithId records of a large class cost nine
    // bytes each, and their values grow only as their bytes are read.
    if (stack_.empty()) f.cls.values.reserve(std::min(f.length, left()));
    return push(std::move(f));
  }

  bool push(Frame f) {
    if (stack_.size() >= kMaxDepth) return fail(ReadErrorCode::LimitExceeded, "records nested too deep", f.offset);
    stack_.push_back(std::move(f));
    return true;
  }

  bool arrayLength(std::int32_t& n) {
    std::size_t at = pos_;
    if (!count(n, "array length")) return false;
    if (n > kMaxArrayLength) return fail(ReadErrorCode::LimitExceeded, "array of " + std::to_string(n) + " elements", at);
    if (static_cast<std::size_t>(n) > budget_) return fail(ReadErrorCode::LimitExceeded, "too many array elements in all", at);
    budget_ -= static_cast<std::size_t>(n);
    lengthAt_ = at;
    return true;
  }

  // Elements of a primitive array, all at once.
  bool primitiveElements(ArrayRecord& a, std::size_t n) {
    PrimitiveType t = a.element.primitive;
    int size = primitiveFixedSize(t);
    // Char takes at least one byte and Decimal at least two.
    std::size_t least = size > 0 ? static_cast<std::size_t>(size) : (t == PrimitiveType::Decimal ? 2 : 1);
    if (n > left() / least) return fail(ReadErrorCode::Truncated, "array longer than the stream", lengthAt_);
    a.elements.resize(n);
    if (size > 0) {
      for (Value& v : a.elements) v = Value::primitive(t, leBits(static_cast<std::size_t>(size)));
      if (t == PrimitiveType::Boolean) {
        for (std::size_t i = 0; i < n; ++i) {
          if (a.elements[i].bits > 1) return fail(ReadErrorCode::BadValue, "boolean " + std::to_string(a.elements[i].bits), pos_ - n + i);
        }
      }
      return true;
    }
    for (Value& v : a.elements) {
      if (!primitive(t, v)) return false;
    }
    return true;
  }

  bool startArray(ObjectId id, std::size_t at, ArrayRecord a, std::size_t n) {
    if (!claimId(id, at)) return false;
    if (a.element.binary == BinaryType::Primitive) {
      if (!primitiveElements(a, n)) return false;
      return addObject(Object{id, std::move(a)});
    }
    Frame f;
    f.id = id;
    f.offset = at;
    f.isClass = false;
    f.length = n;
    f.arr = std::move(a);
    // Every element but a null run takes a byte, so room for more than the bytes
    // left is never needed up front; null runs grow the array as they are read.
    f.arr.elements.reserve(std::min(n, left()));
    return push(std::move(f));
  }

  bool arraySingle(RecordType kind, std::size_t at) {
    ObjectId id = 0;
    std::int32_t n = 0;
    if (!objectId(id) || !arrayLength(n)) return false;
    ArrayRecord a;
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
    ArrayRecord a;
    a.shape = ArrayRecord::Shape::Binary;
    std::vector<MemberType> t;
    if (!binaryTypes(1, t)) return false;
    a.element = std::move(t[0]);
    return startArray(id, at, std::move(a), static_cast<std::size_t>(n));
  }

  bool string(std::size_t at, ObjectId& id) {
    std::string s;
    if (!objectId(id) || !text(s)) return false;
    if (!claimId(id, at)) return false;
    return addObject(Object{id, StringRecord{std::move(s)}});
  }

  bool addObject(Object o) {
    graph_.add(std::move(o));  // ids were claimed, so this never collides
    return true;
  }

  void finishTop() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    if (f.isClass) {
      if (f.cls.member("_items") && f.cls.member("_size")) lists_.push_back({f.id, f.offset});
      graph_.add(Object{f.id, std::move(f.cls)});
    } else {
      graph_.add(Object{f.id, std::move(f.arr)});
    }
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
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i);
    return static_cast<ObjectId>(v);
  }

  bool recordKind(RecordType& kind, std::size_t at) {
    std::uint8_t b = 0;
    if (!u8(b)) return false;
    if (b == 21 || b == 22) return fail(ReadErrorCode::UnknownRecord, "remoting call record " + std::to_string(b), at);
    if (b > 17) return fail(ReadErrorCode::UnknownRecord, "unknown record kind " + std::to_string(b), at);
    kind = static_cast<RecordType>(b);
    return true;
  }

  // The next value of the innermost open object.
  bool slot() {
    Frame& f = stack_.back();
    const MemberType& t = f.slotType();
    if (t.binary == BinaryType::Primitive) {
      Value v;
      if (!primitive(t.primitive, v)) return false;
      f.push(v);
      return true;
    }
    std::size_t at = pos_;
    RecordType kind{};
    if (!recordKind(kind, at)) return false;
    switch (kind) {
      case RecordType::BinaryLibrary: return library(at);
      case RecordType::ObjectNull: f.push(Value::null()); return true;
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
        if (static_cast<std::size_t>(n) > f.length - f.filled()) {
          return fail(ReadErrorCode::BadLength, "null run of " + std::to_string(n) + " past the array's end", countAt);
        }
        f.arr.elements.resize(f.arr.elements.size() + static_cast<std::size_t>(n));
        return true;
      }
      case RecordType::MemberReference: {
        ObjectId target = 0;
        if (!objectId(target)) return false;
        refs_.push_back({target, expectFor(t), at});
        f.push(Value::reference(target));
        return true;
      }
      case RecordType::MemberPrimitiveTyped: {
        if (t.binary != BinaryType::Object) {
          return fail(ReadErrorCode::WrongKind, std::string("a primitive where ") + expectName(expectFor(t)) + " is due", at);
        }
        PrimitiveType p{};
        Value v;
        if (!primitiveType(p) || !primitive(p, v)) return false;
        f.push(v);
        return true;
      }
      default: break;
    }
    Expect e = expectFor(t);
    ObjectId id = 0;
    bool known = false;
    // The parent's slot refers to the nested object; fill it before the
    // nested record may push a frame of its own (which invalidates f).
    std::size_t parent = stack_.size() - 1;
    if (!objectRecord(kind, at, id, known)) return false;
    if (!known) return fail(ReadErrorCode::UnexpectedRecord, "record kind " + std::to_string(static_cast<int>(kind)) + " inside an object", at);
    stack_[parent].push(Value::reference(id));
    if (e.kind != Expect::Kind::Any) {
      // A string is whole already; other records are checked once decoded.
      const Object* done = kind == RecordType::BinaryObjectString ? graph_.find(id) : nullptr;
      if (!done) {
        refs_.push_back({id, e, at});
      } else if (!matches(e, *done)) {
        return fail(ReadErrorCode::WrongKind, std::string("a string where ") + expectName(e) + " is due", at);
      }
    }
    return true;
  }

  bool body() {
    for (;;) {
      while (!stack_.empty() && stack_.back().complete()) finishTop();
      if (!stack_.empty()) {
        if (!slot()) return false;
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
      const Object* o = graph_.find(r.target);
      if (!o) return fail(ReadErrorCode::DanglingReference, "reference to missing object " + std::to_string(r.target), r.offset);
      if (!matches(r.expect, *o)) {
        return fail(ReadErrorCode::WrongKind, "reference to object " + std::to_string(r.target) + " which is not " + expectName(r.expect), r.offset);
      }
    }
    if (!graph_.find(graph_.root)) {
      return fail(ReadErrorCode::DanglingReference, "root object " + std::to_string(graph_.root) + " missing", 1);
    }
    for (const ListCheck& l : lists_) {
      const ClassRecord* c = graph_.classAt(l.id);
      const Value* items = c->member("_items");
      const Value* size = c->member("_size");
      if (!size->isPrimitive(PrimitiveType::Int32)) continue;
      std::int32_t n = size->asInt32();
      std::size_t cap = 0;
      if (items->isReference()) {
        const ArrayRecord* a = graph_.arrayAt(items->ref);
        if (!a) return fail(ReadErrorCode::BadList, "list elements are not an array", l.offset);
        cap = a->elements.size();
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
  Graph graph_;
  ReadError err_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::unordered_map<ObjectId, std::shared_ptr<const ClassInfo>> metadata_;
  IdMap ids_;  // every object id met, also of objects still being decoded
  std::vector<Frame> stack_;
  std::vector<PendingRef> refs_;
  std::vector<ListCheck> lists_;
};

}  // namespace

std::string ReadError::message() const { return reason + " at byte " + std::to_string(offset); }

ReadResult readNrbf(std::string_view bytes) { return Reader(bytes).run(); }

Result<Graph> readNrbfResult(std::string_view bytes) {
  ReadResult r = readNrbf(bytes);
  if (!r) return Error{r.error().message()};
  return std::move(r).value();
}

}  // namespace vel::nrbf
