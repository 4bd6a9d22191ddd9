#include "controller/packages/search/ss_instructions.h"

#include "controller/core/numbers.h"
#include "controller/core/units.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/packages/search/ss_arguments.h"
#include "controller/packages/search/ss_offsets.h"
#include "controller/packages/search/ss_system.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/script/engine/events.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/motion/se_move.h"

namespace tesmar {
namespace {

/// The relay in which the welder reports that the wire touches the work.
constexpr int kTouchRelay = kSmGunTouch;

int g_search_id = 0;    ///< 1 to 64; 0 for none.
int g_search_tool = 0;  ///< 0 is the flange.
bool g_enable_log = false;

struct SearchLine {
  int set = 0;  ///< From 0.
  MATH64_Vector3 direction{};
  bool lock_speed = false;
  bool no_record = false;
  double speed_mm_s = 0;
};

void set_touch_sensing(bool on) { aw_set_param_int(kAwGunTouchEnabled, on ? 1 : 0); }

/// USER[n] or TOOL[n] of the program in metres and radians; the identity for 0.
MATH64_Frame3 frame_of(const auto& table, int number) {
  const std::optional<std::size_t> index = index_from_one(number, table.size());
  return index ? to_frame(table[*index].pose) : MATH64_Frame3{};
}

/// Axes of the offset on top of the stack, then of the search's user frame.
MATH64_Frame3 direction_frame(const InsCall& call, const rpc_sensor_search_cfg& cfg) {
  const MATH64_Frame3 offset = mot_pose_to_frame(ss_offset_top().value_or(mot_pose{}));
  return offset * frame_of(call.globals.USER, cfg.user_id);
}

MATH64_Vector3 direction_of(const InsCall& call, const MATH64_Frame3& frame) {
  struct Direction {
    std::string_view text;
    MATH64_Vector3 (MATH64_Rotation3::*axis)() const;
    double sign;
  };
  constexpr Direction kDirections[] = {
      {"DIR=+X", &MATH64_Rotation3::x_axis, 1},  {"DIR=-X", &MATH64_Rotation3::x_axis, -1},
      {"DIR=X", &MATH64_Rotation3::x_axis, 1},   {"DIR=+Y", &MATH64_Rotation3::y_axis, 1},
      {"DIR=-Y", &MATH64_Rotation3::y_axis, -1}, {"DIR=Y", &MATH64_Rotation3::y_axis, 1},
      {"DIR=+Z", &MATH64_Rotation3::z_axis, 1},  {"DIR=-Z", &MATH64_Rotation3::z_axis, -1},
      {"DIR=Z", &MATH64_Rotation3::z_axis, 1},
  };
  const Argument argument = call.arg(2);
  for (const Direction& direction : kDirections) {
    if (argument.starts_with(direction.text)) return (frame.rot.*direction.axis)() * direction.sign;
  }
  ss_fail(SsMsg::ArgumentSyntax, 2);
}

/// SP[k] DIR=axis [V=speed] [LOCKV] [NOSP]
SearchLine parse_line(const InsCall& call, const rpc_sensor_search_cfg& cfg) {
  SearchLine line;
  const MATH64_Frame3 frame = direction_frame(call, cfg);
  line.set = ss_set_argument(call, 1);
  line.direction = direction_of(call, frame);
  for (int position = 3; call.has_arg(position); ++position) {
    const Argument argument = call.arg(position);
    if (argument.starts_with("LOCKV")) {
      line.lock_speed = true;
    } else if (argument.starts_with("NOSP")) {
      line.no_record = true;
    } else if (argument.starts_with("V=")) {
      line.speed_mm_s = se_query_ins_float(call, argument.text().substr(2)).value_or(0);
    }
  }
  return line;
}

mot_search_data search_of(const rpc_sensor_search_cfg& cfg, const SearchLine& line) {
  return {.input = cfg.di_pin == 0 ? mot_signal{.kind = mot_signal_kind::SM, .index = kTouchRelay, .value = 1}
                                   : mot_signal{.kind = mot_signal_kind::DI, .index = cfg.di_pin - 1, .value = 1},
          .direction = line.direction,
          .length = cfg.search_len,
          .speed = line.speed_mm_s > 0 ? from_mm(line.speed_mm_s) : cfg.search_vel,
          .return_enable = cfg.return_enable != 0,
          .return_length = cfg.return_len,
          .return_speed = cfg.return_vel,
          .return_zone = cfg.return_zone};
}

/// Records where the tool was when the input fired. A pose that cannot be kept stops the program on the line, which
/// searches again when it goes on.
void record(const InsCall& call, const SearchLine& line, const mot_motion_info& info) {
  const mot_frames frames{.tool = frame_of(call.globals.TOOL, g_search_tool)};
  const mot_pose pose = mot_frame_to_pose(mot_get_target_by_joint(info.search.joints, frames));
  if (!ss_update_data(g_search_id - 1, line.set, pose)) fail_line();
  if (!g_enable_log) return;
  kSsMessages.info(SsMsg::SearchPoint, to_mm(pose.x), to_mm(pose.y), to_mm(pose.z), to_degrees(pose.rx),
                   to_degrees(pose.ry), to_degrees(pose.rz));
}

/// ID=n [TOOL[k]]
InsResult SEARCHON_Handler(InsCall& call) {
  call.require_arguments(1);
  const int search = ss_search_argument(call, 1) + 1;
  int tool = 0;
  if (call.has_arg(2)) {
    const std::string_view text = call.arg(2).text();
    const std::optional<Operand> operand = se_query_ins_index(call, text);
    if (se_query_ins_data_type(text) != se_data_type_enum::TOOL || !operand || operand->element) {
      ss_fail(SsMsg::ArgumentSyntax, 2);
    }
    if (!valid_index(operand->index, kFrameCount + 1)) ss_fail(SsMsg::ArgumentRange, 2, 0, kFrameCount);
    tool = operand->index;
  }
  g_search_id = search;
  g_search_tool = tool;
  set_touch_sensing(true);
  return InsResult::Done;
}

InsResult SEARCHOFF_Handler(InsCall& /*call*/) {
  g_search_id = 0;
  g_search_tool = 0;
  set_touch_sensing(false);
  return InsResult::Done;
}

InsResult SEARCHL_Handler(InsCall& call) {
  call.require_arguments(2);
  const std::optional<rpc_sensor_search_cfg> cfg = ss_get_cfg(g_search_id - 1);
  if (!cfg) ss_fail(SsMsg::NoSearchActive);
  const SearchLine line = parse_line(call, *cfg);

  if (!call.move_is_queued()) {
    mot_move_addin addin;
    addin.tag = call.exec_seq;
    addin.speed_lock = line.lock_speed;
    const mot_move_id id = mot_search_l(search_of(*cfg, line), se_get_load(), addin);
    if (id == kMoveBusy) return InsResult::Again;
    if (id < 0) fail_line();
    se_move_push_move_id(call);
    return InsResult::Again;
  }

  if (!mot_ready_for_move_cmd()) return InsResult::Again;
  const mot_motion_info info = mot_get_motion_info();
  if (!info.search.triggered) ss_fail(SsMsg::NotTriggered);
  if (!line.no_record) record(call, line, info);
  return InsResult::Done;
}

bool se_callback(se_app_event_enum event, const se_app_event_data& /*data*/) {
  if (event == SE_APP_EVENT_OPEN_PROG || event == SE_APP_EVENT_CLOSE_PROG || event == SE_APP_EVENT_PP_TO_MAIN) {
    g_enable_log = false;
    g_search_id = 0;
    g_search_tool = 0;
    set_touch_sensing(false);
    ss_offset_clear();
  }
  return true;
}

}  // namespace

std::int32_t ss_numbered_argument(const InsCall& call, int position, std::string_view keyword, std::int32_t lowest,
                                  std::int32_t highest) {
  const Argument argument = call.arg(position);
  if (!argument.starts_with(keyword)) ss_fail(SsMsg::ArgumentSyntax, position);
  const std::optional<std::int32_t> number = se_query_ins_int(call, argument.text().substr(keyword.size()));
  if (!number) ss_fail(SsMsg::ArgumentSyntax, position);
  if (*number < lowest || *number > highest) ss_fail(SsMsg::ArgumentRange, position, lowest, highest);
  return *number;
}

void ss_se_register() {
  se_reg_ins("SEARCHON", SEARCHON_Handler);
  se_reg_ins("SEARCHOFF", SEARCHOFF_Handler);
  se_reg_ins("SEARCHL", SEARCHL_Handler);
  ss_offset_register();
  se_reg_app_cb(se_callback);
}

bool ss_logging_enabled() { return g_enable_log; }
void ss_set_logging(bool enabled) { g_enable_log = enabled; }

}  // namespace tesmar
