// Teaching the stacks and corners of a style from the robot's position, and moving the robot to them.
#include "pendant/apps/pallet/pallet_style_form.h"

#include <algorithm>

#include "pendant/kit/dialogs/combo_dialog.h"

void PalletStyleForm::teachStackPoint(rpc_StackP& point) {
  if (!system_.syncFrameInfo()) return system_.warn(tr("Failed to get the current position"));
  const rpc_se_frame& now = system_.curSeFrame;
  double angle = 0;
  if (!rpc_pallet_cal_angle(system_.rpc, {reference_[3], reference_[4], reference_[5]}, {now.rx, now.ry, now.rz},
                            angle)) {
    return system_.warn(tr("Teach failed,please retry."));
  }
  point.X = now.x - reference_[0];
  point.Y = now.y - reference_[1];
  point.Z = 0;  // The layer's height gives the Z of its stacks.
  point.RZ = angle;
}

void PalletStyleForm::teachCorner(rpc_PalletP& corner) {
  if (!system_.syncFrameInfo()) return system_.warn(tr("Failed to get the current position"));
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
}

void PalletStyleForm::gotoPoint() {
  readPage(-1);
  if (!para_) return;
  const bool corner = working_.styleType == kFourPointStyle;
  if (corner ? !hasCorner() : !chosenStack()) return;
  const std::optional<int> chosen = UIComboDialog::pick({tr("goto put"), tr("goto pre"), tr("goto leave")}, -1, this);
  if (!chosen || *chosen < 0 || *chosen > int(Goal::Leave)) return;
  if (corner) return gotoCorner(working_.point4[std::size_t(corner_)], Goal(*chosen));
  gotoStack(*chosenStack(), Goal(*chosen));
}

std::array<double, 3> PalletStyleForm::offsetOf(const rpc_Stack& stack, Goal goal) const {
  if (goal == Goal::Put) return {};
  if (stack.useAssist != 0) {
    const std::array<double, 6>& assist = goal == Goal::Pre ? para_->preP : para_->leaveP;
    return {assist[0] - reference_[0], assist[1] - reference_[1], assist[2] - reference_[2]};
  }
  const rpc_StackP& offset = goal == Goal::Pre ? stack.preP : stack.levP;
  return {offset.X, offset.Y, offset.Z};
}

void PalletStyleForm::gotoStack(const rpc_Stack& stack, Goal goal) {
  std::array<double, 3> orientation{};
  if (!rpc_pallet_cal_pose(system_.rpc, {reference_[3], reference_[4], reference_[5]}, orientation, stack.objP.RZ)) {
    return system_.warn(tr("Calculate target failed, please retry."));
  }
  const auto [dx, dy, dz] = offsetOf(stack, goal);
  move({reference_[0] + stack.objP.X + dx, reference_[1] + stack.objP.Y + dy, reference_[2] + stack.objP.Z + dz,
        orientation[0], orientation[1], orientation[2]},
       para_->referenceEXT, para_->referenceBASE);
}

void PalletStyleForm::gotoCorner(const rpc_PalletP& corner, Goal goal) {
  const auto [dx, dy, dz] = offsetOf(working_.firstStack, goal);
  move({reference_[0] + corner.X + dx, reference_[1] + corner.Y + dy, reference_[2] + corner.Z + dz, corner.RX,
        corner.RY, corner.RZ},
       {corner.EXTJ1, corner.EXTJ2, corner.EXTJ3, corner.EXTJ4, corner.EXTJ5, corner.EXTJ6},
       {corner.BASEJ1, corner.BASEJ2, corner.BASEJ3});
}

void PalletStyleForm::move(const std::array<double, 6>& pose, const SeExtJoint& ext, const SeBaseJoint& base) {
  rpc_mot_frame_target target;
  if (!system_.getCurrentFrameTarget(target)) return system_.warn(tr("Failed to get the current position"));
  target.frame = VUtils::convertToRpcFrame(pose);
  target.ext = VUtils::convertToRpcExtJoint(ext, system_.motionInfo);
  target.base = VUtils::convertToRpcBaseJoint(base);
  system_.jogProxy->movePoint(target, para_->user - 1, para_->tool - 1, system_.jogProxy->loadId(),
                              para_->referenceCONFIG);
}
