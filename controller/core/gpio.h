/// The board's three inputs and two outputs, its run LED and its power-loss signal. Pins count from 0; any other number
/// reads low and is not written. The real-time cycle samples the inputs; any thread may read and write, without locks.
///
/// A target without GPIO keeps the inputs as variables, which `sys_gpio_di_set` writes, and does nothing else.
#pragma once

namespace tesmar {

void sys_gpio_open();
void sys_gpio_close();
/// Samples the inputs. A level counts once two samples in a row agree.
void sys_gpio_loop();

bool sys_gpio_di_get(int input);
void sys_gpio_di_set(int input, bool on);
void sys_gpio_do_set(int output, bool on);
void sys_gpio_run_led_set(bool on);
/// True when the supply has failed.
bool sys_gpio_power_state();

}  // namespace tesmar
