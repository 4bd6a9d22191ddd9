#include "controller/rpc/refusals.h"

#include "controller/core/main_messages.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/engine.h"

namespace tesmar {

bool refuse_while_program_runs() {
  const bool runs = se_get_info().state > se_run_state::Stopped;
  if (runs) kMainMessages.info(MainMessage::ProgramIsRunning);
  return runs;
}

bool refuse_while_motion_enabled() {
  const bool enabled = mot_get_motion_info().state > MOT_STATE_DISABLE;
  if (enabled) kMainMessages.warning(MainMessage::MotionNotDisabled);
  return enabled;
}

}  // namespace tesmar
