// Showing values in the log.

#include <tuple>

#include "controller/core/clock.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/instructions/base/families.h"

namespace tesmar {
namespace {

using Type = se_data_type_enum;

constexpr std::size_t kMaxPrintLength = 254;

constexpr SeMsg kPrintMessages[kTaskCount] = {SeMsg::Print, SeMsg::PrintBack1, SeMsg::PrintBack2, SeMsg::PrintBack3,
                                              SeMsg::PrintBack4};

/// Prints "<kind>[<index>]:" and then what the format says.
void print_value(const InsCall& call, const Operand& operand, std::string_view format, const auto&... values) {
  print_message(
      call, format_text("%s[%d]:%s", se_data_type_name(operand.type), operand.index, format_text(format, values...)));
}

/// Points are shown in single precision.
void print_axes(const InsCall& call, const Operand& operand, std::string_view format, const auto& axes) {
  std::apply([&](auto... value) { print_value(call, operand, format, static_cast<float>(value)...); }, axes);
}

constexpr std::string_view kPoseFormat = "X=%.3f Y=%.3f Z=%.3f RX=%.3f RY=%.3f RZ=%.3f";

void print_pose(const InsCall& call, const Operand& operand, const rpc_se_pose& pose) {
  print_value(call, operand, kPoseFormat, pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz);
}

void print_point(const InsCall& call, const Operand& operand, const rpc_se_point& point) {
  const mot_common common = mot_get_common();
  print_axes(call, operand, point.is_joint == 1 ? "J1=%.3f J2=%.3f J3=%.3f J4=%.3f J5=%.3f J6=%.3f" : kPoseFormat,
             point.robot_values);
  if (common.ext_dof() > 0)
    print_axes(call, operand, "E1=%.3f E2=%.3f E3=%.3f E4=%.3f E5=%.3f E6=%.3f", point.ext_axes);
  if (common.base_enabled(0) || common.base_enabled(1) || common.base_enabled(2)) {
    print_axes(call, operand, "BX=%.3f BY=%.3f BZ=%.3f", point.base_axes);
  }
  if (point.is_joint == 0) {
    print_value(call, operand, "Tool=%d User=%d CART Conf=%d", point.tool_index, point.user_index, point.config);
  }
}

void print_operand(const InsCall& call, const Argument& item) {
  const Operand operand = item.operand();
  switch (operand.type) {
    case Type::D:
    case Type::LD: return print_value(call, operand, "%.3f", item.real());
    case Type::S:
    case Type::LS: return print_value(call, operand, "%s", item.string());
    case Type::P:
    case Type::LP:
      if (!operand.element) return print_point(call, operand, item.point());
      return print_message(call, format_text("P[%d][%d]:%.3f", operand.index, *operand.element, item.real()));
    case Type::TOOL: return print_pose(call, operand, se_query_ins_tool(call, item.text())->pose);
    case Type::USER: return print_pose(call, operand, se_query_ins_user(call, item.text())->pose);
    case Type::LOAD: {
      const rpc_se_load load = *se_query_ins_load(call, item.text());
      return print_value(call, operand, "MASS=%.3f X=%.3f Y=%.3f Z=%.3f IXX=%.3f IYY=%.3f IZZ=%.3f", load.mass, load.x,
                         load.y, load.z, load.ixx, load.iyy, load.izz);
    }
    default:
      if (!operand.element) return print_value(call, operand, "%d", item.integer());
      return print_message(call, format_text("%s[%d.%d]:%d", se_data_type_name(operand.type), operand.index,
                                             *operand.element, item.integer()));
  }
}

InsResult PRINT_Handler(InsCall& call) {
  for (int position = 1; call.has_arg(position); ++position) {
    const Argument item = call.arg(position);
    switch (item.type()) {
      case Type::None:
      case Type::CLOCK: print_message(call, item.text()); break;
      case Type::StringLiteral: print_message(call, se_query_ins_string(call, item.text()).value_or("")); break;
      default: print_operand(call, item);
    }
  }
  return InsResult::Done;
}

InsResult PRINTTIME_Handler(InsCall& call) {
  print_message(call, format_text("%.6fs", static_cast<double>(sys_get_time_us()) * 1e-6));
  return InsResult::Done;
}

constexpr NamedInstruction kRows[] = {{"PRINT", PRINT_Handler}, {"PRINTTIME", PRINTTIME_Handler}};

}  // namespace

constinit const InstructionFamily kPrintInstructions = kRows;

void print_message(const InsCall& call, std::string_view text) {
  kSeMessages.info(kPrintMessages[call.task], cut_text(text, kMaxPrintLength));
}

}  // namespace tesmar
