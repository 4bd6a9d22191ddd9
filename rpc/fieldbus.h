/// The register map and its servers, part of the application family. Fields bear the names of their keys in reg.yml.
#pragma once

#include "rpc/function.h"

inline constexpr std::size_t kRpcRegisterPrograms = 16;
inline constexpr std::size_t kRpcRegisterMappings = 100;
inline constexpr std::size_t kRpcFieldbusClients = 8;

enum class rpc_register_version_enum : std::uint8_t { Standard = 0, RevA = 1 };
enum class rpc_modbus_type_enum : std::int32_t { Tcp = 0, Rtu = 1 };

/// Sr: system registers. R: user registers. X3: Modbus input registers. B, I, D: global variables.
enum class rpc_mapping_type_enum : std::int32_t {
  SrToR = 0,
  RFromSr = 1,  ///< Obsolete: never applied, and turned into `RToSr` when the file is read.
  SrToX3 = 2,
  RToSr = 3,
  BToR = 4,
  IToR = 5,
  DToR = 6,
  RToB = 7,
  RToI = 8,
  RToD = 9,
};

struct rpc_register_prog {
  rpc_unused<8> reserved{};
  rpc_text<80> prog{};
};

/// Registers count from 0, variables from 1.
struct rpc_register_mapping {
  std::int32_t source{}, destination{}, count{};
  rpc_mapping_type_enum type{};
};

struct rpc_register_modbus_cfg_t {
  std::int32_t enabled{}, start_register{};
  rpc_modbus_type_enum type{};
  std::int32_t port{}, serial_port{};
  rpc_unused<20> reserved{};
};

struct rpc_register_s7_cfg_t {
  std::int32_t enabled{}, rack{}, slot{};
  rpc_unused<4> reserved{};
  rpc_text<16> host{};
};

struct rpc_register_eip_cfg_t {
  std::int32_t enabled{};
  rpc_unused<4> reserved{};
};

struct rpc_register_cfg_t {
  std::uint8_t mappings_enabled{}, retain_mem{};
  rpc_register_version_enum version{};
  rpc_unused<1> reserved{};
  std::int32_t timeout{};  ///< Milliseconds.
  std::array<rpc_register_prog, kRpcRegisterPrograms> progs{};
  std::array<rpc_register_mapping, kRpcRegisterMappings> mappings{};
  rpc_register_modbus_cfg_t modbus{};
  rpc_register_s7_cfg_t s7{};
  rpc_register_eip_cfg_t eip{};
};
static_assert(sizeof(rpc_register_cfg_t) == 3096 && offsetof(rpc_register_cfg_t, mappings) == 1416 &&
              offsetof(rpc_register_cfg_t, s7) == 3056 && offsetof(rpc_register_cfg_t, eip) == 3088);

struct rpc_modbus_client {
  std::int32_t socket{};
  std::int32_t interval{};  ///< Milliseconds between its last two requests.
  rpc_text<16> address{};   ///< Dotted decimal, or the serial device.
};

struct rpc_modbus_info {
  std::int32_t count{};
  rpc_unused<4> reserved{};
  std::array<rpc_modbus_client, kRpcFieldbusClients> clients{};
};
static_assert(sizeof(rpc_modbus_info) == 200);

/// Laid out as an IPv4 socket address.
struct rpc_socket_address {
  std::uint16_t family{};              ///< 2, or 0 in an unused entry.
  std::array<std::uint8_t, 2> port{};  ///< High byte first.
  std::array<std::uint8_t, 4> address{};
  rpc_unused<8> reserved{};
};

enum class rpc_server_state_enum : std::int32_t { Stopped = 0, Running = 1, Error = 2 };

struct rpc_s7_info_t {
  rpc_server_state_enum state{};
  std::int32_t count{};     ///< Of clients or connections.
  std::int32_t interval{};  ///< Milliseconds between the server's last two passes.
  rpc_unused<4> reserved{};
  std::array<rpc_socket_address, kRpcFieldbusClients> clients{};
};
static_assert(sizeof(rpc_s7_info_t) == 144);

/// The adapter is stopped or running, and lists no clients.
using rpc_eip_info_t = rpc_s7_info_t;

inline constexpr RpcFunction<rpc_register_cfg_t, rpc_result> kRpcRegisterSetCfg{4045};
inline constexpr RpcFunction<rpc_none, rpc_register_cfg_t> kRpcRegisterGetCfg{4046};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcRegisterCommRestart{4047};
inline constexpr RpcFunction<rpc_none, rpc_modbus_info> kRpcModbusGetInfo{4048};
inline constexpr RpcFunction<rpc_none, rpc_s7_info_t> kRpcS7GetInfo{4049};
inline constexpr RpcFunction<rpc_none, rpc_eip_info_t> kRpcEipGetInfo{4058};
