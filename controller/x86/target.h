/// The x86 controller: an 8 ms motion cycle, the soft PLC in a thread of its own, and no board GPIO.
#pragma once

#include "controller/target.h"

namespace tesmar {

inline constexpr Target kX86Target{
    .platform_id = 1,
    .model = "TX52",
    .motion_cycle_us = 8000,
    .bus_cycle_us = 1000,
    .bus_cycle_on_old_images_us = 1000,
    .plc_cycle_ms = 10,
    .plc_timer_offset_ms = 0,
    .stop_step_limit = 150,
    .check_step_limit = 700,
    .bus_cpu = 3,
    .motion_is_realtime = false,
    .plc_has_own_thread = true,
    .has_gpio = false,
};

}  // namespace tesmar
