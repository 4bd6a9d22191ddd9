// Between the two unit systems: motion records are in metres and radians, program records and everything the operator
// sees in millimetres and degrees.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <numbers>

#include "rpc/motion_status.h"
#include "rpc/script_records.h"

using rpc_se_frame = rpc_se_pose;
using SeRobJoint = std::array<double, 6>;
using SeExtJoint = std::array<double, 6>;
using SeBaseJoint = std::array<double, 3>;

inline constexpr double kMillimetresPerMetre = 1000;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

class UnitHelper {
  Q_DECLARE_TR_FUNCTIONS(UnitHelper)

 public:
  static QString getJointUnit(bool linear) { return linear ? tr("mm") : tr("deg"); }
  /// The title of a pose's value `axis`, 0 to 5: X to Z in millimetres, then Rx to Rz in degrees.
  static QString poseAxisTitle(int axis) {
    return QStringList{tr("X(mm)"), tr("Y(mm)"), tr("Z(mm)"), tr("Rx(deg)"), tr("Ry(deg)"), tr("Rz(deg)")}[axis];
  }
  /// The factor from the controller's value to the one shown.
  static constexpr double getJointRatio(bool linear) { return linear ? kMillimetresPerMetre : kDegreesPerRadian; }
  /// From the value shown to the controller's.
  static constexpr double toMotionUnits(double shown, bool linear) {
    return linear ? shown / kMillimetresPerMetre : shown * kRadiansPerDegree;
  }
};

namespace VUtils {

// `info` says how many axes there are and which are linear. The values of absent axes come out as 0.
SeRobJoint convertToSeRobJoint(const rpc_mot_rob_joint& joints, const rpc_mot_motion_info& info);
rpc_mot_rob_joint convertToRpcRobJoint(const SeRobJoint& joints, const rpc_mot_motion_info& info);
SeExtJoint convertToSeExtJoint(const rpc_mot_ext_joint& joints, const rpc_mot_motion_info& info);
rpc_mot_ext_joint convertToRpcExtJoint(const SeExtJoint& joints, const rpc_mot_motion_info& info);
SeBaseJoint convertToSeBaseJoint(const rpc_mot_base_joint& joints);
rpc_mot_base_joint convertToRpcBaseJoint(const SeBaseJoint& joints);

rpc_se_frame convertToSeFrame(const rpc_mot_frame& frame);
rpc_mot_frame convertToRpcFrame(const rpc_se_frame& frame);
/// The frame as the six robot values of a Cartesian point, and back.
std::array<double, 6> convertToSeRobData(const rpc_mot_frame& frame);
rpc_mot_frame convertToRpcFrame(const std::array<double, 6>& values);

rpc_se_tool convertToSeTool(const rpc_mot_tool& tool);
rpc_mot_tool convertToMotTool(const rpc_se_tool& tool);
rpc_se_user convertToSeUser(const rpc_mot_user& user);
rpc_mot_user convertToMotUser(const rpc_se_user& user);
/// A program's load has no products of inertia.
rpc_se_load convertToSeLoad(const rpc_mot_load& load);
rpc_mot_load convertToRpcLoad(const rpc_se_load& load);

void round20(rpc_mot_frame& frame);

/// The six values in square brackets.
QString populate(const rpc_se_frame& frame);
QString populate(const SeRobJoint& joints);

}  // namespace VUtils
