#pragma once
// The stand-in look of an animator that picks one of several pages by an int
// parameter: it follows the Animator on its object and keeps active only the page
// whose number equals the parameter (none when no page has that number).
//
//   auto& v = carousel.addComponent<vel::PageVisual>();
//   v.parameter = "setNumber";
//   v.pages.push_back({2, &firstPage});
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace vel {

class PageVisual : public Behaviour {
 public:
  struct Page {
    int number = 0;
    GameObject* object = nullptr;
  };
  std::string parameter = "page";
  std::vector<Page> pages;

  // The number of the page on show (what the parameter read when last applied).
  int shownNumber() const { return shown_; }

  void awake() override { apply(); }
  void update() override { apply(); }
  // Shows the page the parameter names now (update does it every frame).
  void apply();

 private:
  int shown_ = 0;
};

}  // namespace vel
