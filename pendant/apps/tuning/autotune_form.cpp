#include "pendant/apps/tuning/autotune_form.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <cmath>

#include "pendant/kit/look.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/table_widget.h"

namespace {

/// The speed points shown, as indexes into the twelve of `kRpcTunedSpeeds`: 1, 10, 30, 50, 70 and 100 %.
constexpr std::array kShownSpeeds{0, 2, 4, 6, 8, 11};
constexpr int kInertiaColumn = kShownSpeeds.size() + 1;

QLabel* note(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setFont(Look::font(11));
  return label;
}

/// Shows a value and remembers it, so that an editor left alone gives it back to the last bit.
void load(UINumEdit* edit, double value) {
  edit->setValue(value);
  edit->setProperty("loaded", edit->text());
}

double valueOf(const UINumEdit* edit, double loaded) {
  return edit->text() == edit->property("loaded").toString() ? loaded : edit->doubleValue();
}

int robotJoints() { return std::clamp(VSystem::instance().motionInfo.rob_axis_num, 0, int(kRpcTunedJoints)); }

}  // namespace

AutotuneForm::AutotuneForm(QWidget* parent)
    : ActionPage(tr("Autotune"), parent), state_(VUtils::createLabel({})), table_(new UITableWidget) {
  QList<UITableWidget::Column> columns{{tr("Axis\\Speed"), 0}};
  for (const int speed : kShownSpeeds) columns.append({QString("%1%").arg(kRpcTunedSpeeds[speed]), 70});
  columns.append({tr("Inertia"), 0});
  table_->setColumns(columns);
  table_->setFont(Look::font(11));
  table_->horizontalHeader()->setFont(Look::font(11));
  table_->setFrameShape(QFrame::NoFrame);
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(5, 0, 5, 5);
  column->setSpacing(5);
  column->addWidget(state_);
  column->addWidget(table_);
  column->addWidget(
      note(tr("Friction force unit: The ratio of friction force to motor rated torque; Inertia unit: "
              "The ratio of inertia to the motor rotor inertia)")));
  auto* hints = new QHBoxLayout;
  auto* icon = new QLabel;
  icon->setPixmap(QIcon(":/assets/icons/action/ic_info_outline_24px.svg").pixmap(24, 24));
  icon->setAlignment(Qt::AlignTop);
  QLabel* text =
      note(QString("1.%1\n2.%2\n3.%3")
               .arg(tr("The velocity ratio must be 100"), tr("Test run can be operated in manual or automatic mode"),
                    tr("Formal run can only be operated in automatic mode")));
  text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  hints->addWidget(icon, 0, Qt::AlignTop);
  hints->addWidget(text, 1);
  column->addLayout(hints);
  setBody(body);

  // The controller logs why it refuses a run.
  const auto idle = [this] { return phase_ == rpc_autotune_phase_enum::Idle; };
  addCommand(tr("Normal Run"), [this] { rpc_autotune_run(system_.rpc); }).enabledWhen(idle);
  addCommand(tr("Stop"), [this] { rpc_autotune_stop(system_.rpc); }).enabledWhen([idle] { return !idle(); });
  addCommand(tr("Test Run"), [this] { rpc_autotune_test_run(system_.rpc); }).enabledWhen(idle);
  addCommand(tr("Settings"), [this] { push(new AutotuneSettingsForm); }).enabledWhen(idle);
}

QString AutotuneForm::number(double ratio) {
  if (ratio == 0) return "0";
  return QString::asprintf("%.2f", ratio * 100);
}

QString AutotuneForm::phaseName(const rpc_autotune_probe& probe) {
  using Phase = rpc_autotune_phase_enum;
  switch (probe.phase) {
    case Phase::Idle: return tr("Idle");
    case Phase::GoHome: return tr("Go home");
    case Phase::TestRun: return tr("Test run");
    case Phase::WarmUp:
      return tr("Warming-up(Completion time%1s/Total time:%2s)").arg(probe.warm_up_done).arg(probe.warm_up_total);
    case Phase::Friction: return tr("Friction force tunning");
    case Phase::Inertia: return tr("Inertia tunning");
    case Phase::Save: return tr("Saving");
    case Phase::Stop: return tr("Stop error");
  }
  return {};
}

void AutotuneForm::updateView() {
  const int joints = robotJoints();
  table_->setRowCount(joints);
  rpc_autotune_probe probe{};
  if (rpc_autotune_get_probe(system_.rpc, probe)) {
    const QString name = phaseName(probe);
    state_->setText(name.isEmpty() ? QString() : tr("Current State:%1").arg(name));
    phase_ = probe.phase;
  } else {
    probe = {};
  }
  for (int joint = 0; joint < joints; ++joint) {
    table_->setValue(joint, 0, tr("Axis %1").arg(joint + 1));
    for (std::size_t speed = 0; speed < kShownSpeeds.size(); ++speed) {
      table_->setValue(joint, int(speed) + 1, number(probe.friction[joint][kShownSpeeds[speed]]));
    }
    table_->setValue(joint, kInertiaColumn, number(probe.inertia[joint]));
  }
  ActionPage::updateView();
}

AutotuneSettingsForm::AutotuneSettingsForm(QWidget* parent)
    : ActionPage(tr("Autotune Settings"), parent), warmUp_(VUtils::createNumEdit(80, 36)) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(5, 5, 5, 0);
  auto* form = new UIFormWidget;
  warmUp_->holdNumbers(UINumEdit::Kind::Whole);
  form->addRow(VUtils::createLabel(tr("Warm-up Time(s)"), 36), warmUp_);
  column->addWidget(form);

  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  grid->setAlignment(Qt::AlignTop);
  const QStringList headers{tr("Robot Joint"), tr("Home Pos(deg|m)"), tr("Minimum Pos(deg|m)"),
                            tr("Maximum Pos(deg|m)")};
  for (int place = 0; place < headers.size(); ++place) {
    grid->addWidget(VUtils::createLabel(headers[place], 30, Qt::AlignCenter), 0, place, Qt::AlignCenter);
  }
  for (std::size_t joint = 0; joint < kRpcTunedJoints; ++joint) {
    JointRow& row = joints_[joint];
    row = {VUtils::createLabel(tr("Joint%1").arg(joint + 1), 30, Qt::AlignCenter), VUtils::createNumEdit(80, 30),
           VUtils::createNumEdit(80, 30), VUtils::createNumEdit(80, 30)};
    const int line = int(joint) + 1;
    grid->addWidget(row.name, line, 0, Qt::AlignCenter);
    grid->addWidget(row.home, line, 1, Qt::AlignCenter);
    grid->addWidget(row.min, line, 2, Qt::AlignCenter);
    grid->addWidget(row.max, line, 3, Qt::AlignCenter);
    for (UINumEdit* edit : {row.home, row.min, row.max}) rule(edit).needs(Right::Edit);
  }
  column->addLayout(grid);
  column->addStretch();
  setBody(body);
  rule(warmUp_).needs(Right::Edit);

  addCommand(tr("Ok"), [this] { save(); }).needs(Right::Edit).enabledWhen([this] { return read_; });
  addCancel();
}

void AutotuneSettingsForm::viewWillAppear() {
  rpc_autotune_cfg cfg;
  if (!rpc_autotune_get_cfg(system_.rpc, cfg)) {
    system_.warn(tr("Failed to get the autotune config"));
  } else {
    read_ = true;
    cfg_ = cfg;
    warmUp_->setValue(cfg.warm_up_time);
    for (std::size_t joint = 0; joint < kRpcTunedJoints; ++joint) {
      JointRow& row = joints_[joint];
      const double ratio = UnitHelper::getJointRatio(system_.isLinear(int(joint)));
      for (UINumEdit* edit : {row.home, row.min, row.max}) edit->setRatio(ratio);
      load(row.home, cfg.home[joint]);
      load(row.min, cfg.min[joint]);
      load(row.max, cfg.max[joint]);
    }
  }
  const int joints = robotJoints();
  for (std::size_t joint = 0; joint < kRpcTunedJoints; ++joint) {
    const bool present = int(joint) < joints;
    const JointRow& row = joints_[joint];
    for (QWidget* widget : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.home),
                            static_cast<QWidget*>(row.min), static_cast<QWidget*>(row.max)}) {
      widget->setVisible(present);
    }
  }
  ActionPage::viewWillAppear();
}

void AutotuneSettingsForm::save() {
  rpc_autotune_cfg cfg{};
  cfg.warm_up_time = warmUp_->intValue();
  for (std::size_t joint = 0; joint < kRpcTunedJoints; ++joint) {
    const JointRow& row = joints_[joint];
    cfg.home[joint] = valueOf(row.home, cfg_.home[joint]);
    cfg.min[joint] = valueOf(row.min, cfg_.min[joint]);
    cfg.max[joint] = valueOf(row.max, cfg_.max[joint]);
  }
  if (rpc_autotune_set_cfg(system_.rpc, cfg)) system_.info(tr("Set the autotune config successfully"));
}
