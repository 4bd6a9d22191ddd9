/// The I/O model: one numbering, from 0, of the user inputs and outputs and of the system signals, whatever board they
/// are wired to (EtherCAT modules, user registers, Modbus devices).
///
/// Any thread may call. Every function takes the I/O mutex, under which nothing ever waits for a board. A number out of
/// range is logged and changes nothing; a write fails also where no board serves the pin. Writing an input simulates
/// it, on boards that allow that.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/devices/ethercat/ecat_latch.h"
#include "controller/devices/io/io_config.h"

namespace tesmar {

inline constexpr int kIoDigitalCount = 256;
inline constexpr int kIoGroupCount = 32;  ///< Of eight digital points each.
inline constexpr int kIoAnalogCount = 64;
inline constexpr int kIoAnalogFullScale = 10'000;

/// The stop inputs read true while they are healthy.
enum SystemInput : int {
  kSysDiPendantEstop = 0,
  kSysDiEnablingSwitch = 1,
  kSysDiAutoMode = 2,
  kSysDiCabinetEstop = 3,
  kSysDiAutoStop = 4,
  kSysDiExternalEstop = 5,
  kSysDiRemoteMode = 6,
  kSysDiAutoStop2 = 7,
};

enum SystemOutput : int {
  kSysDoReady = 0,
  kSysDoBrakeReleased = 1,
  kSysDoEnabled = 2,
  kSysDoAlarm = 3,
  kSysDoProgramRunning = 4,
  kSysDoProgramOpen = 5,
  kSysDoServoSto = 6,
};

struct SystemIo {
  std::array<bool, kIoSystemCount> inputs{};
  std::array<bool, kIoSystemCount> outputs{};
};

struct UserIo {
  std::array<bool, kIoDigitalCount> digital_inputs{};
  std::array<bool, kIoDigitalCount> digital_outputs{};
  std::array<std::int32_t, kIoAnalogCount> analog_inputs{};
  std::array<std::int32_t, kIoAnalogCount> analog_outputs{};
  std::array<std::int64_t, kIoEncoderCount> encoders{};
};

struct IoBoardStates {
  bool boards_configured = false;
  std::array<bool, kIoMaxBoards> online{};  ///< EtherCAT and register boards always are.
};

bool io_init();
/// Loads io.yml. Without one, all I/O is on EtherCAT and the system signals take its first eight pins.
bool io_open();
/// Loads io.yml again and reconnects the Modbus boards. The system signals keep their states.
bool io_reload();
void io_close();

/// Refreshes the system inputs and outputs. For the real-time thread, once in each cycle.
void io_sys_io_loop();
/// Polls the Modbus boards, which may block for their time-outs. For the I/O thread.
void io_task_loop();

io_cfg io_get_cfg();
std::optional<SerialPortConfig> io_get_serial_port(int port);
IoBoardStates io_get_state();
/// Hands the mode inputs (automatic, remote) and the enabling switch to software: only io_write_sys_di changes them.
void io_set_fake(bool mode, bool enable);

bool io_read_ext_di(int point);
bool io_write_ext_di(int point, bool value);
bool io_read_ext_do(int point);
bool io_write_ext_do(int point, bool value);

/// Group g is points 8g to 8g + 7, the first in bit 0.
int io_read_ext_gi(int group);
bool io_write_ext_gi(int group, int value);
int io_read_ext_go(int group);
bool io_write_ext_go(int group, int value);

/// Reads answer -1 for a bad channel; writes are clamped to 0..kIoAnalogFullScale.
int io_read_ext_ai(int channel);
bool io_write_ext_ai(int channel, int value);
int io_read_ext_ao(int channel);
bool io_write_ext_ao(int channel, int value);

std::int64_t io_read_ext_enc(int encoder);
/// No supported counter can be preset, so this always fails.
bool io_write_ext_enc(int encoder, std::int64_t value);

/// Arms the encoder's latch on a user input, which must be on the EtherCAT bus.
bool io_set_ext_touch_probe(int encoder, int di, LatchEdge edge);
void io_reset_ext_touch_probe(int encoder);
/// The latched count, once an edge has come.
std::optional<std::int64_t> io_read_ext_touch_probe(int encoder);

/// Every user point at one moment.
UserIo io_read_ext_all();
/// The EtherCAT input behind a user input; nothing if another kind of board, or none, owns it.
std::optional<int> io_get_ecat_di_pin(int di);
/// The cabinet's mode switch, if one is configured.
std::optional<bool> io_read_cab_mode();

bool io_read_sys_di(int input);
bool io_write_sys_di(int input, bool value);
bool io_read_sys_do(int output);
bool io_write_sys_do(int output, bool value);
SystemIo io_read_sys_all();

}  // namespace tesmar
