// The motion family: calibration. The handlers only compute; the pendant stores what the operator accepts.
#include <bit>

#include "controller/motion/interface/mot_config.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"
#include "controller/rpc/motion_common.h"
#include "rpc/motion_kinematics.h"

namespace tesmar {
namespace {

template <std::size_t N>
using Taught = rpc_mot_query<rpc_mot_taught<N>>;

template <std::size_t N>
std::array<MATH64_Col, N> samples_of(const Taught<N>& taught) {
  std::array<MATH64_Col, N> samples;
  pair_each(samples, taught.value,
            [](MATH64_Col& sample, const auto& joints) { sample = from_wire(rpc_mot_joint{joints}).robot; });
  return samples;
}

rpc_checked<rpc_mot_frame> frame_reply(const std::optional<MATH64_Frame3>& frame) {
  if (!frame) return {};
  return {true, to_wire(*frame)};
}

rpc_checked<rpc_mot_tool_xy_fit> MotionCalibToolXY_Handler(const Taught<3>& taught) {
  const auto fit = mot_calib_tool_xy(samples_of(taught));
  if (!fit) return {};
  return {true, {fit->error, fit->tool.x, fit->tool.y}};
}

rpc_checked<rpc_mot_tool_xyz_fit> MotionCalibToolXYZ_Handler(const Taught<5>& taught) {
  const auto fit = mot_calib_tool_xyz(samples_of(taught));
  if (!fit) return {};
  return {true, {fit->error, fit->tool.x, fit->tool.y, fit->tool.z}};
}

rpc_checked<rpc_mot_tool_rot_fit> MotionCalibToolRot_Handler(const Taught<3>& taught) {
  const auto fit = mot_calib_tool_rot(samples_of(taught));
  if (!fit) return {};
  return {true, {fit->tool.rx, fit->tool.ry, fit->tool.rz}};
}

rpc_checked<rpc_mot_tool_fit> MotionCalibTool6P_Handler(const Taught<6>& taught) {
  const auto fit = mot_calib_tool_with_6p(samples_of(taught));
  if (!fit) return {};
  return {true, {fit->error, to_wire(fit->tool)}};
}

rpc_checked<rpc_mot_scara_zero_fit> MotionCalibJointScara_Handler(const Taught<4>& taught) {
  const auto fit = mot_calib_joint_scara(samples_of(taught));
  if (!fit) return {};
  return {true, {fit->error, fit->tool.x, fit->tool.y, fit->offsets, mot_get_motor_by_joint(fit->offsets)}};
}

rpc_checked<rpc_mot_6std_zero_fit> MotionCalibJoint_Handler(const Taught<12>& taught) {
  const auto fit = mot_calib_joint_6STD(samples_of(taught));
  if (!fit) return {};
  return {true,
          {fit->error, fit->offsets, mot_get_motor_by_joint(fit->offsets), {fit->tool.x, fit->tool.y, fit->tool.z}}};
}

template <auto calibrate>
rpc_checked<rpc_mot_frame> MotionCalibUser_Handler(const rpc_mot_query<rpc_mot_user_points>& request) {
  const auto& [a, b, c] = request.value;
  return frame_reply(calibrate(from_wire(a), from_wire(b), from_wire(c)));
}

rpc_checked<rpc_mot_frame> MotionCalibExtCoord_Handler(const rpc_mot_ext_coord_request& request) {
  const auto& [a, b, c] = request.taught;
  return frame_reply(
      mot_calib_coord(from_wire(request.tool), {from_wire(a), from_wire(b), from_wire(c)}, request.axis));
}

template <auto find>
double MotionFindMotorBySEV_Handler(const rpc_mot_find_motor_request& request) {
  return find(request.axis, request.single_turn).value_or(0);
}

}  // namespace

void rpc_mot_calibration_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcMotCalibToolXy, MotionCalibToolXY_Handler);
  server.RegFunc(kRpcMotCalibToolXyz, MotionCalibToolXYZ_Handler);
  server.RegFunc(kRpcMotCalibToolRot, MotionCalibToolRot_Handler);
  server.RegFunc(kRpcMotCalibToolWith6p, MotionCalibTool6P_Handler);
  server.RegFunc(kRpcMotCalibJointZeroScara, MotionCalibJointScara_Handler);
  server.RegFunc(kRpcMotCalibJointZero6std, MotionCalibJoint_Handler);
  server.RegFunc(kRpcMotCalibUser, MotionCalibUser_Handler<mot_calib_user>);
  server.RegFunc(kRpcMotCalibUser2, MotionCalibUser_Handler<mot_calib_user2>);
  server.RegFunc(kRpcMotCalibExtCoord, MotionCalibExtCoord_Handler);

  server.RegFunc(kRpcMotFindRobotMotorBySev, MotionFindMotorBySEV_Handler<mot_find_robot_motor_zero>);
  server.RegFunc(kRpcMotFindExtMotorBySev, MotionFindMotorBySEV_Handler<mot_find_ext_motor_zero>);
  server.RegFunc(kRpcMotFindBaseMotorBySev, MotionFindMotorBySEV_Handler<mot_find_base_motor_zero>);
  server.RegFunc(kRpcMotFindCalibMotorData, [] { return std::bit_cast<rpc_mot_motor_zero>(mot_find_motor_zero()); });
}

}  // namespace tesmar
