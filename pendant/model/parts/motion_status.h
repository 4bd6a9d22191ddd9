// The part of `VSystem` that knows what the robot is doing and where it is. Read every 200 ms; whoever needs the
// position of this very moment calls `syncFrameInfo` first.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "pendant/model/conversions.h"
#include "pendant/model/types.h"

class VSystem;

class MotionStatus {
 public:
  rpc_mot_motion_info motionInfo{};
  bool syncMotionInfo();

  MotionState motionState() const { return motionInfo.state; }
  /// The mode that the controller is in.
  OperationMode reportedMode() const { return motionInfo.mode; }
  /// Anything but error and disabled.
  bool isServoOn() const { return motionState() > MotionState::Disable; }
  /// As `isServoOn`, but no longer while the drives are being switched off.
  bool isPowered() const { return motionState() > MotionState::Disabling; }
  /// Powered, and neither in an emergency stop nor guided by hand.
  bool canMove() const { return isPowered() && motionState() <= MotionState::Stop; }
  bool isDragging() const { return motionInfo.drag_go == 1; }
  bool isEcatReady() const { return motionInfo.ecat_ready == 1; }
  bool areJointLimitsOn() const { return motionInfo.joint_limit != 0; }
  bool isInAnyZone() const;

  /// The axes that exist, by their numbers in the row of fifteen.
  std::vector<int> axesOf(MechUnit unit) const;
  std::vector<int> presentAxes() const;
  bool hasExtAxis() const { return !axesOf(MechUnit::ExternalAxes).empty(); }
  bool hasBaseAxis() const { return !axesOf(MechUnit::Base).empty(); }
  /// A robot with four joints has only X, Y, Z and Rz.
  bool turnsOnlyAboutZ() const { return motionInfo.rob_axis_num == 4; }
  // `axis` must be one of the fifteen.
  bool isLinear(int axis) const { return axis >= kFirstBaseAxis || motionInfo.axis_info[axis].is_linear != 0; }
  bool isAtLimit(int axis) const;
  /// Millimetres or degrees.
  double shownPosition(int axis) const;

  // The position in metres and radians, and as it is shown. The frame is that of the jog tool in the jog user frame.
  rpc_mot_rob_joint curRobJoint{};
  rpc_mot_ext_joint curExtJoint{};
  rpc_mot_base_joint curBaseJoint{};
  rpc_mot_frame curFrame{};
  int curCfg = 0;
  SeRobJoint curSeRobJoint{};
  SeExtJoint curSeExtJoint{};
  SeBaseJoint curSeBaseJoint{};
  rpc_se_frame curSeFrame{};
  bool syncFrameInfo();

  /// Fills a point of the kind that `point.is_joint` says from the values above.
  void getCurrentSePoint(rpc_se_point& point) const;
  /// The same with a tool and a user offset taken out of the robot values; either may be null.
  bool getCurrentSePoint(rpc_se_point& point, const rpc_mot_frame* tool, const rpc_mot_frame* user) const;

  // These ask the controller, and leave their results alone when it does not answer.
  bool getCurrentJointTarget(rpc_mot_joint_target& target);
  bool getCurrentFrameTarget(rpc_mot_frame_target& target, int& configuration, int tool, int user) const;
  /// For the jog tool and user frame.
  bool getCurrentFrameTarget(rpc_mot_frame_target& target) const;
  bool getCurrentSeFrame(rpc_se_frame& frame, int& configuration, int tool, int user) const;

  /// Where the conveyor that is being tracked stands, in millimetres: 0 when none is active, nothing when it cannot be
  /// read. The conveyor-tracking package supplies the answer.
  std::optional<double> getActiveCtp() const { return ctpSource_ ? ctpSource_() : std::nullopt; }
  void setCtpSource(std::function<std::optional<double>()> source) { ctpSource_ = std::move(source); }

  /// The drive maker's explanation of an error code; empty when there is none.
  QString getServoErrorInfo(rpc_mot_srv_type_enum servoType, unsigned code) const;
  bool setJointLimit(bool on);
  bool ignoreCollisionInput(double seconds);

 protected:
  explicit MotionStatus(VSystem& system) : system_(system) {}

 private:
  VSystem& system_;
  std::function<std::optional<double>()> ctpSource_;
};
