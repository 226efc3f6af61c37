#pragma once
// A map from object ids to small indices: a plain vector for the small positive
// ids every writer hands out, a hash map for the rest.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vel::nrbf {

class IdMap {
 public:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  // Ids below this use the vector (at most 64 KiB of it).
  static constexpr std::int32_t kDenseLimit = 1 << 14;

  // Stores value under id; false (nothing stored) when the id is present.
  bool insert(std::int32_t id, std::uint32_t value) {
    if (id > 0 && id < kDenseLimit) {
      auto i = static_cast<std::size_t>(id);
      if (i >= dense_.size()) dense_.resize(std::min<std::size_t>(kDenseLimit, std::max<std::size_t>(i + 1, dense_.size() * 2)), kNone);
      if (dense_[i] != kNone) return false;
      dense_[i] = value;
      return true;
    }
    return sparse_.emplace(id, value).second;
  }

  // Stores value under id, replacing what was there.
  void set(std::int32_t id, std::uint32_t value) {
    if (id > 0 && id < kDenseLimit) {
      auto i = static_cast<std::size_t>(id);
      if (i >= dense_.size()) dense_.resize(std::min<std::size_t>(kDenseLimit, std::max<std::size_t>(i + 1, dense_.size() * 2)), kNone);
      dense_[i] = value;
      return;
    }
    sparse_[id] = value;
  }

  // The value stored under id, or kNone.
  std::uint32_t find(std::int32_t id) const {
    if (id > 0 && id < kDenseLimit) {
      auto i = static_cast<std::size_t>(id);
      return i < dense_.size() ? dense_[i] : kNone;
    }
    auto it = sparse_.find(id);
    return it == sparse_.end() ? kNone : it->second;
  }

  void reserve(std::size_t n) {
    dense_.reserve(std::min<std::size_t>(n + 1, kDenseLimit));
  }

 private:
  std::vector<std::uint32_t> dense_;
  std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

}  // namespace vel::nrbf
