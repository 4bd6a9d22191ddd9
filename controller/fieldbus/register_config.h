/// The configuration of the register map and its servers, and its file, reg.yml. Plain values and functions of them;
/// fields bear the names of the keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "controller/core/files.h"
#include "controller/core/text.h"
#include "rpc/fieldbus.h"

namespace tesmar {

inline constexpr auto kRegisterConfigPath = kConfigFolder + "reg.yml";
inline constexpr auto kOldModbusConfigPath = kConfigFolder + "mb.yml";

using RegisterLayout = rpc_register_version_enum;
using RegisterMapping = rpc_register_mapping;
using MappingType = rpc_mapping_type_enum;

struct ModbusConfig {
  int enabled = 0;
  int start_register = 0;  ///< The Modbus address of system register 0.
  rpc_modbus_type_enum type = rpc_modbus_type_enum::Tcp;
  int port = 502;
  int serial_port = 0;  ///< RTU: index into io_cfg::serial_ports.

  bool operator==(const ModbusConfig&) const = default;
};

struct S7Config {
  int enabled = 0;
  int rack = 0, slot = 1;  ///< Kept for the pendant; the server answers to any.
  FixedText<16> host = "0.0.0.0";
};

struct EipConfig {
  int enabled = 0;
};

struct register_cfg_t {
  std::uint8_t mappings_enabled = 0;
  std::uint8_t retain_mem = 0;                        ///< 1: user registers 0 to 99 survive a restart.
  RegisterLayout version = RegisterLayout::Standard;  ///< With an unknown one there is neither status nor command.
  int timeout = 10'000;  ///< Milliseconds after which a silent Modbus TCP client is dropped; 0 or less for never.
  std::array<FixedText<80>, kRpcRegisterPrograms> progs{};  ///< What the commands call programs 1 to 16.
  std::array<RegisterMapping, kRpcRegisterMappings> mappings{};
  ModbusConfig modbus;
  S7Config s7;
  EipConfig eip;
};

/// These two read over what `cfg` holds. False for a file that is missing or does not parse (which is logged).
bool register_task_load_cfg(std::string_view path, register_cfg_t& cfg);
bool register_task_load_old_mb_cfg(std::string_view path, register_cfg_t& cfg);

/// A failure is logged and leaves the old file.
bool register_task_save_cfg(std::string_view path, const register_cfg_t& cfg);

}  // namespace tesmar
