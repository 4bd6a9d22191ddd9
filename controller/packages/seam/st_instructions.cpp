// SENSORON, SENSOROFF, TRACKON, TRACKOFF and SENSORSEARCH: the seam sensor in a program.
#include "controller/packages/seam/st_messages.h"
#include "controller/packages/seam/st_system.h"
#include "controller/script/engine/events.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

constexpr int kMostData = 32;

/// Runs a back end while the package is open.
template <InsResult (*kBackEnd)()>
InsResult switch_handler(InsCall& /*call*/) {
  return st_is_active() ? kBackEnd() : InsResult::Failed;
}

/// ID=n, from 1, of an integer operand. Out of range logs `invalid`.
int data_number(const InsCall& call, StMsg invalid) {
  const std::int32_t number = call.arg(1).after("ID=").integer();
  if (number < 1 || number > kMostData) {
    kStMessages.error(invalid, kMostData);
    fail_line();
  }
  return number;
}

/// TOOL[n] or USER[n] of the program in metres and radians; the identity for 0 or less.
MATH64_Frame3 frame_of(const Argument& argument, const auto& table, int number) {
  if (number <= 0) return {};
  if (number > static_cast<int>(table.size())) argument.reject();
  return to_frame(table[static_cast<std::size_t>(number - 1)].pose);
}

/// ID=n
InsResult TRACKON_Handler(InsCall& call) {
  if (!st_is_active()) return InsResult::Failed;
  call.require_arguments(1);
  data_number(call, StMsg::InvalidSensordata);
  return st_ins_trackon();
}

/// ID=n P[m] | LP[m]: the point's position becomes where the sensor sees the seam, in the point's own frames.
InsResult SENSORSEARCH_Handler(InsCall& call) {
  if (!st_is_active()) return InsResult::Failed;
  call.require_arguments(2);
  const Argument target = call.arg(2);
  if (target.type() != se_data_type_enum::P && target.type() != se_data_type_enum::LP) call.arg(1).reject();
  const std::optional<Variable> destination = Variable::find(call, target.text(), Accept::Point);
  if (!destination) call.arg(1).reject();
  const int number = data_number(call, StMsg::InvalidSearchdata);
  rpc_se_point point = destination->point();
  const MATH64_Frame3 tool = frame_of(call.arg(1), call.globals.TOOL, point.tool_index);
  const MATH64_Frame3 user = frame_of(call.arg(1), call.globals.USER, point.user_index);
  const InsResult result = st_ins_search(number - 1, point, tool, user);
  if (result == InsResult::Done) destination->store(point);
  return result;
}

bool se_st_callback(se_app_event_enum event, const se_app_event_data& /*data*/) {
  if (!st_is_active()) return true;
  switch (event) {
    case SE_APP_EVENT_START: st_cb_start(); break;
    case SE_APP_EVENT_PRE_PAUSE: st_cb_pre_pause(); break;
    case SE_APP_EVENT_OPEN_PROG:
    case SE_APP_EVENT_PP_TO_MAIN: st_cb_open_prog(); break;
    case SE_APP_EVENT_CLR_MOTION: st_cb_clr_motion(); break;
    default: break;
  }
  return true;
}

}  // namespace

void se_st_register() {
  se_reg_ins("SENSORON", switch_handler<st_ins_sensoron>);
  se_reg_ins("SENSOROFF", switch_handler<st_ins_sensoroff>);
  se_reg_ins("SENSORSEARCH", SENSORSEARCH_Handler);
  se_reg_ins("TRACKON", TRACKON_Handler);
  se_reg_ins("TRACKOFF", switch_handler<st_ins_trackoff>);
  se_reg_app_cb(se_st_callback);
}

}  // namespace tesmar
