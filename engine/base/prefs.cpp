#include "engine/base/prefs.h"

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

void PreferenceStore::setInt(std::string_view key, int32_t value) {
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_ = true;
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  dirty_ = true;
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

Status PreferenceStore::open(const std::filesystem::path& file) {
  values_.clear();
  file_ = file;
  dirty_ = false;
  return {};
}

Status PreferenceStore::save() { return {}; }
Status PreferenceStore::saveIfDue(double) { return {}; }
bool PreferenceStore::dirty() const { return dirty_; }

void PreferenceStore::close() {
  values_.clear();
  file_.clear();
  dirty_ = false;
}

PreferenceStore& prefs() {
  static PreferenceStore store;
  return store;
}

}  // namespace vel
