#include "pendant/setup/robot/motion_config_form.h"

namespace {

// The range of the two factors.
constexpr double kLeastFactor = 1;
constexpr double kGreatestFactor = 10;
constexpr int kFactorDecimals = 2;

}  // namespace

MotionConfigForm::MotionConfigForm(QWidget* parent) : RecordPage(tr("Motion Config"), Right::Configure, parent) {
  using Cfg = rpc_mot_cfg_motion;

  form.section(tr("General")).needs(Right::Factory);
  form.number(tr("Enable delay time(ms)"), &Cfg::on_delay, Unit::Milli);
  form.number(tr("Disable delay time(ms)"), &Cfg::off_delay, Unit::Milli);
  form.number(tr("Servo delay time(ms)"), &Cfg::servo_delay, Unit::Milli);
  form.number(tr("Filter level"), &Cfg::filter_level);
  form.number(tr("Cycle optimization factor"), &Cfg::vel_ratio_with_jerk)
      .range(kLeastFactor, kGreatestFactor, kFactorDecimals);
  form.number(tr("Move dec time ratio"), &Cfg::move_dec_time_ratio)
      .range(kLeastFactor, kGreatestFactor, kFactorDecimals);

  form.section(tr("Supervision")).needs(Right::Factory);
  form.toggle(tr("Col Sup Enabled in Jogging"), &Cfg::col_sup_jog);
  form.toggle(tr("Col Sup Enabled in Prog"), &Cfg::col_sup_path);
  form.number(tr("Pos error valve(deg)"), &Cfg::err_pos, Unit::Degree);
  form.number(tr("Vel error valve(deg/s)"), &Cfg::err_vel, Unit::Degree);
  form.number(tr("Torque error valve(%)"), &Cfg::err_trq);

  form.section(tr("Manual vel limits")).needs(Right::Factory);
  form.number(tr("Max revolute joint vel(deg/s)"), &Cfg::joint_vel_rot, Unit::Degree);
  form.number(tr("Max prismatic joint vel(mm/s)"), &Cfg::joint_vel_linear, Unit::Milli);
  form.number(tr("Cart rot vel(deg/s)"), &Cfg::cart_vel_rot, Unit::Degree);
  form.number(tr("Linear vel(mm/s)"), &Cfg::cart_vel_linear, Unit::Milli);
  form.number(tr("Jog acc time max(ms)"), &Cfg::jog_acc_time_max, Unit::Milli);

  form.section(tr("Virtual DI")).needs(Right::Factory);
  form.toggle(tr("Virtual mode"), &Cfg::fake_di_mode);
  form.toggle(tr("Virtual safe guard"), &Cfg::fake_di_enable);

  form.section(tr("Tracking")).needs(Right::Factory);
  form.number(tr("Comp max error(mm)"), &Cfg::com_max_error, Unit::Milli);
  form.number(tr("Comp joint vel ratio(%)"), &Cfg::com_joint_vel_ratio, Unit::Percent);

  form.section(tr("Dynamics")).needs(Right::Factory);
  form.toggle(tr("Send ref vel to servo"), &Cfg::ref_vel);
  form.toggle(tr("Send ref trq to servo"), &Cfg::ref_trq);
  form.toggle(tr("Check torque"), &Cfg::check_dyn);

  form.section(tr("User"));
  form.number(tr("External device ready DI"), &Cfg::ext_rdy_di);
  form.number(tr("Prog run enable DI"), &Cfg::enable_prog_run_di);
  form.toggle(tr("Posture self-adjusting"), &Cfg::auto_adjust_rot_angle);
  form.toggle(tr("Motion Error Enabled"), &Cfg::enable_motion_error);

  addCommand(tr("Save"), [this] { save(); });
}

void MotionConfigForm::viewWillAppear() {
  setConfig(system_.motionCfg.motion);
  RecordPage::viewWillAppear();
}

void MotionConfigForm::save() {
  const rpc_mot_cfg_motion motion = obtainConfig(system_.motionCfg.motion);
  if (motion.vel_ratio_with_jerk < kLeastFactor || motion.vel_ratio_with_jerk > kGreatestFactor) {
    return system_.warn(tr("Wrong Cycle optimization factor, the correct value range is [1.0,10.0]"), true);
  }
  system_.saveMotionCfg(motion);
}
