#pragma once
// What a scene promises the code that looks things up in it: objects by name (each
// exactly once, active or not, holding the components the lookups expect), tags and
// template paths. A scene registered with a manifest is checked as soon as its builder
// has run and its objects woke, so a builder that forgot or doubled a name fails when
// the scene loads rather than leaving a lookup empty later:
//
//   vel::SceneManifest m;
//   m.object<vel::Text>("codeInput").object<vel::Animator, vel::CurtainVisual>("loadingWindowAnimator");
//   m.tag("BGM").templatePath("Prefabs/Menu/MenuHeader");
//   engine.registerScene("CoverScene", build, std::move(m));
//
// Each problem is logged as an error naming the scene and the name; under
// ErrorPolicy::Throw the load then throws SceneManifestError (engine.h).
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace vel {

class Scene;

class SceneManifest {
 public:
  // An object of this name, exactly one in the scene, holding a component of each type.
  template <class... Components>
  SceneManifest& object(std::string name) {
    entries_.push_back(Entry{Kind::Object, std::move(name), {requirement<Components>()...}});
    return *this;
  }
  // At least one object with this tag.
  SceneManifest& tag(std::string tag);
  // A template registered under this path.
  SceneManifest& templatePath(std::string path);

  // What the scene lacks, one line per problem naming the name ("" problems: none).
  // A name listed twice in the manifest is a problem too.
  std::vector<std::string> problems(const Scene& scene) const;

  // The object names listed, in the order listed.
  std::vector<std::string> objectNames() const;
  bool empty() const { return entries_.empty(); }

 private:
  enum class Kind { Object, Tag, TemplatePath };
  struct Requirement {
    std::string typeName;
    std::function<bool(const GameObject&)> heldBy;
  };
  struct Entry {
    Kind kind;
    std::string name;
    std::vector<Requirement> components;
  };
  template <class C>
  static Requirement requirement();
  static std::string readableTypeName(const std::type_info& type);

  std::vector<Entry> entries_;
};

// Thrown (ErrorPolicy::Throw) when a scene does not hold what its manifest names; the
// message lists every problem.
struct SceneManifestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class C>
SceneManifest::Requirement SceneManifest::requirement() {
  return Requirement{readableTypeName(typeid(C)), [](const GameObject& o) { return o.getComponent<C>() != nullptr; }};
}

}  // namespace vel
