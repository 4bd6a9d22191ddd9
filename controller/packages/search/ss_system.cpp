#include "controller/packages/search/ss_system.h"

#include <memory>

#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/core/yaml_fields.h"
#include "controller/core/yaml_numbered_keys.h"
#include "controller/packages/search/ss_instructions.h"
#include "controller/packages/search/ss_messages.h"

namespace tesmar {
namespace {

using yaml::field;
using yaml::fields;
using Cfg = rpc_sensor_search_cfg;
using Data = rpc_sensor_search_data_t;
using Definitions = std::array<Cfg, kSsSearches>;

/// The touch signal is the touch relay (0) or a user input; the search frame the world (0) or a user frame.
constexpr int kLastDiPin = 256;
constexpr int kLastUserFrame = 64;

constexpr auto kCfgFields = fields(
    field("di_pin", &Cfg::di_pin).within(0, kLastDiPin), field("user_id", &Cfg::user_id).within(0, kLastUserFrame),
    field("max_error", &Cfg::max_error), field("search_len", &Cfg::search_len), field("search_vel", &Cfg::search_vel),
    field("return_enable", &Cfg::return_enable), field("return_len", &Cfg::return_len),
    field("return_vel", &Cfg::return_vel), field("return_zone", &Cfg::return_zone));

constexpr auto kDataFields =
    fields(field("is_ready", &Data::is_ready), field("bx", &Data::bx), field("by", &Data::by), field("bz", &Data::bz),
           field("brx", &Data::brx), field("bry", &Data::bry), field("brz", &Data::brz), field("cx", &Data::cx),
           field("cy", &Data::cy), field("cz", &Data::cz), field("crx", &Data::crx), field("cry", &Data::cry),
           field("crz", &Data::crz));

constexpr auto kCfgFile = yaml::numbered_keys("search_", kCfgFields);
constexpr auto kDataFile = yaml::numbered_keys("data_", kDataFields);

struct SensorSearch {
  std::string cfg_path;
  std::string data_prefix;
  sys_mutex_t mutex;
  Definitions cfg{};
  std::array<rpc_sensor_search_all_data, kSsSearches> data{};
};

SensorSearch g_sensor_search;

enum class Reading { Missing, Malformed, Partly, Whole };

/// Reads a file as the start does, into `parsed`, saying what it found amiss.
template <class Table>
Reading parse(std::string_view path, Table& parsed, const auto& description, SsMsg malformed) {
  const yaml::Document document = yaml::load(path);
  if (document.status() == yaml::Document::Status::Missing) return Reading::Missing;
  if (!document) {
    kSsMessages.error(malformed);
    return Reading::Malformed;
  }
  yaml::read_document(document, parsed, description);
  return yaml::keep_unless_whole(document) ? Reading::Partly : Reading::Whole;
}

/// Reads a file into `table`, which stays as it was when the file is missing or does not parse.
template <class Table>
bool load(std::string_view path, Table& table, const auto& description, SsMsg malformed) {
  Table parsed{};
  const Reading read = parse(path, parsed, description, malformed);
  if (read == Reading::Missing) return true;
  if (read == Reading::Malformed) return false;
  const std::lock_guard lock(g_sensor_search.mutex);
  table = parsed;
  return true;
}

bool save(std::string_view path, const auto& table, const auto& description, SsMsg failure) {
  if (yaml::print(path, table, description)) return true;
  kSsMessages.error(failure);
  return false;
}

std::optional<std::string_view> invalid_field(const Cfg& cfg) {
  if (!valid_index(cfg.di_pin, kLastDiPin + 1)) return "di_pin";
  if (!valid_index(cfg.user_id, kLastUserFrame + 1)) return "user_id";
  if (cfg.max_error < 0) return "max_error";
  if (cfg.search_len < 0) return "search_len";
  if (cfg.search_vel < 0) return "search_vel";
  if (cfg.return_enable != 1) return std::nullopt;
  if (!(cfg.return_len > 0)) return "return_len";
  if (!(cfg.return_vel > 0)) return "return_vel";
  if (cfg.return_zone < 0) return "return_zone";
  return std::nullopt;
}

/// Says which field is at fault.
bool refused(const Cfg& cfg) {
  const std::optional<std::string_view> name = invalid_field(cfg);
  if (name) kSsMessages.error(SsMsg::InvalidConfig, *name);
  return name.has_value();
}

bool valid_set(int search, int set) { return valid_index(search, kSsSearches) && valid_index(set, kSsDataSets); }

/// Has the file at `path` read as the start reads it, whole into a `Table`, before a client puts one in place.
template <class Table>
void add_checker(std::string_view path, const auto& description, SsMsg malformed) {
  const std::size_t slash = path.rfind('/') + 1;
  add_file_checker({.folder = std::string(path.substr(0, slash)),
                    .name = std::string(path.substr(slash)),
                    .reads = [&description, malformed](const std::string& unfinished) {
                      const auto parsed = std::make_unique<Table>();
                      return parse(unfinished, *parsed, description, malformed) == Reading::Whole;
                    }});
}

}  // namespace

bool ss_init(std::string_view cfg_path, std::string_view data_prefix) {
  const std::lock_guard lock(g_sensor_search.mutex);
  g_sensor_search.cfg_path = cfg_path;
  g_sensor_search.data_prefix = data_prefix;
  g_sensor_search.cfg = {};
  g_sensor_search.data = {};
  // As ss_restore reads them.
  add_checker<Definitions>(cfg_path, kCfgFile, SsMsg::ConfigParserFailed);
  for (int search = 0; search < kSsSearches; ++search) {
    add_checker<rpc_sensor_search_all_data>(ss_data_path(search), kDataFile, SsMsg::DataParserFailed);
  }
  return true;
}

bool ss_open() {
  ss_se_register();
  return true;
}

void ss_restore() {
  ss_load_cfg();
  for (int search = 0; search < kSsSearches; ++search) ss_load_data(search);
}

bool ss_load_cfg() { return load(g_sensor_search.cfg_path, g_sensor_search.cfg, kCfgFile, SsMsg::ConfigParserFailed); }

bool ss_save_cfg() {
  Definitions copy;
  {
    const std::lock_guard lock(g_sensor_search.mutex);
    copy = g_sensor_search.cfg;
  }
  return save(g_sensor_search.cfg_path, copy, kCfgFile, SsMsg::ConfigNotSaved);
}

std::string ss_data_path(int search) { return g_sensor_search.data_prefix + std::to_string(search + 1) + ".dat"; }

bool ss_load_data(int search) {
  if (!valid_index(search, kSsSearches)) return false;
  return load(ss_data_path(search), g_sensor_search.data[static_cast<std::size_t>(search)], kDataFile,
              SsMsg::DataParserFailed);
}

bool ss_save_data(int search) {
  const std::optional<rpc_sensor_search_all_data> copy = ss_get_all_data(search);
  return copy && save(ss_data_path(search), *copy, kDataFile, SsMsg::DataNotSaved);
}

std::optional<Cfg> ss_get_cfg(int search) {
  if (!valid_index(search, kSsSearches)) return std::nullopt;
  const std::lock_guard lock(g_sensor_search.mutex);
  return g_sensor_search.cfg[static_cast<std::size_t>(search)];
}

bool ss_set_cfg(int search, const Cfg& cfg) {
  if (!valid_index(search, kSsSearches) || refused(cfg)) return false;
  const std::lock_guard lock(g_sensor_search.mutex);
  Definitions changed = g_sensor_search.cfg;
  changed[static_cast<std::size_t>(search)] = cfg;
  changed[static_cast<std::size_t>(search)].reserved = {};
  if (!yaml::record_reads_back(g_sensor_search.cfg_path, changed, kCfgFile, yaml::Layout::Printed)) return false;
  g_sensor_search.cfg = changed;
  return true;
}

std::optional<Data> ss_get_data(int search, int set) {
  if (!valid_set(search, set)) return std::nullopt;
  const std::lock_guard lock(g_sensor_search.mutex);
  return g_sensor_search.data[static_cast<std::size_t>(search)][static_cast<std::size_t>(set)];
}

bool ss_set_data(int search, int set, const Data& data) {
  if (!valid_set(search, set)) return false;
  const std::lock_guard lock(g_sensor_search.mutex);
  rpc_sensor_search_all_data changed = g_sensor_search.data[static_cast<std::size_t>(search)];
  changed[static_cast<std::size_t>(set)] = data;
  if (!yaml::record_reads_back(ss_data_path(search), changed, kDataFile, yaml::Layout::Printed)) return false;
  g_sensor_search.data[static_cast<std::size_t>(search)] = changed;
  return true;
}

std::optional<rpc_sensor_search_all_data> ss_get_all_data(int search) {
  if (!valid_index(search, kSsSearches)) return std::nullopt;
  const std::lock_guard lock(g_sensor_search.mutex);
  return g_sensor_search.data[static_cast<std::size_t>(search)];
}

bool ss_reset_all_data(int search) {
  if (!valid_index(search, kSsSearches)) return false;
  const std::lock_guard lock(g_sensor_search.mutex);
  g_sensor_search.data[static_cast<std::size_t>(search)] = {};
  return true;
}

bool ss_keep_cfg(int search, const Cfg& cfg) {
  if (!valid_index(search, kSsSearches) || refused(cfg)) return false;
  Definitions changed;
  {
    const std::lock_guard lock(g_sensor_search.mutex);
    changed = g_sensor_search.cfg;
  }
  changed[static_cast<std::size_t>(search)] = cfg;
  changed[static_cast<std::size_t>(search)].reserved = {};
  return set_kept(Keeping::SavedFirst, g_sensor_search.cfg_path,
                  {.apply = [&] { return ss_set_cfg(search, cfg); },
                   .save = [&] { return save(g_sensor_search.cfg_path, changed, kCfgFile, SsMsg::ConfigNotSaved); }});
}

namespace {

/// Saves a search's data sets as `change` leaves them, and only then puts them in force.
bool keep_data(int search, const std::invocable<rpc_sensor_search_all_data&> auto& change) {
  std::optional<rpc_sensor_search_all_data> changed = ss_get_all_data(search);
  if (!changed) return false;
  change(*changed);
  return set_kept(Keeping::SavedFirst, ss_data_path(search),
                  {.apply = always([&] {
                     const std::lock_guard lock(g_sensor_search.mutex);
                     g_sensor_search.data[static_cast<std::size_t>(search)] = *changed;
                   }),
                   .save = [&] { return save(ss_data_path(search), *changed, kDataFile, SsMsg::DataNotSaved); }});
}

}  // namespace

bool ss_keep_data(int search, int set, const Data& data) {
  return valid_set(search, set) &&
         keep_data(search, [&](rpc_sensor_search_all_data& all) { all[static_cast<std::size_t>(set)] = data; });
}

bool ss_keep_reset_all_data(int search) {
  return keep_data(search, [](rpc_sensor_search_all_data& all) { all = {}; });
}

bool ss_update_data(int search, int set, const mot_pose& pose) {
  bool first = false;
  const bool kept = valid_set(search, set) && keep_data(search, [&](rpc_sensor_search_all_data& sets) {
                      Data& data = sets[static_cast<std::size_t>(set)];
                      first = data.is_ready == 0;
                      if (first) {
                        data.is_ready = 1;
                        std::tie(data.bx, data.by, data.bz, data.brx, data.bry, data.brz) =
                            std::tuple(pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz);
                      }
                      std::tie(data.cx, data.cy, data.cz, data.crx, data.cry, data.crz) =
                          std::tuple(pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz);
                    });
  if (kept && first) kSsMessages.info(SsMsg::BaseUpdated, search + 1, set + 1);
  return kept;
}

}  // namespace tesmar
