#include "pendant/apps/pallet/pallet_moves.h"

#include <algorithm>

#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/vutils.h"

std::optional<PalletGoal> PalletMoves::pickGoal(QWidget* parent) {
  const std::optional<int> chosen = UIComboDialog::pick({tr("goto put"), tr("goto pre"), tr("goto leave")}, -1, parent);
  if (!chosen || *chosen < int(PalletGoal::Put) || *chosen > int(PalletGoal::Leave)) return std::nullopt;
  return PalletGoal(*chosen);
}

void PalletMoves::move(VSystem& system, const std::array<double, 6>& pose, const SeExtJoint& ext,
                       const SeBaseJoint& base, int tool, int user, int configuration) {
  rpc_mot_frame_target target;
  if (!system.getCurrentFrameTarget(target)) return system.warn(tr("Failed to get the current position"));
  target.frame = VUtils::convertToRpcFrame(pose);
  target.ext = VUtils::convertToRpcExtJoint(ext, system.motionInfo);
  target.base = VUtils::convertToRpcBaseJoint(base);
  system.jogProxy->movePoint(target, user - 1, tool - 1, system.jogProxy->loadId(), configuration);
}

void PalletMoves::move(VSystem& system, const rpc_PalletP& point, int tool, int user, int configuration,
                       const std::array<double, 3>& shift) {
  move(system, {point.X + shift[0], point.Y + shift[1], point.Z + shift[2], point.RX, point.RY, point.RZ},
       {point.EXTJ1, point.EXTJ2, point.EXTJ3, point.EXTJ4, point.EXTJ5, point.EXTJ6},
       {point.BASEJ1, point.BASEJ2, point.BASEJ3}, tool, user, configuration);
}

bool PalletMoves::teachStack(rpc_StackP& point) const {
  // The position cached by the refresh may be old: the point is taught where the robot is now.
  if (!system_.syncFrameInfo()) return system_.fail(tr("Failed to get the current position"));
  const rpc_se_frame& now = system_.curSeFrame;
  double angle = 0;
  if (!rpc_pallet_cal_angle(system_.rpc, {reference_[3], reference_[4], reference_[5]}, {now.rx, now.ry, now.rz},
                            angle)) {
    return system_.fail(tr("Teach failed,please retry."));
  }
  point.X = now.x - reference_[0];
  point.Y = now.y - reference_[1];
  point.Z = 0;
  point.RZ = angle;
  return true;
}

bool PalletMoves::teachCorner(rpc_PalletP& corner) const {
  if (!system_.syncFrameInfo()) return system_.fail(tr("Failed to get the current position"));
  const rpc_se_frame& now = system_.curSeFrame;
  corner.X = now.x - reference_[0];
  corner.Y = now.y - reference_[1];
  corner.Z = now.z - reference_[2];
  corner.RX = now.rx;
  corner.RY = now.ry;
  corner.RZ = now.rz;
  std::copy(system_.curSeExtJoint.begin(), system_.curSeExtJoint.end(), &corner.EXTJ1);
  std::copy(system_.curSeBaseJoint.begin(), system_.curSeBaseJoint.end(), &corner.BASEJ1);
  corner.CONFIG = system_.curCfg;
  return true;
}

std::array<double, 3> PalletMoves::offsetOf(const rpc_Stack& stack, PalletGoal goal) const {
  if (goal == PalletGoal::Put) return {};
  if (stack.useAssist != 0) {
    const std::array<double, 6>& assist = goal == PalletGoal::Pre ? para_.preP : para_.leaveP;
    return {assist[0] - reference_[0], assist[1] - reference_[1], assist[2] - reference_[2]};
  }
  const rpc_StackP& offset = goal == PalletGoal::Pre ? stack.preP : stack.levP;
  return {offset.X, offset.Y, offset.Z};
}

void PalletMoves::gotoStack(const rpc_Stack& stack, PalletGoal goal) const {
  std::array<double, 3> orientation{};
  if (!rpc_pallet_cal_pose(system_.rpc, {reference_[3], reference_[4], reference_[5]}, orientation, stack.objP.RZ)) {
    return system_.warn(tr("Calculate target failed, please retry."));
  }
  const auto [dx, dy, dz] = offsetOf(stack, goal);
  move(system_,
       {reference_[0] + stack.objP.X + dx, reference_[1] + stack.objP.Y + dy, reference_[2] + stack.objP.Z + dz,
        orientation[0], orientation[1], orientation[2]},
       para_.referenceEXT, para_.referenceBASE, para_.tool, para_.user, para_.referenceCONFIG);
}

void PalletMoves::gotoCorner(const rpc_PalletP& corner, const rpc_Stack& offsets, PalletGoal goal) const {
  const auto [dx, dy, dz] = offsetOf(offsets, goal);
  move(system_, corner, para_.tool, para_.user, para_.referenceCONFIG,
       {reference_[0] + dx, reference_[1] + dy, reference_[2] + dz});
}
