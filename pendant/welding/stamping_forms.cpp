#include "pendant/welding/stamping_forms.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "pendant/kit/icons.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/stamping.h"
#include "pendant/welding/numbered_rows.h"

namespace {

StampProxy& proxy() { return VSystem::instance().proxy<StampProxy>(); }

bool readConfig(rpc_stamp_cfg_t& config) { return rpc_stamp_get_cfg(VSystem::instance().rpc, config); }
bool writeConfig(const rpc_stamp_cfg_t& config) {
  return rpc_stamp_set_cfg(VSystem::instance().rpc, config).value == 1;
}

QString failedToGet() { return StampingSettingsForm::tr("Failed to get stamping config"); }
QString failedToSet() { return StampingSettingsForm::tr("Failed to set stamping config"); }
QString negativeOutput() { return StampingSettingsForm::tr("Scheduled output must be greater than or equals to 0"); }

constexpr char kLamp[] = ":/assets/icons/av/ic_fiber_manual_record_24px.svg";

}  // namespace

bool StampProxy::refresh() {
  if (system_.role() != RobotRole::Stamping) return true;
  return rpc_stamp_get_info(system_.rpc, cachedInfo);
}

StampingForm::StampingForm(QWidget* parent)
    : ActionPage(tr("Stamping"), parent),
      picking_(createCircle()),
      placing_(createCircle()),
      tdc_(createCircle()),
      stamp_(createCircle()),
      cycle_(VUtils::createLabel({})),
      ppm_(VUtils::createLabel({})),
      output_(VUtils::createLabel({}, Look::kFieldHeight, Qt::AlignRight | Qt::AlignVCenter)) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  auto* lamps = new QGridLayout;
  const std::pair<QLabel*, QString> captions[] = {{picking_, tr("Picking is allowed")},
                                                  {placing_, tr("Placing is allowed")},
                                                  {tdc_, tr("TDC")},
                                                  {stamp_, tr("Stamp Signal")}};
  stamp_->setObjectName("stamp");
  int place = 0;
  for (const auto& [lamp, caption] : captions) {
    lamps->addWidget(lamp, 0, place++);
    lamps->addWidget(VUtils::createLabel(caption), 0, place++);
  }
  lamps->setColumnStretch(place, 1);
  column->addLayout(lamps);
  auto* counts = new QHBoxLayout;
  counts->addWidget(cycle_);
  counts->addWidget(ppm_);
  counts->addStretch();
  counts->addWidget(output_);
  column->addLayout(counts);
  column->addStretch();
  setBody(body);
  addCommand(tr("Output"), [this] { push("StampingOutputForm"); });
  addCommand(tr("Stamping I/O"), [this] { push("StampingIOForm"); });
  addCommand(tr("Settings"), [this] { push("StampingSettingsForm"); });
}

QLabel* StampingForm::createCircle() {
  auto* lamp = new QLabel;
  lamp->setFixedSize(20, 20);
  light(lamp, false);
  return lamp;
}

void StampingForm::light(QLabel* lamp, bool on) {
  lamp->setPixmap(UIGlobal::createPixmap(kLamp, QColor(on ? "#198754" : "#FF0000"), lamp->size()));
}

void StampingForm::viewWillAppear() {
  // Kept as it was when the read fails: the lamps then follow the points last known.
  readConfig(config_);
  ActionPage::viewWillAppear();
}

void StampingForm::updateView() {
  const VSystem& system = VSystem::instance();
  const StampProxy& stamping = proxy();
  light(picking_, stamping.cachedInfo.pick_permitted == 1);
  light(placing_, stamping.cachedInfo.place_permitted == 1);
  if (VUtils::validateDIO(config_.press_tdc)) light(tdc_, system.diValues[config_.press_tdc - 1]);
  if (VUtils::validateDIO(config_.press_stamp)) light(stamp_, system.doValues[config_.press_stamp - 1]);
  cycle_->setText(tr("Cycle Time:%1s").arg(stamping.cycleTime() / 1000));
  ppm_->setText(tr("PPM:%1").arg(stamping.partsPerMinute()));
  output_->setText(tr("Output:%1/%2").arg(stamping.currentOutput()).arg(config_.sched));
  ActionPage::updateView();
}

StampingOutputForm::StampingOutputForm(QWidget* parent) : SettingsPage(tr("Stamping Output"), parent) {
  store = {
      .read = readConfig,
      .write = writeConfig,
      .refusal = [](const rpc_stamp_cfg_t& config) { return config.sched < 0 ? negativeOutput() : QString(); },
      .right = Right::Edit,
      .texts = {.readFailed = failedToGet(), .saveFailed = failedToSet()},
  };
  form.number(tr("Scheduled Output"), &rpc_stamp_cfg_t::sched).needs(Right::Edit);
  // Counted by the controller, not configured.
  UINumEdit* current = VUtils::createNumEdit();
  form.add(tr("Current Output"), current).enabledWhen([] { return false; });
  form.bind([current](const rpc_stamp_cfg_t&) { current->setValue(proxy().currentOutput()); }, [](rpc_stamp_cfg_t&) {});
  addSave(tr("Ok"));
}

StampingSettingsForm::StampingSettingsForm(QWidget* parent) : SettingsPage(tr("Stamping Settings"), parent) {
  using Config = rpc_stamp_cfg_t;
  // This page only logs its failures; it shows no box.
  store = {
      .read =
          [](Config& config) {
            if (readConfig(config)) return true;
            VSystem::instance().warn(failedToGet());
            return false;
          },
      .write =
          [](const Config& config) {
            // Not this page's to change: it is said, and written as it stands.
            if (config.sched < 0) VSystem::instance().warn(negativeOutput());
            if (writeConfig(config)) return true;
            VSystem::instance().warn(failedToSet());
            return false;
          },
      .right = Right::Edit,
  };
  form.section(tr("General"));
  form.choice(tr("Work Mode"), &Config::work_mode, {tr("Multiple"), tr("Single"), tr("1V2")}, {1, 2, 3});
  form.section(tr("Comm"));
  form.toggle(tr("Enabled"), &Config::comm_enabled);
  form.choice(tr("Role"), &Config::comm_role, {tr("Head"), tr("Middle"), tr("Tail")}, {1, 2, 3});
  form.choice(tr("Comm Type"), &Config::comm_type, {tr("MODBUS/TCP"), tr("CAN")}, {1, 2});
  QLineEdit* host = form.text(tr("Host IP Addr"), &Config::host);
  host->setValidator(
      new QRegularExpressionValidator(QRegularExpression(R"(^[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}$)"), host));
  form.number(tr("Prev Id"), &Config::prev_id);
  form.number(tr("Local Id"), &Config::comm_id);
  form.number(tr("Next Id"), &Config::next_id);
  form.section(tr("Speed"));
  form.number(tr("Lifting Acc(%)"), &Config::lift_acc, Unit::Percent);
  form.number(tr("Max Linear Speed(%)"), &Config::max_lin, Unit::Percent);
  form.number(tr("First Model Speed(%)"), &Config::fst_model, Unit::Percent);
  form.section(tr("Timeout"));
  form.number(tr("Stamp Resp Time(ms)"), &Config::stamp_resp);
  form.number(tr("Stamp Cycle Time(ms)"), &Config::stamp_cycle);
  form.number(tr("Restamp Check Time(ms)"), &Config::restamp_check);
  form.number(tr("Stamp2 Resp Time(ms)"), &Config::stamp_resp2);
  form.number(tr("Stamp2 Cycle Time(ms)"), &Config::stamp_cycle2);
  form.number(tr("Restamp2 Check Time(ms)"), &Config::restamp_check2);
  form.number(tr("Pick Timeout(ms)"), &Config::pick);
  form.number(tr("Place Timeout(ms)"), &Config::place);
  form.allFields().needs(Right::Edit);
  addSave(tr("Ok"));
  allCommands().needs(Right::Edit);
}

StampingIOForm::StampingIOForm(QWidget* parent) : SettingsPage(tr("Stamping I/O"), parent) {
  using Config = rpc_stamp_cfg_t;
  store = {
      .read = [this](Config& config) { return readConfig(config) && (inForce_ = config, true); },
      .write = [this](const Config& config) { return writeConfig(config) && (inForce_ = config, true); },
      .right = Right::Edit,
      .texts = {.readFailed = failedToGet(), .saveFailed = failedToSet()},
  };
  NumberedRows rows(form);
  const auto signal = [this, &rows](const QString& name, bool input, std::int32_t Config::*pin) {
    rows.row({{name, 260}});
    form.number({}, pin).width(50)->setFixedHeight(NumberedRows::kHeight);
    auto shown = std::make_shared<QString>();
    form.readOut({},
                 [this, input, pin, shown] {
                   const int point = inForce_.*pin;
                   const VSystem& system = VSystem::instance();
                   if (VUtils::validateDIO(point))
                     *shown = (input ? system.diValues : system.doValues)[point - 1] ? "1" : "0";
                   return *shown;
                 })
        .width(50)
        ->setAlignment(Qt::AlignCenter);
  };
  const QStringList titles = {tr("Signal"), tr("Pin"), tr("State")};
  rows.table("DI", titles);
  signal(tr("Object Attached"), true, &Config::object_attached);
  signal(tr("Prev Press TDC"), true, &Config::prev_press_tdc);
  signal(tr("Press TDC"), true, &Config::press_tdc);
  signal(tr("Press Single Mode"), true, &Config::press_single_mode);
  signal(tr("Press EStop"), true, &Config::di_press_estop);
  signal(tr("Prev Robot EStop"), true, &Config::di_prev_robot_estop);
  signal(tr("Press2 TDC"), true, &Config::press2_tdc);
  signal(tr("Press2 Single Mode"), true, &Config::press2_single_mode);
  signal(tr("Press2 EStop"), true, &Config::di_press2_estop);
  rows.table("DO", titles);
  signal(tr("Pick Valve"), false, &Config::pick_valve);
  signal(tr("Press Stamp"), false, &Config::press_stamp);
  signal(tr("Press EStop"), false, &Config::do_press_estop);
  signal(tr("Next Robot EStop"), false, &Config::do_robot_estop);
  signal(tr("Press2 Stamp"), false, &Config::press2_stamp);
  signal(tr("Press2 EStop"), false, &Config::do_press2_estop);
  form.allFields().needs(Right::Edit);
  addOkCancel(AfterSave::Stay);
}
