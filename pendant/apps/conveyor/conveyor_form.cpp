#include "pendant/apps/conveyor/conveyor_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "pendant/kit/icons.h"
#include "pendant/kit/look.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/combo.h"
#include "pendant/rpc/motion_kinematics.h"

namespace {

constexpr int kConveyors = kRpcConveyors;
constexpr int kFrames = 64;
constexpr int kShownQueue = 8;
constexpr int kInfoTab = 0;
constexpr double kMicro = 1'000'000;  ///< Metres per pulse as micrometres.

constexpr char kPulsePosition[] = "PulseP";
constexpr char kPulseEncoder[] = "PulseE";
constexpr char kVisionPosition[] = "VisP";
constexpr char kVisionEncoder[] = "VisE";
constexpr int kVisionSide = 1;
constexpr int kRobotSide = 2;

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

/// Long steps scroll beside their picture.
QWidget* instructionText(const QString& text) {
  auto* steps = new QPlainTextEdit(text);
  steps->setReadOnly(true);
  steps->setFrameShape(QFrame::NoFrame);
  steps->setFont(Look::font(10));
  steps->setObjectName("instructions");
  return steps;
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

QPushButton* ConveyorSettingsForm::createRecordButton(const QString& key, bool position) {
  QPushButton* button = VUtils::createButton(tr("Record"), 28);
  button->setFixedWidth(90);
  if (position) recordButtons_[key] = button;
  return button;
}

QPushButton* ConveyorSettingsForm::createJumpButton(const QString& key) {
  QPushButton* button = VUtils::createButton(tr("Jump"), 28);
  button->setFixedWidth(64);
  connect(button, &QPushButton::clicked, this, [this, key] { jumpToP(QString::number(index_) + key); });
  return button;
}

QLabel* ConveyorSettingsForm::createEncoderLabel(const QString& key) {
  QLabel* label = VUtils::createLabel({}, 28);
  label->setObjectName("boxedValue");
  label->setFixedWidth(70);
  encoderLabels_[key] = label;
  return label;
}

QWidget* ConveyorSettingsForm::createPicture(const QString& path, const QString& instructions) {
  auto* side = new QWidget;
  side->setFixedWidth(150);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins({});
  auto* picture = new QLabel;
  picture->setPixmap(UIGlobal::createPixmap(path, UIGlobal::kUntinted, {145, 84}));
  picture->setAlignment(Qt::AlignCenter);
  column->addWidget(picture);
  column->addWidget(instructionText(instructions), 1);
  return side;
}

QWidget* ConveyorSettingsForm::createPulseCalibView() {
  auto* view = new QWidget;
  auto* row = new QHBoxLayout(view);
  auto* left = new QVBoxLayout;
  for (int point = 1; point <= 2; ++point) {
    auto* group = new QGroupBox(QString("P%1").arg(point));
    auto* grid = new QGridLayout(group);
    grid->addWidget(VUtils::createLabel(tr("Encoder"), 28), 0, 0);
    const QString position = QString("%1%2").arg(kPulsePosition).arg(point);
    const QString encoder = QString("%1%2").arg(kPulseEncoder).arg(point);
    grid->addWidget(createEncoderLabel(encoder), 0, 1);
    QPushButton* record = createRecordButton(position, true);
    connect(record, &QPushButton::clicked, this, [this, point] {
      if (recordTarget(key(kPulsePosition, point))) recordEncoder(key(kPulseEncoder, point));
      updateCalibTempParas();
    });
    grid->addWidget(record, 0, 2);
    grid->addWidget(createJumpButton(position), 0, 3);
    left->addWidget(group);
  }
  pulse_.heading(tr("Pulse Calib res"));
  pulse_.number(tr("Len per pulse(um/pulse)"), &rpc_cnvtrack_cfg::cnv_len_per_pulse, kMicro);
  pulse_.button({}, tr("Calculate"), [this] { calculatePulse(); });
  left->addWidget(&pulse_);
  left->addStretch();
  row->addLayout(left, 3);
  row->addWidget(
      createPicture(
          ":/assets/images/cnv_pulse_calib.svg",
          tr("1. Point P1 on the conveyor belt (stop state) is placed on the calibration reference stage;\n") +
              tr("2. Record the conveyor belt and robot position when the robot moves to point P1;\n") +
              tr("3. Operate the conveyor belt to move the marker reference object about 1 meter to reach "
                 "P2 point and stop;\n") +
              tr("4. The robot moves to P2 and records the conveyor belt and robot position;\n") +
              tr("5. \"Calculate\" button updates the conveyor belt pulse resolution.")),
      2);
  return view;
}

QWidget* ConveyorSettingsForm::createVisCalibView() {
  auto* view = new QWidget;
  auto* row = new QHBoxLayout(view);
  row->setContentsMargins(5, 5, 5, 5);
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  int line = 0;
  const std::pair<QString, int> sides[] = {{tr("Vis encoder"), kVisionSide}, {tr("Rob encoder"), kRobotSide}};
  for (const auto& [caption, side] : sides) {
    grid->addWidget(VUtils::createLabel(caption, 28), line, 0);
    grid->addWidget(createEncoderLabel(QString("%1%2").arg(kVisionEncoder).arg(side)), line, 1);
    QPushButton* record = createRecordButton({}, false);
    connect(record, &QPushButton::clicked, this, [this, side] {
      recordEncoder(key(kVisionEncoder, side));
      updateCalibTempParas();
    });
    grid->addWidget(record, line++, 2);
  }
  const QString points[] = {tr("ORG(P1)"), tr("XX(P2)"), tr("XY(P3)")};
  for (int point = 1; point <= 3; ++point) {
    const QString position = QString("%1%2").arg(kVisionPosition).arg(point);
    grid->addWidget(VUtils::createLabel(points[point - 1], 28), line, 0);
    QPushButton* record = createRecordButton(position, true);
    connect(record, &QPushButton::clicked, this, [this, point] {
      recordTarget(key(kVisionPosition, point));
      updateCalibTempParas();
    });
    grid->addWidget(record, line, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(createJumpButton(position), line++, 2, Qt::AlignRight);
  }
  grid->setRowStretch(line, 1);
  row->addLayout(grid);

  using Cfg = rpc_cnvtrack_cfg;
  vision_.heading(tr("Coord offs"));
  vision_.number(tr("X(mm)"), &Cfg::vision_x, Unit::Milli);
  vision_.number(tr("Y(mm)"), &Cfg::vision_y, Unit::Milli);
  vision_.number(tr("Z(mm)"), &Cfg::vision_z, Unit::Milli);
  vision_.number(tr("Rx(deg)"), &Cfg::vision_rx, Unit::Degree);
  vision_.number(tr("Ry(deg)"), &Cfg::vision_ry, Unit::Degree);
  vision_.number(tr("Rz(deg)"), &Cfg::vision_rz, Unit::Degree);
  vision_.number(tr("Conveyor offs pulse"), &Cfg::vision_offset_pulse);
  auto* calculate = VUtils::createButton(tr("Calculate"), 28);
  connect(calculate, &QPushButton::clicked, this, [this] { calculateVision(); });
  vision_.wide(calculate);
  row->addWidget(&vision_, 1);
  row->addWidget(
      createPicture(":/assets/images/cnv_vis_calib.svg",
                    tr("1. When the visual calibration plate is located directly below the camera, record the encoder "
                       "value (visual side);\n") +
                        tr("2. Operate the conveyor belt to make the visual calibration plate within the range "
                           "accessible by the robot;\n") +
                        tr("3. Record (robot side) encoder value;\n") +
                        tr("4. The robot teaches the visual calibration plate coordinate system through the 3-point "
                           "method;\n") +
                        tr("5. \"Calculate\"to obtain the deviation of the visual coordinate system with respect to "
                           "the conveyor belt coordinate system.")));
  return view;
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

bool ConveyorSettingsForm::recordTarget(const QString& key) {
  if (tool_->currentChoice() != system_.jogProxy->toolId() &&
      VUtils::questionBox(this, tr("Warning"),
                          tr("The tool configured is different from the current tool. Do you need to update the "
                             "tool?")) == QMessageBox::Yes) {
    tool_->setCurrentChoice(system_.jogProxy->toolId());
  }
  rpc_mot_joint_target target;
  if (!system_.getCurrentJointTarget(target)) {
    VUtils::warningBox(this, tr("Failed to get target from the remote server"));
    return false;
  }
  positions_[key] = target.rob;
  system_.info(tr("The target is fetched"));
  return true;
}

void ConveyorSettingsForm::recordEncoder(const QString& key) {
  encoders_[key] = conveyors_.cnvTrackInfo[index_].encoder;
  system_.info(tr("The encoder is fetched"));
}

void ConveyorSettingsForm::jumpToP(const QString& key) {
  const auto recorded = positions_.find(key);
  if (recorded == positions_.end()) return VUtils::warningBox(this, tr("Please record first"));
  rpc_mot_joint_target target;
  if (!system_.getCurrentJointTarget(target)) return system_.warn(tr("Failed to get the current position"), true);
  target.rob = recorded->second;
  system_.jogProxy->moveJoint(target);
}

std::optional<rpc_mot_frame> ConveyorSettingsForm::convertJointToFrame(const rpc_mot_rob_joint& joints) {
  rpc_mot_frame tool{};
  if (const int index = tool_->currentChoice(); index >= 0) {
    rpc_se_tool stored;
    if (!system_.getTool(index, stored)) {
      system_.warn(tr("Failed to read TOOL[%1]").arg(index + 1), true);
      return {};
    }
    tool = VUtils::convertToRpcFrame(stored.pose);
  }
  rpc_mot_frame pose;
  if (!rpc_mot_get_target_by_joint(system_.rpc, joints, {}, tool, pose)) {
    system_.warn(tr("Failed to calculate target by joint"));
    return {};
  }
  return pose;
}

void ConveyorSettingsForm::updateCalibTempParas() {
  for (const auto& [name, label] : encoderLabels_) {
    const auto recorded = encoders_.find(QString::number(index_) + name);
    label->setText(recorded == encoders_.end() ? "NAN" : QString::number(recorded->second));
  }
  for (const auto& [name, button] : recordButtons_) {
    const bool recorded = positions_.contains(QString::number(index_) + name);
    button->setIcon(
        UIGlobal::createIcon(recorded ? ":/assets/icons/custom/io_high.svg" : ":/assets/icons/custom/io_low.svg"));
  }
}

void ConveyorSettingsForm::calculatePulse() {
  const QString p1 = key(kPulsePosition, 1), e1 = key(kPulseEncoder, 1);
  const QString p2 = key(kPulsePosition, 2), e2 = key(kPulseEncoder, 2);
  if (!positions_.contains(p1) || !encoders_.contains(e1) || !positions_.contains(p2) || !encoders_.contains(e2)) {
    return VUtils::warningBox(this, tr("Please record first"));
  }
  const std::optional<rpc_mot_frame> first = convertJointToFrame(positions_[p1]);
  if (!first) return;
  const std::optional<rpc_mot_frame> second = convertJointToFrame(positions_[p2]);
  if (!second) return;
  // In single precision, as the controller's own calibration does.
  const float dx = float(second->x - first->x), dy = float(second->y - first->y), dz = float(second->z - first->z);
  const double distance = double(std::sqrt(dx * dx + dy * dy + dz * dz));
  const qint64 pulses = encoders_[e2] - encoders_[e1];
  if (distance < 0.000001 || std::abs(double(pulses)) < 0.000001) {
    return VUtils::warningBox(this, tr("Can't be same"));
  }
  rpc_cnvtrack_cfg shown = working_;
  pulse_.readInto(shown);
  shown.cnv_len_per_pulse = std::abs(distance / double(pulses));
  pulse_.setRecord(shown);
}

void ConveyorSettingsForm::calculateVision() {
  const QString e1 = key(kVisionEncoder, kVisionSide), e2 = key(kVisionEncoder, kRobotSide);
  for (int point = 1; point <= 3; ++point) {
    if (!positions_.contains(key(kVisionPosition, point))) return VUtils::warningBox(this, tr("Please record first"));
  }
  if (!encoders_.contains(e1) || !encoders_.contains(e2)) return VUtils::warningBox(this, tr("Please record first"));
  rpc_mot_user_points points;
  for (int point = 1; point <= 3; ++point) {
    const std::optional<rpc_mot_frame> pose = convertJointToFrame(positions_[key(kVisionPosition, point)]);
    if (!pose) return;
    points[point - 1] = {pose->x, pose->y, pose->z};
  }
  rpc_mot_frame frame;
  if (!rpc_mot_calib_user(system_.rpc, points, frame)) return system_.warn(tr("Calib failed"), true);
  rpc_cnvtrack_cfg shown = working_;
  vision_.readInto(shown);
  shown.vision_x = frame.x;
  shown.vision_y = frame.y;
  shown.vision_z = frame.z;
  shown.vision_rx = frame.rx;
  shown.vision_ry = frame.ry;
  shown.vision_rz = frame.rz;
  shown.vision_offset_pulse = encoders_[e2] - encoders_[e1];
  vision_.setRecord(shown);
}
