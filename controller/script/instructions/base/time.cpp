// Waiting, the program clocks, and the two instructions that act on the controller as a whole.

#include <algorithm>

#include "controller/core/clock.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/instructions/base/families.h"
#include "controller/script/instructions/base/waiting.h"

namespace tesmar {
namespace {

/// WAIT condition T=ms [ASYNC]. A time-out ends the wait as a true condition does.
InsResult WAIT_Handler(InsCall& call) {
  call.require_arguments(2);
  LineTimer timer(call);
  if (holds_for_robot(call, 3)) return InsResult::Again;
  const int timeout_ms = duration_ms(call.arg(2));
  return call.arg(1).condition() || timer.timed_out(timeout_ms) ? InsResult::Done : InsResult::Again;
}

/// TIMER T=ms [ASYNC]
InsResult TIMER_Handler(InsCall& call) {
  call.require_arguments(1);
  LineTimer timer(call);
  if (holds_for_robot(call, 2)) return InsResult::Again;
  return timer.has_run_for(std::max(duration_ms(call.arg(1)), 1)) ? InsResult::Done : InsResult::Again;
}

/// CLOCK ID=n RESET|START|STOP|PRINT
InsResult CLOCK_Handler(InsCall& call) {
  call.require_arguments(2);
  const int number = call.arg(1).after("ID=").integer(1, kClockCount);
  se_clock& clock = call.globals.CLOCK[number - 1];
  const Argument action = call.arg(2);
  if (action.starts_with("RESET")) {
    clock = {};
  } else if (action.starts_with("START")) {
    if (clock.running) return InsResult::Done;
    clock.running = true;
    clock.start_ms = sys_get_time_msec();
  } else if (action.text() == "STOP") {
    if (!clock.running) return InsResult::Done;
    clock.running = false;
    clock.held = clock.value;
  } else if (action.starts_with("PRINT")) {
    print_message(call, format_text("Clock[%d]:%.3fS", number, clock.value));
    return InsResult::Done;
  } else {
    action.reject();
  }
  se_set_global_clock_modified();
  return InsResult::Done;
}

InsResult GETTIME_Handler(InsCall& call) {
  call.require_arguments(1);
  call.arg(1).variable(Accept::Real, SeMsg::TypeMismatch).store(static_cast<double>(sys_get_time_msec()) / 1000);
  return InsResult::Done;
}

InsResult OVERRIDE_Handler(InsCall& call) {
  call.require_arguments(1);
  mot_set_vel_scale(call.arg(1).finite_real() / 100);
  return InsResult::Done;
}

/// The B variables are not among those that it saves.
InsResult SAVEGDATA_Handler(InsCall& /*call*/) {
  se_set_global_I_modified();
  se_set_global_D_modified();
  se_set_global_P_modified();
  se_set_global_S_modified();
  se_set_global_clock_modified();
  se_set_TUL_modified();
  return InsResult::Done;
}

constexpr NamedInstruction kRows[] = {
    {"WAIT", WAIT_Handler},       {"TIMER", TIMER_Handler},       {"CLOCK", CLOCK_Handler},
    {"GETTIME", GETTIME_Handler}, {"OVERRIDE", OVERRIDE_Handler}, {"SAVEGDATA", SAVEGDATA_Handler},
};

}  // namespace

constinit const InstructionFamily kTimeInstructions = kRows;

}  // namespace tesmar
