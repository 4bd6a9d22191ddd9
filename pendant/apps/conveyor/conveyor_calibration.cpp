// The settings page's two calibrations: the length of an encoder pulse from two taught points, and where the camera's
// frame lies on the belt from an encoder reading at each side and three taught points.
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "pendant/apps/conveyor/conveyor_form.h"
#include "pendant/kit/icons.h"
#include "pendant/kit/look.h"
#include "pendant/kit/vutils.h"
#include "pendant/rpc/motion_kinematics.h"

namespace {

constexpr double kMicro = 1'000'000;  ///< Metres per pulse as micrometres.

constexpr char kPulsePosition[] = "PulseP";
constexpr char kPulseEncoder[] = "PulseE";
constexpr char kVisionPosition[] = "VisP";
constexpr char kVisionEncoder[] = "VisE";
constexpr int kVisionSide = 1;
constexpr int kRobotSide = 2;

/// Pixels. The calibrations' rows are lower than a form's, so that the vision calibration's offsets, its offset pulse
/// and "Calculate" stand in one column beside the steps without scrolling.
constexpr int kCalibRowHeight = 28;
constexpr QSize kPictureSize(120, 70);
/// Room for "-1234.567" or a count of ten digits; what is left goes to the steps.
constexpr int kOffsetWidth = 88;

/// Long steps scroll beside their picture. They take the width that the fields leave.
QWidget* instructionText(const QString& text) {
  auto* steps = new QPlainTextEdit(text);
  steps->setReadOnly(true);
  steps->setFrameShape(QFrame::NoFrame);
  steps->setFont(Look::font(10));
  steps->setObjectName("instructions");
  steps->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  return steps;
}

}  // namespace

QPushButton* ConveyorSettingsForm::createRecordButton(const QString& key, bool position) {
  QPushButton* button = VUtils::createButton(tr("Record"), kCalibRowHeight);
  button->setFixedWidth(72);
  if (position) recordButtons_[key] = button;
  return button;
}

QPushButton* ConveyorSettingsForm::createJumpButton(const QString& key) {
  QPushButton* button = VUtils::createButton(tr("Jump"), kCalibRowHeight);
  button->setFixedWidth(54);
  connect(button, &QPushButton::clicked, this, [this, key] { jumpToP(QString::number(index_) + key); });
  return button;
}

QLabel* ConveyorSettingsForm::createEncoderLabel(const QString& key) {
  QLabel* label = VUtils::createLabel({}, kCalibRowHeight);
  label->setObjectName("boxedValue");
  label->setFixedWidth(56);
  encoderLabels_[key] = label;
  return label;
}

QWidget* ConveyorSettingsForm::createPicture(const QString& path, const QString& instructions) {
  auto* side = new QWidget;
  side->setMinimumWidth(kPictureSize.width());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins({});
  auto* picture = new QLabel;
  picture->setPixmap(UIGlobal::createPixmap(path, UIGlobal::kUntinted, kPictureSize));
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
    grid->addWidget(VUtils::createLabel(tr("Encoder"), kCalibRowHeight), 0, 0);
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
  pulse_.setRowHeight(kCalibRowHeight);
  pulse_.number(tr("Len per pulse(um/pulse)"), &rpc_cnvtrack_cfg::cnv_len_per_pulse, kMicro).threeDecimals();
  pulse_.button({}, tr("Calculate"), [this] { calculatePulse(); });
  left->addWidget(&pulse_);
  left->addStretch();
  row->addLayout(left);
  row->addWidget(
      createPicture(
          ":/assets/images/cnv_pulse_calib.svg",
          tr("1. Point P1 on the conveyor belt (stop state) is placed on the calibration reference stage;\n") +
              tr("2. Record the conveyor belt and robot position when the robot moves to point P1;\n") +
              tr("3. Operate the conveyor belt to move the marker reference object about 1 meter to reach "
                 "P2 point and stop;\n") +
              tr("4. The robot moves to P2 and records the conveyor belt and robot position;\n") +
              tr("5. \"Calculate\" button updates the conveyor belt pulse resolution.")),
      1);
  return view;
}

QWidget* ConveyorSettingsForm::createVisCalibView() {
  auto* view = new QWidget;
  auto* row = new QHBoxLayout(view);
  row->setContentsMargins(5, 2, 5, 2);
  row->setSpacing(4);
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  int line = 0;
  const std::pair<QString, int> sides[] = {{tr("Vis encoder"), kVisionSide}, {tr("Rob encoder"), kRobotSide}};
  for (const auto& [caption, side] : sides) {
    grid->addWidget(VUtils::createLabel(caption, kCalibRowHeight), line, 0);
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
    grid->addWidget(VUtils::createLabel(points[point - 1], kCalibRowHeight), line, 0);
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
  vision_.setRowHeight(kCalibRowHeight);
  vision_.number(tr("X(mm)"), &Cfg::vision_x, Unit::Milli).width(kOffsetWidth).threeDecimals();
  vision_.number(tr("Y(mm)"), &Cfg::vision_y, Unit::Milli).width(kOffsetWidth).threeDecimals();
  vision_.number(tr("Z(mm)"), &Cfg::vision_z, Unit::Milli).width(kOffsetWidth).threeDecimals();
  vision_.number(tr("Rx(deg)"), &Cfg::vision_rx, Unit::Degree).width(kOffsetWidth).threeDecimals();
  vision_.number(tr("Ry(deg)"), &Cfg::vision_ry, Unit::Degree).width(kOffsetWidth).threeDecimals();
  vision_.number(tr("Rz(deg)"), &Cfg::vision_rz, Unit::Degree).width(kOffsetWidth).threeDecimals();
  vision_.number(tr("Conveyor offs pulse"), &Cfg::vision_offset_pulse).width(kOffsetWidth);
  auto* calculate = VUtils::createButton(tr("Calculate"), kCalibRowHeight);
  connect(calculate, &QPushButton::clicked, this, [this] { calculateVision(); });
  vision_.wide(calculate);
  row->addWidget(&vision_);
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
                           "the conveyor belt coordinate system.")),
      1);
  return view;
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
    label->setText(recorded == encoders_.end() ? QStringLiteral("NAN") : QString::number(recorded->second));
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
