#include "pendant/frame/error_info_dialog.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>

#include "pendant/frame/motion_errors.h"
#include "pendant/kit/dialogs/message_box.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr int kRefreshMs = 200;
constexpr char kLineBreak[] = "\r\n";

enum Column { AxisName, DriveCode, DriveText };

QString axisName(int axis) {
  if (axis < kFirstExtAxis) return ErrorInfoDialog::tr("Robot Joint %1").arg(axis + 1);
  if (axis < kFirstBaseAxis) return ErrorInfoDialog::tr("Ext Joint %1").arg(axis - kFirstExtAxis + 1);
  const QStringList names{ErrorInfoDialog::tr("Base X"), ErrorInfoDialog::tr("Base Y"), ErrorInfoDialog::tr("Base Z")};
  return names.value(axis - kFirstBaseAxis);
}

QString firstLine(const QString& text) { return text.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts).value(0); }

QLabel* createParagraph(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

ErrorInfoDialog::ErrorInfoDialog(QWidget* parent)
    : UIDialog(parent),
      system_(VSystem::instance()),
      info_(createParagraph("info")),
      advice_(createParagraph("advice")),
      adviceArea_(new QScrollArea),
      axisTable_(new UITableWidget) {
  setFixedSize(400, 400);
  setTitle(tr("System error"));
  layout()->addWidget(createContent());

  QPushButton* ignore = VUtils::createButton(tr("Ignore"));
  QPushButton* clear = VUtils::createButton(tr("Clear alarm"));
  connect(ignore, &QPushButton::clicked, this, &QWidget::close);
  connect(clear, &QPushButton::clicked, this, [this] { system_.clearError(); });
  addButtonBar({ignore, clear});

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] {
    if (system_.motionState() != MotionState::Error) close();
    if (isVisible()) updateInfo();
  });
  timer->start(kRefreshMs);
  updateInfo();
}

QWidget* ErrorInfoDialog::createContent() {
  auto* picture = new QLabel;
  picture->setPixmap(UIMessageBox::iconPixmap(QMessageBox::Critical, 50));
  auto* heading = new QHBoxLayout;
  heading->setSpacing(12);
  heading->addWidget(picture);
  heading->addWidget(info_, 1);

  advice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  adviceArea_->setWidget(advice_);
  adviceArea_->setWidgetResizable(true);
  adviceArea_->setFrameShape(QFrame::NoFrame);
  adviceArea_->setBackgroundRole(QPalette::Base);
  adviceArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  axisTable_->setColumns({{tr("Axit")}, {tr("Error code")}, {tr("Info")}});
  axisTable_->setFont(Look::font(10));
  axisTable_->horizontalHeader()->setFont(Look::font());
  axisTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  axisTable_->horizontalHeader()->setStretchLastSection(true);
  axisTable_->hide();

  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(15, 10, 15, 10);
  layout->setSpacing(16);
  layout->addLayout(heading);
  layout->addWidget(adviceArea_, 1);
  layout->addWidget(axisTable_, 1);
  return content;
}

void ErrorInfoDialog::updateInfo() {
  const bool inError = system_.motionState() == MotionState::Error;
  if (!inError && system_.isConnected()) return;

  const int code = inError ? system_.motionInfo.error_code : 0;
  const MotionErrorText text = describeMotionError(code);
  // Code 0 is none of the controller's: no controller has answered, which the texts say.
  setTitle(code == 0 ? tr("System error") : tr("System error:%1").arg(code));
  info_->setText(tr("Info:") + kLineBreak + text.info);
  advice_->setText(tr("Advise:") + kLineBreak + text.advice.join(kLineBreak));

  adviceArea_->setVisible(code != kServoErrorCode);
  axisTable_->setVisible(code == kServoErrorCode);
  if (code == kServoErrorCode) updateAxisTable();
}

void ErrorInfoDialog::updateAxisTable() {
  int row = 0;
  for (const int axis : system_.presentAxes()) {
    const rpc_mot_axis_info& drive = system_.motionInfo.axis_info[axis];
    if (drive.err_code == 0) continue;
    if (row == axisTable_->rowCount()) axisTable_->insertRow(row);
    axisTable_->setValue(row, AxisName, axisName(axis));
    axisTable_->setValue(row, DriveCode, QString::asprintf("0x%X", static_cast<unsigned>(drive.err_code)));
    axisTable_->setValue(row, DriveText, firstLine(system_.getServoErrorInfo(drive.srv_type, drive.err_code)));
    ++row;
  }
  axisTable_->setRowCount(row);
}
