#include "controller/packages/seam/st_system.h"

#include <atomic>
#include <memory>
#include <utility>

#include "controller/core/clock.h"
#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/core/units.h"
#include "controller/devices/plc/plc.h"
#include "controller/devices/relaxed.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/packages/seam/st_conf.h"
#include "controller/packages/seam/st_messages.h"
#include "controller/packages/seam/st_sensor.h"

namespace tesmar {
namespace {

constexpr std::uint64_t kSettleMs = 1000;         ///< For the sensor to take up the search's job.
constexpr std::uint64_t kMeasureLimitMs = 10000;  ///< For the instruction to come and measure.

enum class SearchState : int { Failed = -1, Idle = 0, Settling = 1, Measuring = 2, Paused = 4 };

struct st_shared_data_t {
  std::array<rpc_st_sensordata_t, kStSensors> sensordata{};
  std::array<rpc_st_trackdata_t, kStTrackData> trackdata{};
  std::array<rpc_st_searchdata_t, kStSearchData> searchdata{};
};

struct SeamTracking {
  sys_mutex_t mutex;
  Relaxed<bool> active;
  st_shared_data_t shared;
  mot_joints joints;  ///< As the latest pass saw them.
  bool sensor_on = false;
  bool track_on = false;
  /// Written without the mutex by the motion-cleared event, which may come from any thread.
  Relaxed<int> search_state{0};
  Relaxed<int> search_busy{0};
  std::uint64_t cycle_ms = 0;
  std::uint64_t search_start_ms = 0;
  std::uint64_t measure_start_ms = 0;
  std::atomic<bool> poll_wanted{false};
};

SeamTracking g_st;

SearchState search_state() { return static_cast<SearchState>(g_st.search_state.get()); }

void set_search(SearchState state) {
  g_st.search_state = static_cast<int>(state);
  g_st.search_busy = static_cast<int>(state);
}

void clear_search() {
  if (g_st.search_busy != 0) set_search(SearchState::Idle);
}

void set_no_seam(bool on) { plc_get_sm_buffer()[kSmNoSeam] = on; }

bool has_passed(std::uint64_t start_ms, std::uint64_t limit_ms) {
  return g_st.cycle_ms < start_ms || g_st.cycle_ms - start_ms >= limit_ms;
}

bool calibrated(const rpc_st_matrix& matrix) {
  return std::ranges::any_of(matrix, [](double value) { return value != 0; });
}

/// Where the sensor sees the seam, into the position of `point`.
bool st_get_target_in_hand(rpc_se_point& point, const MATH64_Frame3& tool, const MATH64_Frame3& user) {
  const st_sensor_reading reading = st_sensor_get_data();
  if (reading.state != st_sensor_state::Connected) {
    kStMessages.error(StMsg::NoSensoron);
    return false;
  }
  const st_sensor_point seen = reading.point.value_or(st_sensor_point{});
  if (seen.x == 0 && seen.y == 0 && seen.z == 0) {
    kStMessages.error(StMsg::NoSeam);
    return false;
  }
  const mot_pose pose = mot_frame_to_pose(mot_get_target_by_joint(g_st.joints, {.user = user, .tool = tool}));
  const rpc_st_mot_frame_t shown{to_mm(pose.x),       to_mm(pose.y),       to_mm(pose.z),
                                 to_degrees(pose.rx), to_degrees(pose.ry), to_degrees(pose.rz)};
  const auto [x, y, z] = la_get_target_sensor_in_hand(shown, {seen.x, seen.y, seen.z}, g_st.shared.sensordata[0].mat);
  point.robot_values[0] = x;
  point.robot_values[1] = y;
  point.robot_values[2] = z;
  return true;
}

/// Saves the table with `record` in place of entry `index`, then puts it in force.
template <class Record, std::size_t N>
std::optional<bool> replace(std::array<Record, N> st_shared_data_t::*table, int index, const Record& record,
                            bool (*save)(std::string_view, std::span<const Record>), std::string_view path,
                            auto keep_unsent) {
  if (!valid_index(index, N)) return std::nullopt;
  std::array<Record, N> copy;
  {
    const std::lock_guard lock(g_st.mutex);
    copy = g_st.shared.*table;
  }
  Record& entry = copy[static_cast<std::size_t>(index)];
  const Record before = entry;
  entry = record;
  keep_unsent(entry, before);
  entry.id = index + 1;  // As the file numbers it, so that what is in force is what the next start reads.
  return set_kept(Keeping::SavedFirst, path,
                  {.apply = always([&] {
                     const std::lock_guard lock(g_st.mutex);
                     (g_st.shared.*table)[static_cast<std::size_t>(index)] = entry;
                   }),
                   .save = [&] { return save(path, copy); }});
}

template <class Record, std::size_t N>
std::optional<Record> entry_of(std::array<Record, N> st_shared_data_t::*table, int index) {
  if (!valid_index(index, N)) return std::nullopt;
  const std::lock_guard lock(g_st.mutex);
  return (g_st.shared.*table)[static_cast<std::size_t>(index)];
}

/// Has each file that st_open reads read so, on trial, before a client puts one in place.
void add_conf_checkers() {
  using Reader = bool (*)(const std::string& path, st_shared_data_t& shared);
  constexpr std::pair<std::string_view, Reader> kFiles[] = {
      {kStSensorPath,
       [](const std::string& path, st_shared_data_t& shared) { return st_load_sensordatas(path, shared.sensordata); }},
      {kStSearchPath,
       [](const std::string& path, st_shared_data_t& shared) { return st_load_searchdatas(path, shared.searchdata); }},
      {kStTrackPath,
       [](const std::string& path, st_shared_data_t& shared) { return st_load_trackdatas(path, shared.trackdata); }},
  };
  for (const auto& [file, reader] : kFiles) {
    add_file_checker({.folder = kConfigFolder,
                      .name = std::string(file.substr(kConfigFolder.view().size())),
                      .reads = [reader](const std::string& path) {
                        const auto shared = std::make_unique<st_shared_data_t>();
                        return reader(path, *shared);
                      }});
  }
}

}  // namespace

bool st_init() {
  const std::lock_guard lock(g_st.mutex);
  g_st.shared = {};
  std::ranges::fill(g_st.shared.sensordata, st_default_sensordata());
  g_st.active = false;
  g_st.sensor_on = g_st.track_on = false;
  set_search(SearchState::Idle);
  add_conf_checkers();
  return true;
}

bool st_open() {
  se_st_register();
  st_shared_data_t shared;
  {
    const std::lock_guard lock(g_st.mutex);
    shared = g_st.shared;
  }
  st_load_sensordatas(kStSensorPath, shared.sensordata);
  st_load_searchdatas(kStSearchPath, shared.searchdata);
  st_load_trackdatas(kStTrackPath, shared.trackdata);
  const std::lock_guard lock(g_st.mutex);
  g_st.shared = shared;
  g_st.active = true;
  set_no_seam(false);
  clear_search();
  st_sensor_open(shared.sensordata[0]);
  return true;
}

void st_close() {
  if (!g_st.active) return;
  const std::lock_guard lock(g_st.mutex);
  g_st.active = false;
  set_no_seam(false);
  clear_search();
  st_sensor_close();
}

bool st_is_active() { return g_st.active; }

void st_loop() {
  if (!g_st.active) return;
  const std::uint64_t now_ms = sys_get_time_msec();
  const mot_motion_info info = mot_get_motion_info();
  const std::unique_lock lock(g_st.mutex, std::try_to_lock);
  if (!lock) return;
  g_st.cycle_ms = now_ms;
  g_st.joints = info.joints;
  switch (search_state()) {
    case SearchState::Idle:
      if (g_st.track_on) g_st.poll_wanted = true;
      break;
    case SearchState::Settling:
      if (has_passed(g_st.search_start_ms, kSettleMs)) {
        set_search(SearchState::Measuring);
        g_st.measure_start_ms = g_st.cycle_ms;
      }
      break;
    case SearchState::Measuring:
      if (has_passed(g_st.measure_start_ms, kMeasureLimitMs)) set_search(SearchState::Idle);
      break;
    default: break;
  }
}

void st_sensor_loop() {
  if (g_st.poll_wanted.exchange(false)) st_sensor_get_data();
}

std::optional<rpc_st_sensordata_t> st_get_sensordata(int index) {
  return entry_of(&st_shared_data_t::sensordata, index);
}

std::optional<bool> st_set_sensordata(int index, const rpc_st_sensordata_t& record) {
  const std::optional<bool> saved = replace(&st_shared_data_t::sensordata, index, record, st_save_sensordatas,
                                            kStSensorPath, [](rpc_st_sensordata_t& entry, const auto& before) {
                                              entry.reserved1 = before.reserved1;
                                              entry.reserved2 = before.reserved2;
                                            });
  if (saved.value_or(false) && index == 0) st_sensor_reopen(record);
  return saved;
}

std::optional<rpc_st_trackdata_t> st_get_trackdata(int index) { return entry_of(&st_shared_data_t::trackdata, index); }

std::optional<bool> st_set_trackdata(int index, const rpc_st_trackdata_t& record) {
  return replace(&st_shared_data_t::trackdata, index, record, st_save_trackdatas, kStTrackPath,
                 [](rpc_st_trackdata_t& entry, const auto& before) { entry.reserved = before.reserved; });
}

std::optional<rpc_st_searchdata_t> st_get_searchdata(int index) {
  return entry_of(&st_shared_data_t::searchdata, index);
}

std::optional<bool> st_set_searchdata(int index, const rpc_st_searchdata_t& record) {
  return replace(&st_shared_data_t::searchdata, index, record, st_save_searchdatas, kStSearchPath,
                 [](rpc_st_searchdata_t&, const auto&) {});
}

rpc_st_info_t st_get_info() {
  const st_sensor_reading reading = st_sensor_get_data();
  const st_sensor_point point = reading.point.value_or(st_sensor_point{});
  return {.valid = 1, .state = reading.state, .x = point.x, .y = point.y, .z = point.z};
}

bool st_set_param_int(std::string_view key, std::int32_t value) {
  constexpr std::pair<std::string_view, st_sensor_command> kKeys[] = {
      {kStSensorOn, st_sensor_command::Laser},
      {kStSearchOn, st_sensor_command::SearchMode},
      {kStTrackOn, st_sensor_command::TrackingMode},
      {kStSetJointNum, st_sensor_command::Job},
  };
  const auto entry = std::ranges::find(kKeys, key, &std::pair<std::string_view, st_sensor_command>::first);
  if (entry == std::end(kKeys)) return false;
  const std::lock_guard lock(g_st.mutex);
  st_sensor_set(entry->second, value);
  return true;
}

st_calibration st_calib_sensor_in_hand(const rpc_st_calib_pairs& pairs) {
  const std::lock_guard lock(g_st.mutex);
  return la_calib_sensor_in_hand(pairs);
}

bool st_calib_sensor_to_hand() { return false; }

InsResult st_ins_sensoron() {
  const std::lock_guard lock(g_st.mutex);
  if (search_state() == SearchState::Failed) return InsResult::Failed;
  g_st.sensor_on = st_sensor_set(st_sensor_command::Laser, 1);
  return g_st.sensor_on ? InsResult::Done : InsResult::Failed;
}

InsResult st_ins_sensoroff() {
  const std::lock_guard lock(g_st.mutex);
  if (!g_st.sensor_on) kStMessages.warning(StMsg::SensoroffAlone);
  if (st_sensor_set(st_sensor_command::Laser, 0)) g_st.sensor_on = false;
  return InsResult::Done;
}

InsResult st_ins_trackon() {
  const std::lock_guard lock(g_st.mutex);
  if (search_state() == SearchState::Failed) return InsResult::Failed;
  if (!g_st.sensor_on) {
    kStMessages.error(StMsg::NoSensoron);
    return InsResult::Failed;
  }
  if (g_st.track_on) {
    kStMessages.error(StMsg::TrackonTwice);
    return InsResult::Failed;
  }
  if (st_sensor_set(st_sensor_command::TrackingMode, 1)) g_st.track_on = true;
  return InsResult::Done;
}

InsResult st_ins_trackoff() {
  const std::lock_guard lock(g_st.mutex);
  if (search_state() == SearchState::Failed) return InsResult::Failed;
  if (!g_st.track_on) kStMessages.warning(StMsg::TrackoffAlone);
  if (st_sensor_set(st_sensor_command::TrackingMode, 0)) g_st.track_on = false;
  return InsResult::Done;
}

InsResult st_ins_search(int index, rpc_se_point& point, const MATH64_Frame3& tool, const MATH64_Frame3& user) {
  if (!valid_index(index, kStSearchData)) return InsResult::Failed;
  const std::lock_guard lock(g_st.mutex);
  if (search_state() == SearchState::Failed) return InsResult::Failed;
  if (!g_st.sensor_on) {
    kStMessages.error(StMsg::NoSensoron);
    return InsResult::Failed;
  }
  const rpc_st_searchdata_t& search = g_st.shared.searchdata[static_cast<std::size_t>(index)];
  switch (search_state()) {
    case SearchState::Idle:
      if (!calibrated(g_st.shared.sensordata[0].mat)) {
        kStMessages.error(StMsg::NotCalibrated);
        return InsResult::Failed;
      }
      if (st_sensor_get_joint_num() != search.joint_num && !st_sensor_set(st_sensor_command::Job, search.joint_num)) {
        return InsResult::Failed;
      }
      set_search(SearchState::Settling);
      g_st.search_start_ms = g_st.cycle_ms;
      return InsResult::Again;
    case SearchState::Measuring:
      if (st_get_target_in_hand(point, tool, user)) {
        set_search(SearchState::Idle);
        return InsResult::Done;
      }
      g_st.search_state = static_cast<int>(SearchState::Failed);
      set_no_seam(true);
      return search.eh != 0 ? InsResult::Done : InsResult::Failed;
    default: return InsResult::Again;
  }
}

void st_cb_start() {
  const std::lock_guard lock(g_st.mutex);
  set_no_seam(false);
  clear_search();
}

void st_cb_pre_pause() {
  const std::lock_guard lock(g_st.mutex);
  if (g_st.search_busy != 0) g_st.search_state = static_cast<int>(SearchState::Paused);
}

void st_cb_open_prog() {
  const std::lock_guard lock(g_st.mutex);
  clear_search();
}

void st_cb_clr_motion() {
  set_no_seam(false);
  clear_search();
}

}  // namespace tesmar
