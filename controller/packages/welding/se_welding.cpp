#include "controller/packages/welding/se_welding.h"

#include <algorithm>

#include "controller/core/units.h"
#include "controller/packages/welding/arc_machine.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/packages/welding/stitcher.h"
#include "controller/script/engine/events.h"
#include "controller/script/instructions/motion/se_move.h"

namespace tesmar {
namespace {

constexpr int kLongestSpotMs = 999'999;

/// What the program's moves mean at present. An arc goes before spots, and spots before segments.
struct Blocks {
  bool arc = false;
  std::optional<Stitch> spots, segments;
  Stitcher stitcher;

  const std::optional<Stitch>& stitch() const { return spots ? spots : segments; }
};

Blocks g_blocks;

/// The index of the set whose number, from 1, the first argument gives.
int data_set(const InsCall& call, std::string_view keyword, AwMsg out_of_range) {
  const int number = call.arg(1).after(keyword).integer();
  if (number >= 1 && number <= kAwDataSets) return number - 1;
  kAwMessages.error(out_of_range, kAwDataSets);
  fail_line();
}

int weld_set(const InsCall& call) { return data_set(call, "ID=", AwMsg::InvalidWelddataId); }

float number(const InsCall& call, int position, std::string_view keyword) {
  return static_cast<float>(call.arg(position).after(keyword).finite_real());
}

enum class Zero { Allowed, Refused };

/// Metres, or metres per second, from an operand in millimetres that must not be negative.
double extent(const InsCall& call, int position, std::string_view keyword, Zero zero) {
  const double value = from_mm(call.arg(position).after(keyword).finite_real());
  if (value < 0 || (zero == Zero::Refused && value < WeldMove::kNoLength)) call.arg(position).reject();
  return value;
}

Stitch read_spot(const InsCall& call) {
  return {.weld_index = weld_set(call),
          .spot_time_ms = std::clamp(call.arg(2).after("T=").integer(), 1, kLongestSpotMs)};
}

ArcRamp read_ramp(const InsCall& call) {
  call.require_arguments(3);
  return {.A = number(call, 1, "AC="), .V = number(call, 2, "AV="), .distance = from_mm(number(call, 3, "DIS="))};
}

InsResult done_when_robot_stands() { return motion_is_done() ? InsResult::Done : InsResult::Again; }

InsResult ARCON_Handler(InsCall& call) {
  call.require_arguments(1);
  call.arg(1).after("ID=").integer();
  if (call.argument_count() == 3) {  // Checked, but the weld data decide.
    number(call, 2, "AC=");
    number(call, 3, "AV=");
  }
  const int index = weld_set(call);
  g_blocks.arc = true;
  return aw_machine()->aw_ins_arcon(index);
}

InsResult ARCOFF_Handler(InsCall& /*call*/) {
  g_blocks.arc = false;
  return aw_machine()->aw_ins_arcoff();
}

InsResult ARCSET_Handler(InsCall& call) {
  call.require_arguments(2);
  const float current = number(call, 1, "AC=");
  const float voltage = number(call, 2, "AV=");
  return aw_machine()->aw_ins_arcset(current, voltage);
}

InsResult ARCJOB_Handler(InsCall& call) {
  call.require_arguments(1);
  return aw_machine()->aw_ins_arcjob(call.arg(1).after("JOB=").integer());
}

InsResult ARCCTS_Handler(InsCall& call) { return aw_machine()->aw_ins_arccts(read_ramp(call)); }

InsResult ARCCTE_Handler(InsCall& call) { return aw_machine()->aw_ins_arccte(read_ramp(call)); }

InsResult WVON_Handler(InsCall& call) {
  call.require_arguments(1);
  aw_machine()->aw_ins_wvon(data_set(call, "WEV=", AwMsg::InvalidWeavedataId));
  return InsResult::Done;
}

InsResult WVOFF_Handler(InsCall& /*call*/) {
  aw_machine()->aw_ins_wvoff();
  return InsResult::Done;
}

InsResult SPOT_Handler(InsCall& call) {
  call.require_arguments(2);
  return g_blocks.stitcher.weld_spot(read_spot(call));
}

InsResult SPOTON_Handler(InsCall& call) {
  call.require_arguments(3);
  Stitch spots = read_spot(call);
  spots.gap = extent(call, 3, "GAP=", Zero::Refused);
  g_blocks.spots = spots;
  return done_when_robot_stands();
}

InsResult SPOTOFF_Handler(InsCall& /*call*/) {
  g_blocks.spots.reset();
  return InsResult::Done;
}

InsResult SEGON_Handler(InsCall& call) {
  call.require_arguments(4);
  Stitch segments{.weld_index = weld_set(call), .segment = extent(call, 2, "SEG=", Zero::Allowed)};
  segments.gap = extent(call, 3, "GAP=", *segments.segment < WeldMove::kNoLength ? Zero::Refused : Zero::Allowed);
  segments.weld_speed = extent(call, 4, "VW=", Zero::Refused);
  g_blocks.segments = segments;
  return done_when_robot_stands();
}

InsResult SEGOFF_Handler(InsCall& /*call*/) {
  g_blocks.segments.reset();
  return InsResult::Done;
}

constexpr std::pair<std::string_view, se_ins_decl> kInstructions[] = {
    {"ARCON", ARCON_Handler},   {"ARCOFF", ARCOFF_Handler}, {"ARCSET", ARCSET_Handler},   {"ARCJOB", ARCJOB_Handler},
    {"ARCCTS", ARCCTS_Handler}, {"ARCCTE", ARCCTE_Handler}, {"WVON", WVON_Handler},       {"WVOFF", WVOFF_Handler},
    {"SPOT", SPOT_Handler},     {"SPOTON", SPOTON_Handler}, {"SPOTOFF", SPOTOFF_Handler}, {"SEGON", SEGON_Handler},
    {"SEGOFF", SEGOFF_Handler},
};

bool se_aw_is_working() { return g_blocks.arc || g_blocks.stitch(); }

InsResult se_aw_is_ready_for_move() {
  if (g_blocks.arc) return aw_machine()->aw_is_ready_for_next_ins();
  return g_blocks.stitch() ? g_blocks.stitcher.advance(*g_blocks.stitch()) : InsResult::Done;
}

mot_move_id take_path(const WeldMove& move) {
  return g_blocks.arc ? aw_machine()->aw_ins_move(move) : g_blocks.stitcher.take(move);
}

mot_move_id se_aw_movl(const mot_pose_target& target, const mot_frames& frames, const mot_move_params& params) {
  return take_path(WeldMove::line(target, frames, params));
}

mot_move_id se_aw_movc(const MATH64_Vector3& centre, const MATH64_Vector3& axis, const mot_pose_target& target,
                       const mot_frames& frames, const mot_move_params& params) {
  return take_path(WeldMove::arc(centre, axis, target, frames, params));
}

/// A joint move has no path to cut.
mot_move_id se_aw_absj(const mot_joint_target& target, const mot_move_params& params) {
  return g_blocks.arc ? aw_machine()->aw_ins_move(WeldMove::joint(target, params)) : kMoveWrongState;
}

bool se_aw_callback(se_app_event_enum event, const se_app_event_data& /*data*/) {
  if (!aw_is_active()) return true;
  switch (event) {
    case SE_APP_EVENT_START: aw_machine()->aw_cb_start(); break;
    case SE_APP_EVENT_PRE_PAUSE: aw_machine()->aw_cb_pre_pause(); break;
    case SE_APP_EVENT_PAUSE: aw_machine()->aw_cb_pause(); break;
    case SE_APP_EVENT_STEP_FORWARD:
    case SE_APP_EVENT_STEP_BACKWARD: aw_machine()->aw_cb_step(); break;
    // Closing the program and moving its pointer also begin with this one.
    case SE_APP_EVENT_CLR_MOTION:
      se_aw_reset();
      aw_machine()->aw_reset();
      break;
    default: break;
  }
  return true;
}

}  // namespace

void se_aw_register() {
  for (const auto& [name, handler] : kInstructions) se_reg_ins(name, handler);
  se_reg_app_cb(se_aw_callback);
  se_move_set_move_proxy({se_aw_is_working, se_aw_is_ready_for_move, se_aw_movl, se_aw_movc, se_aw_absj});
}

void se_aw_reset() { g_blocks = {}; }

}  // namespace tesmar
