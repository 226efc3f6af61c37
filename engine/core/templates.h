#pragma once
// Templates: named recipes that build an object tree (what the phone engine kept as
// prefabs). Registered by resource path ("Prefabs/Stage1Grass/1grass_1_0") or held
// by a component field, and instantiated through Scene::instantiate.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

class GameObject;

struct Template {
  std::string name;                          // the root object's name
  std::function<void(GameObject& root)> build;  // adds components, tags and children
};
using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef makeTemplate(std::string name, std::function<void(GameObject&)> build) {
  return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

// The resource registry of templates by exact path. Lookups of unknown paths give null.
void registerTemplate(std::string path, TemplateRef t);
TemplateRef findTemplate(std::string_view path);
std::vector<std::string> templatePaths();  // sorted
void clearTemplates();                     // tests only

}  // namespace vel
