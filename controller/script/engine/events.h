// What the interpreter tells the application packages about the foreground program, and the two
// questions that it asks them. Callbacks run with the engine lock held, on whichever thread caused
// the event, and must not call a function that takes that lock.
#pragma once

namespace tesmar {

/// Background tasks know only the first three. The numbers travel to the pendant and the register map.
enum class se_run_state {
  Closed = 0,   ///< No program is open.
  Stopped = 1,  ///< Open; paused or not yet started.
  Running = 2,
  StepForward = 3,
  StepBackward = 4,
  Stepping = 5,   ///< The stepped line and the robot are finishing.
  Resuming = 6,   ///< Moving back to where the robot was paused.
  Replaying = 7,  ///< Finishing the interrupted motion before a step.
};

/// Running, stepping, or about to.
constexpr bool is_active(se_run_state state) { return state > se_run_state::Stopped; }

enum se_app_event_enum {
  SE_APP_EVENT_START_CHECK,  ///< Question: may the program start? Asked until all agree.
  SE_APP_EVENT_START,        ///< It runs.
  SE_APP_EVENT_PRE_PAUSE,    ///< Before the motion is stopped; the data is the state being left.
  SE_APP_EVENT_PAUSE,        ///< The pause is complete.
  SE_APP_EVENT_OPEN_PROG,
  SE_APP_EVENT_CLOSE_PROG,
  SE_APP_EVENT_LOOP_CHECK,  ///< Question, on every pass: may it go on? One refusal pauses it.
  SE_APP_EVENT_STEP_FORWARD,
  SE_APP_EVENT_STEP_BACKWARD,
  SE_APP_EVENT_STEP_ABORT,  ///< Before the pause; the data is the aborted state.
  SE_APP_EVENT_SET_POINTER,
  SE_APP_EVENT_CLR_MOTION,  ///< The backup of the interrupted motion was discarded.
  SE_APP_EVENT_PP_TO_MAIN,
  SE_APP_EVENT_RUN_BACKUP_PATH,  ///< The interrupted motion is replayed before a step.
};

struct se_app_event_data {
  se_run_state state;
};

/// The answer counts only for the two questions.
using se_app_cb = bool (*)(se_app_event_enum event, const se_app_event_data& data);

/// Callbacks are called in the order of their registration. Refused while a program is open and
/// beyond 20. Takes the engine lock.
bool se_reg_app_cb(se_app_cb callback);

}  // namespace tesmar
