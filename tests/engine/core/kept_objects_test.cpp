// Objects kept across scene loads: the whole subtree, including what joins it later.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

// Builds a kept object in one scene, changes its subtree after it was marked as kept, then loads a
// second scene and looks up which names survived. Being kept follows the current parent: an object
// moved in brings its own children along, and one moved out under a scene object goes with the old
// scene. Scene "B" creates nothing, so whatever is found afterwards was carried over.
TEST(KeptObjects, ChildrenMadeOrMovedUnderAKeptObjectLaterAreKeptAndMovedOutAreNot) {
  vel::Engine e;
  e.registerScene("A", [](vel::Scene& s) { s.createObject("sceneRoot"); });
  e.registerScene("B", [](vel::Scene&) {});
  e.loadSceneNow("A");
  auto& s = e.scene();
  auto& kept = s.createObject("kept");
  s.dontDestroyOnLoad(kept);
  auto& later = s.createObject("later", &kept);
  auto& grandchild = s.createObject("grandchild", &later);
  auto& moved = s.createObject("moved");
  s.createObject("movedChild", &moved);
  moved.setParent(&kept);
  auto& leaving = s.createObject("leaving", &kept);
  leaving.setParent(s.find("sceneRoot"));
  EXPECT_TRUE(grandchild.persistent());
  EXPECT_FALSE(leaving.persistent());

  e.loadScene("B");
  e.step();
  for (const char* name : {"kept", "later", "grandchild", "moved", "movedChild"})
    EXPECT_NE(s.find(name), nullptr) << name;
  for (const char* name : {"sceneRoot", "leaving"}) EXPECT_EQ(s.find(name), nullptr) << name;
}

}  // namespace
