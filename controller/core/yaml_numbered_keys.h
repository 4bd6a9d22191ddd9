/// A table kept as the root's keys "<prefix>1", "<prefix>2" and so on, one map for each entry, as a description of
/// `yaml_fields.h`:
///
///   constexpr auto kDataFile = yaml::numbered_keys("data_", kDataFields);
///
/// The number behind the prefix is that of an entry, from 1 to the table's size, written in plain digits. A key with
/// the prefix and anything else behind it (a sign, a leading zero, a decimal, an exponent, a number outside the table)
/// is reported with the file and the key and not used. Keys without the prefix are left alone. An entry that the file
/// lacks is cleared.
#pragma once

#include <string>
#include <string_view>

#include "controller/core/numbers.h"
#include "controller/core/yaml.h"

namespace tesmar::yaml {

template <class Inner>
struct NumberedKeys {
  std::string_view prefix;
  Inner inner;

  void read(Node root, auto& table) const {
    table = {};
    for (const auto& [key, value] : root.entries()) {
      if (!key.starts_with(prefix)) continue;
      const std::optional<std::size_t> index = index_from_one(key.substr(prefix.size()), std::size(table));
      if (!index) {
        value.refuse(Verdict::Unusable, "its key numbers no entry from 1 to " + std::to_string(std::size(table)));
      } else if (value.expect(Kind::Map)) {
        inner.read(value, table[*index]);
      }
    }
  }
  void write(Writer& writer, const auto& table) const {
    for (std::size_t number = 0; const auto& entry : table) {
      writer.map(std::string(prefix) + std::to_string(++number), Style::Block, [&] { inner.write(writer, entry); });
    }
  }
  /// Every key with the prefix is one of the table's, the badly numbered ones too.
  bool knows(std::string_view name) const { return name.starts_with(prefix); }
};

template <class Inner>
constexpr NumberedKeys<Inner> numbered_keys(std::string_view prefix, Inner inner) {
  return {prefix, inner};
}

}  // namespace tesmar::yaml
