#include "pendant/frame/ts_calibrate_dialog.h"

#include <QTimer>

#include "pendant/model/vsystem.h"

namespace {

constexpr int kKeyPeriodMs = 20;

}  // namespace

TsCalibrateDialog::TsCalibrateDialog(QWidget* parent)
    : UIMessageBox(QMessageBox::Question, tr("Calibrate the touch screen"),
                   tr("Confirm to calibrate the touch screen? Press any + button to confirm or any - button to cancel"),
                   QMessageBox::Yes | QMessageBox::No, parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);  // A stray touch must not close it, as it would a pop-up.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &TsCalibrateDialog::answerByKey);
  timer->start(kKeyPeriodMs);
}

void TsCalibrateDialog::answerByKey() {
  for (int axis = 1; axis <= kJogKeyAxes; ++axis) {
    if (VSystem::instance().isAxisKeyPressed(+axis)) return done(QMessageBox::Yes);
    if (VSystem::instance().isAxisKeyPressed(-axis)) return done(QMessageBox::No);
  }
}
