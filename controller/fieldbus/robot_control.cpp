#include "controller/fieldbus/robot_control.h"

#include "controller/motion/interface/mot.h"
#include "controller/script/engine/engine.h"

namespace tesmar {

bool clear_error() { return mot_servo_recover() && mot_motion_recover(); }

bool is_main_program(std::string_view name) {
  return !name.empty() && equal_ignoring_case(se_get_main_file_name(), name);
}

}  // namespace tesmar
