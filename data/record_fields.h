#pragma once
// How a save record lies in its stream: one table per record, beside its fields.
// Each row names one member: its name in the stream, the field it fills (whose type
// gives the member's kind), its value in the file's default record and, for arrays,
// the length the screens index it with (a shorter array read from a file is padded
// to that length with the same value). The table's order is the stream's order.
//
//   struct RewardData {
//     int32_t getLogin1 = 0;
//     ...
//     static constexpr std::string_view kClassName = "RewardData";
//     static constexpr auto fields() {
//       return std::tuple{field::int32("getLogin1", &RewardData::getLogin1, 1), ...};
//     }
//   };
//
// Reading, writing, defaults and the dump all walk these tables (record_streams.h);
// a table that leaves out a field of its record does not compile.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace field {

template <class R, class T>
struct Scalar {  // int32_t (Int32) or bool (Boolean)
  std::string_view name;
  T R::*member;
  T fallback;
};

template <class R>
struct Text {  // a string member
  std::string_view name;
  std::string R::*member;
  std::string_view fallback;
};

template <class R, class T>
struct Array {  // an Int32 array or a string array
  using Fill = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;
  std::string_view name;
  std::vector<T> R::*member;
  std::size_t length;
  Fill fill;
};

template <class R, class E>
struct List {  // the system's generic list of E, a record with a table of its own
  std::string_view name;
  std::vector<E> R::*member;
  std::vector<E> (*makeDefault)();  // nullptr: empty
};

template <class R>
constexpr Scalar<R, int32_t> int32(std::string_view name, int32_t R::*member, int32_t fallback = 0) {
  return {name, member, fallback};
}
template <class R>
constexpr Scalar<R, bool> boolean(std::string_view name, bool R::*member, bool fallback = false) {
  return {name, member, fallback};
}
template <class R>
constexpr Text<R> text(std::string_view name, std::string R::*member, std::string_view fallback = "") {
  return {name, member, fallback};
}
template <class R>
constexpr Array<R, int32_t> int32Array(std::string_view name, std::vector<int32_t> R::*member,
                                       std::size_t length, int32_t fill = 0) {
  return {name, member, length, fill};
}
template <class R>
constexpr Array<R, std::string> textArray(std::string_view name, std::vector<std::string> R::*member,
                                          std::size_t length, std::string_view fill) {
  return {name, member, length, fill};
}
template <class R, class E>
constexpr List<R, E> list(std::string_view name, std::vector<E> R::*member,
                          std::vector<E> (*makeDefault)() = nullptr) {
  return {name, member, makeDefault};
}

// ---- walking a table ----

namespace detail {
// Stands in for any field type when counting the fields of an aggregate.
struct AnyValue {
  template <class T>
  operator T() const;
};
template <class R, class... A>
constexpr std::size_t aggregateSize() {
  if constexpr (requires { R{A{}..., AnyValue{}}; }) {
    return aggregateSize<R, A..., AnyValue>();
  } else {
    return sizeof...(A);
  }
}
}  // namespace detail

// The table itself, made once.
template <class R>
inline constexpr auto rows = R::fields();

template <class R>
constexpr std::size_t count() {
  constexpr std::size_t n = std::tuple_size_v<decltype(R::fields())>;
  static_assert(n == detail::aggregateSize<R>(), "the record's table leaves out one of its fields");
  return n;
}

// Calls f(row, index) for each row in order while it returns true; false when one did not.
template <class R, class F>
constexpr bool all(F&& f) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (... && f(std::get<I>(rows<R>), I));
  }(std::make_index_sequence<count<R>()>{});
}

// The stream names of the rows, in order.
template <class R>
constexpr auto names() {
  std::array<std::string_view, count<R>()> out{};
  all<R>([&](const auto& row, std::size_t i) {
    out[i] = row.name;
    return true;
  });
  return out;
}

}  // namespace field
