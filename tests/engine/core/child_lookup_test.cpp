// Finding components below an object (a volley's shots, a grid's cells): the object
// first, then its subtree depth-first in sibling order; inactive objects only if asked,
// objects marked for destruction never.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

using vel::GameObject;

// Builds a small tree of labelled objects and compares the texts found by a component search with
// an expected list. A fresh tree is made for each case, changed if the case asks for it, and then
// searched from an object the case picks. Because the labels carry their object's name, the list
// of texts shows both which objects were visited and in what order. The single lookup is held to
// the same list: it must return its first entry, or null when the list is empty.
struct Label : vel::Component {
  std::string text;
};
struct Cell : Label {};  // a kind of label: found as a Label too

//   root
//   ├─ a ─ a1 (a Cell)
//   ├─ b (inactive) ─ b1
//   └─ c (two labels)
struct Tree {
  vel::Engine engine;
  GameObject *root, *a, *a1, *b, *b1, *c;

  // Children are created in the order a, b, c, which is their sibling order until a case moves
  // one.
  Tree() {
    vel::Scene& s = engine.scene();
    root = &labelled(s.createObject("root"), "root");
    a = &labelled(s.createObject("a", root), "a");
    a1 = &s.createObject("a1", a);
    // Sets the text through the base, so this object answers to a search for either type.
    a1->addComponent<Cell>().text = "a1";
    b = &labelled(s.createObject("b", root), "b");
    b1 = &labelled(s.createObject("b1", b), "b1");
    c = &labelled(s.createObject("c", root), "c");
    // A second component of the same type on one object: both are found, in the order they were
    // added.
    labelled(*c, "c'");
    // Only b is switched off. Its child b1 is left out of a plain search because its parent is
    // inactive, not through a setting of its own.
    b->setActive(false);
  }
  // Returns the object it was given, so that creating and labelling fit in one expression.
  static GameObject& labelled(GameObject& o, const char* text) {
    o.addComponent<Label>().text = text;
    return o;
  }
};

template <class T>
std::vector<std::string> texts(const std::vector<T*>& found) {
  std::vector<std::string> out;
  for (const T* l : found) out.push_back(l->text);
  return out;
}

TEST(ChildLookup, ObjectFirstThenDepthFirstInSiblingOrder) {
  using Names = std::vector<std::string>;
  // A case with an empty change searches the tree as built. Example: after c moves to the front
  // the siblings are c, a, b; b is inactive, so the result is root, c, c', a, a1.
  const struct {
    const char* what;
    std::function<void(Tree&)> change;
    std::function<GameObject*(Tree&)> from;
    bool includeInactive;
    Names labels;
  } cases[] = {
      {"active objects", {}, [](Tree& t) { return t.root; }, false, {"root", "a", "a1", "c", "c'"}},
      {"inactive ones too", {}, [](Tree& t) { return t.root; }, true, {"root", "a", "a1", "b", "b1", "c", "c'"}},
      {"from an inactive object", {}, [](Tree& t) { return t.b; }, false, {}},
      {"from an inactive object, asked", {}, [](Tree& t) { return t.b; }, true, {"b", "b1"}},
      {"from a leaf", {}, [](Tree& t) { return t.a1; }, false, {"a1"}},
      {"after a sibling move", [](Tree& t) { t.c->setAsFirstSibling(); }, [](Tree& t) { return t.root; }, false,
       {"root", "c", "c'", "a", "a1"}},
      {"under a parent switched back on", [](Tree& t) { t.b->setActive(true); }, [](Tree& t) { return t.root; },
       false, {"root", "a", "a1", "b", "b1", "c", "c'"}},
      {"a subtree marked for destruction", [](Tree& t) { t.engine.scene().destroy(*t.a); },
       [](Tree& t) { return t.root; }, true, {"root", "b", "b1", "c", "c'"}},
      {"from an object marked for destruction", [](Tree& t) { t.engine.scene().destroy(*t.a); },
       [](Tree& t) { return t.a; }, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new tree for each case, since changes such as destroying a would carry over into the next.
    Tree t;
    if (c.change) c.change(t);
    // Picked after the change. An object marked for destruction can still be searched from, as no
    // frame has ended, but yields nothing even with inactive objects asked for.
    const GameObject* from = c.from(t);
    EXPECT_EQ(texts(from->getComponentsInChildren<Label>(c.includeInactive)), c.labels);
    const Label* first = from->getComponentInChildren<Label>(c.includeInactive);
    if (c.labels.empty()) {
      EXPECT_EQ(first, nullptr);
    } else {
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->text, c.labels.front());
    }
  }
}

TEST(ChildLookup, OnlyComponentsOfTheTypeAskedFor) {
  Tree t;
  EXPECT_EQ(texts(t.root->getComponentsInChildren<Cell>()), std::vector<std::string>{"a1"});
  ASSERT_NE(t.root->getComponentInChildren<Cell>(), nullptr);
  EXPECT_EQ(t.root->getComponentInChildren<Cell>()->text, "a1");
  // c has labels but no Cell: a search for the derived type does not accept its base.
  EXPECT_EQ(t.c->getComponentInChildren<Cell>(), nullptr);
  EXPECT_TRUE(t.c->getComponentsInChildren<Cell>(true).empty());
}

}  // namespace
