/// The system family (ids 0 to 999), apart from its file functions (files.h).
#pragma once

#include "rpc/function.h"

// Commands, clock and log

using rpc_sys_command = rpc_text<256>;

/// The status of a command that did not run, and of "reboot".
inline constexpr int kRpcNoCommandStatus = 255;

struct rpc_sys_date_time {
  std::int32_t year{}, month{}, day{}, hour{}, minute{}, second{};
  std::int32_t weekday{};  ///< 0 is Sunday. Ignored when the clock is set.
  rpc_unused<4> reserved{};
};
static_assert(sizeof(rpc_sys_date_time) == 32);

enum class rpc_sys_log_level_enum : std::int32_t { Error = 1, Warning = 2, Info = 3, Debug = 4 };

inline constexpr int kRpcLogCodesPerModule = 1000;

struct rpc_sys_log_info {
  rpc_sys_date_time time{};
  rpc_sys_log_level_enum level{};
  std::int32_t code{};  ///< Module x 1000 + message code.
  rpc_text<256> text{};
};
static_assert(sizeof(rpc_sys_log_info) == 296 && offsetof(rpc_sys_log_info, text) == 40);

/// When a record was found, it follows as the tail.
struct rpc_sys_log_reply {
  std::int32_t found{};
  std::uint32_t number{};
};

inline constexpr RpcFunction<rpc_sys_command, std::int64_t> kRpcSysSystemCall{0};
inline constexpr RpcFunction<rpc_none, rpc_sys_date_time> kRpcSysGetTime{.id = 7, .min_reply = 28};
inline constexpr RpcFunction<rpc_sys_date_time, rpc_none> kRpcSysSetTime{8};
inline constexpr RpcFunction<rpc_word, rpc_none> kRpcSysSetLang{9};
inline constexpr RpcFunction<rpc_padded<std::uint32_t>, rpc_sys_log_reply> kRpcSysGetLog{10};
inline constexpr RpcFunction<rpc_sys_log_info, rpc_none> kRpcSysAddLog{11};
inline constexpr RpcFunction<rpc_none, rpc_none> kRpcSysReloadAllFiles{35};

// Operator levels

enum class rpc_sys_user_enum : std::int32_t { Operator, Programmer, Administrator, Manufacturer };

/// May fill its field.
using rpc_sys_password = rpc_text<8>;

struct rpc_sys_password_request {
  rpc_sys_user_enum level{};
  rpc_sys_password password{};
};
static_assert(sizeof(rpc_sys_password_request) == 12);

inline constexpr RpcFunction<rpc_unused<1>, rpc_padded<rpc_sys_user_enum>> kRpcSysGetUserPrio{17};
inline constexpr RpcFunction<rpc_padded<rpc_sys_user_enum>, rpc_unused<1>> kRpcSysSetUserPrio{18};
inline constexpr RpcFunction<rpc_sys_user_enum, rpc_sys_password> kRpcSysGetUserPwd{19};
inline constexpr RpcFunction<rpc_sys_password_request, rpc_unused<1>> kRpcSysSetUserPwd{20};

// The controller and its network

struct rpc_sys_info {
  std::int32_t platform_id{};
  rpc_unused<4> reserved{};
  rpc_text<32> model{};
  rpc_text<32> software_version{};
  rpc_text<32> os_version{};
  rpc_text<32> hardware_version{};  ///< Always "0".
  rpc_text<64> cpu_name{};
};
static_assert(sizeof(rpc_sys_info) == 200 && offsetof(rpc_sys_info, cpu_name) == 136);

/// The bytes a, b, c, d of the address a.b.c.d.
using rpc_sys_ipv4 = std::array<std::uint8_t, 4>;
using rpc_sys_addresses = std::array<rpc_padded<rpc_sys_ipv4>, 3>;
static_assert(sizeof(rpc_sys_addresses) == 24);

inline constexpr RpcFunction<rpc_unused<1>, rpc_checked<rpc_sys_addresses>> kRpcSysGetIp{.id = 23, .min_request = 0};
inline constexpr RpcFunction<rpc_sys_addresses, rpc_result> kRpcSysSetIp{30};
inline constexpr RpcFunction<rpc_unused<8>, rpc_sys_info> kRpcSysGetInfo{31};

// Cycle statistics and the soft PLC

/// Microseconds.
struct rpc_sys_cycle_statis {
  std::uint32_t period{}, period_max{}, period_min{};
  std::uint32_t run{}, run_max{}, run_min{};
};

struct rpc_sys_probe {
  rpc_sys_cycle_statis motion{}, ecat{}, plc{}, app{}, script{};
};
static_assert(sizeof(rpc_sys_probe) == 120);

using rpc_sys_debug_values = std::array<std::int32_t, 32>;

/// One bit per element: X in words 0-7, Y in 8-15, T in 16-17, C in 18-19, SM in 20-35, M in 36-51.
using rpc_sys_plc_image = std::array<std::uint32_t, 52>;

struct rpc_sys_plc_probe {
  rpc_sys_plc_image value{};
  std::array<std::uint32_t, 6> extra{};
};
static_assert(sizeof(rpc_sys_plc_probe) == 232);

inline constexpr RpcFunction<rpc_none, rpc_sys_probe> kRpcSysGetProbe{12};
inline constexpr RpcFunction<rpc_none, rpc_none> kRpcSysSavePlcProbe{32};
inline constexpr RpcFunction<rpc_none, rpc_sys_plc_probe> kRpcSysGetPlcProbe{33};
inline constexpr RpcFunction<rpc_none, rpc_sys_debug_values> kRpcSysGetProbeDebug{34};
inline constexpr RpcFunction<rpc_unused<1>, rpc_result> kRpcSysReopenPlc{42};

// EtherCAT

inline constexpr std::size_t kRpcEcatSlaves = 64;

struct rpc_sys_ecat_slave {
  rpc_text<32> name{};  ///< Empty for a device that is not supported.
  std::uint32_t vendor_id{}, product_code{};
  std::uint32_t position{};
  std::uint32_t device_count{};  ///< Axes or I/O modules.
  std::uint32_t uses_dc{};
  std::uint32_t operational{};
  std::uint32_t al_state{};
  std::uint32_t online{};
  std::uint32_t dc_diff{};  ///< Nanoseconds, absolute.
  rpc_unused<12> reserved{};
};
static_assert(sizeof(rpc_sys_ecat_slave) == 80 && offsetof(rpc_sys_ecat_slave, online) == 60);

struct rpc_sys_ecat_net_info {
  std::uint32_t cycle_time{}, shift_time{};  ///< Microseconds.
  std::uint32_t slave_count{};
  rpc_unused<4> reserved{};
  std::array<rpc_sys_ecat_slave, kRpcEcatSlaves> slaves{};
};
static_assert(sizeof(rpc_sys_ecat_net_info) == 5136);

struct rpc_sys_ecat_diag_info {
  std::uint32_t slave_count{};
  rpc_unused<4> reserved1{};
  std::array<std::uint32_t, kRpcEcatSlaves> dc_diff{}, online{}, operational{};
  /// `[k][slave]` is the slave controller's register 0x0300 + k, one of its error counters.
  std::array<std::array<std::uint8_t, kRpcEcatSlaves>, 20> error_registers{};
  std::int32_t clock_diff{};  ///< Nanoseconds between the controller's time base and the reference clock.
  rpc_unused<4> reserved2{};
  std::int32_t incomplete_cycles{}, clock_read_failures{}, link_losses{};
  std::uint8_t link_up{}, bus_in_op{};
  rpc_unused<10> reserved3{};
};
static_assert(sizeof(rpc_sys_ecat_diag_info) == 2088 && offsetof(rpc_sys_ecat_diag_info, clock_diff) == 2056 &&
              offsetof(rpc_sys_ecat_diag_info, link_up) == 2076);

/// One sample of one axis of the signal recorder.
struct rpc_sys_ecat_probe_axis {
  std::int32_t pos_ref{}, pos_fbk{};  ///< Encoder counts.
  std::int32_t vel_ref{}, vel_fbk{};  ///< Counts per second.
  std::int32_t trq_ref{}, trq_fbk{};  ///< Thousandths of the rated torque.
};
using rpc_sys_ecat_probe_block = std::array<rpc_sys_ecat_probe_axis, 1000>;
static_assert(sizeof(rpc_sys_ecat_probe_block) == 24000);

struct rpc_sys_ecat_probe_request {
  std::int32_t axis{}, first_sample{};
};

inline constexpr RpcFunction<rpc_none, rpc_none> kRpcSysSaveEcatProbe{6};
inline constexpr RpcFunction<rpc_none, rpc_sys_ecat_net_info> kRpcSysGetEcatInfo{24};
inline constexpr RpcFunction<rpc_none, rpc_sys_ecat_diag_info> kRpcSysGetEcatDiagnosis{58};
inline constexpr RpcFunction<rpc_none, rpc_none> kRpcSysResetEcatProbe{59};
inline constexpr RpcFunction<rpc_sys_ecat_probe_request, rpc_checked<rpc_sys_ecat_probe_block>> kRpcSysGetEcatProbeData{
    60};

// Registers

struct rpc_sys_register {
  std::int16_t value{};
  rpc_unused<2> reserved{};
};

struct rpc_sys_register_request {
  std::int32_t index{};
  std::int16_t value{};
  rpc_unused<2> reserved{};
};

using rpc_sys_register_block = std::array<std::int16_t, 128>;

inline constexpr RpcFunction<std::int32_t, rpc_sys_register> kRpcSysReadSysRegister{36}, kRpcSysReadUserRegister{39};
inline constexpr RpcFunction<std::int32_t, rpc_sys_register_block> kRpcSysReadMultiSysRegister{37},
    kRpcSysReadMultiUserRegister{40};
inline constexpr RpcFunction<rpc_sys_register_request, std::int32_t> kRpcSysWriteSysRegister{38},
    kRpcSysWriteUserRegister{41};

// Named values

enum class rpc_param_category_enum : std::int32_t { Settings, ArcWelding, Pendant, SeamTracking };

using rpc_sys_key = rpc_text<256>;
using rpc_sys_string = rpc_text<256>;
using rpc_sys_text = rpc_text<4096>;

struct rpc_sys_name {
  rpc_param_category_enum category{};
  rpc_sys_key key{};
};

template <class T>
struct rpc_sys_named {
  rpc_sys_name name{};
  T value{};
};
static_assert(sizeof(rpc_sys_named<std::int32_t>) == 264 && sizeof(rpc_sys_named<rpc_sys_text>) == 4356);

/// Unlike the other named values, this one has its key at offset 8.
struct rpc_sys_named_double {
  rpc_param_category_enum category{};
  rpc_unused<4> reserved{};
  rpc_sys_key key{};
  double value{};
};
static_assert(sizeof(rpc_sys_named_double) == 272 && offsetof(rpc_sys_named_double, key) == 8);

inline constexpr RpcFunction<rpc_sys_name, rpc_sys_string> kRpcSysGetString{48};
inline constexpr RpcFunction<rpc_sys_named<rpc_sys_string>, std::int32_t> kRpcSysSetString{49};
inline constexpr RpcFunction<rpc_sys_name, rpc_sys_text> kRpcSysGetText{50};
inline constexpr RpcFunction<rpc_sys_named<rpc_sys_text>, std::int32_t> kRpcSysSetText{51};
inline constexpr RpcFunction<rpc_sys_name, std::int32_t> kRpcSysGetInt{52};
inline constexpr RpcFunction<rpc_sys_named<std::int32_t>, rpc_unused<4>> kRpcSysSetInt{53};
inline constexpr RpcFunction<rpc_sys_name, double> kRpcSysGetDouble{54};
inline constexpr RpcFunction<rpc_sys_named_double, rpc_unused<4>> kRpcSysSetDouble{55};
