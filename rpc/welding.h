/// The arc-welding family (ids 6000 to 6010). The controller keeps these records as they travel, and their fields bear
/// the names of their keys in its files. Times are in milliseconds, lengths in millimetres, angles in degrees.
#pragma once

#include "rpc/function.h"
#include "rpc/motion_records.h"
#include "rpc/welding_curve.h"

inline constexpr int kAwDataSets = 32;  ///< Of weld data, and of weave data.
inline constexpr int kAwActiveWelders = 4;
inline constexpr int kAwWelderModels = 32;  ///< Of the system, and of the user.

/// The named values of the category `ArcWelding`.
inline constexpr std::string_view kAwWeldingEnabled = "aw_welding_enabled";
inline constexpr std::string_view kAwArcStart = "aw_arc_start";
inline constexpr std::string_view kAwWirefeedForward = "aw_wirefeed_fwd";
inline constexpr std::string_view kAwWirefeedBackward = "aw_wirefeed_bwd";
inline constexpr std::string_view kAwGasTest = "aw_gas_test";
inline constexpr std::string_view kAwGunTouchEnabled = "aw_gun_touch_enabled";
inline constexpr std::string_view kAwSetCurrentDirectly = "aw_set_curr_directly";
inline constexpr std::string_view kAwSetVoltageDirectly = "aw_set_volt_directly";
inline constexpr std::string_view kAwGetWelderParams = "aw_get_welder_params";
inline constexpr std::string_view kAwSetWelderParam = "aw_set_welder_param";

using rpc_aw_text = rpc_text<48>;

/// One setting of the welder's output. A laser takes `A` for its power in W and `V` for the wire speed in mm/s.
struct aw_arcdata_t {
  std::int32_t prog{};  ///< The welder's job number.
  std::int32_t mode{};
  float A{};
  float V{};

  bool operator==(const aw_arcdata_t&) const = default;
};

struct rpc_aw_welddata_t {
  std::int32_t id{};
  rpc_aw_text desc{};
  aw_arcdata_t ign{};
  float time_ign{};        ///< How long `ign` stays once the arc stands.
  std::int32_t ign_otf{};  ///< Only stored.
  aw_arcdata_t weld{};
  aw_arcdata_t exting{};  ///< Fills the crater.
  float time_exting{};
  aw_arcdata_t anti_stick{};
  float time_anti_stick{};
  float time_preflow{}, time_postflow{};

  bool operator==(const rpc_aw_welddata_t&) const = default;
};
static_assert(sizeof(rpc_aw_welddata_t) == 140 && offsetof(rpc_aw_welddata_t, weld) == 76);

enum class aw_weave_type : std::int32_t { None, Sine, Circle, Eight, LShape };
enum class aw_stay_type : std::int32_t { Static = 1, Moving = 2 };
enum class aw_weave_coord : std::int32_t { ToolAndSeam = 1, Tool = 2 };

struct rpc_aw_weavedata_t {
  std::int32_t id{};
  rpc_aw_text desc{};
  aw_weave_type type{};
  float freq{};  ///< Hz.
  float amp{};
  float dwell_left{}, dwell_right{};
  aw_stay_type stay_type{};
  aw_weave_coord coord{};
  float evt{}, az{};  ///< Elevation and azimuth: the pattern's turn about x and about z.
  float cb{};         ///< Centre bulge.
  float r{};          ///< Radius of the circle and of the figure eight.
  float al{};         ///< Angle of the L.

  bool operator==(const rpc_aw_weavedata_t&) const = default;
};
static_assert(sizeof(rpc_aw_weavedata_t) == 100 && offsetof(rpc_aw_weavedata_t, stay_type) == 72);

enum class aw_welding_type : std::int32_t { MigMag = 1, Tig = 2, Laser = 3 };
enum class aw_work_mode : std::int32_t { None, Single, Separate, Job };
enum class aw_comm_type : std::int32_t { None = 0, Io = 1, CanGateway = 2, Can = 3, ModbusTcp = 5, ModbusRtu = 6 };
enum class aw_protocol : std::int32_t { Megmeet = 1, Aotai = 2, Einuo = 3, AotaiResponder = 10000 };

constexpr bool aw_is_modbus(aw_comm_type type) {
  return type == aw_comm_type::ModbusTcp || type == aw_comm_type::ModbusRtu;
}

/// The user I/O points of a welder that is wired to them. They count from 1; 0 is not connected.
struct rpc_aw_pins {
  std::int32_t do_ign{}, do_wf_fwd{}, do_wf_bwd{}, do_gas_test{};
  std::int32_t do_gte{};  ///< Switches the gun's touch sensing on.
  std::int32_t di_arc_ok{}, di_ready{};
  std::int32_t di_gt{};  ///< The gun touches.
  std::int32_t di_stick{};
  std::int32_t ao_curr{}, ao_volt{};
  std::int32_t ai_curr{}, ai_volt{};

  bool operator==(const rpc_aw_pins&) const = default;
};

struct rpc_aw_welderdata_t {
  std::int32_t id{};
  rpc_aw_text name{};
  aw_welding_type welding_type{};
  aw_work_mode work_mode{};
  aw_comm_type comm_type{};
  rpc_aw_text host{};
  std::int32_t port{};
  std::int32_t timeout{};
  float ign_max{};       ///< The longest wait for the arc.
  float ign_check{};     ///< How long the arc must stand to count as lit.
  float exting_check{};  ///< How long it must be gone to count as out.
  rpc_aw_pins pins{};
  aw_curve ao_curr_map{}, ao_volt_map{};
  aw_curve ai_curr_map{}, ai_volt_map{};
  aw_protocol protocol{};
  std::int32_t serial_port{};  ///< Of the I/O configuration, from 0.
  std::int32_t slave{};
  float arcoff_timeout{};  ///< The longest wait for the arc to go out; 0 does not wait.

  bool operator==(const rpc_aw_welderdata_t&) const = default;
};
static_assert(sizeof(rpc_aw_welderdata_t) == 456 && offsetof(rpc_aw_welderdata_t, pins) == 132 &&
              offsetof(rpc_aw_welderdata_t, protocol) == 440);

/// The first of the active welders is the one that is driven. The system's models are read only.
enum class aw_welder_table : std::int32_t { Active, System, User };

struct rpc_aw_welderdata_list_t {
  std::array<rpc_aw_welderdata_t, kAwWelderModels> system{}, user{};
};
static_assert(sizeof(rpc_aw_welderdata_list_t) == 29184);

/// Of the checks the controller makes only the first, and it does not scrape; the rest is stored for the pendant.
struct rpc_aw_system_config_t {
  std::int32_t check_exting{};  ///< 1 watches for the loss of the arc.
  std::int32_t check_stick{}, check_welder_exception{};
  std::int32_t restart_enabled{};
  std::int32_t restart_times{};
  float restart_dis{};  ///< How far to go back along the seam.
  float restart_spd{};  ///< mm/s.
  float restart_drawback_time{};
  std::int32_t scrape_enabled{}, scrape_times{};
  float scrape_dis{}, scrape_ret_spd{};
  std::int32_t drawback_enabled{};  ///< Only stored: the time alone decides.
  float drawback_time{};
  std::int32_t collision_enabled{};
  std::int32_t collision_di{};
  float collision_disabled_time{};  ///< Seconds.

  bool operator==(const rpc_aw_system_config_t&) const = default;
};
static_assert(sizeof(rpc_aw_system_config_t) == 68);

/// The order counts: from `RestartStop` to `Welding` a seam is under way, from there to `Finished` it is being ended.
enum class aw_arc_state : std::int32_t {
  Error = -1,
  Idle,
  RestartStop,
  RestartSettle,
  RestartRetract,
  RestartBackward,
  Ignite,
  PreFlow,
  ArcOn,
  IgnitionTime,
  RestartForward,
  Welding,
  Crater,
  AntiStick,
  ArcOff,
  PostFlow,
  Retract,
  ArcOffCheck,
  Finished,
  Paused,
};

enum class aw_welder_state : std::int32_t { Unknown, NotConnected, Initializing, Ready, Error };

struct rpc_aw_info_t {
  std::int32_t valid{};
  std::int32_t welding_enabled{};
  aw_arc_state arc_state{};
  aw_welder_state welder_state{};
  rpc_unused<4> reserved1{};
  float set_curr{}, set_volt{};  ///< As last sent to the welder.
  rpc_unused<8> reserved2{};
  std::int32_t arc_on{};  ///< The command.
  std::int32_t arc_ok{};  ///< The feedback.
  rpc_unused<4> reserved3{};
  std::uint32_t arc_time{};  ///< Seconds with the arc on since the controller started.
  rpc_unused<4> reserved4{};
};
static_assert(sizeof(rpc_aw_info_t) == 56 && offsetof(rpc_aw_info_t, arc_time) == 48);

struct rpc_aw_welder_entry {
  aw_welder_table table{};
  std::int32_t index{};
};

struct rpc_aw_welder_write {
  rpc_aw_welder_entry entry{};
  rpc_aw_welderdata_t value{};
};

struct rpc_aw_config_write {
  rpc_unused<8> reserved{};
  rpc_aw_system_config_t value{};
};

struct rpc_aw_search_request {
  std::int32_t index{}, flag{};
  rpc_mot_frame target1{}, target2{}, frame1{}, frame2{};
  rpc_mot_load load{};
  double value{};
};
static_assert(sizeof(rpc_aw_search_request) == 288);

inline constexpr RpcFunction<rpc_unused<8>, rpc_aw_info_t> kRpcAwGetInfo{6000};
inline constexpr RpcFunction<rpc_word, rpc_aw_welddata_t> kRpcAwGetWelddata{6001};
inline constexpr RpcFunction<rpc_indexed<rpc_aw_welddata_t>, rpc_result> kRpcAwSetWelddata{6002};
inline constexpr RpcFunction<rpc_word, rpc_aw_weavedata_t> kRpcAwGetWeavedata{6003};
inline constexpr RpcFunction<rpc_indexed<rpc_aw_weavedata_t>, rpc_result> kRpcAwSetWeavedata{6004};
inline constexpr RpcFunction<rpc_aw_welder_entry, rpc_aw_welderdata_t> kRpcAwGetWelderdata{6005};
inline constexpr RpcFunction<rpc_aw_welder_write, rpc_result> kRpcAwSetWelderdata{6006};
inline constexpr RpcFunction<rpc_none, rpc_aw_welderdata_list_t> kRpcAwGetWelderdataList{6007};
inline constexpr RpcFunction<rpc_unused<8>, rpc_aw_system_config_t> kRpcAwGetSystemConfig{6008};
inline constexpr RpcFunction<rpc_aw_config_write, rpc_result> kRpcAwSetSystemConfig{6009};
/// The controller does nothing and sends no result word, so a client sees the call fail.
inline constexpr RpcFunction<rpc_aw_search_request, rpc_result> kRpcArcweldSearch{6010, 0};
