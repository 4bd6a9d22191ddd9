#include "controller/motion/cycle/stop_condition.h"

#include <utility>

#include "controller/devices/io/io.h"
#include "controller/devices/servo/servo.h"
#include "controller/motion/cycle/signals.h"
#include "controller/motion/mot_messages.h"

namespace tesmar {
namespace {

bool is_search(const tp_until_state& until) { return until.cmd.type == mot_move_type::Search; }

/// Only signals that the EtherCAT cycle sees can latch a position.
std::optional<LatchSource> latch_source_of(const mot_signal& input) {
  if (input.kind == mot_signal_kind::DI && io_get_ecat_di_pin(input.index)) return LatchSource::DigitalInput;
  if (input.kind == mot_signal_kind::SM) return LatchSource::SpecialRelay;
  if (input.kind == mot_signal_kind::M) return LatchSource::Relay;
  return std::nullopt;
}

}  // namespace

void reset_servo_touch_probe_for_search(const mot_common& common) {
  for (int i = 0; i < common.axis_count; ++i) srv_reset_touch_probe(i);
}

void StopConditionWatch::update(const mot_common& common, tp_until_state& until, mot_motion_info& info) {
  if (!until.armed || until.fired || info.move.id < until.segment) return;

  const mot_signal& input = until.cmd.until_data.input;
  if (!watching_ && is_search(until)) arm_touch_probes(common, input);
  watching_ = true;
  if (!has_its_value(input)) return;

  info.search = {.triggered = true, .joints = read_touch_probes(common).value_or(info.joints)};
  until.fired = true;
  until.trigger_joints = info.search.joints.robot;
  release(common);
}

void StopConditionWatch::path_ended(const mot_common& common, tp_until_state& until) {
  if (!until.armed || until.fired || !watching_) return;
  if (is_search(until)) {
    if (!std::exchange(end_reported_, true)) mot_log(MotMsg::SearchNotTriggered);
    return;
  }
  until.armed = false;
  release(common);
}

void StopConditionWatch::release(const mot_common& common) {
  if (probes_armed_) reset_servo_touch_probe_for_search(common);
  watching_ = probes_armed_ = end_reported_ = false;
}

void StopConditionWatch::arm_touch_probes(const mot_common& common, const mot_signal& input) {
  const std::optional<LatchSource> source = latch_source_of(input);
  if (!source) return;

  const LatchEdge edge = input.value != 0 ? LatchEdge::Rising : LatchEdge::Falling;
  probes_armed_ = true;
  for (int i = 0; i < common.axis_count && probes_armed_; ++i)
    probes_armed_ = srv_set_touch_probe(i, *source, input.index, edge);
  if (probes_armed_) return;
  reset_servo_touch_probe_for_search(common);
  mot_log(MotMsg::ProbeNotArmed);
}

std::optional<mot_joints> StopConditionWatch::read_touch_probes(const mot_common& common) const {
  if (!probes_armed_) return std::nullopt;
  AxisValues motors{};
  for (int i = 0; i < common.axis_count; ++i) {
    const std::optional<double> latched = srv_get_touch_probe(i);
    if (!latched) return std::nullopt;  // The input had its value from the start: there was no edge.
    motors[i] = *latched;
  }
  return mot_unpack(common, mot_axis_positions(common, motors));
}

}  // namespace tesmar
