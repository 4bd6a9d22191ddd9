// The built-in programs that a new program can start from: four kinds of press-tending cell.
#pragma once

#include <string_view>
#include <vector>

namespace tesmar {

inline constexpr int kNoTemplate = 0;

/// The lines of template 1 to 4; empty for any other number.
std::vector<std::string_view> se_prog_template_get(int number);

}  // namespace tesmar
