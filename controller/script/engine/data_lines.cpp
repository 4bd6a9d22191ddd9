#include "controller/script/engine/data_lines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controller/core/numbers.h"
#include "controller/core/text.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

/// A value is shown by its start: a line of the log holds the message.
constexpr std::size_t kShownBytes = 48;

std::string shown(std::string_view text) {
  const std::string_view start = cut_text(text, kShownBytes);
  return start.size() < text.size() ? std::string(start) + "..." : std::string(start);
}

/// The numbers of a flat list, as written; nothing unless `text` is "[" numbers separated by "," "]".
std::optional<std::vector<std::string_view>> list_items(std::string_view text) {
  text = trim(text);
  if (!text.starts_with('[') || !text.ends_with(']')) return std::nullopt;
  text = text.substr(1, text.size() - 2);
  std::vector<std::string_view> items;
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = trim(text.substr(start, comma - start));
    if (item.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    items.push_back(item);
    if (comma == text.size()) return items;
    start = comma + 1;
  }
}

}  // namespace

std::optional<DataEntry> split_entry(std::string_view line) {
  const std::size_t open = line.find('[');
  const std::size_t close = line.find("]=");
  if (open == std::string_view::npos || open == 0 || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  const std::string_view index = line.substr(open + 1, close - open - 1);
  if (index.empty() || index.find_first_not_of("+-0123456789") != std::string_view::npos) return std::nullopt;
  return DataEntry{line.substr(0, open), index, line.substr(close + 2)};
}

std::optional<std::size_t> entry_index(LineValues& values, const DataEntry& entry, std::size_t size) {
  if (const std::optional<std::size_t> index = index_from_one(entry.index, size)) return index;
  const std::string key = "the index of " + std::string(entry.name);
  const bool plain = entry.index.find_first_not_of("0123456789") == std::string_view::npos &&
                     (entry.index.size() == 1 || !entry.index.starts_with('0'));
  // A plain number is named with the table's range, any other text as it stands.
  if (plain) {
    static_cast<void>(values.integer<std::int64_t>(key, entry.index, 0, {1, static_cast<double>(size)}));
  } else {
    values.refuse(key, entry.index);
  }
  return std::nullopt;
}

bool read_numbers(LineValues& values, std::string_view key, std::string_view text, std::span<double* const> reals,
                  std::span<std::int32_t* const> integers, std::size_t required) {
  const std::optional<std::vector<std::string_view>> items = list_items(text);
  if (!items || items->size() < required || items->size() > reals.size() + integers.size()) {
    values.refuse(key, shown(text));
    return false;
  }
  const std::size_t faults = values.faults();
  for (std::size_t i = 0; i < items->size(); ++i) {
    if (i < reals.size()) {
      *reals[i] = values.real(key, (*items)[i], 0);
    } else {
      *integers[i - reals.size()] = values.integer<std::int32_t>(key, (*items)[i], 0);
    }
  }
  return values.faults() == faults;
}

std::optional<rpc_se_point> read_point(LineValues& values, std::string_view key, std::string_view text) {
  // The three lists of coordinates, then the integers: "[[...],[...],[...],t,u,j,c]".
  text = trim(text);
  const std::size_t first = text.find("],[");
  const std::size_t second = first == std::string_view::npos ? first : text.find("],[", first + 3);
  const std::size_t third = second == std::string_view::npos ? second : text.find("],", second + 3);
  if (!text.starts_with("[[") || !text.ends_with(']') || third == std::string_view::npos) {
    values.refuse(key, shown(text));
    return std::nullopt;
  }
  rpc_se_point point{};
  const auto reals = [](auto& array) {
    std::vector<double*> places;
    for (double& value : array) places.push_back(&value);
    return places;
  };
  const std::array integers = point_integers(point);
  const std::string_view rest = text.substr(third + 2);
  const bool read =
      read_numbers(values, key, text.substr(1, first), reals(point.robot_values), {}, point.robot_values.size()) &&
      read_numbers(values, key, text.substr(first + 2, second - first - 1), reals(point.ext_axes), {},
                   point.ext_axes.size()) &&
      read_numbers(values, key, text.substr(second + 2, third - second - 1), reals(point.base_axes), {},
                   point.base_axes.size()) &&
      read_numbers(values, key, "[" + std::string(rest), {}, integers, integers.size() - 1);
  if (!read) return std::nullopt;
  const bool older_form = std::ranges::count(rest, ',') < std::ssize(integers) - 1;
  if (older_form) point.is_joint = point.is_joint == 0;
  return point;
}

}  // namespace tesmar
