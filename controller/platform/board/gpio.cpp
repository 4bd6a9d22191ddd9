#include "controller/platform/gpio.h"

#include <fcntl.h>
#include <linux/input.h>

#include <array>
#include <atomic>

#include "controller/platform/file_descriptor.h"

namespace tesmar::platform {
namespace {

// The board's start script exports the pins under these names.
constexpr std::array<const char*, kGpioInputs> kInputFiles{"/sys/class/gpio/di1/value", "/sys/class/gpio/di2/value",
                                                           "/sys/class/gpio/di3/value"};
constexpr std::array<const char*, kGpioOutputs> kOutputFiles{"/sys/class/leds/do1/brightness",
                                                             "/sys/class/leds/do2/brightness"};
constexpr const char* kRunLedFile = "/sys/class/leds/run/brightness";
constexpr const char* kPowerEventFile = "/dev/input/event0";

struct Pins {
  std::array<FileDescriptor, kGpioInputs> inputs;
  std::array<FileDescriptor, kGpioOutputs> outputs;
  FileDescriptor run_led;
  FileDescriptor power_events;
};

Pins g_pins;
std::atomic<bool> g_power_lost;

FileDescriptor open_pin(const char* path, int access) {
  return FileDescriptor(::open(path, access | O_NONBLOCK | O_CLOEXEC));
}

bool write_pin(const FileDescriptor& pin, bool on) { return pin && pwrite(pin.get(), on ? "1" : "0", 1, 0) == 1; }

}  // namespace

void open_gpio() {
  for (int i = 0; i < kGpioInputs; ++i) g_pins.inputs[i] = open_pin(kInputFiles[i], O_RDONLY);
  for (int i = 0; i < kGpioOutputs; ++i) g_pins.outputs[i] = open_pin(kOutputFiles[i], O_WRONLY);
  g_pins.run_led = open_pin(kRunLedFile, O_WRONLY);
  g_pins.power_events = open_pin(kPowerEventFile, O_RDONLY);
}

void close_gpio() {
  for (const FileDescriptor& output : g_pins.outputs) write_pin(output, false);
  write_run_led(false);
  g_pins = {};
}

bool read_gpio_input(int input) {
  char level = '0';
  return g_pins.inputs[input] && pread(g_pins.inputs[input].get(), &level, 1, 0) == 1 && level == '1';
}

void write_gpio_output(int output, bool on) { write_pin(g_pins.outputs[output], on); }

void write_run_led(bool on) { write_pin(g_pins.run_led, on); }

bool power_lost() {
  input_event event{};
  while (g_pins.power_events && read(g_pins.power_events.get(), &event, sizeof event) == sizeof event) {
    if (event.type == EV_KEY) g_power_lost = event.value != 0;
  }
  return g_power_lost;
}

}  // namespace tesmar::platform
