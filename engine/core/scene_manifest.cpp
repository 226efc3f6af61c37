/*
 * Collects what a scene is expected to contain, then compares that list with a built scene. The
 * chained calls append entries, and problems() turns each unmet one into a readable line. An empty
 * result means that every listed entry was met.
 */
#include "engine/core/scene_manifest.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/templates.h"

namespace vel {

SceneManifest& SceneManifest::tag(std::string tag) {
  entries_.push_back(Entry{Kind::Tag, std::move(tag), {}});
  return *this;
}

SceneManifest& SceneManifest::templatePath(std::string path) {
  entries_.push_back(Entry{Kind::TemplatePath, std::move(path), {}});
  return *this;
}

std::string SceneManifest::readableTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it is released with std::free rather than delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // Falls back to the raw type name when demangling fails.
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::vector<std::string> SceneManifest::objectNames() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_)
    if (e.kind == Kind::Object) out.push_back(e.name);
  return out;
}

std::vector<std::string> SceneManifest::problems(const Scene& scene) const {
  std::vector<std::string> out;
  // Keyed by kind and name, so an object and a tag may share a name without counting as listed
  // twice.
  std::set<std::pair<Kind, std::string>> seen;
  for (const Entry& e : entries_) {
    const std::string quoted = "\"" + e.name + "\"";
    if (!seen.insert({e.kind, e.name}).second) {
      out.push_back(quoted + " is listed twice");
      // A repeated entry is reported but not checked again, so one missing object is not named
      // twice.
      continue;
    }
    switch (e.kind) {
      case Kind::Object: {
        const GameObject* found = nullptr;
        int count = 0;
        // Inactive objects count here, unlike in Scene::find, since a scene may start with some
        // switched off.
        for (const auto& o : scene.objects())
          if (!o->isDestroyed() && o->name() == e.name) {
            found = o.get();
            ++count;
          }
        if (count == 0) {
          out.push_back("no object named " + quoted);
        } else if (count > 1) {
          // With several matches it is unclear which object is meant, so the component
          // requirements are not checked.
          out.push_back(std::to_string(count) + " objects named " + quoted);
        } else {
          for (const Requirement& r : e.components)
            if (!r.heldBy(*found)) out.push_back(quoted + " has no " + r.typeName);
        }
        break;
      }
      case Kind::Tag: {
        bool any = false;
        for (const auto& o : scene.objects()) any = any || (!o->isDestroyed() && o->compareTag(e.name));
        if (!any) out.push_back("no object tagged " + quoted);
        break;
      }
      case Kind::TemplatePath:
        // Looks in the template registry, not in the scene, so the template need not have been
        // instantiated.
        if (!findTemplate(e.name)) out.push_back("no template at " + quoted);
        break;
    }
  }
  return out;
}

}  // namespace vel
