/*
 * Serves typed values from a map in memory and writes that map to its file when asked to save.
 * Changes raise dirty_, and a save lowers it only after the write succeeded, so a failed write
 * stays pending. A failed open() leaves the store usable in memory, but its saves return that
 * error until open() or close() resets it.
 */
#include "engine/base/prefs.h"

#include <string>
#include <variant>

#include "engine/base/files.h"

namespace vel {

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

// A change of type counts as a change too: the string "1" over the integer 1 replaces it and marks
// the store dirty.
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

// State is reset before the read, so changes not yet saved are dropped even when opening fails.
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
    auto parsed = parsePreferenceFile(read->bytes, file.string());
    if (!parsed.ok()) {
      failedOpen_ = parsed.error();
      return *failedOpen_;
    }
    values_ = std::move(parsed.value());
  }
  // Bound last, so the error returns above leave no path to write to. A missing file gets here
  // too, and is created by the first save after a change.
  file_ = file;
  return Status::success();
}

Status PreferenceStore::save() {
  // Must come before the check for an empty file_, which a failed open() also leaves and which
  // would report success.
  if (failedOpen_) {
    // The file could not be read: it is never written over, and the loss of
    // these changes is not reported as success.
    return Error{"preferences not saved: " + failedOpen_->message};
  }
  if (!dirty_ || file_.empty()) return Status::success();
  Status st = writeFileAtomic(file_, preferenceFileText(values_));
  if (!st.ok()) return Error{"cannot save preferences: " + st.error().message};
  dirty_ = false;
  return Status::success();
}

Status PreferenceStore::saveIfDue(double nowSeconds) {
  if (!dirty_ && !failedOpen_) return Status::success();
  // A clock that went back (a fresh scene timer) makes the save due at once.
  if (lastSaveAttempt_ && nowSeconds >= *lastSaveAttempt_ && nowSeconds - *lastSaveAttempt_ < 1.0) {
    // Success here means "not due yet"; dirty() tells whether changes are still waiting.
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
