#pragma once
// The menu bar along the bottom of the menu screens (map, status, shop, info): six
// buttons, left to right, each with its object name, its caption and the operation of
// the screen's controller it calls.
#include <array>
#include <string_view>

template <class C>
struct MenuBarButton {
  std::string_view name;
  std::string_view caption;
  void (C::*onClick)();
};

template <class C>
constexpr std::array<MenuBarButton<C>, 6> menuBarButtons() {
  return {{{"buttonWorldMap", "Map", &C::toQuest},
           {"buttonQuest", "Quest", &C::toTaskReward},
           {"buttonStatus", "Status", &C::toStatus},
           {"buttonShop", "Shop", &C::toShop},
           {"buttonInfo", "Info", &C::toInfo},
           {"buttonTitle", "Title", &C::toExitCover}}};
}
