#pragma once
// Builds the Graph of one record for writeNrbf(): a class of the game's
// library with members of the kinds the save records use, in the order added.
//
//   RecordBuilder item("ItemOwn");
//   item.int32("id", 0).int32("itemId", 4).string("name", "Wooden Ball")
//       .string("desc", std::nullopt).boolean("isEquip", true);
//   RecordBuilder root("ItemData");
//   root.list("itemOwn", "ItemOwn", {item, ...});   // List<ItemOwn>, _size = count
//   std::string bytes = writeNrbf(root.build());
//
//   RecordBuilder("StageData").int32Array("stage1", std::vector<std::int32_t>(20, 0));
//   RecordBuilder("CodeData").stringArray("code1", {"0", "0", std::nullopt});
//
// Member names must be unique within one record. List elements should all have
// the same members in the same order (the writer then shares one description).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/graph.h"

namespace vel::nrbf {

class RecordBuilder {
 public:
  // A class of the game's library (kGameLibraryName).
  explicit RecordBuilder(std::string className);

  RecordBuilder& int32(std::string member, std::int32_t value);
  RecordBuilder& boolean(std::string member, bool value);
  // nullopt writes a null string.
  RecordBuilder& string(std::string member, std::optional<std::string> value);
  RecordBuilder& int32Array(std::string member, std::vector<std::int32_t> values);
  RecordBuilder& stringArray(std::string member, std::vector<std::optional<std::string>> values);
  // The system's generic list of elementClass (a class of the game's library);
  // each element is one record of that class.
  RecordBuilder& list(std::string member, std::string elementClass, std::vector<RecordBuilder> elements);

  // The whole graph with this record at its root.
  Graph build() const;

  const std::string& className() const { return className_; }

  // One added member.
  struct Member {
    enum class Kind { Int32, Boolean, String, Int32Array, StringArray, List };
    Kind kind = Kind::Int32;
    std::string name;
    std::int32_t int32 = 0;
    bool boolean = false;
    std::optional<std::string> text;
    std::vector<std::int32_t> ints;
    std::vector<std::optional<std::string>> texts;
    std::string elementClass;
    std::vector<RecordBuilder> elements;
  };
  const std::vector<Member>& members() const { return members_; }

 private:
  std::string className_;
  std::vector<Member> members_;
};

}  // namespace vel::nrbf
