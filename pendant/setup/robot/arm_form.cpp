#include "pendant/setup/robot/arm_form.h"

#include <QGridLayout>
#include <QLabel>

#include "pendant/frame/main_form.h"
#include "pendant/setup/common/pose_fields.h"
#include "pendant/setup/robot/joint_widgets.h"
#include "pendant/setup/robot/link_widget.h"
#include "pendant/setup/robot/probe_form.h"

namespace {

constexpr int kJointCount = std::tuple_size_v<rpc_mot_rob_joint>;
constexpr const char* kAutotunePage = "AutotuneForm";

/// The auto-tuning pages come with the applications; without them the arm offers none.
const PageRegistry* tuningPages() {
  const MainForm* main = MainForm::instance();
  return main && main->pages().has(kAutotunePage) ? &main->pages() : nullptr;
}

}  // namespace

ArmForm::ArmForm(QWidget* parent) : RecordPage(tr("Arm"), Right::Factory, parent), links_(new LinkWidget) {
  addGeneralSection();
  form.section(tr("Base"));
  PoseFields::add(form, &Robot::base);
  addLinkSection();
  for (int joint = 0; joint < kJointCount; ++joint) addJointSection(joint);
  addSpringSection();
  onDofComboChanged();

  addCommand(tr("Probe"), [this] { push(new ProbeForm); });
  // A page of its own at each visit, deleted when it is closed: a run is followed afresh from what the controller says.
  addCommand(tr("Autotune"), [this] {
    if (const PageRegistry* pages = tuningPages()) push(pages->open(kAutotunePage));
  }).visibleWhen([] { return tuningPages() != nullptr; });
  addCommand(tr("Save"), [this] { save(); });
}

void ArmForm::addGeneralSection() {
  form.section(tr("General"));
  form.text(tr("Name"), &Robot::name);
  // The count comes before the type, whose items depend on it.
  dof_ = form.choice(tr("Dof"), &Robot::dof, countsUpTo(kJointCount)).onChange([this] { onDofComboChanged(); });
  type_ = form.choice(tr("Type"), &Robot::type, {}).onChange([this] { updateLinkWidget(); });
  form.number(tr("Max linear velocity(m/s)"), &Robot::vmax);
  form.heading(tr("Coupling A/B"));
  addCouplings();
}

void ArmForm::addCouplings() {
  const std::pair<QString, double Robot::*> couplings[] = {
      {tr("Axis 2/3"), &Robot::couple32}, {tr("Axis 4/3"), &Robot::couple34}, {tr("Axis 4/5"), &Robot::couple54},
      {tr("Axis 4/6"), &Robot::couple64}, {tr("Axis 5/6"), &Robot::couple65},
  };
  auto* block = new QWidget;
  auto* grid = new QGridLayout(block);
  grid->setContentsMargins({});
  grid->setVerticalSpacing(4);
  for (int place = 0; const auto& [label, coupling] : couplings) {
    UINumEdit* edit = VUtils::createNumEdit();
    edit->setFormat('d');
    grid->addWidget(VUtils::createLabel(label), place / 2, place % 2 * 2);
    grid->addWidget(edit, place / 2, place % 2 * 2 + 1);
    form.bind([edit, field = coupling](const Robot& robot) { edit->setValue(robot.*field); },
              [edit, field = coupling](Robot& robot) { robot.*field = edit->doubleValue(); });
    ++place;
  }
  form.wide(block);
}

void ArmForm::addLinkSection() {
  form.section(tr("Link"), links_);
  form.bind([this](const Robot& robot) { links_->setValues(robot.length); },
            [this](Robot& robot) { links_->readInto(robot.length); });
}

void ArmForm::addJointSection(int joint) {
  auto* tabs = new UIAxisWidget(joint);
  joints_ << tabs;
  form.section(QString("J%1").arg(joint + 1), tabs).visibleWhen([this, joint] { return joint < dof_->currentIndex(); });
  form.bind(
      [=](const Robot& robot) {
        if (joint < robot.dof) tabs->setCfg(robot);
      },
      [=](Robot& robot) {
        if (joint < robot.dof) tabs->obtainCfg(robot);
      });
}

void ArmForm::addSpringSection() {
  auto* spring = new UISpringWidget;
  form.section(tr("J2 Spring"), spring);
  form.bind([spring](const Robot& robot) { spring->setCfg(robot.spring_J2); },
            [spring](Robot& robot) { spring->obtainCfg(robot.spring_J2); });
}

void ArmForm::onDofComboChanged() {
  const Choices types = RobotTypes::withJoints(dof_->currentIndex());
  type_->setItems(types.texts, types.values);
  updateLinkWidget();
}

void ArmForm::updateLinkWidget() {
  links_->setType(RobotType{type_->currentValue()});
  form.refresh();
}

void ArmForm::applyRules() {
  for (UIAxisWidget* joint : joints_) joint->setDynamicsVisible(Kit::allowed(Right::Factory));
  RecordPage::applyRules();
}

void ArmForm::save() {
  const Robot robot = obtainConfig();
  if (!std::ranges::all_of(std::span(robot.joint).first(robot.dof), hasSoundAccTime)) {
    return VUtils::warningBox(this, tr("Wrong joint acc time, the correct value range is 1~1000ms"));
  }
  system_.saveRobotCfg(robot);
}
