#include "tests/support/motion_rig.h"

#include <cmath>
#include <stdexcept>

#include "controller/core/system_info.h"
#include "controller/devices/io/io.h"
#include "controller/motion/cycle/drives.h"
#include "controller/motion/planner/frames.h"
#include "controller/platform/sim/bus.h"

namespace tesmar::test {
namespace {

constexpr int kEncoderBits = 23;
constexpr double kMotorTopSpeed = 523.6;
constexpr double kPerMille = 0.001;

mot_cfg_joint rotary(double gear_ratio, double min_degrees, double max_degrees, double vel_max, double acc_time) {
  return {.gear_ratio = gear_ratio,
          .pos_min = min_degrees * MATH_DegToRad,
          .pos_max = max_degrees * MATH_DegToRad,
          .vel_max = vel_max,
          .acc_time = acc_time,
          .m_vel_max = kMotorTopSpeed};
}

/// On a screw of 20 mm lead.
mot_cfg_joint linear(double pos_min, double pos_max, double vel_max, double acc_time) {
  return {.gear_ratio = 2 * MATH_Pi / 0.02,
          .type = 1,
          .pos_min = pos_min,
          .pos_max = pos_max,
          .vel_max = vel_max,
          .acc_time = acc_time,
          .m_vel_max = kMotorTopSpeed};
}

mot_cfg_dynamics link(double mass, double mc_x, double inertia, double jm, double rate_trq) {
  return {.mass = mass,
          .mc_x = mc_x,
          .icx = inertia,
          .icy = inertia,
          .icz = inertia,
          .jm = jm,
          .rate_trq = rate_trq,
          .rate_vel = 314.2,
          .hs_trq = 0.6 * rate_trq,
          .hs_vel = kMotorTopSpeed,
          .trq_ratio = 2.5};
}

/// Changes the example cell's arm into another, and answers the joints at which it starts.
MATH64_Col fit_arm(Arm arm, mot_cfg_robot& robot) {
  if (arm == Arm::SixAxis) return make_col({0, 0, 0, 0, MATH_Pi / 2, 0});
  robot.dof = 4;
  if (arm == Arm::Scara) {
    robot.type = 401;
    robot.length = {0.4, 0.3, 0.3};
    robot.joints = {rotary(80, -130, 130, 5, 0.25), rotary(50, -145, 145, 8, 0.25), linear(-0.2, 0, 1, 0.15),
                    rotary(20, -360, 360, 20, 0.2)};
    robot.dynamics = {link(6, 0.2, 0.1, 1e-4, 2.39), link(7, 0.12, 0.08, 6e-5, 1.27), link(1, 0, 0.005, 3e-5, 0.64),
                      link(0.3, 0, 0.0005, 1e-5, 0.32)};
    return make_col({-0.6, 1.5, -0.1, 0});
  }
  robot.type = 403;
  robot.length = {0.2, 0.35, 0.8, 0.1, 0.05, 0.02, 0.07, 0.09};
  robot.joints.fill(rotary(30, -40, 85, 8, 0.15));
  robot.dynamics.fill(link(1, 0.15, 0.01, 2.5e-4, 3.18));
  robot.joints[3] = rotary(20, -360, 360, 20, 0.15);
  robot.dynamics[3] = link(0.8, 0, 0.001, 1e-5, 0.32);
  return make_col({0.4, 0.4, 0.4, 0});
}

void add_axes(const MotionRigOptions& options, mot_cfg& cfg) {
  cfg.ext.dof = options.ext_axes;
  cfg.ext.joints = {rotary(100, -360, 360, 2, 0.3), rotary(100, -360, 360, 3, 0.3), linear(-1, 1, 1, 0.3)};
  cfg.ext.coord = {mot_pose{.x = 0.8, .z = 0.5}, mot_pose{.x = 0.8, .z = 0.6, .rx = MATH_Pi / 2},
                   mot_pose{.ry = MATH_Pi / 2}};
  cfg.base.fill({.enable = options.base_axes, .joint = linear(-1, 1, 1, 0.4)});

  int node = 0;
  const auto connect = [&](mot_cfg_joint& axis) {
    axis.node_id = ++node;
    axis.enc_res = kEncoderBits;
  };
  for (int i = 0; i < cfg.robot.dof; ++i) connect(cfg.robot.joints[i]);
  for (int i = 0; i < cfg.ext.dof; ++i) connect(cfg.ext.joints[i]);
  for (mot_cfg_base_axis& axis : cfg.base) connect(axis.joint);
}

/// Gives the example cell's drives finer encoders, and puts more behind the I/O module if they are needed.
SimCellOptions with_drives(const MotionRigOptions& options) {
  SimCellOptions cell = options.cell;
  const int extra_drives = options.ext_axes + (options.base_axes ? kBaseAxes : 0);
  cell.prepare = [extra_drives, prepare = cell.prepare](const TempCell& files) {
    const std::string bits = "encoder_bits: " + std::to_string(kEncoderBits);
    const std::string module = "{vendor: 0x00884443, product: 0x00000004}";
    std::string slaves = module;
    for (int i = 0; i < extra_drives; ++i)
      slaves += "\n    - {vendor: 0x99998888, product: 0x00020001, axes: 1, " + bits + "}";
    for (int i = 0; i < kMaxRobotJoints; ++i) files.replace("local/sim.yml", "encoder_bits: 17", bits);
    files.replace("local/sim.yml", module, slaves);
    if (prepare) prepare(files);
  };
  return cell;
}

/// The zeros with which motors at 0 put the robot at `start` and the other axes at 0.
mot_motor_zero zeros_for(const mot_common& common, const MATH64_Col& start) {
  const AxisValues motors = mot_motor_rates(common, mot_pack(common, {.robot = start}));
  mot_motor_zero zero{};
  for (int joint = 0; joint < common.robot_dof(); ++joint) zero[joint] = -motors[joint];
  return zero;
}

}  // namespace

MotionRig::MotionRig(const MotionRigOptions& options) : SimCell(with_drives(options)) {
  mot_cfg cfg = mot_get_cfg();
  const MATH64_Col start = fit_arm(options.arm, cfg.robot);
  add_axes(options, cfg);
  if (options.configure) options.configure(cfg);
  if (!mot_set_cfg(cfg) || !mot_save_cfg(cfg)) throw std::runtime_error(log().dump());
  const mot_motor_zero zero = zeros_for(mot_get_common(), start);
  if (!mot_set_motor_zero(zero) || !mot_save_motor_zero(zero)) throw std::runtime_error(log().dump());

  mot_set_vel_scale(1);
  set_mode(options.mode);
  if (options.enabled && !enable()) throw std::runtime_error("the drives did not come on\n" + log().dump());
  clear_trace();
  const int last_node = mot_slot_cfg(common_.cfg, common_.axis_slot[common_.axis_count - 1]).node_id;
  platform::sim::bus::observe_set_points([this, last_node](const platform::sim::bus::SetPoint& set_point) {
    if (set_point.node != last_node) return;
    Trace::Sample sample = sample_drives();
    sample.time = seconds();
    trace_.add(sample);
  });
}

MotionRig::~MotionRig() { platform::sim::bus::observe_set_points({}); }

void MotionRig::set_mode(mot_op_mode mode) {
  io_write_sys_di(kSysDiAutoMode, mode == mot_op_mode::Auto);
  io_write_sys_di(kSysDiRemoteMode, mode == mot_op_mode::Remote);
  run_for(3 * ECAT_SRV_LOOP_TIME);
  static_cast<void>(run_until([] { return mot_get_motion_info().state <= MOT_STATE_DISABLE; }, 5));
}

bool switch_drives_on(SimCell& cell) {
  if (mot_get_motion_info().state == MOT_STATE_DISABLE && !mot_auto_enable()) {
    io_write_sys_di(kSysDiEnablingSwitch, false);
    cell.run_for(2 * ECAT_SRV_LOOP_TIME);
    io_write_sys_di(kSysDiEnablingSwitch, true);
  }
  return cell.run_until([] { return mot_get_motion_info().state >= MOT_STATE_ENABLE; }, 5);
}

bool MotionRig::enable() { return switch_drives_on(*this) && mot_get_ready(mot_wait::Yes); }

bool MotionRig::await_state(mot_state_enum state, double limit_seconds) {
  return run_until([state] { return mot_get_motion_info().state == state; }, limit_seconds);
}

mot_move_id MotionRig::queue(const std::function<mot_move_id()>& move) {
  const bool answered =
      run_until([] { return mot_ready_for_move_cmd() || !mot_accepts_moves(mot_get_motion_info().state); }, 120);
  return answered ? move() : kMoveBusy;
}

bool MotionRig::finish(double limit_seconds) {
  return run_until([] { return !mot_get_motion_info().busy; }, limit_seconds) &&
         mot_accepts_moves(mot_get_motion_info().state);
}

bool MotionRig::move_to(const mot_joint_target& target) {
  return queue([&] { return mot_move_j(target, {.speed = 1}); }) > 0 && finish();
}

Trace::Sample MotionRig::sample_drives() const {
  Trace::Sample sample;
  for (int i = 0; i < common_.axis_count; ++i) {
    const mot_cfg_joint& axis = mot_slot_cfg(common_.cfg, common_.axis_slot[i]);
    if (axis.node_id == 0) continue;
    const platform::sim::bus::SetPoint set_point = platform::sim::bus::last_set_point(axis.node_id);
    const double sign = axis.inverse ? -1 : 1;
    sample.position[i] = sign * set_point.position * radians_per_count(axis);
    sample.torque[i] = sign * set_point.torque * kPerMille;
  }
  sample.position = mot_axis_positions(common_, sample.position);
  return sample;
}

mot_joints MotionRig::joints() const { return mot_unpack(common_, sample_drives().position); }

MATH64_Frame3 MotionRig::pose(const mot_frames& frames) const {
  return GetSegmentTargetFrame(common_, joints(), frames);
}

void MotionRig::clear_trace() {
  common_ = mot_get_common();
  trace_.reset(common_);
}

}  // namespace tesmar::test
