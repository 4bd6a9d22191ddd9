#include "controller/packages/seam/st_conf.h"

#include <vector>

#include "controller/core/yaml_fields.h"
#include "controller/packages/seam/st_messages.h"

namespace tesmar {
namespace {

using yaml::field;
using yaml::fields;
using yaml::items;
using yaml::line;
using Sensor = rpc_st_sensordata_t;
using Track = rpc_st_trackdata_t;
using Search = rpc_st_searchdata_t;

constexpr int kNoFrame = -1;
constexpr std::int32_t kDefaultTimeoutMs = 2000;
constexpr std::int32_t kDefaultSampleRate = 30;

/// The calibration's seven pairs, each a list of nine numbers: pose, then sensor point.
struct CalibPairs {
  static std::array<double*, 9> numbers(rpc_st_calib_pair_t& pair) {
    return {&pair.pose.x,  &pair.pose.y, &pair.pose.z, &pair.pose.rx, &pair.pose.ry,
            &pair.pose.rz, &pair.sx,     &pair.sy,     &pair.sz};
  }

  void read(yaml::Node parent, Sensor& sensor) const {
    const yaml::Node list = parent["cps"];
    if (!list.expect(yaml::Kind::List)) return;
    const std::vector<yaml::Node> rows = list.items();
    for (std::size_t i = 0; i < rows.size() && i < sensor.cps.size(); ++i) {
      if (!rows[i].expect(yaml::Kind::List)) continue;
      const std::vector<yaml::Node> values = rows[i].items();
      const std::array<double*, 9> into = numbers(sensor.cps[i]);
      for (std::size_t k = 0; k < values.size() && k < into.size(); ++k) yaml::read_value(values[k], *into[k]);
    }
  }
  void write(yaml::Writer& writer, const Sensor& sensor) const {
    writer.list("cps", yaml::Style::Block, [&] {
      for (rpc_st_calib_pair_t pair : sensor.cps) {
        writer.list(yaml::kItem, yaml::Style::Flow, [&] {
          for (const double* value : numbers(pair)) writer.value(yaml::kItem, *value);
        });
      }
    });
  }
};

constexpr auto kSensorFields =
    fields(field("id", &Sensor::id), field("desc", &Sensor::desc),
           line("basic", field("protocol", &Sensor::protocol), field("joint_num", &Sensor::joint_num),
                field("record_type", &Sensor::record_type), field("record_pitch", &Sensor::record_pitch)),
           line("comm", field("host", &Sensor::host), field("port", &Sensor::port).within(0, yaml::kLastPort),
                field("timeout", &Sensor::timeout), field("sample_rate", &Sensor::sample_rate, kDefaultSampleRate)),
           line("io", field("status_di", &Sensor::status_di), field("status_do", &Sensor::status_do),
                field("tf_do", &Sensor::tf_do), field("sf_do", &Sensor::sf_do)),
           field("tool", &Sensor::tool, kNoFrame), field("user", &Sensor::user, kNoFrame), CalibPairs{},
           field("mat", &Sensor::mat));

constexpr auto kTrackFields = fields(
    field("id", &Track::id), field("desc", &Track::desc),
    line("basic", field("joint_num", &Track::joint_num), field("tracking_type", &Track::tracking_type),
         field("sensitivity", &Track::sensitivity), field("y_bias", &Track::y_bias), field("z_bias", &Track::z_bias)),
    line("tack_filter", field("enabled", &Track::tack_filter_enabled), field("max_err", &Track::tack_filter_max_err),
         field("length", &Track::tack_filter_length)),
    line("end_detect", field("enabled", &Track::end_detect_enabled), field("do_pin", &Track::end_detect_do_pin),
         field("start_dist", &Track::end_detect_start_dist), field("offset", &Track::end_detect_offset)));

constexpr auto kSearchFields = fields(
    field("id", &Search::id), field("desc", &Search::desc),
    line("basic", field("joint_num", &Search::joint_num), field("search_type", &Search::search_type),
         field("detect_count", &Search::detect_count), field("y_bias", &Search::y_bias),
         field("z_bias", &Search::z_bias), field("eh", &Search::eh)),
    line("retry", field("count", &Search::retry_count), field("dir", &Search::retry_dir),
         field("dist", &Search::retry_dist)),
    line("dyn_search", field("search_frame", &Search::dyn_search_frame), field("enabled", &Search::dyn_search_enabled),
         field("dist", &Search::dyn_search_dist), field("spd", &Search::dyn_search_spd)));

/// The items by position, into the first entries of `table`; the others stay as they are. A missing file fails
/// without a message.
template <class Record>
bool load(std::string_view path, std::span<Record> table, const auto& item_fields, StMsg loaded, StMsg failed) {
  const yaml::Document document = yaml::load(path);
  if (document.damaged()) kStMessages.error(failed);
  if (!document) return false;
  yaml::refuse_foreign(document, {"items"});
  const yaml::Node items = document["items"];
  for (auto record = table.begin();
       const yaml::Node item : items.expect(yaml::Kind::List) ? items.items() : std::vector<yaml::Node>{}) {
    if (record == table.end()) break;
    // An item that is not a record keeps its place, and the record its defaults.
    if (item.expect(yaml::Kind::Map)) item_fields.read(item, *record);
    ++record;
  }
  static_cast<void>(yaml::keep_unless_whole(document));
  kStMessages.info(loaded);
  return true;
}

template <class Record>
bool save(std::string_view path, std::span<const Record> table, const auto& item_fields, StMsg failure) {
  std::vector<Record> records(table.begin(), table.end());
  for (int id = 0; Record & record : records) record.id = ++id;
  if (yaml::print(path, records, items(item_fields))) return true;
  kStMessages.error(failure);
  return false;
}

}  // namespace

rpc_st_sensordata_t st_default_sensordata() {
  return {.sample_rate = kDefaultSampleRate, .timeout = kDefaultTimeoutMs};
}

bool st_load_sensordatas(std::string_view path, std::span<Sensor> table) {
  return load(path, table, kSensorFields, StMsg::SensorFileLoaded, StMsg::SensorFileNotLoaded);
}

bool st_load_trackdatas(std::string_view path, std::span<Track> table) {
  std::ranges::fill(table, Track{});
  return load(path, table, kTrackFields, StMsg::TrackFileLoaded, StMsg::TrackFileNotLoaded);
}

bool st_load_searchdatas(std::string_view path, std::span<Search> table) {
  std::ranges::fill(table, Search{});
  return load(path, table, kSearchFields, StMsg::SearchFileLoaded, StMsg::SearchFileNotLoaded);
}

bool st_save_sensordatas(std::string_view path, std::span<const Sensor> table) {
  return save(path, table, kSensorFields, StMsg::SensorFileNotSaved);
}

bool st_save_trackdatas(std::string_view path, std::span<const Track> table) {
  return save(path, table, kTrackFields, StMsg::TrackFileNotSaved);
}

bool st_save_searchdatas(std::string_view path, std::span<const Search> table) {
  return save(path, table, kSearchFields, StMsg::SearchFileNotSaved);
}

}  // namespace tesmar
