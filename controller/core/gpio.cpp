#include "controller/core/gpio.h"

#include <array>
#include <atomic>

#include "controller/core/numbers.h"
#include "controller/core/system_info.h"
#include "controller/platform/gpio.h"

namespace tesmar {
namespace {

std::array<std::atomic<bool>, platform::kGpioInputs> g_inputs;
std::array<bool, platform::kGpioInputs> g_previous_samples;

bool wired() { return sys_get_target().has_gpio; }

}  // namespace

void sys_gpio_open() {
  for (auto& input : g_inputs) input = false;
  g_previous_samples = {};
  if (wired()) platform::open_gpio();
}

void sys_gpio_close() {
  if (wired()) platform::close_gpio();
}

void sys_gpio_loop() {
  if (!wired()) return;
  for (int input = 0; input < platform::kGpioInputs; ++input) {
    const bool sample = platform::read_gpio_input(input);
    if (sample == g_previous_samples[input]) g_inputs[input] = sample;
    g_previous_samples[input] = sample;
  }
}

bool sys_gpio_di_get(int input) { return valid_index(input, platform::kGpioInputs) && g_inputs[input]; }

void sys_gpio_di_set(int input, bool on) {
  if (!wired() && valid_index(input, platform::kGpioInputs)) g_inputs[input] = on;
}

void sys_gpio_do_set(int output, bool on) {
  if (wired() && valid_index(output, platform::kGpioOutputs)) platform::write_gpio_output(output, on);
}

void sys_gpio_run_led_set(bool on) {
  if (wired()) platform::write_run_led(on);
}

bool sys_gpio_power_state() { return wired() && platform::power_lost(); }

}  // namespace tesmar
