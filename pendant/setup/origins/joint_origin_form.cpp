#include "pendant/setup/origins/joint_origin_form.h"

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/motion_kinematics.h"
#include "pendant/setup/origins/set_encoder_values_form.h"

JointOriginForm::JointOriginForm(QWidget* parent) : ActionPage(tr("Zero"), parent), axes_(new AxisSelection) {
  axes_->setColumnTitles(MechUnit::Robot, {tr("Mark Pos(deg|mm)")});
  for (int joint = 0; joint < std::ssize(marks_); ++joint) {
    marks_[joint] = VUtils::createNumEdit(120);
    marks_[joint]->setValue(0);
    axes_->addCell(joint, marks_[joint]);
  }
  setBody(axes_);
  rule(axes_->widget()).needs(Right::Configure);

  addCommand(tr("Select All"), [this] { axes_->toggleAll(); });
  addCommand(tr("Set Zero"), [this] { setJointOrigin(); });
  addCommand(tr("Clr Multi-Lap"), [this] { clearMultiCycleValue(); });
  addCommand(tr("Set Enc Values"), [this] { push(new SetEncoderValuesForm); });
  addCommand(tr("Find Zero"), [this] { findOrigin(); });
  allCommands().needs(Right::Configure);
}

void JointOriginForm::viewWillAppear() {
  axes_->showPresentAxes();
  ActionPage::viewWillAppear();
}

bool JointOriginForm::confirm(const QString& title, const QString& question) {
  return axes_->confirmChange({tr("Please select one axis at least"), title, question});
}

void JointOriginForm::setJointOrigin() {
  if (!confirm(tr("Set Joint Zero"), tr("Confirm to set zero?"))) return;
  // Not the position of the last refresh: one from before an earlier change of the zeros would be taken off again.
  if (!system_.syncFrameInfo() || !system_.syncMotionInfo()) return system_.warn(tr("Failed to get zero"));

  // Under the present zeros, the motors stand at the new ones when the joints are their marks short of here.
  rpc_mot_joint joints;
  for (int joint = 0; joint < std::ssize(marks_); ++joint) {
    const double mark = UnitHelper::toMotionUnits(marks_[joint]->doubleValue(), system_.isLinear(joint));
    joints[joint] = system_.curRobJoint[joint] - mark;
  }
  rpc_mot_motor_zero found;
  if (!rpc_mot_get_motor_by_joint(system_.rpc, joints, found)) {
    return system_.warn(tr("Failed to get encoder value by joint value"));
  }
  for (int axis = kFirstExtAxis; axis < kAxisCount; ++axis)
    found[axis] = system_.motionInfo.axis_info[axis].fbk_motor_pos;
  replaceZeros(found, tr("Set zero successfully"), tr("Failed to set zero"));
}

void JointOriginForm::findOrigin() {
  if (!confirm(tr("Find Zero"), tr("Confirm to find zero?"))) return;
  rpc_mot_motor_zero found;
  if (!rpc_mot_find_calib_motor_data(system_.rpc, found)) return system_.warn(tr("Failed to find zero"));
  replaceZeros(found, tr("Find zero successfully"), tr("Failed to find zero"));
}

void JointOriginForm::replaceZeros(const rpc_mot_motor_zero& found, const QString& done, const QString& refused) {
  rpc_mot_motor_zero zero;
  if (!rpc_mot_get_motor_zero(system_.rpc, zero)) return system_.warn(tr("Failed to get zero"));
  for (const int axis : axes_->selectedAxes()) zero[axis] = found[axis];
  if (!rpc_mot_set_motor_zero(system_.rpc, zero)) return system_.warn(refused, true);
  system_.info(done);
}

void JointOriginForm::clearMultiCycleValue() {
  if (!confirm(tr("Clear Multi-Lap Value"), tr("Confirm to clear multi-lap value?"))) return;
  rpc_mot_axis_flags flags;
  for (const int axis : axes_->selectedAxes()) {
    switch (unitOfAxis(axis)) {
      case MechUnit::Robot: flags.rob[axis] = 1; break;
      case MechUnit::ExternalAxes: flags.ext[axis - kFirstExtAxis] = 1; break;
      case MechUnit::Base: flags.base[axis - kFirstBaseAxis] = 1; break;
    }
  }
  if (!rpc_mot_clear_enc_multi_cycle(system_.rpc, flags))
    return system_.warn(tr("Failed to clear multi-lap value"), true);
  system_.info(tr("Clear multi-lap value successfully"));
}
