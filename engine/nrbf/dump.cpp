/*
 * Flattens a graph into text lines by walking depth first from its root. Dumper::emit decides
 * whether a value ends as one line or opens an array, list or record; elements() and fields() then
 * call back into it with a longer key. lines_ collects the output, while path_ holds the ids of
 * the objects open at the moment, which is what stops cycles. Values that end a branch get their
 * text from formatValue().
 */
#include "engine/nrbf/dump.h"

#include <charconv>
#include <cstring>
#include <unordered_set>

#include "engine/base/utf8.h"

namespace vel::nrbf {
namespace {

// Nested objects deeper than this print as "<object N>".
constexpr int kMaxDumpDepth = 8;

// to_chars ignores the locale and writes a floating value in the shortest form that reads back the
// same. 64 bytes are enough for the integers and floating values passed here, so the error code is
// not looked at.
template <class T>
std::string number(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string formatPrimitive(const Graph& g, const Value& v) {
  // Raw bits, which each case narrows to the type's width before printing: 0xFF is 255 as Byte and
  // -1 as SByte.
  const std::uint64_t b = v.bits;
  switch (v.type) {
    case PrimitiveType::Boolean: return b ? "true" : "false";
    case PrimitiveType::Byte: return number(static_cast<std::uint8_t>(b));
    case PrimitiveType::SByte: return number(static_cast<std::int8_t>(static_cast<std::uint8_t>(b)));
    case PrimitiveType::Int16: return number(static_cast<std::int16_t>(static_cast<std::uint16_t>(b)));
    case PrimitiveType::UInt16: return number(static_cast<std::uint16_t>(b));
    case PrimitiveType::Int32: return number(static_cast<std::int32_t>(static_cast<std::uint32_t>(b)));
    case PrimitiveType::UInt32: return number(static_cast<std::uint32_t>(b));
    case PrimitiveType::Int64:
    // TimeSpan, like DateTime below, prints as its raw 64-bit number, not as a formatted time.
    case PrimitiveType::TimeSpan: return number(static_cast<std::int64_t>(b));
    case PrimitiveType::UInt64:
    case PrimitiveType::DateTime: return number(b);
    case PrimitiveType::Single: {
      float f = 0;
      auto u = static_cast<std::uint32_t>(b);
      std::memcpy(&f, &u, sizeof f);
      return number(f);
    }
    case PrimitiveType::Double: {
      double d = 0;
      std::memcpy(&d, &b, sizeof d);
      return number(d);
    }
    case PrimitiveType::Char: {
      std::string s;
      appendUtf8(s, static_cast<std::uint32_t>(b));
      return escapeText(s);
    }
    // For a decimal the bits are an index into the graph's decimals; one out of range prints as
    // empty.
    case PrimitiveType::Decimal: return b < g.decimals.size() ? g.decimals[b] : std::string();
  }
  return {};
}

class Dumper {
 public:
  explicit Dumper(const Graph& g) : g_(g) {}

  std::vector<std::string> run() {
    const ClassRecord* root = g_.rootClass();
    if (!root) {
      // A root that is not a class record prints under the key "root", for instance as root.count
      // and root[0] for an array.
      emit("root", Value::reference(g_.root), 0);
      return std::move(lines_);
    }
    lines_.push_back("class=" + root->info->name);
    // fields() is called directly here, so the root is put on the path by hand; a reference back
    // to it then prints as "<object N>".
    path_.insert(g_.root);
    fields(std::string(), *root, 0);
    return std::move(lines_);
  }

 private:
  void line(const std::string& key, const std::string& value) { lines_.push_back(key + "=" + value); }

  void fields(const std::string& prefix, const ClassRecord& c, int depth) {
    for (std::size_t i = 0; i < c.info->memberNames.size() && i < c.values.size(); ++i) {
      emit(prefix + c.info->memberNames[i], c.values[i], depth);
    }
  }

  // count may exceed the stored items: a _size of 3 over two items prints .count=3 but only two
  // elements.
  void elements(const std::string& key, const std::vector<Value>& items, std::size_t count, int depth) {
    line(key + ".count", std::to_string(count));
    for (std::size_t i = 0; i < count && i < items.size(); ++i) {
      emit(key + "[" + std::to_string(i) + "]", items[i], depth + 1);
    }
  }

  void emit(const std::string& key, const Value& v, int depth) {
    if (!v.isReference()) {
      line(key, formatValue(g_, v));
      return;
    }
    const Object* o = g_.find(v.ref);
    // A string prints its text, and a reference to an id that is not in the graph prints as
    // "<object N>".
    if (!o || o->asString()) {
      line(key, formatValue(g_, v));
      return;
    }
    // Only ancestors are on the path, so an object referenced by two siblings is printed in full
    // twice. The root's members are at depth 0, so an object met at depth 7 still opens and one at
    // depth 8 does not.
    if (depth >= kMaxDumpDepth || path_.count(o->id)) {
      line(key, "<object " + std::to_string(o->id) + ">");
      return;
    }
    path_.insert(o->id);
    if (const ArrayRecord* a = o->asArray()) {
      elements(key, a->elements, a->elements.size(), depth);
    } else if (const ClassRecord* c = o->asClass()) {
      // A list is recognised by its shape, not its class name: _items must refer to an array and
      // _size be an Int32 of 0 or more. Anything else prints field by field.
      const Value* items = c->member("_items");
      const Value* size = c->member("_size");
      const ArrayRecord* a = items && items->isReference() ? g_.arrayAt(items->ref) : nullptr;
      if (a && size && size->isPrimitive(PrimitiveType::Int32) && size->asInt32() >= 0) {
        elements(key, a->elements, static_cast<std::size_t>(size->asInt32()), depth);
      } else {
        fields(key + ".", *c, depth + 1);
      }
    }
    path_.erase(o->id);
  }

  const Graph& g_;
  std::vector<std::string> lines_;
  std::unordered_set<ObjectId> path_;
};

}  // namespace

std::string escapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string formatValue(const Graph& graph, const Value& value) {
  switch (value.kind) {
    case Value::Kind::Null: return {};
    case Value::Kind::Primitive: return formatPrimitive(graph, value);
    case Value::Kind::Reference:
      if (const std::string* s = graph.stringAt(value.ref)) return escapeText(*s);
      return "<object " + std::to_string(value.ref) + ">";
  }
  return {};
}

std::vector<std::string> dumpLines(const Graph& graph) { return Dumper(graph).run(); }

void printDump(const Graph& graph, std::ostream& out) {
  for (const std::string& line : dumpLines(graph)) out << line << '\n';
}

}  // namespace vel::nrbf
