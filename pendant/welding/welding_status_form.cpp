#include "pendant/welding/welding_status_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <cmath>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/welding/aw_proxy.h"

namespace {

QLCDNumber* createLcd() {
  auto* lcd = new QLCDNumber(3);
  lcd->setSegmentStyle(QLCDNumber::Filled);
  lcd->setFixedSize(150, 40);
  QPalette palette = lcd->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, QColor(0, 100, 0));
    palette.setColor(group, QPalette::Window, QColor(0, 170, 255));
  }
  lcd->setPalette(palette);
  return lcd;
}

/// Truncated toward zero. A value of 1000 or more widens the display, which would otherwise show nothing.
void showValue(QLCDNumber* lcd, float value) {
  const QString digits = QString::number(static_cast<long long>(std::trunc(value)));
  lcd->setDigitCount(std::max<int>(3, digits.size()));
  lcd->display(digits);
}

QString onOff(std::int32_t flag) { return flag == 1 ? "ON" : "OFF"; }

}  // namespace

QString weldingTimeText(std::uint32_t seconds) {
  return QString::asprintf("%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QString welderStateText(aw_welder_state state) {
  switch (state) {
    case aw_welder_state::NotConnected: return WeldingStatusPage::tr("Not Connected");
    case aw_welder_state::Initializing: return WeldingStatusPage::tr("Initializing");
    case aw_welder_state::Ready: return WeldingStatusPage::tr("Ready");
    case aw_welder_state::Error: return WeldingStatusPage::tr("Error");
    default: return WeldingStatusPage::tr("Unknown");
  }
}

WeldingStatusPage::WeldingStatusPage(const QString& title, const QString& firstDisplay, const QString& secondDisplay,
                                     QWidget* parent)
    : ActionPage(title, parent),
      first_(createLcd()),
      second_(createLcd()),
      welderState_(VUtils::createLabel({})),
      weldingState_(VUtils::createLabel({})),
      enabled_(VUtils::createLabel({})),
      arcOn_(VUtils::createLabel({})),
      arcOk_(VUtils::createLabel({})),
      time_(VUtils::createLabel({})) {
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  grid->setAlignment(Qt::AlignTop);
  grid->setHorizontalSpacing(20);
  grid->setVerticalSpacing(0);
  grid->setColumnStretch(2, 1);
  grid->addWidget(VUtils::createLabel(firstDisplay), 0, 0);
  grid->addWidget(VUtils::createLabel(secondDisplay), 0, 1);
  grid->addWidget(first_, 1, 0);
  grid->addWidget(second_, 1, 1);
  const std::pair<QString, QLabel*> rows[] = {
      {tr("Welder State"), welderState_}, {tr("Welding State"), weldingState_}, {tr("Welding Enabled"), enabled_},
      {tr("Arc Signal"), arcOn_},         {tr("Feedback Arc Signal"), arcOk_},  {tr("Welding Time"), time_},
  };
  int row = 2;
  for (const auto& [label, value] : rows) {
    grid->addWidget(VUtils::createLabel(label), row, 0);
    grid->addWidget(value, row++, 1);
  }
  setBody(body);
}

void WeldingStatusPage::viewWillAppear() {
  welder = {};
  VSystem::instance().proxy<AwProxy>().getWelderdataItem(welder);
  ActionPage::viewWillAppear();
}

void WeldingStatusPage::updateView() {
  const rpc_aw_info_t& info = VSystem::instance().proxy<AwProxy>().cachedInfo;
  showValue(first_, info.set_curr);
  showValue(second_, info.set_volt);
  welderState_->setText(welderStateText(info.welder_state));
  weldingState_->setText(QString::number(static_cast<int>(info.arc_state)));
  enabled_->setText(onOff(info.welding_enabled));
  arcOn_->setText(onOff(info.arc_on));
  arcOk_->setText(onOff(info.arc_ok));
  time_->setText(weldingTimeText(info.arc_time));
  ActionPage::updateView();
}

void WeldingStatusPage::open(const char* className) {
  if (UIViewController* page = findViewController(className)) push(page);
}

ArcWeldingForm::ArcWeldingForm(QWidget* parent)
    : WeldingStatusPage(tr("Arc Welding"), tr("Welding Current(A)"), tr("Welding Voltage(V)"), parent) {
  addCommand(tr("Weld Data"), [this] { open("ArcWeldDataForm"); });
  addCommand(tr("Weave Data"), [this] { open("WeaveDataForm"); });
  addCommand(tr("Welder"), [this] { open("ArcWelderForm"); });
  addCommand(tr("Welding I/O"), [this] { open("ArcWeldingIOForm"); }).visibleWhen([this] {
    return welder.comm_type == aw_comm_type::Io;
  });
  addCommand(tr("Welding System"), [this] { open("ArcWeldingSystemForm"); });
}

LasWeldingForm::LasWeldingForm(QWidget* parent)
    : WeldingStatusPage(tr("Laser Welding"), tr("Laser Power(W)"), tr("Wirefeed Speed(mm/s))"), parent) {
  addCommand(tr("Parameters"), [this] { open("LasWelderParamsForm"); }).visibleWhen([this] {
    return aw_is_modbus(welder.comm_type) && welder.protocol == aw_protocol::Einuo;
  });
  addCommand(tr("Weld Data"), [this] { open("LasWeldDataForm"); });
  addCommand(tr("Weave Data"), [this] { open("WeaveDataForm"); });
  addCommand(tr("Welder"), [this] { open("LasWelderForm"); });
  addCommand(tr("Welding I/O"), [this] { open("ArcWeldingIOForm"); }).visibleWhen([this] {
    return welder.comm_type == aw_comm_type::Io;
  });
  addCommand(tr("Welding System"), [this] { open("ArcWeldingSystemForm"); });
}

ArcWeldingStatusForm::ArcWeldingStatusForm(QWidget* parent)
    : ActionPage(tr("Welding Status"), parent),
      commandCurrent_(VUtils::createLabel({}, Look::kFieldHeight, Qt::AlignRight | Qt::AlignVCenter)),
      commandVoltage_(VUtils::createLabel({}, Look::kFieldHeight, Qt::AlignRight | Qt::AlignVCenter)),
      arcEnabled_(VUtils::createLabel({})),
      arcSignal_(VUtils::createLabel({})),
      feedbackArcSignal_(VUtils::createLabel({})) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  auto* groups = new QHBoxLayout;
  const auto group = [](const QString& title, QLabel* current, QLabel* voltage) {
    auto* box = new QGroupBox(title);
    box->setMinimumWidth(100);
    auto* values = new QVBoxLayout(box);
    values->setSpacing(0);
    values->addWidget(current);
    values->addWidget(voltage);
    return box;
  };
  groups->addWidget(group(tr("Command Value"), commandCurrent_, commandVoltage_));
  groups->addWidget(group(tr("Feedback Value"), VUtils::createLabel({}, Look::kFieldHeight, Qt::AlignRight),
                          VUtils::createLabel({}, Look::kFieldHeight, Qt::AlignRight)));
  groups->addStretch();
  column->addLayout(groups);
  auto* grid = new QGridLayout;
  grid->setAlignment(Qt::AlignTop);
  const std::pair<QString, QLabel*> rows[] = {{tr("Arc Enabled"), arcEnabled_},
                                              {tr("Arc Signal"), arcSignal_},
                                              {tr("Feedback Arc Signal"), feedbackArcSignal_},
                                              {tr("Arc Time"), VUtils::createLabel({})}};
  int row = 0;
  for (const auto& [label, value] : rows) {
    grid->addWidget(VUtils::createLabel(label), row, 0);
    grid->addWidget(value, row++, 1);
  }
  grid->setColumnStretch(2, 1);
  column->addLayout(grid);
  column->addStretch();
  setBody(body);
  addCommand(tr("Reset"), [] {});
  addCancel();
}

void ArcWeldingStatusForm::updateView() {
  commandCurrent_->setText("120 A");
  commandVoltage_->setText("21 V");
  arcEnabled_->setText("ON");
  arcSignal_->setText("ON");
  feedbackArcSignal_->setText("OFF");
  ActionPage::updateView();
}
