/// The S7 server and the EtherNet/IP adapter share the fieldbus thread, and nothing else.
#pragma once

#include "controller/fieldbus/eip/eip_task.h"
#include "controller/fieldbus/s7/s7_task.h"

namespace tesmar {

inline bool fieldbus_task_init() {
  s7_task_init();
  eip_task_init();
  return true;
}

inline void fieldbus_task_loop() {
  s7_task_loop();
  eip_task_loop();
}

inline void fieldbus_task_exit() {
  s7_task_exit();
  eip_task_exit();
}

}  // namespace tesmar
