/// One description of a record serves its reader, its writer and its defaults.
///
///   constexpr auto kFields = yaml::fields(
///       yaml::field("on_delay", &Settings::on_delay),
///       yaml::field("jog_acc_time_max", &Settings::jog_acc_time_max, 0.4),
///       yaml::group("error", yaml::fields(yaml::field("err_pos", &Settings::err_pos))),
///       yaml::record("base", &Settings::base, kFrameFields, yaml::Style::Flow),
///       yaml::numbered("zones", &Settings::zones, kZoneFields));
///
///   yaml::read_document(yaml::load(path), settings, kFields);  // a file of none of these keys is another one's
///   yaml::save(path, settings, kFields);
///
/// A missing key gives its default, or else leaves the member as it was. Where a pointer to a member will not do, a
/// lambda will: `[](auto& s) -> auto& { return s.home[0]; }`. Any object with a `read`, a `write` and a `knows`
/// (whether a key of its map is one of its own) is a description.
///
/// Numbers are read by the rule of `Node`: a value that is not one of its key's is reported and refused, and the
/// member keeps its default, or else stays as it was. A field may say which values its key holds:
///
///   yaml::field("port", &Settings::port, 502).within(1, 65535),
///   yaml::field("timeout", &Settings::timeout, kForever).within(0, kForever, yaml::kInfinite),
///
/// After the read, `document.refused()` or `node.refused()` tells whether any of it was refused.
///
/// A description is also the shape its file must have: a field holds a value (a list for a `std::array`), a record or
/// group a map, a list a list of maps. A node of another kind, or a null, is reported and refused as it is read, and
/// the member keeps its default. Two wrappers say more of a part:
///
///   yaml::closed(fields(...))    // its keys are fixed: any other key of its map is reported and refused
///   yaml::incidental(record(...)) // a value of it that is not used does not make the record unsound
///
/// `description.unused(node)` then tells whether a fallback stands in for a value that is not incidental, for a loader
/// that must have its record whole: `if (kCfg.unused(document.root())) ...  // no robot`.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <tuple>

#include "controller/core/numbers.h"
#include "controller/core/yaml.h"

namespace tesmar::yaml {

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

/// Reads a number, flag, enum or text, or a `std::array` of those from a list. A refused value leaves `value` as it
/// was.
template <class T>
void read_value(Node node, T& value, Range range = {}) {
  constexpr bool kIsText = !kIsArray<T> && !std::is_arithmetic_v<T> && !std::is_enum_v<T>;
  if (!node.expect(kIsArray<T> ? Kind::List : kIsText ? Kind::Text : Kind::Value)) return;
  if constexpr (kIsArray<T>) {
    const std::vector<Node> items = node.items();
    for (std::size_t i = 0; i < items.size() && i < value.size(); ++i) read_value(items[i], value[i], range);
  } else if constexpr (std::same_as<T, bool>) {
    value = node.to_int(value, range) != 0;
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(node.to(static_cast<std::underlying_type_t<T>>(value), range));
  } else if constexpr (std::integral<T>) {
    value = node.to(value, range);
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(node.to_double(value, range));
  } else {
    value = node.text();
  }
}

template <class T>
void write_value(Writer& writer, std::string_view key, const T& value) {
  if constexpr (kIsArray<T>) {
    writer.list(key, Style::Flow, [&] {
      for (const auto& item : value) write_value(writer, kItem, item);
    });
  } else if constexpr (requires { value.view(); }) {
    writer.value(key, value.view());
  } else {
    writer.value(key, value);
  }
}

struct NoDefault {};

/// For `within`: an infinity is one of the key's values.
inline constexpr bool kInfinite = true;

/// The values of a TCP or UDP port; 0 leaves the choice to the system.
inline constexpr double kLastPort = 65535;

template <class Member, class Default>
struct Field {
  const char* key;
  Member member;
  Default fallback;
  Range range{};

  /// The values the key holds, both ends included.
  constexpr Field within(double min, double max, bool infinite = false) const {
    Field limited = *this;
    limited.range = {min, max, infinite};
    return limited;
  }

  void read(Node parent, auto& record) const {
    auto& value = std::invoke(member, record);
    if constexpr (!std::same_as<Default, NoDefault>) value = fallback;
    if (const Node node = parent[key]) read_value(node, value, range);
  }
  void write(Writer& writer, const auto& record) const { write_value(writer, key, std::invoke(member, record)); }
  bool knows(std::string_view name) const { return name == key; }
  bool unused(Node parent) const { return parent[key].unused(); }
};

template <class... Descriptions>
struct Fields {
  std::tuple<Descriptions...> descriptions;

  void read(Node parent, auto& record) const {
    std::apply([&](const auto&... each) { (each.read(parent, record), ...); }, descriptions);
  }
  void write(Writer& writer, const auto& record) const {
    std::apply([&](const auto&... each) { (each.write(writer, record), ...); }, descriptions);
  }
  bool knows(std::string_view name) const {
    return std::apply([&](const auto&... each) { return (each.knows(name) || ...); }, descriptions);
  }
  bool unused(Node parent) const {
    return std::apply([&](const auto&... each) { return (each.unused(parent) || ...); }, descriptions);
  }
};

template <class Member, class Inner>
struct Record {
  const char* key;
  Member member;
  Inner inner;
  Style style;

  void read(Node parent, auto& record) const {
    const Node node = parent[key];
    node.expect(Kind::Map);
    inner.read(node, std::invoke(member, record));
  }
  void write(Writer& writer, const auto& record) const {
    writer.map(key, style, [&] { inner.write(writer, std::invoke(member, record)); });
  }
  bool knows(std::string_view name) const { return name == key; }
  bool unused(Node parent) const { return parent[key].unused_itself() || inner.unused(parent[key]); }
};

template <class Member, class Inner>
struct List {
  const char* key;
  Member member;
  Inner inner;
  Style item_style;
  bool numbered;

  void read(Node parent, auto& record) const {
    auto&& elements = std::invoke(member, record);
    for (auto& element : elements) inner.read(Node(), element);
    std::int64_t position = 0;
    const Node list = parent[key];
    list.expect(Kind::List);
    for (const Node item : list.items()) {
      if (!item.expect(Kind::Map)) {
        ++position;
        continue;
      }
      const std::int64_t index = numbered ? std::int64_t{item["id"].to_int()} - 1 : position++;
      if (valid_index(index, std::size(elements))) inner.read(item, elements[index]);
    }
  }
  bool knows(std::string_view name) const { return name == key; }
  bool unused(Node parent) const {
    const Node list = parent[key];
    return list.unused_itself() ||
           std::ranges::any_of(list.items(), [&](Node item) { return item.unused_itself() || inner.unused(item); });
  }
  void write(Writer& writer, const auto& record) const {
    int id = 0;
    writer.list(key, Style::Block, [&] {
      for (const auto& element : std::invoke(member, record)) {
        writer.map(kItem, item_style, [&] {
          if (numbered) writer.value("id", ++id);
          inner.write(writer, element);
        });
      }
    });
  }
};

/// A map whose keys are fixed: a key that `inner` does not know is reported and refused, and counts as unused.
template <class Inner>
struct Closed {
  Inner inner;
  /// It names each key that it does not know, which says more than that the file holds none of them.
  static constexpr bool kNamesUnknownKeys = true;

  void read(Node node, auto& record) const {
    for (const auto& [name, value] : node.entries()) {
      if (!inner.knows(name)) value.refuse(Verdict::Unknown);
    }
    inner.read(node, record);
  }
  void write(Writer& writer, const auto& record) const { inner.write(writer, record); }
  bool knows(std::string_view name) const { return inner.knows(name); }
  bool unused(Node node) const {
    return inner.unused(node) ||
           std::ranges::any_of(node.entries(), [&](const auto& entry) { return !inner.knows(entry.first); });
  }
};

/// A part whose unused values leave the rest of its record sound.
template <class Inner>
struct Incidental {
  Inner inner;

  void read(Node parent, auto& record) const { inner.read(parent, record); }
  void write(Writer& writer, const auto& record) const { inner.write(writer, record); }
  bool knows(std::string_view name) const { return inner.knows(name); }
  bool unused(Node) const { return false; }
};

template <class Inner>
constexpr auto closed(Inner inner) {
  return Closed<Inner>{inner};
}

template <class Inner>
constexpr auto incidental(Inner inner) {
  return Incidental<Inner>{inner};
}

/// Several descriptions in a row. It is itself one, so a shared run of keys can stand inside another.
template <class... Descriptions>
constexpr auto fields(Descriptions... descriptions) {
  return Fields<Descriptions...>{{descriptions...}};
}

template <class Member, class Default = NoDefault>
constexpr auto field(const char* key, Member member, Default fallback = {}) {
  return Field<Member, Default>{key, member, fallback, {}};
}

/// A mapping that holds a member's own fields.
template <class Member, class Inner>
constexpr auto record(const char* key, Member member, Inner inner, Style style = Style::Block) {
  return Record<Member, Inner>{key, member, inner, style};
}

/// A mapping that holds further fields of the same record.
template <class Inner>
constexpr auto group(const char* key, Inner inner, Style style = Style::Block) {
  return record(key, std::identity(), inner, style);
}

/// A mapping on one line that holds further fields of the same record: `line("time", field(...), field(...))`.
template <class... Descriptions>
constexpr auto line(const char* key, Descriptions... descriptions) {
  return group(key, fields(descriptions...), Style::Flow);
}

/// An array of records, by position. Surplus items are skipped.
template <class Member, class Inner>
constexpr auto list(const char* key, Member member, Inner inner, Style item_style = Style::Flow) {
  return List<Member, Inner>{key, member, inner, item_style, false};
}

/// An array of records whose items begin with "id", counted from 1. Items with other ids are skipped.
template <class Member, class Inner>
constexpr auto numbered(const char* key, Member member, Inner inner, Style item_style = Style::Flow) {
  return List<Member, Inner>{key, member, inner, item_style, true};
}

/// The root's "items": the records of a whole table, one block mapping each, by position.
template <class Inner>
constexpr auto items(Inner inner) {
  return list("items", std::identity(), inner, Style::Block);
}

void read(Node node, auto& record, const auto& description) { description.read(node, record); }

/// Reads a whole file whose description names every key of its top: a file that holds none of them is another one's
/// content, refused as a whole (`refuse_foreign`), and every member takes its default.
void read_document(const Document& document, auto& record, const auto& description) {
  if constexpr (!requires { description.kNamesUnknownKeys; }) {
    refuse_foreign(document, [&](std::string_view name) { return description.knows(name); });
  }
  description.read(document.root(), record);
}

/// Whether `record`, as `writer` has written it for `path` by `description`, reads back whole by the same description,
/// and gives back what it holds: written again by the same description, the record read back must give the very same
/// text (`reads_back`). Call it through `save`, or before a change is put in force.
template <class Record>
[[nodiscard]] bool record_reads_back(std::string_view path, const Writer& writer, const Record& record,
                                     const auto& description) {
  const std::string text = writer.text();
  return reads_back(path, text, [&](const Document& document) {
    // What the writer leaves out keeps what the record holds, as a start on this record would.
    const auto scratch = std::make_unique<Record>(record);
    description.read(document.root(), *scratch);
    Writer again(writer.layout());
    description.write(again, *scratch);
    return again.text() == text;
  });
}

template <class Record>
[[nodiscard]] bool record_reads_back(std::string_view path, const Record& record, const auto& description,
                                     Layout layout = Layout::Plain) {
  Writer writer(layout);
  description.write(writer, record);
  return record_reads_back(path, writer, record, description);
}

/// Writes the file, unless a value of it would not read back (`reads_back`): then it stays as it was.
[[nodiscard]] bool save(std::string_view path, const auto& record, const auto& description, SaveOptions options = {}) {
  Writer writer;
  description.write(writer, record);
  return record_reads_back(path, writer, record, description) && writer.save(path, options);
}

/// The same in `Layout::Printed`.
[[nodiscard]] bool print(std::string_view path, const auto& record, const auto& description) {
  Writer writer(Layout::Printed);
  description.write(writer, record);
  return record_reads_back(path, writer, record, description) && writer.save(path);
}

}  // namespace tesmar::yaml
