/// What sets one deliverable of the controller apart from the other: identity, timing and thread set.
/// Plain data, chosen by `main` and never changed.
#pragma once

namespace tesmar {

struct Target {
  int platform_id;  ///< The product code by which an update picks the program file.
  const char* model;

  int motion_cycle_us;
  int bus_cycle_us;
  int bus_cycle_on_old_images_us;  ///< Operating-system images before 2.0 do not hold a shorter one.
  int plc_cycle_ms;
  int plc_timer_offset_ms;
  int stop_step_limit;   ///< Steps that one trial stop of the velocity profile may take.
  int check_step_limit;  ///< Steps that all trials of one cycle may take.

  int bus_cpu;
  bool motion_is_realtime;  ///< The motion thread gets a real-time priority.
  bool plc_has_own_thread;  ///< Otherwise the scan follows each motion cycle.
  bool has_gpio;            ///< Otherwise the board inputs are plain variables.
};

inline constexpr Target kArmTarget{
    .platform_id = 1001,
    .model = "TX41",
    .motion_cycle_us = 16000,
    .bus_cycle_us = 1000,
    .bus_cycle_on_old_images_us = 2000,
    .plc_cycle_ms = 16,
    .plc_timer_offset_ms = 8,
    .stop_step_limit = 75,
    .check_step_limit = 350,
    .bus_cpu = 1,
    .motion_is_realtime = true,
    .plc_has_own_thread = false,
    .has_gpio = true,
};

}  // namespace tesmar
