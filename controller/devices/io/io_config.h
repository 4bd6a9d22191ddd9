/// The I/O configuration and its file, io.yml. Plain values and functions of them; fields bear the names of the keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "controller/core/files.h"
#include "controller/core/text.h"

namespace tesmar {

inline constexpr int kIoMaxBoards = 16;
inline constexpr int kIoEncoderCount = 8;
inline constexpr int kIoSystemCount = 8;
inline constexpr int kIoSerialPortCount = 8;
inline constexpr auto kIoConfigPath = kConfigFolder + "io.yml";

enum class BoardKind : std::int32_t {
  None = 0,
  Ethercat = 1,
  Registers = 2,  ///< A block of user registers.
  ModbusTcp = 3,
  ModbusRtu = 4,
};

/// Boards take their pins in table order, each as many of a kind as it has channels.
struct IoBoardConfig {
  BoardKind comm_type = BoardKind::None;
  int node_id = 0;    ///< Kept for the pendant; means nothing here.
  int scan_rate = 0;  ///< Modbus: polling period in ms; for RTU also the time-out.
  FixedText<16> host;
  int port = 0;
  int serial_port = 0;  ///< Modbus RTU: index into io_cfg::serial_ports.
  int slave = 0;
  int dic = 0, doc = 0, aic = 0, aoc = 0;  ///< Channels of each kind.
  int dia = 0, doa = 0, aia = 0, aoa = 0;  ///< First user or Modbus register of each kind.
};

struct SerialPortConfig {
  FixedText<48> name;    ///< A label.
  FixedText<16> serial;  ///< The device, such as "/dev/ttySTM0".
  int baud = 19200;
  std::uint8_t dbit = 8;
  std::uint8_t sbit = 1;
  std::uint8_t parity = 'E';  ///< 'N', 'E' or 'O'.
  std::uint8_t mode = 1;
  int flow = 0;
};

/// Where the system signals are wired: n > 0 is physical pin n - 1, n < 0 the controller's own pin -n - 1, 0 nothing.
struct SystemIoConfig {
  int enable = 0;        ///< 0: ignore the lists; the signals take physical pins 0..7 and user I/O starts at pin 8.
  int cab_mode_pin = 0;  ///< User input of the cabinet's mode switch, from 1; 0 for none.
  std::array<int, kIoSystemCount> inputs{};   ///< Keys di_1 to di_8.
  std::array<int, kIoSystemCount> outputs{};  ///< Keys do_1 to do_8.
};

struct io_cfg {
  std::optional<SerialPortConfig> serial_port(int index) const {
    if (index < 0 || index >= kIoSerialPortCount) return std::nullopt;
    return serial_ports[index];
  }

  std::array<IoBoardConfig, kIoMaxBoards> boards{};
  std::array<int, kIoEncoderCount> enc_flt{};  ///< Length of each encoder's moving average, 0..100 cycles.
  SystemIoConfig sys_io;
  int retain_do = 0;  ///< 1: user outputs survive a restart.
  std::array<SerialPortConfig, kIoSerialPortCount> serial_ports{};
};

/// Defaults for whatever the file lacks, or for everything if it is missing or does not parse (which is logged).
io_cfg io_load_cfg(const std::string& path);
struct LoadedIoCfg {
  io_cfg cfg;
  bool whole = false;  ///< Everything of the file was used as written.
};
/// The same, and whether the file was used whole.
LoadedIoCfg io_read_cfg(const std::string& path);
/// A failure is logged and leaves the old file, as does a value that the file would not read back (`yaml::reads_back`).
/// Call io_reload to put the saved configuration into force.
bool io_save_cfg(const std::string& path, const io_cfg& cfg);

}  // namespace tesmar
