/// Remote I/O boards, which the controller polls as a Modbus master over TCP or a serial line.
///
/// The I/O model and the polling meet only in a board's image, whose mutex is held for a copy. All that can block
/// (connecting, polling, disconnecting) runs under the Modbus mutex, which no real-time thread takes and which is never
/// taken under the I/O mutex.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "controller/core/mutex.h"
#include "controller/devices/io/io_config.h"
#include "controller/devices/relaxed.h"

namespace tesmar {

/// The device's holding registers 0 to 255. While it is offline the inputs keep their last values.
struct ModbusImage {
  sys_mutex_t mutex;
  std::array<std::uint16_t, 256> registers{};
  Relaxed<bool> online;
};

struct ModbusBoard {
  IoBoardConfig config;
  std::optional<SerialPortConfig> serial_port;  ///< The one that `config` names, if that exists.
  std::shared_ptr<ModbusImage> image;
};

/// Drops the present connections and tries each of these boards once. One whose settings make no sense stays offline.
void io_data_connect(const std::vector<ModbusBoard>& boards);
void io_data_disconnect();

/// Polls the boards that are due and tries to win back those that were lost.
void io_data_loop();

}  // namespace tesmar
