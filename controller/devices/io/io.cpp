#include "controller/devices/io/io.h"

#include <algorithm>

#include "controller/core/gpio.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/devices/io/io_data.h"
#include "controller/devices/io/io_messages.h"
#include "controller/devices/io/pin_router.h"
#include "controller/devices/io/retained_outputs.h"

namespace tesmar {
namespace {

using enum IoMessage;
using enum PinKind;

constexpr int kGroupSize = 8;
constexpr int kBadAnalogChannel = -1;
constexpr SystemInput kStopInputs[] = {kSysDiPendantEstop, kSysDiCabinetEstop, kSysDiAutoStop, kSysDiExternalEstop,
                                       kSysDiAutoStop2};

struct IoSystem {
  bool mapped() const { return cfg.sys_io.enable != 0; }
  /// The physical pin of a digital user point.
  int pin_of(int point) const { return mapped() ? point : point + kIoSystemCount; }

  /// The wire of a system signal, in the notation of SystemIoConfig. An input that software owns has none.
  int input_wire(int input) const {
    const bool mode_input = input == kSysDiAutoMode || input == kSysDiRemoteMode;
    if ((fake_mode && mode_input) || (fake_enable && input == kSysDiEnablingSwitch)) return 0;
    return mapped() ? cfg.sys_io.inputs[input] : input + 1;
  }
  int output_wire(int output) const { return mapped() ? cfg.sys_io.outputs[output] : output + 1; }

  io_cfg cfg;
  PinRouter router;
  SystemIo signals;
  bool fake_mode = false;
  bool fake_enable = false;
};

sys_mutex_t g_mutex;
IoSystem g_io_sys;

bool check(int index, int count, IoMessage message) {
  if (!valid_index(index, count)) kIoMessages.error(message);
  return valid_index(index, count);
}

int gpio_of(int wire) { return -(wire + 1); }

void drive_wire(PinKind kind, int wire, bool value) {
  if (wire > 0) g_io_sys.router.write(kind, wire - 1, value);
  if (wire < 0) (kind == Di ? sys_gpio_di_set : sys_gpio_do_set)(gpio_of(wire), value);
}

/// `count` digital points from `first` on, the first in bit 0.
int read_points(PinKind kind, int first, int count) {
  const std::lock_guard lock(g_mutex);
  int bits = 0;
  for (int i = 0; i < count; ++i) bits |= g_io_sys.router.read(kind, g_io_sys.pin_of(first + i)) << i;
  return bits;
}

/// Answers for the last of the points.
bool write_points(PinKind kind, int first, int count, int bits) {
  const std::lock_guard lock(g_mutex);
  bool written = false;
  for (int i = 0; i < count; ++i) written = g_io_sys.router.write(kind, g_io_sys.pin_of(first + i), bits >> i & 1);
  return written;
}

int read_analog(PinKind kind, int channel, IoMessage message) {
  if (!check(channel, kIoAnalogCount, message)) return kBadAnalogChannel;
  const std::lock_guard lock(g_mutex);
  return g_io_sys.router.read(kind, channel);
}

bool write_analog(PinKind kind, int channel, int value, IoMessage message) {
  if (!check(channel, kIoAnalogCount, message)) return false;
  const std::lock_guard lock(g_mutex);
  return g_io_sys.router.write(kind, channel, std::clamp(value, 0, kIoAnalogFullScale));
}

void put_into_force(const io_cfg& cfg, PinRouter router) {
  const std::lock_guard lock(g_mutex);
  g_io_sys.cfg = cfg;
  std::swap(g_io_sys.router, router);  // The old one is freed outside the mutex.
  if (!g_io_sys.mapped()) return;
  for (const SystemInput input : kStopInputs) {
    if (cfg.sys_io.inputs[input] == 0) g_io_sys.signals.inputs[input] = true;  // No such stop is fitted.
  }
}

}  // namespace

bool io_init() {
  io_data_disconnect();
  forget_retained_outputs();
  const std::lock_guard lock(g_mutex);
  g_io_sys = {};
  const std::string_view name = std::string_view(kIoConfigPath).substr(kConfigFolder.view().size());
  add_file_checker({.folder = kConfigFolder, .name = std::string(name), .reads = [](const std::string& path) {
                      return io_read_cfg(path).whole;
                    }});
  add_retained_outputs_checker();
  return true;
}

bool io_open() { return io_reload(); }

bool io_reload() {
  const io_cfg cfg = io_load_cfg(kIoConfigPath);
  const PinRouter router(cfg);
  put_into_force(cfg, router);
  for (int encoder = 0; encoder < kIoEncoderCount; ++encoder)
    ecat_io_set_enc_filter_level(encoder, cfg.enc_flt[encoder]);
  io_data_connect(router.modbus_boards());
  return true;
}

void io_close() { io_data_disconnect(); }

void io_sys_io_loop() {
  const std::lock_guard lock(g_mutex);
  SystemIo& signals = g_io_sys.signals;
  for (int i = 0; i < kIoSystemCount; ++i) {
    const int wire = g_io_sys.input_wire(i);
    if (wire > 0) signals.inputs[i] = g_io_sys.router.read(Di, wire - 1) != 0;
    if (wire < 0) signals.inputs[i] = sys_gpio_di_get(gpio_of(wire));
    drive_wire(Do, g_io_sys.output_wire(i), signals.outputs[i]);
  }
}

void io_task_loop() { io_data_loop(); }

io_cfg io_get_cfg() {
  const std::lock_guard lock(g_mutex);
  return g_io_sys.cfg;
}

std::optional<SerialPortConfig> io_get_serial_port(int port) {
  const std::lock_guard lock(g_mutex);
  return g_io_sys.cfg.serial_port(port);
}

IoBoardStates io_get_state() {
  const std::lock_guard lock(g_mutex);
  return g_io_sys.router.states();
}

void io_set_fake(bool mode, bool enable) {
  const std::lock_guard lock(g_mutex);
  g_io_sys.fake_mode = mode;
  g_io_sys.fake_enable = enable;
}

bool io_read_ext_di(int point) { return check(point, kIoDigitalCount, ReadDi) && read_points(Di, point, 1); }

bool io_write_ext_di(int point, bool value) {
  return check(point, kIoDigitalCount, WriteDi) && write_points(Di, point, 1, value);
}

bool io_read_ext_do(int point) { return check(point, kIoDigitalCount, ReadDo) && read_points(Do, point, 1); }

bool io_write_ext_do(int point, bool value) {
  return check(point, kIoDigitalCount, WriteDo) && write_points(Do, point, 1, value);
}

int io_read_ext_gi(int group) {
  return check(group, kIoGroupCount, ReadGroupDi) ? read_points(Di, group * kGroupSize, kGroupSize) : 0;
}

bool io_write_ext_gi(int group, int value) {
  return check(group, kIoGroupCount, WriteGroupDi) && write_points(Di, group * kGroupSize, kGroupSize, value);
}

int io_read_ext_go(int group) {
  return check(group, kIoGroupCount, ReadGroupDo) ? read_points(Do, group * kGroupSize, kGroupSize) : 0;
}

bool io_write_ext_go(int group, int value) {
  return check(group, kIoGroupCount, WriteGroupDo) && write_points(Do, group * kGroupSize, kGroupSize, value);
}

int io_read_ext_ai(int channel) { return read_analog(Ai, channel, ReadAi); }

bool io_write_ext_ai(int channel, int value) { return write_analog(Ai, channel, value, WriteAi); }

int io_read_ext_ao(int channel) { return read_analog(Ao, channel, ReadAo); }

bool io_write_ext_ao(int channel, int value) { return write_analog(Ao, channel, value, WriteAo); }

std::int64_t io_read_ext_enc(int encoder) {
  return check(encoder, kIoEncoderCount, ReadEncoder) ? ecat_io_read_enc(encoder) : 0;
}

bool io_write_ext_enc(int encoder, std::int64_t /*value*/) {
  check(encoder, kIoEncoderCount, WriteEncoder);
  return false;
}

bool io_set_ext_touch_probe(int encoder, int di, LatchEdge edge) {
  if (!check(encoder, kIoEncoderCount, SetLatchEncoder) || !check(di, kIoDigitalCount, SetLatchDi)) return false;
  const std::optional<int> pin = io_get_ecat_di_pin(di);
  return pin && ecat_set_enc_lock(true, encoder, *pin, edge);
}

void io_reset_ext_touch_probe(int encoder) {
  if (check(encoder, kIoEncoderCount, SetLatchEncoder)) ecat_set_enc_lock(false, encoder, 0, LatchEdge::Falling);
}

std::optional<std::int64_t> io_read_ext_touch_probe(int encoder) {
  return check(encoder, kIoEncoderCount, ReadLatch) ? ecat_get_enc_lock_value(encoder) : std::nullopt;
}

UserIo io_read_ext_all() {
  const std::lock_guard lock(g_mutex);
  const EcatIoImage pins = g_io_sys.router.read_all();
  UserIo points{.analog_inputs = pins.ai, .analog_outputs = pins.ao, .encoders = pins.encoders};
  std::copy_n(pins.di.begin() + g_io_sys.pin_of(0), kIoDigitalCount, points.digital_inputs.begin());
  std::copy_n(pins.dout.begin() + g_io_sys.pin_of(0), kIoDigitalCount, points.digital_outputs.begin());
  return points;
}

std::optional<int> io_get_ecat_di_pin(int di) {
  const std::lock_guard lock(g_mutex);
  if (!valid_index(di, kIoDigitalCount) || !g_io_sys.router.on_ethercat(Di, g_io_sys.pin_of(di))) return std::nullopt;
  return g_io_sys.pin_of(di);
}

std::optional<bool> io_read_cab_mode() {
  const int number = io_get_cfg().sys_io.cab_mode_pin;
  if (number < 1 || number > kIoDigitalCount) return std::nullopt;
  return io_read_ext_di(number - 1);
}

bool io_read_sys_di(int input) { return check(input, kIoSystemCount, ReadSysDi) && io_read_sys_all().inputs[input]; }

bool io_write_sys_di(int input, bool value) {
  if (!check(input, kIoSystemCount, WriteSysDi)) return false;
  const std::lock_guard lock(g_mutex);
  g_io_sys.signals.inputs[input] = value;
  drive_wire(Di, g_io_sys.input_wire(input), value);
  return true;
}

bool io_read_sys_do(int output) {
  return check(output, kIoSystemCount, ReadSysDo) && io_read_sys_all().outputs[output];
}

bool io_write_sys_do(int output, bool value) {
  if (!check(output, kIoSystemCount, WriteSysDo)) return false;
  const std::lock_guard lock(g_mutex);
  g_io_sys.signals.outputs[output] = value;
  drive_wire(Do, g_io_sys.output_wire(output), value);
  return true;
}

SystemIo io_read_sys_all() {
  const std::lock_guard lock(g_mutex);
  return g_io_sys.signals;
}

}  // namespace tesmar
