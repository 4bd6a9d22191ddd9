#include "controller/fieldbus/register_config.h"

#include <functional>
#include <limits>
#include <variant>

#include "controller/core/format.h"
#include "controller/core/main_messages.h"
#include "controller/core/yaml_fields.h"

namespace tesmar {
namespace {

using yaml::field;
using yaml::Style;

constexpr auto kCommFields = yaml::group(
    "comm",
    yaml::fields(yaml::record("modbus", &register_cfg_t::modbus,
                              yaml::fields(field("enabled", &ModbusConfig::enabled), field("type", &ModbusConfig::type),
                                           field("port", &ModbusConfig::port).within(0, yaml::kLastPort),
                                           field("start_register", &ModbusConfig::start_register),
                                           field("serial_port", &ModbusConfig::serial_port)),
                              Style::Flow),
                 yaml::record("s7", &register_cfg_t::s7,
                              yaml::fields(field("enabled", &S7Config::enabled), field("rack", &S7Config::rack),
                                           field("slot", &S7Config::slot), field("host", &S7Config::host)),
                              Style::Flow),
                 yaml::record("eip", &register_cfg_t::eip, field("enabled", &EipConfig::enabled), Style::Flow)));

constexpr auto kOldModbusFields =
    yaml::fields(field("enabled", &ModbusConfig::enabled), field("start_register", &ModbusConfig::start_register));

/// A value that does not fit the byte is refused with its range, and the byte keeps what it held.
template <class Byte>
void read_byte(yaml::Node node, Byte& value) {
  value = static_cast<Byte>(node.to_int(static_cast<std::int32_t>(value), {.min = 0, .max = 255}));
}

/// The integers of a comma-separated text, each read by the rule for numbers; blank items are passed over. Where an
/// item is no integer as written, why.
std::variant<std::vector<int>, std::string> split_numbers(std::string_view text) {
  std::vector<int> numbers;
  for (int item_number = 1; !text.empty(); ++item_number) {
    const std::string_view item = text.substr(0, text.find(','));
    text.remove_prefix(std::min(item.size() + 1, text.size()));
    const std::string_view digits = trim(item);
    if (digits.empty()) continue;
    const yaml::Reading<std::int64_t> reading =
        yaml::read_integer(digits, 0, {}, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (reading.verdict) {
      return std::string(format_text("its item %d, \"%s\", is no integer", item_number, cut_text(digits, 24)));
    }
    numbers.push_back(static_cast<int>(reading.value));
  }
  return numbers;
}

/// The text lists source, destination, count and type of one entry after the other. One item that is no integer
/// would shift every entry after it onto other registers: then none is taken, and the text is refused by name.
void read_mapping_text(yaml::Node text, std::span<RegisterMapping> mappings) {
  const auto split = split_numbers(text.text());
  if (const std::string* fault = std::get_if<std::string>(&split)) return text.refuse(yaml::Verdict::Unusable, *fault);
  std::span<const int> rest = std::get<std::vector<int>>(split);
  for (RegisterMapping& mapping : mappings) {
    if (rest.size() == 3) mapping.count = rest[2];
    if (rest.size() < 4) return;
    mapping = {rest[0], rest[1], rest[2], MappingType{rest[3]}};
    if (mapping.type == MappingType::RFromSr) mapping = {rest[1], rest[0], rest[2], MappingType::RToSr};
    rest = rest.subspan(4);
  }
}

std::string mapping_text(std::span<const RegisterMapping> mappings) {
  std::string text;
  for (const RegisterMapping& mapping : mappings) {
    text += format_text("%d,%d,%d,%d,", mapping.source, mapping.destination, mapping.count, mapping.type);
  }
  text.pop_back();
  return text;
}

/// Loads either file.
yaml::Document load(std::string_view path) {
  yaml::Document document = yaml::load(path);
  if (document.status() == yaml::Document::Status::Malformed) kMainMessages.error(MainMessage::RegisterConfigMalformed);
  return document;
}

/// Reads the keys that the two files share. `knows_own` tells the keys of its own kind.
void read_common_keys(const yaml::Document& document, register_cfg_t& cfg,
                      const std::function<bool(std::string_view)>& knows_own) {
  constexpr auto kCommon = yaml::fields(field("timeout", &register_cfg_t::timeout),
                                        yaml::list("progs", &register_cfg_t::progs, field("prog", std::identity())));
  yaml::refuse_foreign(document,
                       [&](std::string_view key) { return key == "mappings" || kCommon.knows(key) || knows_own(key); });
  yaml::read(document.root(), cfg, kCommon);
  const yaml::Node mappings = document["mappings"];
  if (mappings.expect(yaml::Kind::Map)) {
    read_byte(mappings["enabled"], cfg.mappings_enabled);
    if (const yaml::Node text = mappings["text"]; text.expect(yaml::Kind::Text)) {
      read_mapping_text(text, cfg.mappings);
    }
  }
}

void read_cfg(const yaml::Document& document, register_cfg_t& cfg) {
  read_common_keys(document, cfg, [](std::string_view key) {
    return key == "retain_mem" || key == "version" || kCommFields.knows(key);
  });
  read_byte(document["retain_mem"], cfg.retain_mem);
  read_byte(document["version"], cfg.version);
  yaml::read(document.root(), cfg, kCommFields);
}

}  // namespace

bool register_task_load_cfg(std::string_view path, register_cfg_t& cfg) {
  const yaml::Document document = load(path);
  read_cfg(document, cfg);
  static_cast<void>(yaml::keep_unless_whole(document));
  return static_cast<bool>(document);
}

bool register_task_load_old_mb_cfg(std::string_view path, register_cfg_t& cfg) {
  const yaml::Document document = load(path);
  read_common_keys(document, cfg, [](std::string_view key) { return kOldModbusFields.knows(key); });
  yaml::read(document.root(), cfg.modbus, kOldModbusFields);
  static_cast<void>(yaml::keep_unless_whole(document));
  return static_cast<bool>(document);
}

namespace {

yaml::Writer writer_of(const register_cfg_t& cfg) {
  yaml::Writer writer(yaml::Layout::Printed);
  writer.value("retain_mem", cfg.retain_mem);
  writer.value("version", cfg.version);
  writer.value("timeout", cfg.timeout);
  yaml::numbered("progs", &register_cfg_t::progs, field("prog", std::identity())).write(writer, cfg);
  writer.map("mappings", Style::Flow, [&] {
    writer.value("enabled", cfg.mappings_enabled);
    writer.value("text", mapping_text(cfg.mappings));
  });
  kCommFields.write(writer, cfg);
  return writer;
}

}  // namespace

bool register_task_save_cfg(std::string_view path, const register_cfg_t& cfg) {
  // What the file leaves out keeps what the configuration holds, as a start on it would.
  const auto read_back = [&](const yaml::Document& document) {
    register_cfg_t read = cfg;
    read_cfg(document, read);
    return read;
  };
  if (yaml::save_read_back(path, writer_of(cfg), read_back, writer_of)) return true;
  kMainMessages.error(MainMessage::RegisterConfigNotWritten);
  return false;
}

}  // namespace tesmar
