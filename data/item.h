#pragma once
// Item records: a catalogue entry, an owned item and a pet.
// Field order is the order of the members in the save files; keep it.
#include <cstdint>
#include <string>
#include <utility>

// One entry of the item catalogue (never written to a file).
struct Item {
  int32_t id = 0;  // catalogue id 0..134
  std::string type;  // "shield", "ball" or "soul"
  std::string name;
  std::string desc;
  std::string grade;  // "1".."5"
  int32_t hpup = 0;
  int32_t atkup = 0;
  int32_t defup = 0;
  int32_t spdup = 0;
  int32_t price = 0;
  std::string costType;  // "gold" or "gem"
  std::string effect;    // armour-set bonus text of the item's family

  Item() = default;
  Item(int32_t id, std::string type, std::string name, std::string desc, std::string grade,
       int32_t hpup, int32_t atkup, int32_t defup, int32_t spdup, int32_t price,
       std::string costType, std::string effect)
      : id(id),
        type(std::move(type)),
        name(std::move(name)),
        desc(std::move(desc)),
        grade(std::move(grade)),
        hpup(hpup),
        atkup(atkup),
        defup(defup),
        spdup(spdup),
        price(price),
        costType(std::move(costType)),
        effect(std::move(effect)) {}

  bool operator==(const Item&) const = default;
};

// One owned item, an element of the owned-item list of "/item.wps".
struct ItemOwn {
  int32_t id = 0;      // position in the owned list
  int32_t itemId = 0;  // catalogue id it was made from
  std::string type;
  std::string name;
  std::string desc;
  std::string grade;
  int32_t hpup = 0;
  int32_t atkup = 0;
  int32_t defup = 0;
  int32_t spdup = 0;
  int32_t price = 0;
  std::string costType;
  std::string effect;
  bool isEquip = false;
  int32_t plusStat = 0;  // enhancement level

  ItemOwn() = default;
  ItemOwn(int32_t id, int32_t itemId, std::string type, std::string name, std::string desc,
          std::string grade, int32_t hpup, int32_t atkup, int32_t defup, int32_t spdup,
          int32_t price, std::string costType, std::string effect, bool isEquip,
          int32_t plusStat)
      : id(id),
        itemId(itemId),
        type(std::move(type)),
        name(std::move(name)),
        desc(std::move(desc)),
        grade(std::move(grade)),
        hpup(hpup),
        atkup(atkup),
        defup(defup),
        spdup(spdup),
        price(price),
        costType(std::move(costType)),
        effect(std::move(effect)),
        isEquip(isEquip),
        plusStat(plusStat) {}

  bool operator==(const ItemOwn&) const = default;
};

// One pet, an element of the pet list of "/pet.wps".
struct PetOwn {
  int32_t id = 0;  // pet id 0..5
  std::string name;
  std::string desc;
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

  PetOwn() = default;
  PetOwn(int32_t id, std::string name, std::string desc, int32_t grade, int32_t baseHp,
         int32_t baseAtk, int32_t baseDef, int32_t baseSpd, int32_t currentExp, bool isOwn,
         bool isEquip, int32_t plusStat, int32_t material1, int32_t material2,
         int32_t material3, int32_t material4)
      : id(id),
        name(std::move(name)),
        desc(std::move(desc)),
        grade(grade),
        baseHp(baseHp),
        baseAtk(baseAtk),
        baseDef(baseDef),
        baseSpd(baseSpd),
        currentExp(currentExp),
        isOwn(isOwn),
        isEquip(isEquip),
        plusStat(plusStat),
        material1(material1),
        material2(material2),
        material3(material3),
        material4(material4) {}

  bool operator==(const PetOwn&) const = default;
};
