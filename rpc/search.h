/// The sensor-search family (ids 9000 to 9005): the touch-sense search package's 64 definitions and, for each, its 16
/// data sets. The package keeps these records as they travel. Searches count from 0 here and from 1 in programs.
#pragma once

#include "rpc/function.h"

inline constexpr int kSsSearches = 64;
inline constexpr int kSsDataSets = 16;  ///< Of each search.

/// One search. Metres and metres per second; the pendant shows millimetres.
struct rpc_sensor_search_cfg {
  std::int32_t di_pin{};   ///< 0: the welder's touch relay SM 362; 1 to 256: that user input.
  std::int32_t user_id{};  ///< The frame whose axes give the directions: 0 the world, 1 to 64 USER[n].
  double max_error{};      ///< Only stored.
  double search_len{};     ///< The longest travel.
  double search_vel{};     ///< Unless the instruction gives a speed.
  rpc_unused<4> reserved{};
  std::int32_t return_enable{};  ///< 1: back off once the input has fired.
  double return_len{};
  double return_vel{};
  double return_zone{};

  bool operator==(const rpc_sensor_search_cfg&) const = default;
};
static_assert(sizeof(rpc_sensor_search_cfg) == 64 && offsetof(rpc_sensor_search_cfg, return_enable) == 36);

/// A reference pose and the pose of the latest search, in the world: metres and radians (roll, pitch, yaw).
struct rpc_sensor_search_data_t {
  std::int32_t is_ready{};  ///< 1 once the reference has been recorded.
  std::array<std::uint8_t, 20> reserved{};
  double bx{}, by{}, bz{}, brx{}, bry{}, brz{};
  double cx{}, cy{}, cz{}, crx{}, cry{}, crz{};

  bool operator==(const rpc_sensor_search_data_t&) const = default;
};
static_assert(sizeof(rpc_sensor_search_data_t) == 120 && offsetof(rpc_sensor_search_data_t, bx) == 24);

using rpc_sensor_search_all_data = std::array<rpc_sensor_search_data_t, kSsDataSets>;

struct rpc_sensor_search_data_index {
  std::int32_t search{}, set{};
};

struct rpc_sensor_search_data_write {
  rpc_sensor_search_data_index index{};
  rpc_sensor_search_data_t value{};
};

inline constexpr RpcFunction<rpc_word, rpc_sensor_search_cfg> kRpcSensorSearchGetCfg{9000};
inline constexpr RpcFunction<rpc_indexed<rpc_sensor_search_cfg>, rpc_result> kRpcSensorSearchSetCfg{9001};
inline constexpr RpcFunction<rpc_sensor_search_data_index, rpc_sensor_search_data_t> kRpcSensorSearchGetData{9002};
inline constexpr RpcFunction<rpc_sensor_search_data_write, rpc_result> kRpcSensorSearchSetData{9003};
inline constexpr RpcFunction<rpc_word, rpc_sensor_search_all_data> kRpcSensorSearchGetAllData{9004};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcSensorSearchResetAllData{9005};
