#pragma once
// Typed, checked access to the members of a decoded class record, for mapping
// streams onto record structs. Every getter fails with a short message naming
// the member when it is missing or of another type.
//
//   Result<Graph> ... ; ClassView root = ClassView::root(graph).value();
//   if (root.name() != "PlayerData") ...;
//   Result<std::int32_t> gold = root.int32("gold");
//   Result<bool> ads = root.boolean("isFreeAds");
//   Result<std::optional<std::string>> name = item.string("name");   // nullopt = null
//   Result<std::vector<std::int32_t>> stars = root.int32Array("stage1");
//   Result<std::vector<std::optional<std::string>>> codes = root.stringArray("code1");
//   Result<std::vector<ClassView>> items = root.list("itemOwn");      // first _size of _items
//   for (const ClassView& it : items.value()) it.int32("itemId");
//   (keep the Result in a variable: `for (... : root.list("x").value())` would
//   loop over a vector that died with its temporary Result)
//
// A ClassView points into its Graph: keep the Graph alive while using it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/nrbf/graph.h"

namespace vel::nrbf {

class ClassView {
 public:
  ClassView(const Graph& graph, const ClassRecord& record) : graph_(&graph), record_(&record) {}
  // The root object; fails when it is not a class record.
  static Result<ClassView> root(const Graph& graph);

  const std::string& name() const { return record_->info->name; }
  const std::string& library() const { return record_->info->library; }
  const ClassRecord& record() const { return *record_; }
  const Graph& graph() const { return *graph_; }

  bool has(std::string_view member) const { return record_->member(member) != nullptr; }
  const Value* value(std::string_view member) const { return record_->member(member); }

  Result<std::int32_t> int32(std::string_view member) const;
  Result<bool> boolean(std::string_view member) const;
  // A string member; nullopt for a null.
  Result<std::optional<std::string>> string(std::string_view member) const;
  // A primitive Int32 array (a null array fails).
  Result<std::vector<std::int32_t>> int32Array(std::string_view member) const;
  // A string array; null elements are nullopt (a null array fails).
  Result<std::vector<std::optional<std::string>>> stringArray(std::string_view member) const;
  // A class member (not null).
  Result<ClassView> object(std::string_view member) const;
  // A generic list (members _items and _size): its first _size elements, each
  // a class record (a null element or a null list fails).
  Result<std::vector<ClassView>> list(std::string_view member) const;

 private:
  Result<const Value*> find(std::string_view member) const;
  const Graph* graph_;
  const ClassRecord* record_;
};

}  // namespace vel::nrbf
