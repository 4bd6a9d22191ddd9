#include "controller/packages/vision/instructions.h"

#include <string>
#include <utility>

#include "controller/core/clock.h"
#include "controller/packages/vision/messages.h"
#include "controller/packages/vision/vision.h"
#include "controller/script/engine/instruction.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

/// Of the VISWAIT that is being executed; only the foreground has one.
std::uint64_t g_wait_start_ms = 0;

/// These instructions report in the package's own words, not in the interpreter's.
[[noreturn]] void fail(VisionMessage message, const auto&... arguments) {
  kVisionMessages.error(message, arguments...);
  fail_line();
}

InsResult done_if(bool success) { return success ? InsResult::Done : InsResult::Failed; }

/// Any keyword may stand before the value, or none.
std::int32_t integer_at(const InsCall& call, int position) {
  const std::string_view text = call.arg(position).text();
  const std::optional<std::int32_t> value = se_query_ins_int(call, text.substr(text.find('=') + 1));
  if (!value) fail(VisionMessage::TypeMismatch, position);
  return *value;
}

/// The first argument of a line that must have so many.
int camera_of(const InsCall& call, int arguments) {
  call.require_arguments(arguments);
  const std::int32_t id = integer_at(call, 1);
  if (id < 1 || std::cmp_greater(id, kRpcCameras)) fail(VisionMessage::IdOutOfRange);
  return id;
}

/// The second argument.
Variable destination_of(const InsCall& call, Accept accepted) {
  const Argument argument = call.arg(2);
  if (const std::optional<Variable> variable = Variable::find(call, argument.text(), accepted)) return *variable;
  const bool right_kind = accepts_type(accepted, argument.type());
  fail(right_kind ? VisionMessage::OutOfRange : VisionMessage::TypeMismatch, argument.position());
}

std::string list_of(std::span<const double> values) {
  std::string text;
  for (const double value : values) text.append(text.empty() ? "[" : ",").append(format_text("%f", value));
  return text + "]";
}

/// The closing ")" is what cameras have been set up for.
std::string text_of(const rpc_se_point& point) {
  std::string text = "[" + list_of(point.robot_values) + "," + list_of(point.ext_axes) + "," + list_of(point.base_axes);
  return text.append(format_text(",%d,%d,%s,%d)", point.tool_index, point.user_index, point.is_joint ? "JOINT" : "CART",
                                 point.config));
}

/// The value of a variable, or else the argument as it is written, quotes included.
std::string text_to_send(const InsCall& call, const Argument& argument) {
  const auto value = [&](const auto& read) {
    if (!read) fail(VisionMessage::OutOfRange, argument.position());
    return *read;
  };
  const std::string_view text = argument.text();
  switch (argument.type()) {
    using enum se_data_type_enum;
    case I:
    case LI: return std::to_string(value(se_query_ins_int(call, text)));
    case D:
    case LD: return std::string(format_text("%.3f", value(se_query_ins_float(call, text))));
    case P:
    case LP: return text_of(value(se_query_ins_point(call, text)));
    case S:
    case LS: return std::string(value(se_query_ins_string(call, text)));
    default: return std::string(text);
  }
}

/// ID
InsResult VISON_Handler(InsCall& call) {
  const int id = camera_of(call, 1);
  const VisionState state = VisionGetState(id);
  if (state == VisionState::Connected) return InsResult::Done;
  if (!call.first_call()) return state == VisionState::Connecting ? InsResult::Again : InsResult::Failed;
  if (!VisionOn(id)) fail(VisionMessage::StartFailed, id);
  return InsResult::Again;
}

/// ID
template <bool (*command)(int id)>
InsResult command_handler(InsCall& call) {
  return done_if(command(camera_of(call, 1)));
}

/// ID data
InsResult VISSEND_Handler(InsCall& call) {
  if (!call.has_arg(2)) fail(VisionMessage::MissingArguments);
  const int id = camera_of(call, 2);
  return done_if(VisionSend(id, text_to_send(call, call.arg(2))));
}

/// ID T=milliseconds, where 0 or less waits for ever
InsResult VISWAIT_Handler(InsCall& call) {
  const int id = camera_of(call, 2);
  const std::int32_t limit_ms = integer_at(call, 2);
  if (call.first_call()) g_wait_start_ms = sys_get_time_msec();
  if (VisionGetBufferNum(id) > 0) return InsResult::Done;
  const bool timed_out = limit_ms > 0 && sys_get_time_msec() >= g_wait_start_ms + limit_ms;
  return timed_out ? InsResult::Failed : InsResult::Again;
}

/// ID destination
template <int (*read)(int id)>
InsResult query_handler(InsCall& call) {
  const int value = read(camera_of(call, 2));
  destination_of(call, Accept::Boolean | Accept::Integer | Accept::Register | Accept::RegisterBit).store(value);
  return InsResult::Done;
}

/// ID point. The point keeps its external and base axes.
InsResult VISGETP_Handler(InsCall& call) {
  const std::optional<VSTarget> target = VisionGetTarget(camera_of(call, 1));
  if (!target) fail(VisionMessage::BufferEmpty);
  const Variable destination = destination_of(call, Accept::Point);
  rpc_se_point point = destination.point();
  set_pose(point, target->pose);
  point.tool_index = target->tool;
  point.user_index = target->user;
  point.is_joint = 0;
  point.config = 0;
  destination.store(point);
  return InsResult::Done;
}

}  // namespace

void register_vision_instructions() {
  se_reg_ins("VISON", VISON_Handler);
  se_reg_ins("VISTRIG", command_handler<VisionTrig>);
  se_reg_ins("VISSEND", VISSEND_Handler);
  se_reg_ins("VISWAIT", VISWAIT_Handler);
  se_reg_ins("VISGETRESULT", query_handler<VisionGetResult>);
  se_reg_ins("VISGETNUM", query_handler<VisionGetBufferNum>);
  se_reg_ins("VISGETP", VISGETP_Handler);
  se_reg_ins("VISCLEAR", command_handler<VisionClearBuffer>);
  se_reg_ins("VISOFF", command_handler<VisionOFF>);
}

}  // namespace tesmar
