#include "controller/core/pendant_store.h"

#include <map>
#include <optional>

#include "controller/core/format.h"
#include "controller/core/kept_values.h"
#include "controller/core/line_values.h"
#include "controller/core/mutex.h"
#include "controller/core/yaml.h"

namespace tesmar {
namespace {

constexpr std::size_t kMaxKeyLength = 256;

struct Shelf {
  const char* name;
  std::size_t capacity;
  std::size_t max_length;
  std::map<std::string, std::string, std::less<>> values;

  /// Why the shelf would not take the entry, the same when it is set and when it is read; nothing when it would.
  std::optional<std::string> refusal(std::string_view key, std::string_view value) const {
    if (key.empty() || key.size() > kMaxKeyLength) {
      return std::string(format_text("the key holds %zu bytes, where 1 to %zu belong", key.size(), kMaxKeyLength));
    }
    if (value.empty() || value.size() > max_length) {
      return std::string(format_text("the value of %s holds %zu bytes, where 1 to %zu belong", cut_text(key, 40),
                                     value.size(), max_length));
    }
    if (values.size() >= capacity && !values.contains(key)) {
      return std::string(format_text("the %s hold their most, %zu keys", name, capacity));
    }
    return std::nullopt;
  }
  bool takes(std::string_view key, std::string_view value) const { return !refusal(key, value); }
};

sys_mutex_t g_mutex;
std::string g_path;
Shelf g_strings{"strings", 1024, 256};
Shelf g_texts{"texts", 256, 4096};

/// Reads a shelf as a start does: each entry is a map with a text "key" and a text "value", and one that the shelf
/// would not take is left out.
void read_shelf(const yaml::Document& document, Shelf& shelf) {
  shelf.values.clear();
  const yaml::Node list = document[shelf.name];
  if (!list.expect(yaml::Kind::List)) return;
  for (const yaml::Node entry : list.items()) {
    const yaml::Node key = entry["key"], value = entry["value"];
    if (!entry.expect(yaml::Kind::Map) || !key.expect(yaml::Kind::Text) || !value.expect(yaml::Kind::Text)) continue;
    if (shelf.takes(key.text(), value.text())) shelf.values[std::string(key.text())] = value.text();
  }
}

/// Reads the store as a start does. False when the file gives nothing or was not used whole, which it says.
bool read_store(std::string_view path, Shelf& strings, Shelf& texts) {
  const yaml::Document document = yaml::load(path);
  yaml::refuse_foreign(document, {strings.name, texts.name});
  for (Shelf* shelf : {&strings, &texts}) read_shelf(document, *shelf);
  return !yaml::keep_unless_whole(document) && document;
}

/// Whether the store reads back as `strings` and `texts` hold it: a text that is not UTF-8 would not.
bool reads_back(const yaml::Document& document, const Shelf& strings, const Shelf& texts) {
  Shelf strings_read{strings.name, strings.capacity, strings.max_length, {}};
  Shelf texts_read{texts.name, texts.capacity, texts.max_length, {}};
  read_shelf(document, strings_read);
  read_shelf(document, texts_read);
  return strings_read.values == strings.values && texts_read.values == texts.values;
}

/// Writes the store with `changed` in the place of the shelf of its name.
// Keys are written as values: YAML limits the length of a key, and escapes can make ours six times as long.
bool save(const Shelf& changed) {
  const Shelf& strings = changed.name == g_strings.name ? changed : g_strings;
  const Shelf& texts = changed.name == g_texts.name ? changed : g_texts;
  yaml::Writer writer;
  for (const Shelf* shelf : {&strings, &texts}) {
    writer.list(shelf->name, yaml::Style::Block, [&] {
      for (const auto& entry : shelf->values) {
        writer.map(yaml::kItem, yaml::Style::Flow, [&] {
          writer.value("key", entry.first);
          writer.value("value", entry.second);
        });
      }
    });
  }
  return yaml::save_read_back(g_path, writer,
                              [&](const yaml::Document& document) { return reads_back(document, strings, texts); });
}

std::string get(const Shelf& shelf, std::string_view key) {
  const std::lock_guard lock(g_mutex);
  const auto found = shelf.values.find(key);
  return found != shelf.values.end() ? found->second : "";
}

bool set(Shelf& shelf, std::string_view key, std::string_view value) {
  const std::lock_guard lock(g_mutex);
  if (const auto refused = shelf.refusal(key, value)) {
    report_set_refused(g_path, *refused);
    return false;
  }
  const auto entry = shelf.values.find(key);
  const bool unchanged = entry != shelf.values.end() && entry->second == value;
  // The file is written with the change, and only then is it in force.
  Shelf changed = shelf;
  changed.values[std::string(key)] = value;
  return set_kept(Keeping::SavedFirst, g_path,
                  {.apply = always([&] { shelf.values = std::move(changed.values); }),
                   .save = [&] { return save(changed); },
                   .unchanged = unchanged});
}

}  // namespace

void load_pendant_store(std::string_view path) {
  const std::lock_guard lock(g_mutex);
  g_path = path;
  static_cast<void>(read_store(path, g_strings, g_texts));
}

bool pendant_store_reads_whole(std::string_view path) {
  Shelf strings{g_strings.name, g_strings.capacity, g_strings.max_length, {}};
  Shelf texts{g_texts.name, g_texts.capacity, g_texts.max_length, {}};
  return read_store(path, strings, texts);
}

std::string main_get_tpu_string(std::string_view key) { return get(g_strings, key); }
bool main_set_tpu_string(std::string_view key, std::string_view value) { return set(g_strings, key, value); }
std::string main_get_tpu_text(std::string_view key) { return get(g_texts, key); }
bool main_set_tpu_text(std::string_view key, std::string_view text) { return set(g_texts, key, text); }

}  // namespace tesmar
