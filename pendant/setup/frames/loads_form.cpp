#include "pendant/setup/frames/loads_form.h"

#include "pendant/setup/common/rights.h"

LoadsForm::LoadsForm(QWidget* parent) : RecordsForm(tr("Loads"), tr("Mass(kg)"), VarType::LOAD, parent) {}

QString LoadsForm::summary(int index) const { return VUtils::populateDouble(system_.loads[index].mass, 3); }

UIViewController* LoadsForm::createEditor(int index) const { return new LoadForm(index, system_.loads[index]); }

QString LoadsForm::runningText() const { return tr("The program is running and modifying parameters is not allowed."); }

LoadForm::LoadForm(int index, const rpc_se_load& load, QWidget* parent)
    : RecordPage(tr("LOAD[%1]").arg(index + 1), Right::Edit, parent), index_(index) {
  form.number(tr("Mass(kg)"), &rpc_se_load::mass);
  form.number(tr("Mass center X(mm)"), &rpc_se_load::x);
  form.number(tr("Mass center Y(mm)"), &rpc_se_load::y);
  form.number(tr("Mass center Z(mm)"), &rpc_se_load::z);
  form.number(tr("Inertia XX(kg.mm<sup>2</sup>)"), &rpc_se_load::ixx);
  form.number(tr("Inertia YY(kg.mm<sup>2</sup>)"), &rpc_se_load::iyy);
  form.number(tr("Inertia ZZ(kg.mm<sup>2</sup>)"), &rpc_se_load::izz);
  addCommand(tr("Clear"), [this] { setConfig({}); });
  addCommand(tr("Calc Inertia"), [this] { openCalculator(); });
  addCommand(tr("Ok"), [this] { save(); });
  addCancel();
  setConfig(load);
}

void LoadForm::openCalculator() {
  auto* calculator = findViewController<InertiaCalcForm>();
  calculator->setMass(obtainConfig().mass);
  connect(calculator, &InertiaCalcForm::editingFinished, this, &LoadForm::onInertiaEditingFinished,
          Qt::UniqueConnection);
  push(calculator);
}

void LoadForm::onInertiaEditingFinished(const Inertia& inertia) {
  rpc_se_load load = obtainConfig();
  load.ixx = inertia.ixx;
  load.iyy = inertia.iyy;
  load.izz = inertia.izz;
  setConfig(load);
  save();
}

void LoadForm::save() {
  if (!ensureRight(Right::Edit)) return;
  if (!system_.setLoad(index_, obtainConfig()))
    return system_.warn(tr("Failed to modify the LOAD[%1]").arg(index_ + 1));
  pop();
}
