#include "pendant/apps/conveyor/conveyor_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/vutils.h"

namespace {

constexpr int kConveyors = kRpcConveyors;
constexpr int kFrames = 64;
constexpr int kShownQueue = 8;
constexpr int kInfoTab = 0;

QString fixed(double value) { return QString::number(value, 'f', 3); }
QString yesNo(std::int32_t flag) {
  return flag != 0 ? ConveyorSettingsForm::tr("Yes") : ConveyorSettingsForm::tr("No");
}

QString shouldBigger(const QString& what, double low) {
  return ConveyorSettingsForm::tr("%1 should bigger than %2").arg(what).arg(low);
}
QString shouldBetween(const QString& what, double low, double high) {
  return ConveyorSettingsForm::tr("%1 should between %2 and %3").arg(what).arg(low).arg(high);
}

}  // namespace

ConveyorForm::ConveyorForm(QWidget* parent) : UIViewController(tr("Conveyor"), parent) {
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(10, 40, 10, 40);
  for (int index = 0; index < kConveyors; ++index) {
    grid->addWidget(createItem(index, tr("Conveyor%1").arg(index + 1)), 0, index);
  }
  grid->setColumnStretch(kConveyors, 1);
  grid->setRowStretch(1, 1);
  setContentView(body);
}

QWidget* ConveyorForm::createItem(int index, const QString& text) {
  QPushButton* button = VUtils::createTile(text, index);
  connect(button, &QPushButton::clicked, this, [this, index] { onItemClicked(index); });
  return button;
}

void ConveyorForm::onItemClicked(int index) {
  auto* settings = findViewController<ConveyorSettingsForm>();
  if (settings == nullptr) return;
  ConveyorProxy& conveyors = VSystem::instance().proxy<ConveyorProxy>();
  const bool read = conveyors.syncCnvTrackCfg(index);
  settings->setConfig(index, conveyors.cnvTrackCfg[index], read);
  push(settings);
}

ConveyorSettingsForm::ConveyorSettingsForm(QWidget* parent)
    : ActionPage(tr("Conveyor Settings"), parent),
      tabs_(new QTabWidget),
      base_(*new Config),
      pulse_(*new Config),
      vision_(*new Config) {
  tabs_->addTab(createInfoView(), tr("Info"));
  tabs_->addTab(createBaseView(), tr("Base"));
  tabs_->addTab(createPulseCalibView(), tr("Pulse calib"));
  tabs_->addTab(createVisCalibView(), tr("Vis calib"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { applyRules(); });
  setBody(tabs_);
  for (int tab = 0; tab < tabs_->count(); ++tab) rule(tabs_->widget(tab)).needs(Right::Edit);

  // The controller refuses both while the drives have power; outside manual mode nobody should try.
  const Condition idleInManual = [this] {
    return !system_.isServoOn() && system_.reportedMode() == OperationMode::Manual;
  };
  addCommand(tr("Reset"), [this] { reset(); }).needs(Right::Edit).enabledWhen(idleInManual);
  addCommand(tr("Ok"), [this] { saveSettings(); }).needs(Right::Edit).enabledWhen(idleInManual).enabledWhen([this] {
    return tabs_->currentIndex() != kInfoTab && read_;
  });
  addCancel();
}

QWidget* ConveyorSettingsForm::createInfoView() {
  auto* info = new FieldForm;
  const auto boxed = [](QLabel* label) {
    label->setObjectName("boxedValue");
    label->setFixedSize(70, 28);
  };
  const auto value = [=, this](const QString& label, std::function<QString(const rpc_cnvtrack_info&)> text) {
    boxed(info->readOut(label, [this, text = std::move(text)] { return text(conveyors_.cnvTrackInfo[index_]); }));
  };
  value(tr("Status"), [](const auto& state) { return state.active != 0 ? tr("On") : tr("Off"); });
  value(tr("Encoder(pulse)"), [](const auto& state) { return QString::number(state.encoder); });
  value(tr("Pos(mm)"), [](const auto& state) { return fixed(state.track_pos * 1000); });
  value(tr("Speed(mm/s)"), [](const auto& state) { return fixed(state.speed * 1000); });
  value(tr("Is track"), [](const auto& state) { return yesNo(state.tracking); });
  value(tr("Is comp"), [](const auto& state) { return yesNo(state.compensating); });
  value(tr("Is sync move"), [](const auto& state) { return yesNo(state.sync_move); });
  value(tr("Max comp error(mm)"),
        [](const auto& state) { return QString::number(double(state.max_comp_error) * 1000, 'g', 6); });
  info->column();
  value(tr("Num in array"), [](const auto& state) { return QString::number(state.in_list); });
  value(tr("Num of miss"), [](const auto& state) { return QString::number(state.missed_end); });
  value(tr("Totle find"), [](const auto& state) { return QString::number(state.found); });
  value(tr("Totle miss"), [](const auto& state) { return QString::number(state.missed); });
  value(tr("Total overlap"), [](const auto& state) { return QString::number(state.overlapped); });
  info->column();
  info->heading(tr("Queue"));
  for (int place = 0; place < kShownQueue; ++place) {
    boxed(info->readOut(tr("P%1(mm)").arg(place + 1), [this, place] { return fixed(queue_.positions[place] * 1000); }));
  }
  return info;
}

UICombo* ConveyorSettingsForm::createFrameCombo(const QString& none, const QString& prefix, VarType kind) {
  QStringList items{none};
  QList<int> values{-1};
  for (int n = 1; n <= kFrames; ++n) {
    const QString memo = system_.memo(kind, n - 1);
    items.append(memo.isEmpty() ? QString("%1%2").arg(prefix).arg(n) : QString("%1%2 %3").arg(prefix).arg(n).arg(memo));
    values.append(n - 1);
  }
  UICombo* combo = VUtils::createCombo(items, values);
  combo->setMinimumWidth(100);
  return combo;
}

QWidget* ConveyorSettingsForm::createBaseView() {
  using Cfg = rpc_cnvtrack_cfg;
  base_.choice(tr("Status"), &Cfg::is_active, {tr("OFF"), tr("On")});
  base_.choice(tr("Type"), &Cfg::cnv_is_virtual, {tr("Real"), tr("Virtual")});
  // The controller has eight encoder inputs, of which four are offered: another stays unless the operator picks one.
  UICombo* port = VUtils::createCombo({"1", "2", "3", "4"}, {1, 2, 3, 4});
  base_.add(tr("Port"), port);
  base_.bind(
      [port](const Cfg& cfg) {
        const bool offered = cfg.cnv_encoder_index >= 1 && cfg.cnv_encoder_index <= 4;
        port->setCurrentIndex(offered ? cfg.cnv_encoder_index - 1 : -1);
      },
      [port](Cfg& cfg) {
        if (port->currentIndex() >= 0) cfg.cnv_encoder_index = port->currentChoice();
      });
  base_.choice(tr("Dic"), &Cfg::cnv_is_backward, {tr("Forward"), tr("Backward")});
  base_.number(tr("CV Speed(pulse/s)"), &Cfg::cnv_vir_pulse_per_second);
  base_.number(tr("Start dis(mm)"), &Cfg::cnv_track_start_pos, Unit::Milli);
  base_.number(tr("End dis(mm)"), &Cfg::cnv_track_end_pos, Unit::Milli);
  base_.column();
  base_.number(tr("Time offs(ms)"), &Cfg::cnv_time_offset, Unit::Milli);
  base_.number(tr("Minimum Distance(mm)"), &Cfg::object_length, Unit::Milli);
  base_.number(tr("Copy num"), &Cfg::object_num);
  const auto frame = [this](const QString& label, UICombo* combo, std::int32_t Cfg::*member) {
    base_.add(label, combo);
    base_.bind([combo, member](const Cfg& cfg) { combo->setCurrentChoice(cfg.*member - 1); },
               [combo, member](Cfg& cfg) { cfg.*member = combo->currentChoice() + 1; });
  };
  frame(tr("Conveyor User Id"), createFrameCombo("U0", "U", VarType::USER), &Cfg::user_id);
  tool_ = createFrameCombo("T0", "T", VarType::TOOL);
  frame(tr("Calibration Tool"), tool_, &Cfg::calib_tool_id);
  base_.number(tr("DI"), &Cfg::trigger_di);
  base_.number(tr("Trigger target do"), &Cfg::trigger_target_do);
  return &base_;
}

void ConveyorSettingsForm::setConfig(int index, const rpc_cnvtrack_cfg& cfg, bool read) {
  index_ = index;
  working_ = cfg;
  read_ = read;
  setText(tr("Conveyor [%1] Settings").arg(index + 1));
  for (Config* form : {&base_, &pulse_, &vision_}) form->setRecord(working_);
  updateCalibTempParas();
}

void ConveyorSettingsForm::readPage() {
  for (Config* form : {&base_, &pulse_, &vision_}) form->readInto(working_);
}

QString ConveyorSettingsForm::validateConfig(const rpc_cnvtrack_cfg& cfg) {
  if (cfg.is_active != 1) return {};
  if (cfg.cnv_len_per_pulse < 0) return shouldBigger(tr("cnv len per pulse"), 0);
  if (cfg.cnv_track_end_pos < 0) return shouldBigger(tr("cnv track end pos"), 0);
  const double offset = cfg.cnv_time_offset * 1000;
  if (offset < -1000 || offset > 1000) return shouldBetween(tr("cnv time offset"), -1000, 1000);
  if (cfg.user_id < 1 || cfg.user_id > 16) return shouldBetween(tr("user id"), 1, 16);
  if (cfg.calib_tool_id > 16) return shouldBetween(tr("calibration tool id"), 0, 16);
  if (cfg.trigger_di > 64) return shouldBetween(tr("trigger di"), 0, 64);
  if (cfg.object_num > 64) return shouldBetween(tr("object num"), 0, 64);
  const double length = cfg.object_length * 1000;
  if (length < 0 || length > 10000) return shouldBetween(tr("object length"), 0, 10000);
  return {};
}

void ConveyorSettingsForm::saveSettings() {
  readPage();
  if (const QString fault = validateConfig(working_); !fault.isEmpty()) return VUtils::warningBox(this, fault);
  if (!rpc_cnvtrack_set_cfg(system_.rpc, index_, working_)) {
    return VUtils::warningBox(this, tr("Save failed, please retry"));
  }
  conveyors_.cnvTrackCfg[index_] = working_;
}

void ConveyorSettingsForm::reset() {
  if (!rpc_cnvtrack_reset(system_.rpc, index_)) VUtils::warningBox(this, tr("Reset failed, please retry"));
}

void ConveyorSettingsForm::updateView() {
  conveyors_.syncCnvTrackInfo(index_);
  rpc_cnvtrack_queue queue;
  if (rpc_cnvtrack_get_targets_in_queue(system_.rpc, index_, queue)) queue_ = queue;
  ActionPage::updateView();
}

void ConveyorSettingsForm::applyRules() {
  static_cast<FieldForm*>(tabs_->widget(kInfoTab))->refresh();
  for (Config* form : {&base_, &pulse_, &vision_}) form->refresh();
  ActionPage::applyRules();
}
