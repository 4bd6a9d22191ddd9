#include "controller/platform/gpio.h"

#include <array>
#include <atomic>

#include "controller/platform/sim/simulator.h"

namespace tesmar::platform {
namespace {

std::array<std::atomic<bool>, kGpioInputs> g_inputs;
std::array<std::atomic<bool>, kGpioOutputs> g_outputs;
std::atomic<bool> g_run_led;
std::atomic<bool> g_power_lost;

}  // namespace

void open_gpio() {
  for (auto& input : g_inputs) input = false;
  g_power_lost = false;
}

void close_gpio() {
  for (auto& output : g_outputs) output = false;
  g_run_led = false;
}

bool read_gpio_input(int input) { return g_inputs[input]; }
void write_gpio_output(int output, bool on) { g_outputs[output] = on; }
void write_run_led(bool on) { g_run_led = on; }
bool power_lost() { return g_power_lost; }

void sim::set_gpio_input(int input, bool on) { g_inputs.at(input) = on; }
bool sim::gpio_output(int output) { return g_outputs.at(output); }
bool sim::run_led() { return g_run_led; }
void sim::set_power_lost(bool lost) { g_power_lost = lost; }

}  // namespace tesmar::platform
