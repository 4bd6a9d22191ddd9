// Joins the built-in instruction sets to the engine.
#include "controller/script/engine/builtins.h"

#include "controller/script/instructions/base/base.h"
#include "controller/script/instructions/conveyor_link.h"
#include "controller/script/instructions/motion/se_move.h"

namespace tesmar {

void se_builtins_register() {
  se_conveyor_link_init();
  se_base_register();
  se_move_register();
}

void se_builtins_reset(int task) {
  se_base_reset(task);
  if (task == kForegroundTask) se_move_reset();
}

void se_builtins_loop(int task) { se_base_loop(task); }

}  // namespace tesmar
