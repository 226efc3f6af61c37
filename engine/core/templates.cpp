/*
 * Keeps one map from path to template for the whole process, and each function below holds its
 * mutex for as long as it touches the map.
 */
#include "engine/core/templates.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace vel {
namespace {
struct Registry {
  std::mutex mutex;
  // The transparent comparator lets findTemplate search by string_view without building a string.
  std::map<std::string, TemplateRef, std::less<>> byPath;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void registerTemplate(std::string path, TemplateRef t) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // Registering a path again replaces its template; a TemplateRef handed out earlier still keeps
  // the old one alive.
  r.byPath[std::move(path)] = std::move(t);
}

TemplateRef findTemplate(std::string_view path) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byPath.find(path);
  return it == r.byPath.end() ? nullptr : it->second;
}

std::vector<std::string> templatePaths() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> out;
  for (auto& [p, t] : r.byPath) out.push_back(p);
  return out;
}

void clearTemplates() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.byPath.clear();
}

}  // namespace vel
