// A scene's manifest: what it names must be in the scene once it has loaded, and a
// missing or doubled name is a loud error naming it.
#include "engine/core/scene_manifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"

namespace {

// Registers a scene together with a manifest of the names it must contain, loads it, and checks
// what the engine reports. The table cases run under LogAndContinue, so a load with several
// problems can finish and its log can be compared with the manifest's own list. The tests after it
// cover the throwing policy, the moment at which the check runs, and templates registered in code.
// Marker and Other are empty and serve only as component types to look for.
struct Marker : vel::Component {};
struct Other : vel::Component {};

// Claims the single instance of its type on waking, as the persistent services do.
struct Single : vel::Behaviour {
  void awake() override { gameObject().scene().engine().keepSingleInstance(*this); }
};

// build fills the scene, names fills the manifest, and problems is the exact list expected from
// holding one against the other. An empty list means that the manifest is met.
struct ManifestCase {
  const char* what;
  std::function<void(vel::Scene&)> build;
  std::function<void(vel::SceneManifest&)> names;
  std::vector<std::string> problems;
};

// Names are searched in the whole tree: the second "popup" sits under a panel and still makes two.
// Several problems come in the order the manifest lists the names, tag before template in that
// case.
const ManifestCase kCases[] = {
    {"everything there, an inactive object included",
     [](vel::Scene& s) {
       s.createObject("popup").addComponent<Marker>();
       s.createObject("hidden").setActive(false);
       s.createObject("music").setTag("BGM");
     },
     [](vel::SceneManifest& m) { m.object<Marker>("popup").object("hidden").tag("BGM"); },
     {}},
    {"a missing object", [](vel::Scene&) {}, [](vel::SceneManifest& m) { m.object("popup"); },
     {"no object named \"popup\""}},
    {"an object made twice",
     [](vel::Scene& s) {
       s.createObject("popup");
       s.createObject("popup", &s.createObject("panel"));
     },
     [](vel::SceneManifest& m) { m.object("popup"); }, {"2 objects named \"popup\""}},
    {"an object without the component looked up on it",
     [](vel::Scene& s) { s.createObject("popup").addComponent<Marker>(); },
     [](vel::SceneManifest& m) { m.object<Marker, Other>("popup"); },
     {"\"popup\" has no (anonymous namespace)::Other"}},
    {"an object destroyed while the scene was built is not there",
     [](vel::Scene& s) { s.destroy(s.createObject("popup")); }, [](vel::SceneManifest& m) { m.object("popup"); },
     {"no object named \"popup\""}},
    {"a missing tag and template", [](vel::Scene&) {},
     [](vel::SceneManifest& m) { m.tag("BGM").templatePath("Prefabs/Test/NoSuchThing"); },
     {"no object tagged \"BGM\"", "no template at \"Prefabs/Test/NoSuchThing\""}},
    {"a name listed twice", [](vel::Scene& s) { s.createObject("popup"); },
     [](vel::SceneManifest& m) { m.object("popup").object("popup"); }, {"\"popup\" is listed twice"}},
};

TEST(SceneManifest, NamesEachProblemOfTheLoadedScene) {
  for (const ManifestCase& c : kCases) {
    SCOPED_TRACE(c.what);
    vel::Engine e;
    // Under Throw, which the tests normally run with, the load would raise an error instead of
    // letting all problems be read.
    e.setErrorPolicy(vel::ErrorPolicy::LogAndContinue);
    vel::SceneManifest m;
    // The manifest is filled before it is handed over with the scene.
    c.names(m);
    e.registerScene("S", c.build, m);
    // Opened just before the load, so it holds the lines of that load alone.
    vel::LogCapture log;
    e.loadSceneNow("S");
    // Asking the manifest again after the load gives the same list that the load logged.
    EXPECT_EQ(m.problems(e.scene()), c.problems);
    std::vector<std::string> logged;
    for (const std::string& p : c.problems) logged.push_back("scene \"S\": " + p);
    // Compares all captured lines: one for each problem, in the same order, and none when the
    // manifest is met.
    EXPECT_EQ(log.lines(), logged);
  }
}

TEST(SceneManifest, AProblemThrowsUnderThrowAndTheSceneStaysUnderLogAndContinue) {
  for (vel::ErrorPolicy policy : {vel::ErrorPolicy::Throw, vel::ErrorPolicy::LogAndContinue}) {
    vel::Engine e;
    e.setErrorPolicy(policy);
    vel::SceneManifest m;
    // Only "panel" is built, so exactly one problem is left to report.
    m.object("popup").object("panel");
    e.registerScene("S", [](vel::Scene& s) { s.createObject("panel"); }, m);
    if (policy == vel::ErrorPolicy::Throw) {
      try {
        e.loadSceneNow("S");
        // Reached only if the load did not throw; without it a missing error would pass unnoticed.
        ADD_FAILURE() << "no error";
      } catch (const vel::SceneManifestError& err) {
        EXPECT_STREQ(err.what(), "scene \"S\": no object named \"popup\"");
      }
    } else {
      EXPECT_NO_THROW(e.loadSceneNow("S"));
      // The scene is in place with its objects, although the manifest was not met.
      EXPECT_EQ(e.scene().name(), "S");
      EXPECT_NE(e.scene().find("panel"), nullptr);
    }
  }
}

TEST(SceneManifest, IsCheckedAfterTheCopiesOfKeptObjectsLetGo) {
  // The second load builds another "BGM", which destroys itself as it wakes: the
  // kept one is the only one the manifest sees.
  vel::Engine e;
  vel::SceneManifest m;
  // The name must be there exactly once and carry the component, so a copy still counted at the
  // time of the check would be reported as a second "BGM".
  m.object<Single>("BGM");
  e.registerScene("S", [](vel::Scene& s) { s.createObject("BGM").addComponent<Single>(); }, m);
  e.loadSceneNow("S");
  // Loads the same scene again. The check has to come after the new objects have woken, since it
  // is on waking that the copy gives way to the kept one.
  EXPECT_NO_THROW(e.loadSceneNow("S"));
  EXPECT_TRUE(m.problems(e.scene()).empty());
}

TEST(SceneManifest, ATemplateRegisteredUnderThePathCounts) {
  // Registration takes no engine and can be done before there is one.
  vel::registerTemplate("Prefabs/Test/Manifest", vel::makeTemplate("t", [](vel::GameObject&) {}));
  vel::Engine e;
  vel::SceneManifest m;
  m.templatePath("Prefabs/Test/Manifest");
  e.registerScene("S", [](vel::Scene&) {}, m);
  EXPECT_NO_THROW(e.loadSceneNow("S"));
}

}  // namespace
