#include "controller/fieldbus/registers/register_moves.h"

#include <algorithm>

#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/core/units.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_jog.h"
#include "controller/motion/interface/mot_moves.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

enum Register : int {
  kJogFrame = 901,
  kPathType = 902,
  kUser = 903,
  kTool = 904,
  kIncrement = 905,
  kSpeed = 906,
  kZone = 908,
  kTarget = 910,  ///< A real for each axis slot. A pose takes the places of the robot joints.
};

constexpr double kLowestSpeed = 0.01;
constexpr double kLinearJogSpeed = 0.2;
constexpr double kRotaryJogSpeed = from_degrees(20);
constexpr int kLinearDirections = 3;

/// Millimetres or degrees, by `kIncrement`.
constexpr std::array kIncrements = {0.01, 0.1, 1.0};

/// The X direction of each frame, by `kJogFrame`.
constexpr std::array kJogFrames = {mot_jog_type_enum::WorldX, mot_jog_type_enum::WorldX, mot_jog_type_enum::BaseX,
                                   mot_jog_type_enum::UserX, mot_jog_type_enum::ToolX};

/// Readies the motion and answers the payload, unless a program has the robot.
std::optional<rob_load_data> get_ready() {
  if (is_active(se_get_info().state)) {
    kMainMessages.info(MainMessage::ProgramIsRunning);
    return std::nullopt;
  }
  const std::optional<rpc_se_load> load = se_data_get_LOAD(se_data_get_active_LOAD());
  if (!load) {
    kMainMessages.error(MainMessage::LoadNotFound);
    return std::nullopt;
  }
  mot_get_ready(mot_wait::Yes);
  return to_load_data(*load);
}

std::optional<mot_frames> get_frames(int user_index, int tool_index) {
  const std::optional<rpc_se_user> user = se_data_get_USER(user_index);
  const std::optional<rpc_se_tool> tool = se_data_get_TOOL(tool_index);
  if (user && tool) return mot_frames{to_frame(user->pose), to_frame(tool->pose)};
  kMainMessages.error(user ? MainMessage::ToolNotFound : MainMessage::UserNotFound);
  return std::nullopt;
}

/// As a signed number, so that a client can say "none" as the interpreter does, with -1.
int frame_index(const RegisterPass& pass, Register number) { return static_cast<std::int16_t>(pass.registers[number]); }

double increment(const RegisterPass& pass, JogAxis axis, bool linear) {
  const std::uint16_t size = pass.registers[kIncrement];
  return size < kIncrements.size() ? axis.sign * from_shown_axis_value(kIncrements[size], linear) : 0;
}

mot_path_type_enum path_type(const RegisterPass& pass) {
  using enum mot_path_type_enum;
  constexpr std::array kPassedOn = {Ext1, Ext2, Ext3, Ext4, Ext5, Ext6, Ext12, Ext34, Ext56, Base};
  const mot_path_type_enum type{pass.registers[kPathType]};
  return std::ranges::count(kPassedOn, type) > 0 ? type : World;
}

/// All that a jog of the tool needs.
struct ToolJog {
  mot_jog_type_enum type;
  bool linear;
  double speed;
  mot_frames frames;
  rob_load_data load;
};

std::optional<ToolJog> prepare_tool_jog(const RegisterPass& pass, int direction) {
  const std::uint16_t frame = pass.registers[kJogFrame];
  if (frame >= kJogFrames.size()) return std::nullopt;
  const std::optional<mot_frames> frames = get_frames(pass.script.active_user, pass.script.active_tool);
  const std::optional<rob_load_data> load = frames ? get_ready() : std::nullopt;
  if (!load) return std::nullopt;
  const bool linear = direction < kLinearDirections;
  return ToolJog{mot_jog_type_enum{static_cast<int>(kJogFrames[frame]) + direction % kLinearDirections}, linear,
                 linear ? kLinearJogSpeed : kRotaryJogSpeed, *frames, *load};
}

std::optional<mot_move_params> prepare_move(double speed, double zone) {
  const std::optional<rob_load_data> load = get_ready();
  if (!load) return std::nullopt;
  return mot_move_params{.speed = std::max(speed, kLowestSpeed), .zone = zone, .load = *load};
}

std::optional<mot_move_params> prepare_move(const RegisterPass& pass) {
  return prepare_move(float_at(pass.registers, kSpeed) / 100, pass.registers[kZone]);
}

void move_joints(const mot_joints& target, const std::optional<mot_move_params>& params) {
  if (params) mot_move_j({target.robot, target.ext, target.base}, *params);
}

void move_to_pose(const RegisterPass& pass, const auto& move) {
  const std::optional<mot_frames> frames = get_frames(frame_index(pass, kUser), frame_index(pass, kTool));
  const std::optional<mot_move_params> params = frames ? prepare_move(pass) : std::nullopt;
  if (!params) return;
  const mot_joints axes = get_joint_target(pass);
  move(mot_pose_target{.frame = get_frame_target(pass), .ext = axes.ext, .base = axes.base}, *frames, *params);
}

double target_value(const RegisterPass& pass, int slot) { return float_at(pass.registers, kTarget + 2 * slot); }

}  // namespace

bool jog_axis(JogAxis axis) {
  const std::optional<rob_load_data> load = get_ready();
  if (!load) return false;
  if (axis.index < kFirstExtSlot) {
    mot_jog_rob_joint(axis.index, *load, axis.sign);
  } else if (axis.index < kFirstBaseSlot) {
    mot_jog_ext_joint(axis.index - kFirstExtSlot, *load, mot_path_type_enum::World, axis.sign);
  } else {
    mot_jog_base_joint(axis.index - kFirstBaseSlot, *load, mot_path_type_enum::World, axis.sign);
  }
  return true;
}

bool jog_tool(const RegisterPass& pass, JogAxis direction) {
  const std::optional<ToolJog> jog = prepare_tool_jog(pass, direction.index);
  if (!jog) return false;
  const auto request = jog->linear ? mot_jog_linear : mot_jog_rot;
  request(jog->type, jog->frames.user, jog->frames.tool, direction.sign * jog->speed, jog->load);
  return true;
}

void jog_axis_increment(const RegisterPass& pass, JogAxis axis) {
  const std::optional<rob_load_data> load = get_ready();
  if (!load) return;
  const double step = increment(pass, axis, pass.common.joints[axis.index].is_linear());
  if (axis.index < kFirstExtSlot) {
    mot_jog_rob_joint_inc(axis.index, *load, step, 1);
  } else {
    mot_jog_ext_joint_inc(axis.index - kFirstExtSlot, *load, path_type(pass), step, 1);
  }
}

void jog_tool_increment(const RegisterPass& pass, JogAxis direction) {
  const std::optional<ToolJog> jog = prepare_tool_jog(pass, direction.index);
  if (!jog) return;
  const auto request = jog->linear ? mot_jog_linear_inc : mot_jog_rot_inc;
  request(jog->type, jog->frames.user, jog->frames.tool, increment(pass, direction, jog->linear), jog->speed,
          jog->load);
}

mot_joints home_position(const mot_common& common, int home) {
  AxisValues values{};
  for (int slot = 0; slot < kMaxAxes; ++slot) values[slot] = mot_slot_cfg(common.cfg, slot).home[home];
  return mot_from_slots(common, values);
}

mot_joints get_joint_target(const RegisterPass& pass) {
  AxisValues values{};
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    values[slot] = from_shown_axis_value(target_value(pass, slot), pass.common.joints[slot].is_linear());
  }
  return mot_from_slots(pass.common, values);
}

MATH64_Frame3 get_frame_target(const RegisterPass& pass) {
  rpc_se_pose pose;
  int place = 0;
  for (double* field : fields_of(pose)) *field = target_value(pass, place++);
  return to_frame(pose);
}

void mov_j(const mot_joints& target, double speed) { move_joints(target, prepare_move(speed, 0)); }

void mov_j(const RegisterPass& pass, const mot_joints& target) { move_joints(target, prepare_move(pass)); }

void mov_p(const RegisterPass& pass) { move_to_pose(pass, mot_move_p); }

void mov_l(const RegisterPass& pass) { move_to_pose(pass, mot_move_l); }

void mov_c(const RegisterPass& pass, const MATH64_Frame3& via) {
  move_to_pose(pass, [&](const auto&... rest) { mot_move_c(via, rest...); });
}

void activate_frames(const RegisterPass& pass) {
  se_data_set_active_USER(frame_index(pass, kUser));
  se_data_set_active_TOOL(frame_index(pass, kTool));
}

}  // namespace tesmar
