// Finding a component by an interface it implements, and holding it across frames.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

// Looks components up by an interface that is not itself a component type, and holds them in
// references that empty themselves. Friendly derives from both Behaviour and the interface, so the
// lookup has to go from one base to the other. The number in each object tells which one was
// found.
struct Greeter {
  virtual ~Greeter() = default;
  virtual int hello() = 0;
};
struct Plain : vel::Behaviour {};
struct Friendly : vel::Behaviour, Greeter {
  int n = 0;
  int hello() override { return n; }
};

TEST(InterfaceLookup, SearchesFindComponentsByAnInterfaceTheyImplement) {
  vel::Engine e;
  auto& s = e.scene();
  s.createObject("plain").addComponent<Plain>();
  auto& hidden = s.createObject("hidden").addComponent<Friendly>();
  // Created before a, so it would be found first if inactive objects counted.
  hidden.gameObject().setActive(false);
  auto& a = s.createObject("a").addComponent<Friendly>();
  a.n = 1;
  auto& b = s.createObject("b").addComponent<Friendly>();
  b.n = 2;
  ASSERT_NE(s.findObjectOfType<Greeter>(), nullptr);
  EXPECT_EQ(s.findObjectOfType<Greeter>()->hello(), 1);
  EXPECT_EQ(s.findObjectsOfType<Greeter>().size(), 2u);
  s.destroy(a.gameObject());
  // Marking a is enough for the search to pass on to b; no frame has run.
  EXPECT_EQ(s.findObjectOfType<Greeter>()->hello(), 2);
  // The interface is a second base and may lie at another address than the component, hence the
  // cast before comparing.
  EXPECT_EQ(b.gameObject().getComponent<Greeter>(), static_cast<Greeter*>(&b));
}

TEST(InterfaceLookup, AComponentRefHoldsNothingOnceItsObjectIsMarked) {
  vel::Engine e;
  auto& s = e.scene();
  auto& f = s.createObject("f").addComponent<Friendly>();
  vel::ComponentRef<Greeter> ref = s.findObjectOfType<Greeter>();
  vel::ComponentRef<Friendly> direct = &f;
  EXPECT_EQ(ref.get(), static_cast<Greeter*>(&f));
  EXPECT_TRUE(direct);
  s.destroy(f.gameObject());
  // Empty from the moment of marking, before the object is torn down.
  EXPECT_FALSE(ref);
  EXPECT_EQ(direct.get(), nullptr);
  e.step();  // torn down: still nothing, never a dangling pointer
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(vel::ComponentRef<Greeter>());
}

}  // namespace
