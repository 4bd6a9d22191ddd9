#include "pendant/setup/robot/base_form.h"

#include "pendant/setup/robot/axis_form.h"

BaseForm::BaseForm(QWidget* parent) : RecordPage(tr("Base"), Right::Configure, parent) {
  const QStringList titles{tr("Base X"), tr("Base Y"), tr("Base Z")};
  for (int axis = 0; axis < titles.size(); ++axis) {
    auto* fields = new BaseWidget;
    form.section(titles[axis], fields);
    form.bind([=](const BaseAxes& axes) { fields->setRecord(axes[axis]); },
              [=](BaseAxes& axes) { fields->readInto(axes[axis]); });
  }
  addCommand(tr("Save"), [this] { save(); });
}

void BaseForm::save() {
  const BaseAxes axes = obtainConfig();
  if (std::ranges::any_of(axes, [](const auto& axis) { return axis.enable && !hasSoundAccTime(axis); })) {
    return VUtils::warningBox(this, tr("Wrong acc time for the base joints, the correct value range is 1~1000ms"));
  }
  system_.saveBaseCfg(axes);
}
