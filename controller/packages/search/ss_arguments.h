/// The arguments that the search and offset instructions share. They report in the package's own words: a failure is
/// logged and fails the line.
#pragma once

#include "controller/packages/search/ss_messages.h"
#include "controller/script/engine/instruction.h"

namespace tesmar {

[[noreturn]] inline void ss_fail(SsMsg message, const auto&... arguments) {
  kSsMessages.error(message, arguments...);
  fail_line();
}

/// The integer after `keyword` ("ID=", "SP["), which must lie in `lowest` to `highest`.
std::int32_t ss_numbered_argument(const InsCall& call, int position, std::string_view keyword, std::int32_t lowest,
                                  std::int32_t highest);

/// ID=n, counted from 0.
inline int ss_search_argument(const InsCall& call, int position) {
  return ss_numbered_argument(call, position, "ID=", 1, 64) - 1;
}
/// SP[n], counted from 0.
inline int ss_set_argument(const InsCall& call, int position) {
  return ss_numbered_argument(call, position, "SP[", 1, 16) - 1;
}

}  // namespace tesmar
