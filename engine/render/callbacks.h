#pragma once
// A list of calls bound to an interface event (a button's click). A call bound to a
// component's method is skipped once that component's object is destroyed.
//
//   button.onClick.add(controller, &TouchControllerMenuStage::toShop);
//   button.onClick.add([&] { popup.setActive(false); });
#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace vel {

class Callbacks {
 public:
  void add(std::function<void()> fn) { calls_.push_back(std::move(fn)); }
  template <class T>
    requires std::derived_from<T, Component>
  void add(T& target, void (T::*method)()) {
    ObjectRef ref(&target.gameObject());
    T* t = &target;
    calls_.push_back([ref, t, method] {
      if (ref) (t->*method)();
    });
  }
  // Calls each in the order added; calls added meanwhile wait for the next time.
  void invoke() const {
    const auto copy = calls_;
    for (auto& c : copy) c();
  }
  void clear() { calls_.clear(); }
  std::size_t size() const { return calls_.size(); }
  bool empty() const { return calls_.empty(); }

 private:
  std::vector<std::function<void()>> calls_;
};

}  // namespace vel
