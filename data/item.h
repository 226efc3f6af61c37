#pragma once
// Item records: a catalogue entry, an owned item and a pet. Plain aggregates: build
// them with designated initialisers, ItemOwn{.id = 0, .itemId = 4, ...}. The owned
// item and the pet are elements of save-file lists; their tables (data/record_fields.h)
// give their members in the files.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/record_fields.h"

// One entry of the item catalogue (never written to a file).
struct Item {
  int32_t id = 0;  // catalogue id 0..134
  std::string type{};  // "shield", "ball" or "soul"
  std::string name{};
  std::string desc{};
  std::string grade{};  // "1".."5"
  int32_t hpup = 0;
  int32_t atkup = 0;
  int32_t defup = 0;
  int32_t spdup = 0;
  int32_t price = 0;
  std::string costType{};  // "gold" or "gem"
  std::string effect{};    // armour-set bonus text of the item's family

  bool operator==(const Item&) const = default;
};

// One owned item, an element of the owned-item list of "/item.wps".
struct ItemOwn {
  int32_t id = 0;      // position in the owned list
  int32_t itemId = 0;  // catalogue id it was made from
  std::string type{};
  std::string name{};
  std::string desc{};
  std::string grade{};
  int32_t hpup = 0;
  int32_t atkup = 0;
  int32_t defup = 0;
  int32_t spdup = 0;
  int32_t price = 0;
  std::string costType{};
  std::string effect{};
  bool isEquip = false;
  int32_t plusStat = 0;  // enhancement level

  bool operator==(const ItemOwn&) const = default;

  static constexpr std::string_view kClassName = "ItemOwn";
  static constexpr auto fields() {
    using R = ItemOwn;
    return std::tuple{
        field::int32("id", &R::id),
        field::int32("itemId", &R::itemId),
        field::text("type", &R::type),
        field::text("name", &R::name),
        field::text("desc", &R::desc),
        field::text("grade", &R::grade),
        field::int32("hpup", &R::hpup),
        field::int32("atkup", &R::atkup),
        field::int32("defup", &R::defup),
        field::int32("spdup", &R::spdup),
        field::int32("price", &R::price),
        field::text("costType", &R::costType),
        field::text("effect", &R::effect),
        field::boolean("isEquip", &R::isEquip),
        field::int32("plusStat", &R::plusStat),
    };
  }
};

// One pet, an element of the pet list of "/pet.wps".
struct PetOwn {
  int32_t id = 0;  // pet id 0..5
  std::string name{};
  std::string desc{};
  int32_t grade = 0;  // 3, 4 or 5
  int32_t baseHp = 0;
  int32_t baseAtk = 0;
  int32_t baseDef = 0;
  int32_t baseSpd = 0;
  int32_t currentExp = 0;
  bool isOwn = false;
  bool isEquip = false;
  int32_t plusStat = 0;
  int32_t material1 = 0;  // catalogue ids of the four souls it is fused from
  int32_t material2 = 0;
  int32_t material3 = 0;
  int32_t material4 = 0;

  bool operator==(const PetOwn&) const = default;

  static constexpr std::string_view kClassName = "PetOwn";
  static constexpr auto fields() {
    using R = PetOwn;
    return std::tuple{
        field::int32("id", &R::id),
        field::text("name", &R::name),
        field::text("desc", &R::desc),
        field::int32("grade", &R::grade),
        field::int32("baseHp", &R::baseHp),
        field::int32("baseAtk", &R::baseAtk),
        field::int32("baseDef", &R::baseDef),
        field::int32("baseSpd", &R::baseSpd),
        field::int32("currentExp", &R::currentExp),
        field::boolean("isOwn", &R::isOwn),
        field::boolean("isEquip", &R::isEquip),
        field::int32("plusStat", &R::plusStat),
        field::int32("material1", &R::material1),
        field::int32("material2", &R::material2),
        field::int32("material3", &R::material3),
        field::int32("material4", &R::material4),
    };
  }
};
