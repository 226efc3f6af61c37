#pragma once
// Resource paths of the item pictures and of the hero's body per armour set.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ItemSpritePaths {

// "shield", "ball" or "soul" for a catalogue id 0..134; "" for any other id.
std::string_view itemKind(int32_t index);

// The path of an item's sprite for a category ("icon" or "upper"). A shield has
// both views; a ball or a soul has one picture whatever the category. Nothing
// (nullopt) for an id outside 0..134 or a shield asked with another category.
std::optional<std::string> itemSpritePath(int32_t index, std::string_view category);

// One hero body: its set number (1 the base body), set key and resource path.
struct SetBody {
  int32_t number;
  std::string_view key;
  std::string_view path;
};

// The 31 bodies in set-number order, the base body first.
std::span<const SetBody> setBodies();

// The body path for a set key (exact, case-sensitive); the base body for any other key.
std::string_view setArmorSpritePath(std::string_view setName);

}  // namespace ItemSpritePaths
