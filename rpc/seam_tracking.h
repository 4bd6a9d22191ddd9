/// The seam-tracking family (ids 11000 to 11008): the laser seam sensors, the track and search data that programs
/// name, the sensor's status and its hand-eye calibration. The package keeps these records as they travel; the words
/// marked unused never travel and keep what the controller has. Lengths are millimetres, angles degrees.
#pragma once

#include "rpc/function.h"

inline constexpr int kStSensors = 8;  ///< Only the first is driven.
inline constexpr int kStTrackData = 32;
inline constexpr int kStSearchData = 32;
inline constexpr int kStCalibPairs = 7;

/// The named values of the category `SeamTracking`: commands straight to the sensor.
inline constexpr std::string_view kStSensorOn = "sensor_on";
inline constexpr std::string_view kStSearchOn = "search_on";
inline constexpr std::string_view kStTrackOn = "track_on";
inline constexpr std::string_view kStSetJointNum = "set_joint_num";

using rpc_st_text = rpc_text<48>;

enum class st_protocol : std::int32_t { General = 0, Crnt = 3, Fullv = 5 };

/// A pose of the tool, Rz(rz) Ry(ry) Rx(rx).
struct rpc_st_mot_frame_t {
  double x{}, y{}, z{}, rx{}, ry{}, rz{};

  bool operator==(const rpc_st_mot_frame_t&) const = default;
};

/// A pose of the robot and what the sensor saw there, in its own coordinates.
struct rpc_st_calib_pair_t {
  rpc_st_mot_frame_t pose{};
  double sx{}, sy{}, sz{};

  bool operator==(const rpc_st_calib_pair_t&) const = default;
};
static_assert(sizeof(rpc_st_calib_pair_t) == 72);

using rpc_st_calib_pairs = std::array<rpc_st_calib_pair_t, kStCalibPairs>;
/// Row by row. It maps a point of the sensor into the tool's frame; all zero before a calibration.
using rpc_st_matrix = std::array<double, 16>;

struct rpc_st_sensordata_t {
  std::int32_t id{};
  rpc_unused<4> reserved1{};
  rpc_st_text desc{};
  st_protocol protocol{};      ///< Other values: no sensor.
  std::int32_t sample_rate{};  ///< Hz; only stored.
  rpc_st_text host{};
  std::int32_t port{};
  std::int32_t timeout{};                                   ///< Of each Modbus exchange, ms.
  std::int32_t status_di{}, status_do{}, tf_do{}, sf_do{};  ///< Only stored.
  std::int32_t record_type{};                               ///< Only stored.
  float record_pitch{};                                     ///< Only stored.
  std::int32_t joint_num{};     ///< The job that the sensor is given when it is switched on.
  std::int32_t tool{}, user{};  ///< Those of the calibration; -1 for none.
  rpc_unused<4> reserved2{};
  rpc_st_calib_pairs cps{};  ///< The calibration's reference point, then its six samples.
  rpc_st_matrix mat{};

  bool operator==(const rpc_st_sensordata_t&) const = default;
};
static_assert(sizeof(rpc_st_sensordata_t) == 792 && offsetof(rpc_st_sensordata_t, host) == 64 &&
              offsetof(rpc_st_sensordata_t, cps) == 160 && offsetof(rpc_st_sensordata_t, mat) == 664);

/// Only stored: the sensor tracks by its own settings.
struct rpc_st_trackdata_t {
  std::int32_t id{};
  rpc_unused<4> reserved{};
  rpc_st_text desc{};
  std::int32_t joint_num{}, tracking_type{};
  float sensitivity{}, y_bias{}, z_bias{};
  std::int32_t tack_filter_enabled{};
  float tack_filter_max_err{}, tack_filter_length{};
  std::int32_t end_detect_enabled{}, end_detect_do_pin{};
  float end_detect_start_dist{}, end_detect_offset{};

  bool operator==(const rpc_st_trackdata_t&) const = default;
};
static_assert(sizeof(rpc_st_trackdata_t) == 104);

struct rpc_st_searchdata_t {
  std::int32_t id{};
  std::int32_t eh{};  ///< When no seam is found: 0 fails the instruction, anything else lets the program go on.
  rpc_st_text desc{};
  std::int32_t joint_num{};  ///< The job that the sensor runs while it searches.
  // Only stored, from here on.
  std::int32_t search_type{}, detect_count{};
  float y_bias{}, z_bias{};
  std::int32_t retry_count{}, retry_dir{};
  float retry_dist{};
  std::int32_t dyn_search_frame{}, dyn_search_enabled{};
  float dyn_search_dist{}, dyn_search_spd{};

  bool operator==(const rpc_st_searchdata_t&) const = default;
};
static_assert(sizeof(rpc_st_searchdata_t) == 104);

enum class st_sensor_state : std::int32_t { NoSensor = 0, NotConnected = 1, Connected = 3 };

struct rpc_st_info_t {
  std::int32_t valid{};
  st_sensor_state state{};
  float x{}, y{}, z{};  ///< The latest seam point; all 0 when the sensor sees none.
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_st_info_t) == 24);

struct rpc_st_calib_request {
  std::int32_t sensor{};
  rpc_unused<4> reserved{};
  rpc_st_calib_pairs pairs{};
};

struct rpc_st_calib_result {
  rpc_result result{};
  double error{};  ///< The mean distance, mm, by which the samples miss the reference point.
  rpc_st_matrix matrix{};
};
static_assert(sizeof(rpc_st_calib_result) == 144);

inline constexpr RpcFunction<rpc_word, rpc_st_sensordata_t> kRpcStGetSensordata{11000};
inline constexpr RpcFunction<rpc_indexed<rpc_st_sensordata_t>, rpc_result> kRpcStSetSensordata{11001};
inline constexpr RpcFunction<rpc_word, rpc_st_trackdata_t> kRpcStGetTrackdata{11002};
inline constexpr RpcFunction<rpc_indexed<rpc_st_trackdata_t>, rpc_result> kRpcStSetTrackdata{11003};
inline constexpr RpcFunction<rpc_word, rpc_st_searchdata_t> kRpcStGetSearchdata{11004};
inline constexpr RpcFunction<rpc_indexed<rpc_st_searchdata_t>, rpc_result> kRpcStSetSearchdata{11005};
/// The status travels in 24 bytes, of which the last four mean nothing.
inline constexpr RpcFunction<rpc_unused<8>, rpc_st_info_t> kRpcStGetInfo{11006};
inline constexpr RpcFunction<rpc_st_calib_request, rpc_st_calib_result> kRpcStCalibSensorInHand{11007};
/// A sensor fixed in the cell cannot be calibrated: the result is always 0.
inline constexpr RpcFunction<rpc_st_calib_request, rpc_st_calib_result> kRpcStCalibSensorToHand{11008};
