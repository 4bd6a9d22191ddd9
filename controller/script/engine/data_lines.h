// The lines `name[index]=value` of the global data files and of a program's taught points, with every number read by
// the controller's one rule for values (`core/line_values.h`): a number that is not what its place holds is reported
// with the file, the line and the entry, and what it belonged to keeps what it held. Plain functions, any thread.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "controller/core/line_values.h"
#include "rpc/script_records.h"

namespace tesmar {

/// A line split at its first "=", when it begins `name[digits]=`.
struct DataEntry {
  std::string_view name;
  std::string_view index;  ///< The digits, as written.
  std::string_view value;  ///< The rest of the line.
};
std::optional<DataEntry> split_entry(std::string_view line);

/// The index, from 0, of the entry of a table of `size` that a line names from 1 in plain digits; nothing, reported,
/// for a number outside the table and for one written with a sign or a leading zero.
std::optional<std::size_t> entry_index(LineValues& values, const DataEntry& entry, std::size_t size);

/// "[x,y,z,...]" (the brackets already taken off by the caller where a literal nests them): each number into its
/// place. False, with each refusal reported, when the text is not such a list of at least `required` numbers, or one
/// of its numbers was not used; the places then hold nothing usable.
bool read_numbers(LineValues& values, std::string_view key, std::string_view text, std::span<double* const> reals,
                  std::span<std::int32_t* const> integers, std::size_t required);

/// "[[x,y,z,a,b,c],[e1,...,e6],[bx,by,bz],tool,user,is_joint,config]". The older form without `config` has "is
/// Cartesian" in place of `is_joint`. Nothing, reported, when the literal is damaged or a number of it is refused.
std::optional<rpc_se_point> read_point(LineValues& values, std::string_view key, std::string_view text);

}  // namespace tesmar
