#include "controller/script/instructions/motion/move_line.h"

#include <algorithm>
#include <cmath>

#include "controller/core/units.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/motion/move_state.h"

namespace tesmar {
namespace {

using enum se_data_type_enum;

/// A kind of operand that a move can watch or set.
struct SignalKind {
  se_data_type_enum type;
  mot_signal_kind kind;
  int first_index;  ///< In the program; the motion core counts from 0.
};

constexpr SignalKind kStopInputs[] = {{DI, mot_signal_kind::DI, 1}, {GI, mot_signal_kind::GI, 1},
                                      {SR, mot_signal_kind::SR, 0}, {R, mot_signal_kind::R, 0},
                                      {SM, mot_signal_kind::SM, 0}, {M, mot_signal_kind::M, 0}};
constexpr SignalKind kDigitalOutputs[] = {
    {DO, mot_signal_kind::DO, 1}, {GO, mot_signal_kind::GO, 1}, {R, mot_signal_kind::R, 0}, {M, mot_signal_kind::M, 0}};
constexpr SignalKind kAnalogOutputs[] = {{AO, mot_signal_kind::AO, 1}};

constexpr std::pair<std::string_view, mot_trigger_type> kTriggers[] = {
    {"STIME=", mot_trigger_type::StartTime},
    {"ETIME=", mot_trigger_type::EndTime},
    {"SDIS=", mot_trigger_type::StartDistance},
    {"EDIS=", mot_trigger_type::EndDistance},
};

std::string_view after_equals(std::string_view text) {
  const std::size_t equals = text.find('=');
  return equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
}

/// Walks through the options of a line.
class OptionReader {
 public:
  OptionReader(const InsCall& call, MoveLine& line) : call_(call), line_(line) {}

  void read_all() {
    while (call_.has_arg(position_)) read_option(next_token());
    if (output_) line_.addin.event = {trigger_, trigger_offset_, *output_};
  }

  mot_path_type_enum path_type() const { return path_type_; }

 private:
  std::string_view next_token() { return call_.line.token(position_++); }

  void read_option(std::string_view option) {
    const auto is = [&](std::string_view keyword) { return option.starts_with(keyword); };
    if (is("CTP")) {
      line_.conveyor_pos = from_mm(number(option, SeMsg::MoveInvalidCtp));
    } else if (is("VJ=") || is("V=")) {
      line_.speed = number(option, SeMsg::MoveInvalidSpeed);
    } else if (is("ZJ=") || is("Z=")) {
      line_.zone = number(option, SeMsg::MoveInvalidZone);
    } else if (is("ACC=")) {
      line_.addin.acc_ratio = number(option, SeMsg::MoveInvalidAcc) / 100;
    } else if (is("VR")) {
      line_.addin.rot_speed = from_degrees(number(option, SeMsg::MoveInvalidVr));
    } else if (is("LIMZ=")) {
      line_.door_height = from_mm(number(option, SeMsg::MoveInvalidAcc));
    } else if (is("FPT")) {
      line_.final_point = true;
    } else if (is("NWAIT")) {
      line_.no_wait = true;
    } else if (is("LOCKV")) {
      line_.addin.speed_lock = true;
    } else if (is("COORD=")) {
      path_type_ = coordination(option);
    } else if (is("TOFFSET=")) {
      line_.offsets.tool = offset(option);
    } else if (is("UOFFSET=")) {
      line_.offsets.user = offset(option);
    } else if (is("UNTIL")) {
      const std::string_view condition = next_token();
      line_.addin.until = signal(condition.substr(0, condition.find('=')), after_equals(condition), kStopInputs,
                                 SeMsg::MoveInvalidUntil);
    } else if (is("DOUT")) {
      read_output(kDigitalOutputs, SeMsg::MoveInvalidDout);
    } else if (is("AOUT")) {
      read_output(kAnalogOutputs, SeMsg::MoveInvalidAout);
    } else {
      read_trigger(option);
    }
  }

  void read_output(std::span<const SignalKind> kinds, SeMsg refusal) {
    const std::string_view output = next_token();
    output_ = signal(output, next_token(), kinds, refusal);
  }

  void read_trigger(std::string_view option) {
    for (const auto& [keyword, trigger] : kTriggers) {
      if (!option.starts_with(keyword)) continue;
      trigger_ = trigger;
      trigger_offset_ = number(option, SeMsg::MoveInvalidTrigger) / 1000;  // From ms or mm.
    }
  }

  /// NaN and infinity would slip through every limit further down.
  double number(std::string_view option, SeMsg refusal) const {
    const std::optional<double> value = se_query_ins_float(call_, after_equals(option));
    if (!value || !std::isfinite(*value)) fail_line(refusal);
    return *value;
  }

  MATH64_Frame3 offset(std::string_view option) const {
    const std::optional<rpc_se_point> point = se_query_ins_point(call_, after_equals(option));
    if (!point) fail_line();
    return to_frame(pose_of(*point));
  }

  /// COORD= names one external axis or a pair of them.
  mot_path_type_enum coordination(std::string_view option) const {
    constexpr int Axes[] = {1, 2, 3, 4, 5, 6, 12, 34, 56};
    const std::optional<std::int32_t> axes = se_query_ins_int(call_, after_equals(option));
    if (!axes) fail_line(SeMsg::MoveInvalidCoord);
    if (*axes == 0) fail_line();
    if (std::ranges::count(Axes, *axes) == 0) fail_line(SeMsg::MoveInvalidCoordValue);
    return static_cast<mot_path_type_enum>(static_cast<int>(mot_path_type_enum::Ext1) - 1 + *axes);
  }

  mot_signal signal(std::string_view name, std::string_view value_text, std::span<const SignalKind> kinds,
                    SeMsg refusal) const {
    const std::optional<Operand> operand = se_query_ins_index(call_, name);
    const std::optional<std::int32_t> value = se_query_ins_int(call_, value_text);
    if (!operand || !operand->in_range() || !value) fail_line(refusal);
    const auto kind = std::ranges::find(kinds, operand->type, &SignalKind::type);
    if (kind == kinds.end()) fail_line(refusal);
    return {.kind = kind->kind,
            .index = operand->index - kind->first_index,
            .bit = operand->element.value_or(0),
            .value = *value};
  }

  const InsCall& call_;
  MoveLine& line_;
  int position_ = 2;
  mot_path_type_enum path_type_ = mot_path_type_enum::World;
  std::optional<mot_signal> output_;
  mot_trigger_type trigger_ = mot_trigger_type::AtEnd;
  double trigger_offset_ = 0;
};

/// Offsets and shifts displace a pose; they never reach a move to joint values or an increment.
bool moves_to_pose(move_kind kind, const rpc_se_point& point) {
  if (kind == move_kind::Joint || kind == move_kind::Door) return !point.is_joint;
  return kind != move_kind::AbsoluteJoint && kind != move_kind::Increment;
}

}  // namespace

MoveLine GetMoveInfo(const InsCall& call, move_kind kind) {
  call.require_arguments(3);
  const std::optional<rpc_se_point> point = se_query_ins_point(call, call.line.token(1));
  if (!point) fail_line(SeMsg::MoveInvalidTarget);

  MoveLine line;
  line.point = *point;
  if (g_move.change_tf != 0) line.point.tool_index = g_move.change_tf;
  if (g_move.change_uf != 0) line.point.user_index = g_move.change_uf;
  line.addin.tag = call.exec_seq;
  line.addin.acc_ratio = std::max(g_move.acc_scale, 0.0);

  OptionReader options(call, line);
  options.read_all();
  line.target = se_move_calc_point(line.point, options.path_type());
  if (moves_to_pose(kind, line.point)) line.target.frame = displaced_frame(line.target, line.offsets);
  if (kind == move_kind::AbsoluteJoint && !line.point.is_joint) fail_line(SeMsg::AbsjNeedsJoints);
  return line;
}

}  // namespace tesmar
