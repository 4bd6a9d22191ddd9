/// For records that travel both ways and differ from the module's own: one list of field pairs serves both directions.
///
///   void pair_fields(auto& wire, auto& cfg, auto copy) {
///     copy(wire.baud, cfg.baud);
///     pair_each(wire.boards, cfg.boards, [&](auto& w, auto& c) { copy(w.host, c.host); });
///   }
///   pair_fields(reply, cfg, ToWire{});
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "controller/core/clock.h"
#include "controller/core/text.h"
#include "rpc/system.h"

namespace tesmar {

/// Calls `pair` for the elements of two arrays of one size, place by place.
template <class Left, class Right>
void pair_each(Left& left, Right& right, auto pair) {
  static_assert(std::tuple_size_v<std::remove_const_t<Left>> == std::tuple_size_v<std::remove_const_t<Right>>);
  for (std::size_t i = 0; i < left.size(); ++i) pair(left[i], right[i]);
}

template <class To, class From>
void copy_field(To& to, const From& from) {
  if constexpr (requires { from.view(); }) {
    to = from.view();
  } else if constexpr (requires { std::tuple_size<To>::value; }) {
    pair_each(to, from, [](auto& element, const auto& source) { copy_field(element, source); });
  } else {
    to = static_cast<To>(from);
  }
}

struct ToWire {
  void operator()(auto& wire, const auto& own) const { copy_field(wire, own); }
};

struct FromWire {
  void operator()(const auto& wire, auto& own) const { copy_field(own, wire); }
};

inline rpc_sys_date_time to_wire(const sys_datetime_t& time) {
  return {time.year, time.month, time.day, time.hour, time.minute, time.second, time.weekday};
}

}  // namespace tesmar
