#include "controller/fieldbus/registers/jog_command.h"

#include <utility>

#include "controller/core/main_messages.h"
#include "controller/fieldbus/registers/register_moves.h"
#include "controller/motion/interface/mot.h"

namespace tesmar {
namespace {

constexpr int kAcknowledgeRegister = 941;
constexpr int kCodeRegister = 942;

/// It is an unlock word too, and no line number comes near it.
constexpr std::uint16_t kJogEnablePattern = 0xA55A;

/// A run of codes with two for each axis: forwards, then backwards.
struct JogCodes {
  int first, axes;

  std::optional<JogAxis> decode(int code) const {
    const int offset = code - first;
    if (offset < 0 || offset >= 2 * axes) return std::nullopt;
    return JogAxis{offset / 2, offset % 2 == 0 ? 1.0 : -1.0};
  }
};

constexpr int kToolDirections = 6;
constexpr JogCodes kAxisIncrements{1, kFirstBaseSlot};
constexpr JogCodes kToolIncrements{101, kToolDirections};
constexpr JogCodes kAxisJogs{201, kMaxAxes};
constexpr JogCodes kToolJogs{301, kToolDirections};

enum Code : int {
  kIdle = 0,
  kAllHome = 400,
  kFirstAxisHome = 401,  ///< Then one for each further axis slot.
  kJointMove = 601,
  kPointMove = 602,
  kLinearMove = 603,
  kStoreVia = 604,
  kCircularMove = 605,
  kStop = 1000,
  kActivateFrames = 1001,
};

bool can_jog(const RegisterPass& pass) {
  return pass.registers[kJogEnableRegister] == kJogEnablePattern && !is_active(pass.script.state) &&
         pass.motion.state >= MOT_STATE_ENABLE && pass.motion.state <= MOT_STATE_STOP;
}

/// False when the code is no continuous jog, or the jog was refused.
bool request_continuous_jog(const RegisterPass& pass, int code) {
  if (const std::optional<JogAxis> axis = kAxisJogs.decode(code)) return jog_axis(*axis);
  const std::optional<JogAxis> direction = kToolJogs.decode(code);
  return direction && jog_tool(pass, *direction);
}

void move_axis_home(const RegisterPass& pass, int slot) {
  if (!mot_has_slot(pass.common.cfg, slot)) return;
  mot_joints target = pass.motion.joints;
  target.at_slot(slot) = home_position(pass.common, 0).at_slot(slot);
  mov_j(pass, target);
}

}  // namespace

void JogCommand::serve(const RegisterPass& pass) {
  const std::uint16_t code = pass.registers[kCodeRegister];
  if (code == last_code_) {
    if (jogging_ && !(can_jog(pass) && request_continuous_jog(pass, code))) cancel();
    return;
  }

  kMainMessages.info(MainMessage::RegisterJog, code);
  // A robot that is still stopping would refuse what the new code asks for.
  if (cancel() && code != kIdle && code != kStop) mot_stop(mot_wait::Yes);
  if (can_jog(pass)) {
    jogging_ = request_continuous_jog(pass, code);
    carry_out(pass, code);
  }
  last_code_ = code;
  sys_reg_write_sys(kAcknowledgeRegister, code);
}

bool JogCommand::cancel() {
  if (jogging_) mot_stop(mot_wait::No);
  return std::exchange(jogging_, false);
}

void JogCommand::carry_out(const RegisterPass& pass, int code) {
  if (const std::optional<JogAxis> axis = kAxisIncrements.decode(code)) return jog_axis_increment(pass, *axis);
  if (const std::optional<JogAxis> direction = kToolIncrements.decode(code))
    return jog_tool_increment(pass, *direction);
  if (code >= kFirstAxisHome && code < kFirstAxisHome + kMaxAxes) return move_axis_home(pass, code - kFirstAxisHome);
  switch (code) {
    case kAllHome: return mov_j(pass, home_position(pass.common, 0));
    case kJointMove: return mov_j(pass, get_joint_target(pass));
    case kPointMove: return mov_p(pass);
    case kLinearMove: return mov_l(pass);
    case kStoreVia: via_ = get_frame_target(pass); return;
    case kCircularMove: return via_ ? mov_c(pass, *via_) : kMainMessages.info(MainMessage::NoViaPoint);
    case kIdle:
    case kStop: return mot_stop(mot_wait::No);
    case kActivateFrames: return activate_frames(pass);
    default: return;
  }
}

}  // namespace tesmar
