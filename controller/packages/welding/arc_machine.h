/// The arc's state machine: from the gas pre-flow to the check that the arc is out, with the supervision of the arc and
/// its restart.
///
/// The real-time thread calls `loop`; the rest comes from the interpreter and the RPC. There is one machine, reached
/// through `aw_machine()`, which holds the package mutex meanwhile. No call waits for anything else.
#pragma once

#include "controller/core/mutex.h"
#include "controller/packages/welding/aw_messages.h"
#include "controller/packages/welding/seam.h"
#include "controller/packages/welding/welder/aw_welder_driver.h"
#include "controller/script/engine/instruction.h"

namespace tesmar {

class ArcMachine {
 public:
  /// One pass.
  void loop();
  rpc_aw_info_t info() const;

  /// Disabled, every sequence is a dry run: the output is set, but nothing is switched on.
  void enable_welding(bool enabled) { welding_enabled_ = enabled; }
  /// Abandons the seam, with everything off.
  void aw_reset();

  // The interpreter's events.
  void aw_cb_start();
  void aw_cb_pre_pause();
  void aw_cb_pause();
  /// A step is a dry run too.
  void aw_cb_step() { stepping_ = true; }

  // The instructions. Those that answer Again are asked until they answer otherwise.
  InsResult aw_ins_arcon(int weld_index);
  InsResult aw_ins_arcoff();
  /// Again during a restart, Failed after an error of the arc.
  InsResult aw_is_ready_for_next_ins() const;
  void aw_ins_wvon(int weave_index) { weave_index_ = weave_index; }
  void aw_ins_wvoff() { weave_index_.reset(); }
  // These change the output during the next welding move.
  InsResult aw_ins_arcset(float current, float voltage);
  InsResult aw_ins_arcjob(int job);
  InsResult aw_ins_arccts(const ArcRamp& ramp);
  InsResult aw_ins_arccte(const ArcRamp& ramp);
  /// Queues a move of the seam, with the selected weave. Busy during a restart.
  mot_move_id aw_ins_move(WeldMove move);

 private:
  using State = aw_arc_state;

  /// Tells when a condition has held for some time without a break.
  class Debounce {
   public:
    bool holds(bool condition, std::uint64_t now_ms, float duration_ms);

   private:
    std::optional<std::uint64_t> since_ms_;
  };

  /// What belongs to one seam and goes with a reset.
  struct Progress {
    bool seam_open = false;             ///< An ARCON is done, and no ARCOFF since.
    bool restarting = false;            ///< The program must wait.
    bool path_replaces_motion = false;  ///< The restart path holds what the motion core has not yet executed.
    int failed_ignitions = 0;
    ArcChanges pending;  ///< For the next welding move.
    Debounce arc_lit, arc_lost, arc_out;
  };

  void read_inputs();
  void watch_safety();
  void step();
  void enter(State state);
  bool elapsed(float duration_ms) const;
  void enter_after(float duration_ms, State state);

  void aw_ignite();
  void supervise_ignition();
  /// True when the arc is lost, which changes the state.
  bool aw_check_exting();
  void build_restart_path();
  void apply_arc_changes();
  void check_arc_is_out();
  void fail(AwMsg message);

  bool aw_is_welding_enabled() const { return welding_enabled_ && !stepping_; }
  /// Switching off always reaches the welder.
  void switch_output(aw_command command, bool on);
  void aw_ctrl_gas(bool on) { switch_output(aw_command::Gas, on); }
  void aw_ctrl_wirefeed_bwd(bool on) { switch_output(aw_command::WireBackward, on); }
  void aw_ctrl_arc(bool on);
  void extinguish();
  void send(const aw_arcdata_t& output);
  /// In job mode the welder's jobs hold the current and the voltage.
  void send_unless_job_mode(const aw_arcdata_t& output);

  bool seam_under_way() const { return process_state_ > State::Idle && process_state_ <= State::Welding; }
  InsResult unless_failed() const { return state_ == State::Error ? InsResult::Failed : InsResult::Done; }

  // As of this pass.
  std::uint64_t now_ms_ = 0;
  rpc_aw_welderdata_t welder_;
  rpc_aw_system_config_t options_;
  mot_motion_info motion_;
  aw_welder_state welder_state_ = aw_welder_state::Unknown;
  bool arc_ok_ = false;
  bool chain_closed_ = false;
  bool drives_on_ = false;

  State state_ = State::Idle;
  State process_state_ = State::Idle;  ///< The last but for `Error` and `Paused`: where a start takes the seam up.
  State paused_state_ = State::Idle;
  std::uint64_t entered_ms_ = 0;

  bool welding_enabled_ = false;
  bool stepping_ = false;
  bool arcon_requested_ = false;
  bool arcoff_requested_ = false;
  bool has_seen_arcon_ = false;
  std::optional<int> weave_index_;
  rpc_aw_welddata_t weld_data_;  ///< As ARCON found it; ARCSET and ARCJOB change its `weld`.
  Progress progress_;
  Seam seam_;

  aw_arcdata_t output_;
  bool arc_on_ = false;
  std::uint64_t arc_on_since_ms_ = 0;
  std::uint64_t arc_time_ms_ = 0;
};

/// The machine, with the package mutex held to the end of the expression or of the variable's scope.
class LockedArcMachine {
 public:
  LockedArcMachine(sys_mutex_t& mutex, ArcMachine& machine) : lock_(mutex), machine_(machine) {}
  ArcMachine* operator->() const { return &machine_; }

 private:
  std::lock_guard<sys_mutex_t> lock_;
  ArcMachine& machine_;
};

LockedArcMachine aw_machine();

}  // namespace tesmar
