/// For records that travel both ways and differ from the module's own: one list of field pairs serves both directions.
///
///   constexpr auto pair_fields = [](auto& wire, auto& cfg, auto copy) {
///     copy(wire.baud, cfg.baud);
///     pair_each(wire.boards, cfg.boards, [&](auto& w, auto& c) { copy(w.host, c.host); });
///   };
///   return wire_of<rpc_cfg>(cfg, pair_fields);
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "controller/core/clock.h"
#include "controller/core/format.h"
#include "controller/core/line_values.h"
#include "controller/core/text.h"
#include "rpc/system.h"

namespace tesmar {

/// Calls `pair` for the elements of two arrays of one size, place by place.
template <class Left, class Right>
void pair_each(Left& left, Right& right, auto pair) {
  static_assert(std::tuple_size_v<std::remove_const_t<Left>> == std::tuple_size_v<std::remove_const_t<Right>>);
  for (std::size_t i = 0; i < left.size(); ++i) pair(left[i], right[i]);
}

/// False when a text did not fit its field whole and was cut.
template <class To, class From>
bool copy_field(To& to, const From& from) {
  if constexpr (requires { from.view(); }) {
    if constexpr (requires { to.assign(from.view()); }) {
      return to.assign(from.view());
    } else {
      to = from.view();
      return true;
    }
  } else if constexpr (requires { std::tuple_size<To>::value; }) {
    bool whole = true;
    pair_each(to, from, [&](auto& element, const auto& source) { whole &= copy_field(element, source); });
    return whole;
  } else {
    to = static_cast<To>(from);
    return true;
  }
}

struct ToWire {
  void operator()(auto& wire, const auto& own) const { static_cast<void>(copy_field(wire, own)); }
};

/// Counts, in all its copies, the texts of a request that their field cannot hold whole: a setter refuses those
/// rather than keep them cut (`whole`).
struct FromWire {
  void operator()(const auto& wire, auto& own) const {
    if (!copy_field(own, wire)) ++*cut;
  }
  /// Whether every text fitted; if not, says so for the file `path` that the record is kept in.
  bool whole(std::string_view path) const {
    if (*cut == 0) return true;
    report_set_refused(path, format_text("%d of its texts would be cut to fit their fields", *cut));
    return false;
  }

  std::shared_ptr<int> cut = std::make_shared<int>(0);
};

/// A getter's reply: the wire's record of `own` by the field pairs `pair`.
template <class Wire>
Wire wire_of(const auto& own, const auto& pair) {
  Wire wire;
  pair(wire, own, ToWire{});
  return wire;
}

/// A setter's record of a request by the field pairs `pair`; nothing where a text would be cut, which is said for the
/// file `path` that keeps the record (`FromWire::whole`).
template <class Own>
std::optional<Own> whole_from_wire(const auto& wire, std::string_view path, const auto& pair) {
  Own own;
  const FromWire from_wire;
  pair(wire, own, from_wire);
  if (!from_wire.whole(path)) return std::nullopt;
  return own;
}

inline rpc_sys_date_time to_wire(const sys_datetime_t& time) {
  return {time.year, time.month, time.day, time.hour, time.minute, time.second, time.weekday};
}

}  // namespace tesmar
