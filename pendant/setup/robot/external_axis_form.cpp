#include "pendant/setup/robot/external_axis_form.h"

#include "pendant/setup/calibration/ext_coords_form.h"
#include "pendant/setup/robot/axis_form.h"

namespace {

constexpr int kExtAxisCount = std::tuple_size_v<rpc_mot_ext_joint>;

/// What an axis starts from when it is added.
constexpr rpc_mot_cfg_joint kNewAxis{
    .gear_ratio = 100,
    .pos_min = -std::numbers::pi,
    .pos_max = std::numbers::pi,
    .vel_max = std::numbers::pi,
    .acc_time = 0.3,
    .m_vel_max = 5000 / Unit::Rpm,
    .enc_res = 17,
};

}  // namespace

ExternalAxisForm::ExternalAxisForm(QWidget* parent) : RecordPage(tr("External Axis"), Right::Configure, parent) {
  form.section(tr("General"));
  dof_ = form.choice(tr("Dof"), &Axes::dof, countsUpTo(kExtAxisCount));
  form.choice(tr("External Axis Mounted on TOOL0"), &Axes::mount_on_robot, countsUpTo(kExtAxisCount));
  form.section(tr("Synchronization"));
  for (int axis = 0; axis < kExtAxisCount; ++axis) addSyncRow(axis);
  for (int axis = 0; axis < kExtAxisCount; ++axis) addAxisSection(axis);

  addCommand(tr("Calib Ext Axes"), [this] {
    system_.loadMotionConfig();
    push(new ExtCoordsForm);
  });
  addCommand(tr("Save"), [this] { save(); });
}

Condition ExternalAxisForm::exists(int axis) const {
  return [this, axis] { return axis < dof_->currentIndex(); };
}

void ExternalAxisForm::addSyncRow(int axis) {
  UICombo* joint = VUtils::createCombo({tr("None"), "J1", "J2", "J3", "J4", "J5", "J6"});
  form.add(tr("External Axis %1").arg(axis + 1), joint).width(100).visibleWhen(exists(axis));
  form.bind([=](const Axes& axes) { joint->setCurrentChoice(axis < axes.dof ? axes.sync_with_rob_joint[axis] : 0); },
            [=](Axes& axes) {
              if (axis < axes.dof) axes.sync_with_rob_joint[axis] = joint->currentChoice();
            });
}

void ExternalAxisForm::addAxisSection(int axis) {
  auto* fields = new ExternalAxisWidget;
  form.section(QString("E%1").arg(axis + 1), fields).visibleWhen(exists(axis));
  form.bind([=](const Axes& axes) { fields->setRecord(axis < axes.dof ? axes.joint[axis] : kNewAxis); },
            [=](Axes& axes) {
              if (axis < axes.dof) fields->readInto(axes.joint[axis]);
            });
}

QString ExternalAxisForm::validateConfig(const Axes& axes) {
  if (!std::ranges::all_of(std::span(axes.joint).first(axes.dof), hasSoundAccTime)) {
    return tr("Wrong acc time for the external axis, the correct value range is 1~1000ms");
  }
  if (axes.mount_on_robot <= axes.dof) return {};
  return axes.dof == 0 ? tr("The external axis mounted on TOOL0 must be 0 because there's no external axis")
                       : tr("The external axis mounted on TOOL0 must be in range 0~%1").arg(axes.dof);
}

void ExternalAxisForm::save() {
  // From the cache, which has the frames that were calibrated since this page was opened.
  const Axes axes = obtainConfig(system_.motionCfg.ext);
  if (const QString refusal = validateConfig(axes); !refusal.isEmpty()) return VUtils::warningBox(this, refusal);
  system_.saveExtAxisCfg(axes);
}
