/// Finds the board behind a physical pin and reads or writes it there. Never waits for a device. Its owner guards it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "controller/devices/ethercat/ecat_io.h"
#include "controller/devices/io/io.h"
#include "controller/devices/io/io_data.h"
#include "controller/devices/io/register_block.h"

namespace tesmar {

/// With no board configured every pin is EtherCAT's. Otherwise an EtherCAT board's pins keep their numbers in the
/// EtherCAT image, and a pin that no board owns reads 0 and cannot be written.
class PinRouter {
 public:
  PinRouter() = default;
  /// Gives each Modbus board a fresh image.
  explicit PinRouter(const io_cfg& cfg);

  int read(PinKind kind, int pin) const;
  bool write(PinKind kind, int pin, int value) const;
  bool on_ethercat(PinKind kind, int pin) const;
  /// The EtherCAT image, with the pins of the other boards laid over it.
  EcatIoImage read_all() const;

  IoBoardStates states() const;
  const std::vector<ModbusBoard>& modbus_boards() const { return modbus_boards_; }

 private:
  struct Board {
    std::int64_t first_pin(PinKind kind) const { return first_pins[static_cast<int>(kind)]; }
    /// Runs the action on the board's registers, under their mutex. It has none unless it is of a kind that does.
    auto with_registers(const auto& action) const;
    void overlay(PinKind kind, auto& pins) const;

    int slot;  ///< In the configuration.
    IoBoardConfig config;
    std::array<std::int64_t, std::size(kPinKinds)> first_pins;
    std::shared_ptr<ModbusImage> image;
  };

  const Board* owner(PinKind kind, int pin) const;

  std::vector<Board> boards_;
  std::vector<ModbusBoard> modbus_boards_;
};

}  // namespace tesmar
