/// The controller board's own pins: three inputs, two outputs, the run LED and the power-loss signal.
/// Opened and closed by the start-up; in between any thread may call. A pin that did not open reads low.
#pragma once

namespace tesmar::platform {

inline constexpr int kGpioInputs = 3;
inline constexpr int kGpioOutputs = 2;

void open_gpio();
void close_gpio();

bool read_gpio_input(int input);
void write_gpio_output(int output, bool on);
void write_run_led(bool on);
/// True from the moment that the supply fails; the board then has a fraction of a second left.
bool power_lost();

}  // namespace tesmar::platform
