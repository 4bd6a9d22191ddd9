#include "controller/packages/welding/aw_conf.h"

#include <memory>
#include <utility>

#include "controller/core/placed_files.h"
#include "controller/core/yaml_fields.h"
#include "controller/packages/welding/aw_messages.h"

namespace tesmar {
namespace {

using yaml::field;
using yaml::fields;
using yaml::items;
using yaml::line;
using Weld = rpc_aw_welddata_t;
using Weave = rpc_aw_weavedata_t;
using Welder = rpc_aw_welderdata_t;
using Pins = rpc_aw_pins;
using Options = rpc_aw_system_config_t;

constexpr int kCorrectedTimeoutMs = 1000;

constexpr auto pins(const char* key, auto... members) {
  return yaml::record(key, &Welder::pins, fields(members...), yaml::Style::Flow);
}

constexpr auto arc(const char* key, aw_arcdata_t Weld::*member) {
  return yaml::record(key, member,
                      fields(field("prog", &aw_arcdata_t::prog), field("mode", &aw_arcdata_t::mode),
                             field("A", &aw_arcdata_t::A), field("V", &aw_arcdata_t::V)),
                      yaml::Style::Flow);
}

/// A curve as one list, x0, y0, x1, y1 and so on. A number without its partner is ignored.
struct Curve {
  const char* key;
  aw_curve Welder::*member;

  void read(yaml::Node parent, Welder& welder) const {
    const yaml::Node list = parent[key];
    if (!list.expect(yaml::Kind::List)) return;
    const std::vector<yaml::Node> numbers = list.items();
    aw_curve& curve = welder.*member;
    for (std::size_t i = 0; i < curve.size() && 2 * i + 1 < numbers.size(); ++i) {
      yaml::read_value(numbers[2 * i], curve[i].analog);
      yaml::read_value(numbers[2 * i + 1], curve[i].welding);
    }
  }

  void write(yaml::Writer& writer, const Welder& welder) const {
    writer.list(key, yaml::Style::Flow, [&] {
      for (const aw_curve_point point : welder.*member) {
        writer.value(yaml::kItem, point.analog);
        writer.value(yaml::kItem, point.welding);
      }
    });
  }
};

/// The slave address, of which the file may hold any integer: what the welder is given, and what the record holds, is
/// its low 8 bits.
struct SlaveAddress {
  static constexpr auto kField = field("slave", &Welder::slave);

  void read(yaml::Node parent, Welder& welder) const {
    kField.read(parent, welder);
    welder.slave = aw_slave_address(welder.slave);
  }
  void write(yaml::Writer& writer, const Welder& welder) const { kField.write(writer, welder); }
  bool knows(std::string_view name) const { return kField.knows(name); }
  bool unused(yaml::Node parent) const { return kField.unused(parent); }
};

constexpr auto kWeldFields =
    fields(field("id", &Weld::id), field("desc", &Weld::desc), arc("ign", &Weld::ign), field("ign_otf", &Weld::ign_otf),
           arc("weld", &Weld::weld), arc("exting", &Weld::exting), arc("anti_stick", &Weld::anti_stick),
           line("time", field("ign", &Weld::time_ign), field("exting", &Weld::time_exting),
                field("anti_stick", &Weld::time_anti_stick), field("preflow", &Weld::time_preflow),
                field("postflow", &Weld::time_postflow)));

constexpr auto kWeaveFields = fields(
    field("id", &Weave::id), field("desc", &Weave::desc),
    line("basic", field("type", &Weave::type), field("freq", &Weave::freq), field("amp", &Weave::amp),
         field("dwell_left", &Weave::dwell_left), field("dwell_right", &Weave::dwell_right)),
    line("advanced", field("stay_type", &Weave::stay_type), field("coord", &Weave::coord), field("evt", &Weave::evt),
         field("az", &Weave::az), field("cb", &Weave::cb), field("r", &Weave::r), field("al", &Weave::al)));

constexpr auto kWelderFields =
    fields(field("id", &Welder::id), field("name", &Welder::name), field("welding_type", &Welder::welding_type),
           field("work_mode", &Welder::work_mode),
           line("comm", field("type", &Welder::comm_type), field("protocol", &Welder::protocol),
                field("host", &Welder::host), field("port", &Welder::port).within(0, yaml::kLastPort),
                field("serial_port", &Welder::serial_port), SlaveAddress{}, field("timeout", &Welder::timeout)),
           line("time", field("ign_max", &Welder::ign_max), field("ign_check", &Welder::ign_check),
                field("exting_check", &Welder::exting_check), field("arcoff_timeout", &Welder::arcoff_timeout)),
           pins("do_pin", field("ign", &Pins::do_ign), field("wf_fwd", &Pins::do_wf_fwd),
                field("wf_bwd", &Pins::do_wf_bwd), field("gas_test", &Pins::do_gas_test), field("gte", &Pins::do_gte)),
           pins("di_pin", field("arc_ok", &Pins::di_arc_ok), field("ready", &Pins::di_ready), field("gt", &Pins::di_gt),
                field("stick", &Pins::di_stick)),
           pins("ao_pin", field("curr", &Pins::ao_curr), field("volt", &Pins::ao_volt)),
           pins("ai_pin", field("curr", &Pins::ai_curr), field("volt", &Pins::ai_volt)),
           Curve{"ao_curr_map", &Welder::ao_curr_map}, Curve{"ao_volt_map", &Welder::ao_volt_map},
           Curve{"ai_curr_map", &Welder::ai_curr_map}, Curve{"ai_volt_map", &Welder::ai_volt_map});

constexpr auto kOptionFields =
    fields(line("check", field("exting", &Options::check_exting), field("stick", &Options::check_stick),
                field("welder_exception", &Options::check_welder_exception)),
           line("restart", field("enabled", &Options::restart_enabled), field("times", &Options::restart_times),
                field("dis", &Options::restart_dis), field("spd", &Options::restart_spd),
                field("drawback_time", &Options::restart_drawback_time)),
           line("scrape", field("enabled", &Options::scrape_enabled), field("times", &Options::scrape_times),
                field("dis", &Options::scrape_dis), field("ret_spd", &Options::scrape_ret_spd)),
           line("drawback", field("enabled", &Options::drawback_enabled), field("time", &Options::drawback_time)),
           line("collision_detect", field("enabled", &Options::collision_enabled), field("di", &Options::collision_di),
                field("disabled_time", &Options::collision_disabled_time)));

/// A missing file fails without a message.
bool load(std::string_view path, auto& destination, const auto& description, AwMsg loaded, AwMsg malformed) {
  const yaml::Document document = yaml::load(path);
  if (document.damaged()) kAwMessages.error(malformed);
  if (!document) return false;
  yaml::read_document(document, destination, description);
  static_cast<void>(yaml::keep_unless_whole(document));
  kAwMessages.info(loaded);
  return true;
}

bool save(std::string_view path, const auto& source, const auto& description, AwMsg failure) {
  const bool saved = yaml::print(path, source, description);
  if (!saved) kAwMessages.error(failure);
  return saved;
}

template <class Record>
std::vector<Record> numbered(std::span<const Record> table) {
  std::vector<Record> records(table.begin(), table.end());
  for (int id = 0; Record & record : records) record.id = ++id;
  return records;
}

bool load_and_report(std::string_view path, std::span<Welder> table, AwMsg loaded, AwMsg failed) {
  const bool success = aw_load_welderdatas(path, table);
  success ? kAwMessages.info(loaded) : kAwMessages.error(failed);
  return success;
}

}  // namespace

void aw_complete_welder(Welder& welder) {
  welder.welding_type = std::max(welder.welding_type, aw_welding_type::MigMag);
  welder.work_mode = std::max(welder.work_mode, aw_work_mode::Single);
  welder.comm_type = std::max(welder.comm_type, aw_comm_type::Io);
  if (welder.timeout <= 0) welder.timeout = kCorrectedTimeoutMs;
}

aw_shared_data_t aw_init_conf() {
  constexpr aw_arcdata_t kArc{.A = 100, .V = 20};
  aw_shared_data_t data{.options = {.check_exting = 1, .collision_disabled_time = 10}};
  for (int id = 0; Weld & set : data.welddata) set = {.id = ++id, .ign = kArc, .weld = kArc, .exting = kArc};
  for (int id = 0; Welder & welder : data.welders) {
    welder = {.id = ++id,
              .welding_type = aw_welding_type::MigMag,
              .work_mode = aw_work_mode::Single,
              .comm_type = aw_comm_type::Io,
              .host = {"192.168.1.30"},
              .port = 8081,
              .timeout = 2000,
              .ign_max = 2000,
              .ign_check = 500,
              .exting_check = 500,
              .ao_curr_map = {{{0, 60}, {10, 350}}},
              .ao_volt_map = {{{0, 10}, {10, 36}}},
              .slave = 1};
  }
  return data;
}

void aw_load_conf(aw_shared_data_t& data) {
  bool whole = aw_load_welddatas(kAwWelddataPath, data.welddata);
  whole &= aw_load_weavedatas(kAwWeavedataPath, data.weavedata);
  const auto wanted = [&](std::string_view path) { return whole || sys_file_exists(path); };
  if (wanted(kAwSystemModelsPath)) {
    whole &= load_and_report(kAwSystemModelsPath, data.models.system, AwMsg::SystemModelsLoaded,
                             AwMsg::SystemModelsNotLoaded);
  }
  aw_load_welderdatas(kAwUserModelsPath, data.models.user);
  if (wanted(kAwWeldersPath)) {
    whole &= load_and_report(kAwWeldersPath, data.welders, AwMsg::WeldersLoaded, AwMsg::WeldersNotLoaded);
  }
  if (wanted(kAwOptionsPath)) aw_load_system_config(kAwOptionsPath, data.options);
}

void aw_add_conf_checkers() {
  using Reader = bool (*)(const std::string& path, aw_shared_data_t& data);
  constexpr std::pair<std::string_view, Reader> kFiles[] = {
      {kAwWelddataPath,
       [](const std::string& path, aw_shared_data_t& data) { return aw_load_welddatas(path, data.welddata); }},
      {kAwWeavedataPath,
       [](const std::string& path, aw_shared_data_t& data) { return aw_load_weavedatas(path, data.weavedata); }},
      {kAwSystemModelsPath,
       [](const std::string& path, aw_shared_data_t& data) { return aw_load_welderdatas(path, data.models.system); }},
      {kAwUserModelsPath,
       [](const std::string& path, aw_shared_data_t& data) { return aw_load_welderdatas(path, data.models.user); }},
      {kAwWeldersPath,
       [](const std::string& path, aw_shared_data_t& data) { return aw_load_welderdatas(path, data.welders); }},
      {kAwOptionsPath,
       [](const std::string& path, aw_shared_data_t& data) { return aw_load_system_config(path, data.options); }},
  };
  for (const auto& [file, reader] : kFiles) {
    add_file_checker({.folder = kConfigFolder,
                      .name = std::string(file.substr(kConfigFolder.view().size())),
                      .reads = [reader](const std::string& path) {
                        const auto data = std::make_unique<aw_shared_data_t>(aw_init_conf());
                        return reader(path, *data);
                      }});
  }
}

bool aw_load_welddatas(std::string_view path, std::span<Weld> table) {
  std::ranges::fill(table, Weld{});
  return load(path, table, items(kWeldFields), AwMsg::WelddataLoaded, AwMsg::WelddataNotLoaded);
}

bool aw_save_welddatas(std::string_view path, std::span<const Weld> table) {
  return save(path, numbered(table), items(kWeldFields), AwMsg::WelddataNotSaved);
}

bool aw_load_weavedatas(std::string_view path, std::span<Weave> table) {
  std::ranges::fill(table, Weave{});
  return load(path, table, items(kWeaveFields), AwMsg::WeavedataLoaded, AwMsg::WeavedataNotLoaded);
}

bool aw_save_weavedatas(std::string_view path, std::span<const Weave> table) {
  return save(path, numbered(table), items(kWeaveFields), AwMsg::WeavedataNotSaved);
}

bool aw_load_welderdatas(std::string_view path, std::span<Welder> table) {
  std::ranges::fill(table, Welder{});
  const yaml::Document document = yaml::load(path);
  if (!document) return false;
  yaml::refuse_foreign(document, {"items"});
  const yaml::Node items = document["items"];
  // The table ends at the first item that is not a welder.
  for (auto welder = table.begin();
       const yaml::Node item : items.expect(yaml::Kind::List) ? items.items() : std::vector<yaml::Node>{}) {
    if (welder == table.end() || !item.expect(yaml::Kind::Map)) break;
    yaml::read(item, *welder++, kWelderFields);
  }
  static_cast<void>(yaml::keep_unless_whole(document));
  std::ranges::for_each(table.first(std::min<std::size_t>(table.size(), kAwActiveWelders)), aw_complete_welder);
  return true;
}

bool aw_save_welderdatas(std::string_view path, std::span<const Welder> table) {
  return save(path, numbered(table), items(kWelderFields), AwMsg::WeldersNotSaved);
}

bool aw_load_system_config(std::string_view path, Options& options) {
  options = {.check_exting = 1, .check_stick = 1, .check_welder_exception = 1};
  return load(path, options, kOptionFields, AwMsg::OptionsLoaded, AwMsg::OptionsNotLoaded);
}

bool aw_save_system_config(std::string_view path, const Options& options) {
  return save(path, options, kOptionFields, AwMsg::OptionsNotSaved);
}

}  // namespace tesmar
