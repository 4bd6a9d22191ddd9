#include "pendant/apps/vision/vision_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "pendant/kit/look.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"

namespace {

constexpr int kCameras = kRpcCameras;
constexpr int kDebugSection = 4;
constexpr char kIdProperty[] = "cid";

QString fixed(double value) { return QString::number(value, 'f', 3); }

}  // namespace

VisionForm::VisionForm(QWidget* parent)
    : TablePage(tr("Vision"), {{"#", 50}, {tr("Host"), 240}, {tr("Status")}}, parent) {
  table.setFetch(kCameras, [this](int, int) {
    vision_.syncVisionInfo();
    return true;  // The states last read stay.
  });
  table.setRows(kCameras, [this](int row) {
    const rpc_vision_para& para = vision_.visionCfg[row];
    const QString host = toQString(para.host);
    if (!VUtils::validateIp(host)) return QStringList{QString::number(row + 1)};
    return QStringList{QString::number(row + 1), QString("%1:%2").arg(host).arg(para.commport),
                       Vision::stateName(int(vision_.visionInfo[row]))};
  });
  addRowCommand(tr("Settings"), [this](int row) {
    auto* settings = findViewController<VisionSettingsForm>();
    if (settings == nullptr) return;
    settings->setConfig(row, vision_.visionCfg[row]);
    push(settings);
  });
}

VisionSettingsForm::VisionSettingsForm(QWidget* parent)
    : ActionPage(tr("Vision Settings"), parent), form_(*new BoundForm<rpc_vision_para>) {
  using Para = rpc_vision_para;
  form_.section(tr("General"));
  form_.choice(tr("Vendor"), &Para::factory, {tr("Others"), tr("Hikvision"), tr("Cognex"), tr("Gram")}, {0, 1, 2, 3});
  form_.number(tr("Tool"), &Para::tool);
  form_.number(tr("User"), &Para::user);
  form_.choice(tr("Sync to CV"), &Para::synccv, {"0", "1", "2", "3", "4"});

  form_.section(tr("Communication"));
  form_.text(tr("Host IP"), &Para::host);
  form_.number(tr("Port"), &Para::commport);
  form_.number(tr("Timeout(ms)"), &Para::commtout);

  form_.section(tr("Trig"));
  form_.choice(tr("Trigger mode"), &Para::trigmode, {tr("IO"), tr("Network")});
  form_.text(tr("Trigger Command"), &Para::trignetcmd);
  form_.number(tr("Trigger DO"), &Para::trigiodo);
  form_.choice(tr("Trigger Type"), &Para::trigtype, {tr("Command"), tr("Time")});
  form_.number(tr("Trigger Para"), &Para::trigpara);

  form_.section(tr("Format"));
  form_.choice(tr("Terminator"), &Para::endtype, {tr("String terminator"), tr("CRLF"), tr("CR"), tr("LF")});
  form_.choice(tr("Split"), &Para::splittype, {tr("Comma"), tr("Space"), tr("semicolon")});
  form_.toggle(tr("Contains result"), &Para::resultflag);
  form_.toggle(tr("Invert"), &Para::invert);
  form_.number(tr("X pixel ratio"), &Para::pixelX);
  form_.number(tr("Y pixel ratio"), &Para::pixelY);

  QWidget* debug = createDebugWidget();
  form_.section(tr("Debug"), debug);
  form_.allFields().needs(Right::Edit);
  rule(debug).needs(Right::Edit);
  setBody(&form_);

  addCommand(tr("Ok"), [this] {
    if (saveSettings()) pop();
  });
  addCancel();
  allCommands().needs(Right::Edit);
}

QWidget* VisionSettingsForm::createDebugWidget() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(10, 10, 0, 0);
  auto* buttons = new QHBoxLayout;
  connect_ = createTestButton(On, tr("Connect"));
  buttons->addWidget(connect_);
  buttons->addWidget(createTestButton(Trigger, tr("Trigger")));
  buttons->addWidget(createTestButton(GetTarget, tr("Get Target")));
  buttons->addWidget(createTestButton(MoveTo, tr("MoveTo")));
  buttons->addWidget(createTestButton(Reset, tr("Reset")));
  buttons->addStretch();
  column->addLayout(buttons);

  auto* form = new UIFormWidget;
  state_ = VUtils::createLabel({});
  reference_ = VUtils::createLabel({});
  targetNumber_ = VUtils::createLabel("0");
  targetInfo_ = new QLabel;
  targetInfo_->setWordWrap(true);
  form->addRow(tr("State"), state_);
  // The value above its command, so that the whole pose has the width of the page.
  auto* reference = new QWidget;
  auto* referenceColumn = new QVBoxLayout(reference);
  referenceColumn->setContentsMargins({});
  referenceColumn->addWidget(reference_);
  referenceColumn->addWidget(createTestButton(TeachReference, tr("Teach reference p")), 0, Qt::AlignLeft);
  form->addRow(tr("Reference P"), reference);
  form->addRow(tr("Target Number"), targetNumber_);
  form->addRow(tr("Target Info"), targetInfo_);
  column->addWidget(form);
  column->addStretch();
  return page;
}

QPushButton* VisionSettingsForm::createTestButton(ButtonIndex index, const QString& text) {
  QPushButton* button = VUtils::createButton(text);
  button->setFont(Look::font(11));
  button->setProperty(kIdProperty, int(index));
  connect(button, &QPushButton::clicked, this, [this, button] { onTestButtonClicked(button); });
  return button;
}

void VisionSettingsForm::setConfig(int index, const rpc_vision_para& para) {
  index_ = index;
  working_ = para;
  setText(tr("Vision [%1] Settings").arg(index + 1));
  form_.setRecord(working_);
  showReference();
}

void VisionSettingsForm::showReference() {
  reference_->setText(
      QString("Z:%1,Rx:%2,Ry:%3,Rz:%4")
          .arg(fixed(working_.getz), fixed(working_.getrx), fixed(working_.getry), fixed(working_.getrz)));
}

void VisionSettingsForm::obtainConfig(rpc_vision_para& para) const {
  para.id = index_ + 1;
  form_.readInto(para);
}

QString VisionSettingsForm::validateConfig(const rpc_vision_para& para) {
  using Mode = rpc_vision_trigmode_enum;
  if (para.id < 1 || para.id > kCameras) return tr("ID should between %1 and %2").arg(1).arg(kCameras);
  if (!VUtils::validateIp(toQString(para.host))) return tr("Host formatting error");
  if (para.commport < 0) return tr("Port should bigger than 0");
  if (para.commtout < 1) return tr("Time out should bigger than 0");
  if (std::uint32_t(para.trigmode) > 1) return tr("Trig mode should between %1 and %2").arg(0).arg(1);
  if (para.trigmode == Mode::Network && para.trignetcmd.view().empty()) return tr("Trig command can't be null");
  if (para.trigmode == Mode::Output && (para.trigiodo < 1 || para.trigiodo > 256)) {
    return tr("Trig DO should between %1 and %2").arg(1).arg(256);
  }
  if (int(para.trigtype) < 0) return tr("Trig type should between %1 and %2").arg(0).arg(1);
  if (para.trigtype == rpc_vision_trigtype_enum::Periodic && para.trigpara < 0) {
    return tr("Trig para should bigger than %1").arg(0);
  }
  if (std::uint32_t(para.endtype) > 3) return tr("Data end type should between %1 and %2").arg(0).arg(3);
  return {};
}

bool VisionSettingsForm::saveSettings() {
  obtainConfig(working_);
  if (const QString fault = validateConfig(working_); !fault.isEmpty()) return system_.fail(fault, true);
  rpc_vision_system all = vision_.visionCfg;
  all[index_] = working_;
  if (!vision_.saveVisionConfig(all)) return system_.fail(tr("Failed to save vision config"), true);
  system_.info(tr("Save vision config successfully"));
  return true;
}

void VisionSettingsForm::updateView() {
  vision_.syncVisionInfo();
  rpc_vision_get_buffer_num(system_.rpc, camera(), bufferedTargets_);
  if (form_.currentSection() == kDebugSection) {
    const int state = int(vision_.visionInfo[index_]);
    state_->setText(Vision::stateName(state));
    const bool connected = state == int(rpc_vision_state_enum::Connected);
    if (connected != (connect_->property(kIdProperty).toInt() == Off)) {
      connect_->setProperty(kIdProperty, int(connected ? Off : On));
      connect_->setText(connected ? tr("Disconnect") : tr("Connect"));
    }
    targetNumber_->setText(QString::number(bufferedTargets_));
    targetInfo_->setText(hasTarget_ ? QString("X:%1,Y:%2,Z:%3\nRx:%4,Ry:%5,Rz:%6")
                                          .arg(fixed(target_.x), fixed(target_.y), fixed(target_.z), fixed(target_.rx),
                                               fixed(target_.ry), fixed(target_.rz))
                                    : tr("N/A"));
  }
  ActionPage::updateView();
}

void VisionSettingsForm::applyRules() {
  form_.refresh();
  ActionPage::applyRules();
}

void VisionSettingsForm::onTestButtonClicked(QPushButton* button) {
  if (system_.scriptEngineProxy->isRunning()) {
    return VUtils::warningBox(this, tr("Script engine is running, please stop it and try again"));
  }
  switch (ButtonIndex(button->property(kIdProperty).toInt())) {
    case On: return visionOn();
    case Off: return visionOff();
    case Trigger: return visionTrig();
    case GetTarget: return visionGetTarget();
    case MoveTo: return moveToTarget();
    case Reset: return visionReset();
    case TeachReference: return teachReference();
  }
}

void VisionSettingsForm::visionOn() {
  obtainConfig(working_);
  if (!(working_ == vision_.visionCfg[index_])) {
    if (VUtils::questionBox(this, tr("Save"), tr("Modified, save the setting first?")) != QMessageBox::Yes) return;
    if (!saveSettings()) return;
  }
  if (rpc_vision_on(system_.rpc, camera()).value != 1) {
    return VUtils::warningBox(this, tr("Failed to connect to the vision server"));
  }
  system_.info(tr("Connection was established"));
  hasTarget_ = false;
}

void VisionSettingsForm::visionOff() {
  if (rpc_vision_off(system_.rpc, camera()).value != 1) {
    return VUtils::warningBox(this, tr("Failed to disconnect, please confirm and try again"));
  }
  system_.info(tr("Disconnect successfully"));
  hasTarget_ = false;
}

void VisionSettingsForm::visionTrig() {
  if (rpc_vision_trigger(system_.rpc, camera()).value != 1) {
    return VUtils::warningBox(this, tr("Failed to trigger, please confirm and try again"));
  }
  system_.info(tr("Vision server is triggered"));
}

void VisionSettingsForm::visionGetTarget() {
  rpc_se_pose target;
  if (rpc_vision_get_target(system_.rpc, camera(), target).value != 1) {
    return VUtils::warningBox(this, tr("Failed to get target from the remote server"));
  }
  target_ = target;
  hasTarget_ = true;
  system_.info(tr("The target is fetched"));
}

void VisionSettingsForm::visionReset() {
  if (rpc_vision_reset(system_.rpc, camera()).value != 1) {
    return VUtils::warningBox(this, tr("Failed to reset vision system"));
  }
  system_.info(tr("Vision app is reset"));
  hasTarget_ = false;
}

void VisionSettingsForm::moveToTarget() {
  if (!hasTarget_) return VUtils::warningBox(this, tr("Target is not available"));
  rpc_mot_frame_target target;
  if (!system_.getCurrentFrameTarget(target)) return system_.warn(tr("Failed to get the current position"), true);
  target.frame = VUtils::convertToRpcFrame(target_);
  system_.jogProxy->movePoint(target);
}

void VisionSettingsForm::teachReference() {
  // The pose cached by the refresh may be old: the robot is taught where it is now.
  if (!system_.syncFrameInfo()) return system_.warn(tr("Failed to get the current position"), true);
  const rpc_se_frame& pose = system_.curSeFrame;
  working_.getx = pose.x;
  working_.gety = pose.y;
  working_.getz = pose.z;
  working_.getrx = pose.rx;
  working_.getry = pose.ry;
  working_.getrz = pose.rz;
  showReference();
}
