#include "pendant/setup/robot/axis_form.h"

#include "pendant/model/conversions.h"

template <class Axis>
AxisForm<Axis>::AxisForm(QWidget* parent) : BoundForm<Axis>(parent) {
  if constexpr (std::is_same_v<Axis, rpc_mot_cfg_base_joint>) {
    addFlag(tr("Enable"), &Axis::enable);
  } else {
    type_ = this->choice(tr("Type"), &Axis::type, {tr("Revolute"), tr("Prismatic")});
  }
  this->number(tr("Reduction ratio"), &Axis::gear_ratio);
  addLimit(tr("Minimum pos(deg)"), tr("Minimum pos(mm)"), &Axis::pos_min);
  addLimit(tr("Maximum pos(deg)"), tr("Maximum pos(mm)"), &Axis::pos_max);
  addLimit(tr("Maximum vel(deg/s)"), tr("Maximum vel(mm/s)"), &Axis::vel_max);
  this->number(tr("Acc Time(1~1000ms)"), &Axis::acc_time, Unit::Milli);
  this->number(tr("Motor max speed(r/min)"), &Axis::m_vel_max, Unit::Rpm);
  addFlag(tr("Inverse motor dir"), &Axis::inverse);
  this->number(tr("Servo node id"), &Axis::node_id);
  this->number(tr("Encoder resolution"), &Axis::enc_res);
}

template <class Axis>
bool AxisForm<Axis>::isLinear() const {
  return !type_ || type_->currentIndex() != 0;
}

template <class Axis>
void AxisForm<Axis>::addFlag(const QString& label, std::int32_t Axis::*flag) {
  QtMaterialToggle* toggle = this->add(label, VUtils::createToggle());
  this->bind([=](const Axis& axis) { toggle->setChecked(axis.*flag != 0); },
             [=](Axis& axis) { axis.*flag = toggle->isChecked(); });
}

// Another type leaves the number as it is shown: 180 degrees become 180 millimetres.
template <class Axis>
void AxisForm<Axis>::addLimit(const QString& rotaryLabel, const QString& linearLabel, double Axis::*limit) {
  UINumEdit* edit =
      this->number(rotaryLabel, limit).labelledBy([=, this] { return isLinear() ? linearLabel : rotaryLabel; });
  const auto followType = [this, edit] { edit->setRatio(UnitHelper::getJointRatio(isLinear())); };
  if (type_) QObject::connect(type_, &UICombo::currentIndexChanged, edit, followType);
  followType();
}

template class AxisForm<rpc_mot_cfg_joint>;
template class AxisForm<rpc_mot_cfg_base_joint>;

QStringList countsUpTo(int last) {
  QStringList counts;
  for (int count = 0; count <= last; ++count) counts << QString::number(count);
  return counts;
}
