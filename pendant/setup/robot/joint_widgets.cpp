#include "pendant/setup/robot/joint_widgets.h"

#include <QTabBar>

#include "pendant/setup/common/picture_view.h"

namespace {

constexpr double kSquareCentimetres = 10000;  ///< In a square metre.
constexpr double kPerMillimetre = 0.001;      ///< Of what is stored per metre.
constexpr int kTabPointSize = 10;

}  // namespace

UIAxisWidget::UIAxisWidget(int joint, QWidget* parent)
    : QTabWidget(parent),
      joint_(joint),
      kinematics_(new AxisForm<rpc_mot_cfg_joint>),
      servo_(createServoWidget(joint)),
      dynamics_(createDynamicsWidget(joint)),
      collision_(createCollisionWidget(joint)) {
  tabBar()->setFont(Look::font(kTabPointSize));
  addTab(kinematics_, tr("Kinematics"));
  addTab(servo_, tr("Servo motor"));
  addTab(dynamics_, tr("Dynamics"));
  addTab(collision_, tr("Collision detection"));
}

UIAxisWidget::RobotForm* UIAxisWidget::createServoWidget(int joint) {
  auto* form = new RobotForm;
  form->number(tr("Rotor inertia(kg.cm<sup>2</sup>)"), FIELD(dynamics[joint].jm), kSquareCentimetres);
  form->number(tr("Rotor inertia compensation(kg.cm<sup>2</sup>)"), FIELD(dynamics[joint].jm_comp), kSquareCentimetres);
  form->number(tr("Rated speed(r/min)"), FIELD(dynamics[joint].rate_vel), Unit::Rpm);
  form->number(tr("Rated torque(N.m)"), FIELD(dynamics[joint].rate_trq));
  form->number(tr("High speed(r/min)"), FIELD(dynamics[joint].hs_vel), Unit::Rpm);
  form->number(tr("High speed torque(N.m)"), FIELD(dynamics[joint].hs_trq));
  form->number(tr("Torque ratio(%)"), FIELD(dynamics[joint].trq_ratio), Unit::Percent);
  form->number(tr("Torque limit(%)"), FIELD(col_sup[joint].trq_limit), Unit::Percent);
  form->number(tr("Load rate limit"), FIELD(col_sup[joint].load_ratio_limit));
  return form;
}

UIAxisWidget::RobotForm* UIAxisWidget::createDynamicsWidget(int joint) {
  auto* form = new RobotForm;
  form->number(tr("Mass(kg)"), FIELD(dynamics[joint].mass));
  form->heading(tr("Mass center(mm)"));
  form->number("X", FIELD(dynamics[joint].mc_x), Unit::Milli);
  form->number("Y", FIELD(dynamics[joint].mc_y), Unit::Milli);
  form->number("Z", FIELD(dynamics[joint].mc_z), Unit::Milli);
  form->column();
  form->label({});  // Beside the mass.
  form->heading(tr("Link inertia(kg*cm*cm)"));
  form->number("XX", FIELD(dynamics[joint].icx), kSquareCentimetres);
  form->number("YY", FIELD(dynamics[joint].icy), kSquareCentimetres);
  form->number("ZZ", FIELD(dynamics[joint].icz), kSquareCentimetres);
  return form;
}

UIAxisWidget::RobotForm* UIAxisWidget::createCollisionWidget(int joint) {
  auto* form = new RobotForm;
  form->number(tr("Trigger speed valve"), FIELD(col_sup[joint].trigger_ratio));
  form->number(tr("Torque error valve"), FIELD(col_sup[joint].trq_err_ratio));
  form->number(tr("Velocity error valve"), FIELD(col_sup[joint].vel_err_ratio));
  form->number(tr("Drag fric ratio"), FIELD(drag_go[joint].fric_ratio));
  return form;
}

void UIAxisWidget::setCfg(const rpc_mot_cfg_robot& robot) {
  kinematics_->setRecord(robot.joint[joint_]);
  for (RobotForm* form : {servo_, dynamics_, collision_}) form->setRecord(robot);
}

void UIAxisWidget::obtainCfg(rpc_mot_cfg_robot& robot) const {
  kinematics_->readInto(robot.joint[joint_]);
  for (const RobotForm* form : {servo_, dynamics_, collision_}) form->readInto(robot);
}

void UIAxisWidget::setDynamicsVisible(bool visible) {
  for (RobotForm* form : {servo_, dynamics_}) {
    if (isTabVisible(indexOf(form)) != visible) setTabVisible(indexOf(form), visible);
  }
}

UISpringWidget::UISpringWidget(QWidget* parent)
    : QTabWidget(parent), values_(*new BoundForm<rpc_mot_cfg_joint_spring>) {
  using Spring = rpc_mot_cfg_joint_spring;
  values_.toggle(tr("Enabled"), &Spring::active);
  values_.number(tr("Fixed Point X(mm)"), &Spring::fix_x, Unit::Milli);
  values_.number(tr("Fixed Point Z(mm)"), &Spring::fix_z, Unit::Milli);
  values_.number(tr("Moving Point X(mm)"), &Spring::move_x, Unit::Milli);
  values_.number(tr("Moving Point Z(mm)"), &Spring::move_z, Unit::Milli);
  values_.number(tr("Spring k(N/mm)"), &Spring::spr_k, kPerMillimetre);
  values_.number(tr("Initial Force(N)"), &Spring::spr_init_f);

  tabBar()->setFont(Look::font(kTabPointSize));
  addTab(&values_, tr("Values"));
  addTab(new PictureView(":/assets/images/spring2.svg"), tr("Diagram"));
}
