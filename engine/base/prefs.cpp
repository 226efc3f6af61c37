#include "engine/base/prefs.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/base/files.h"
#include "engine/base/utf8.h"

namespace vel {

// The preference file is UTF-8 text, one entry a line, sorted by key:
//
//   # vellicor preferences 1
//   int music_enable=1
//   str sys_nextEnergyTime=01/02/2026 10:00:00
//
// In keys and string values a backslash is written "\\", a line feed "\n", a
// carriage return "\r", a tab "\t", other control bytes and bytes that are not
// valid UTF-8 "\xHH"; in keys "=" is written "\=". Integers are plain decimal.
// Every line, the last one too, ends with a line feed. The reader accepts
// nothing else: any other line marks the whole file as damaged.

namespace {

constexpr std::string_view kHeader = "# vellicor preferences 1";
constexpr std::string_view kIntTag = "int ";
constexpr std::string_view kStrTag = "str ";

constexpr char kHex[] = "0123456789abcdef";

void appendEscaped(std::string& out, std::string_view s, bool isKey) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      if (std::size_t n = utf8SequenceAt(s, i); n > 0) {
        out.append(s.substr(i, n));
        i += n;
        continue;
      }
    }
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '=' && isKey) {
      out += "\\=";
    } else if (c < 0x20 || c == 0x7F || c >= 0x80) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads an escaped text from `in` starting at `pos`. A key stops at the first
// unescaped "=" (which it consumes); a value runs to the end. Returns false
// with a reason on any malformed text.
bool readEscaped(std::string_view in, std::size_t& pos, bool isKey, std::string& out, std::string& why) {
  while (pos < in.size()) {
    const char c = in[pos];
    const unsigned char u = static_cast<unsigned char>(c);
    if (isKey && c == '=') {
      ++pos;
      return true;
    }
    if (u < 0x20 || u == 0x7F) {
      why = "raw control character";
      return false;
    }
    if (c != '\\') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 >= in.size()) {
      why = "backslash at end of line";
      return false;
    }
    const char e = in[pos + 1];
    pos += 2;
    switch (e) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '=':
        if (!isKey) {
          why = "unknown escape \\=";
          return false;
        }
        out += '=';
        break;
      case 'x': {
        const int hi = pos < in.size() ? hexDigit(in[pos]) : -1;
        const int lo = pos + 1 < in.size() ? hexDigit(in[pos + 1]) : -1;
        if (hi < 0 || lo < 0) {
          why = "bad \\x escape";
          return false;
        }
        out += static_cast<char>(hi * 16 + lo);
        pos += 2;
        break;
      }
      default:
        why = std::string("unknown escape \\") + e;
        return false;
    }
  }
  if (isKey) {
    why = "no '=' after the key";
    return false;
  }
  return true;
}

bool parseInt32(std::string_view text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // Only the canonical decimal form: no "+", no leading zeros, no "-0".
  return ec == std::errc() && p == end && std::to_string(out) == text;
}

}  // namespace

int32_t PreferenceStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return 0;
}

std::string PreferenceStore::getString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return {};
}

void PreferenceStore::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;  // unchanged: nothing to write
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
}

void PreferenceStore::setInt(std::string_view key, int32_t value) { set(key, Value(value)); }

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  set(key, Value(std::string(value)));
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PreferenceStore::deleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

std::string PreferenceStore::serialize() const {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
      out += kIntTag;
      appendEscaped(out, key, true);
      out += '=';
      out += std::to_string(*i);
    } else {
      out += kStrTag;
      appendEscaped(out, key, true);
      out += '=';
      appendEscaped(out, std::get<std::string>(value), false);
    }
    out += '\n';
  }
  return out;
}

Result<PreferenceStore::Map> PreferenceStore::parse(std::string_view text, const std::string& fileName) {
  auto damaged = [&](std::size_t line, std::string_view why) {
    return Error{fileName + ": damaged preference file (line " + std::to_string(line) + ": " +
                 std::string(why) + ")"};
  };
  // The whole file must be UTF-8 (other bytes are always escaped).
  for (std::size_t i = 0, line = 1; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '\n') ++line;
      ++i;
    } else if (std::size_t n = utf8SequenceAt(text, i); n > 0) {
      i += n;
    } else {
      return damaged(line, "not UTF-8 text");
    }
  }
  if (text.empty()) return damaged(1, "empty file");
  if (text.back() != '\n') return damaged(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                                          "last line not terminated (file cut short?)");
  Map values;
  std::size_t lineNo = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (lineNo == 1) {
      if (line != kHeader) return damaged(lineNo, "missing header \"" + std::string(kHeader) + "\"");
      continue;
    }
    const bool isInt = line.starts_with(kIntTag);
    if (!isInt && !line.starts_with(kStrTag)) return damaged(lineNo, "expected \"int \" or \"str \"");
    std::size_t pos = kIntTag.size();
    std::string key, why;
    if (!readEscaped(line, pos, true, key, why)) return damaged(lineNo, why);
    Value value;
    if (isInt) {
      int32_t v = 0;
      if (!parseInt32(line.substr(pos), v)) return damaged(lineNo, "bad integer");
      value = v;
    } else {
      std::string s;
      if (!readEscaped(line, pos, false, s, why)) return damaged(lineNo, why);
      value = std::move(s);
    }
    if (!values.emplace(std::move(key), std::move(value)).second) return damaged(lineNo, "key written twice");
  }
  return values;
}

Status PreferenceStore::open(const std::filesystem::path& file) {
  values_.clear();
  file_.clear();
  dirty_ = false;
  lastSaveAttempt_.reset();
  failedOpen_.reset();
  auto read = readWholeFile(file);
  if (!read.ok()) {
    failedOpen_ = Error{"cannot load preferences: " + read.error().message};
    return *failedOpen_;
  }
  if (read->exists) {
    auto parsed = parse(read->bytes, file.string());
    if (!parsed.ok()) {
      failedOpen_ = parsed.error();
      return *failedOpen_;
    }
    values_ = std::move(parsed.value());
  }
  file_ = file;
  return Status::success();
}

Status PreferenceStore::save() {
  if (failedOpen_) {
    // The file could not be read: it is never written over, and the loss of
    // these changes is not reported as success.
    return Error{"preferences not saved: " + failedOpen_->message};
  }
  if (!dirty_ || file_.empty()) return Status::success();
  Status st = writeFileAtomic(file_, serialize());
  if (!st.ok()) return Error{"cannot save preferences: " + st.error().message};
  dirty_ = false;
  return Status::success();
}

Status PreferenceStore::saveIfDue(double nowSeconds) {
  if (!dirty_ && !failedOpen_) return Status::success();
  // A clock that went back (a fresh scene timer) makes the save due at once.
  if (lastSaveAttempt_ && nowSeconds >= *lastSaveAttempt_ && nowSeconds - *lastSaveAttempt_ < 1.0) {
    return Status::success();
  }
  lastSaveAttempt_ = nowSeconds;  // a failed write is retried a second later, not every frame
  return save();
}

bool PreferenceStore::dirty() const { return dirty_; }

void PreferenceStore::close() {
  values_.clear();
  file_.clear();
  dirty_ = false;
  lastSaveAttempt_.reset();
  failedOpen_.reset();
}

PreferenceStore& prefs() {
  static PreferenceStore store;
  return store;
}

Result<std::filesystem::path> preferenceFilePath() {
  auto dir = dataDir();
  if (!dir.ok()) return dir.error();
  return *dir / "preferences.txt";
}

}  // namespace vel
