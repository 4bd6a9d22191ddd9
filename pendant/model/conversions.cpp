#include "pendant/model/conversions.h"

#include "pendant/kit/vutils.h"

namespace VUtils {
namespace {

using Six = std::array<double, 6>;

constexpr double kInertiaRatio = kMillimetresPerMetre * kMillimetresPerMetre;

constexpr double toShownUnits(double value, bool linear) { return value * UnitHelper::getJointRatio(linear); }

Six convertAxes(const Six& values, const rpc_mot_motion_info& info, std::size_t firstAxis, int count,
                double (*convert)(double, bool)) {
  Six result{};
  for (int i = 0; i < std::min<int>(count, values.size()); ++i) {
    result[i] = convert(values[i], info.axis_info[firstAxis + i].is_linear != 0);
  }
  return result;
}

constexpr double toMillimetres(double metres) { return toShownUnits(metres, true); }
constexpr double toDegrees(double radians) { return toShownUnits(radians, false); }
constexpr double toMetres(double millimetres) { return UnitHelper::toMotionUnits(millimetres, true); }
constexpr double toRadians(double degrees) { return UnitHelper::toMotionUnits(degrees, false); }

Six valuesOf(const rpc_se_frame& frame) { return {frame.x, frame.y, frame.z, frame.rx, frame.ry, frame.rz}; }

}  // namespace

SeRobJoint convertToSeRobJoint(const rpc_mot_rob_joint& joints, const rpc_mot_motion_info& info) {
  return convertAxes(joints, info, 0, info.rob_axis_num, toShownUnits);
}

rpc_mot_rob_joint convertToRpcRobJoint(const SeRobJoint& joints, const rpc_mot_motion_info& info) {
  return convertAxes(joints, info, 0, info.rob_axis_num, UnitHelper::toMotionUnits);
}

SeExtJoint convertToSeExtJoint(const rpc_mot_ext_joint& joints, const rpc_mot_motion_info& info) {
  return convertAxes(joints, info, kRpcFirstExtAxis, info.ext_axis_num, toShownUnits);
}

rpc_mot_ext_joint convertToRpcExtJoint(const SeExtJoint& joints, const rpc_mot_motion_info& info) {
  return convertAxes(joints, info, kRpcFirstExtAxis, info.ext_axis_num, UnitHelper::toMotionUnits);
}

SeBaseJoint convertToSeBaseJoint(const rpc_mot_base_joint& joints) {
  return {toMillimetres(joints[0]), toMillimetres(joints[1]), toMillimetres(joints[2])};
}

rpc_mot_base_joint convertToRpcBaseJoint(const SeBaseJoint& joints) {
  return {toMetres(joints[0]), toMetres(joints[1]), toMetres(joints[2])};
}

rpc_se_frame convertToSeFrame(const rpc_mot_frame& frame) {
  return {toMillimetres(frame.x), toMillimetres(frame.y), toMillimetres(frame.z),
          toDegrees(frame.rx),    toDegrees(frame.ry),    toDegrees(frame.rz)};
}

rpc_mot_frame convertToRpcFrame(const rpc_se_frame& frame) { return convertToRpcFrame(valuesOf(frame)); }

Six convertToSeRobData(const rpc_mot_frame& frame) { return valuesOf(convertToSeFrame(frame)); }

rpc_mot_frame convertToRpcFrame(const Six& values) {
  const auto [x, y, z, rx, ry, rz] = values;
  return {toMetres(x), toMetres(y), toMetres(z), toRadians(rx), toRadians(ry), toRadians(rz)};
}

rpc_se_tool convertToSeTool(const rpc_mot_tool& tool) {
  return {convertToSeFrame(tool.frame), tool.stationary, tool.reserved};
}

rpc_mot_tool convertToMotTool(const rpc_se_tool& tool) {
  return {convertToRpcFrame(tool.pose), tool.stationary, tool.reserved};
}

rpc_se_user convertToSeUser(const rpc_mot_user& user) {
  return {convertToSeFrame(user.frame), user.mounting, user.reserved};
}

rpc_mot_user convertToMotUser(const rpc_se_user& user) {
  return {convertToRpcFrame(user.pose), user.mounting, user.reserved};
}

rpc_se_load convertToSeLoad(const rpc_mot_load& load) {
  return {load.mass,
          toMillimetres(load.x),
          toMillimetres(load.y),
          toMillimetres(load.z),
          load.ixx * kInertiaRatio,
          load.iyy * kInertiaRatio,
          load.izz * kInertiaRatio};
}

rpc_mot_load convertToRpcLoad(const rpc_se_load& load) {
  return {load.mass,
          toMetres(load.x),
          toMetres(load.y),
          toMetres(load.z),
          load.ixx / kInertiaRatio,
          load.iyy / kInertiaRatio,
          load.izz / kInertiaRatio};
}

void round20(rpc_mot_frame& frame) {
  for (double* value : {&frame.x, &frame.y, &frame.z, &frame.rx, &frame.ry, &frame.rz}) round20(std::span(value, 1));
}

QString populate(const rpc_se_frame& frame) { return populate(valuesOf(frame)); }

QString populate(const SeRobJoint& joints) { return QString("[%1]").arg(populate(std::span<const double>(joints))); }

}  // namespace VUtils
