#include "pendant/frame/ts_calibrate_dialog.h"

#include <QTimer>

#include "pendant/model/vsystem.h"

namespace {

constexpr int kKeyPeriodMs = 20;

}  // namespace

TsCalibrateDialog::TsCalibrateDialog(QWidget* parent)
    : UIMessageBox(QMessageBox::Question, tr("Calibrate the touch screen"),
                   tr("Confirm to calibrate the touch screen? Press any + button to confirm or any - button to cancel"),
                   QMessageBox::Yes | QMessageBox::No, parent),
      held_(VSystem::instance().axisKeyStates) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);  // A stray touch must not close it, as it would a pop-up.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &TsCalibrateDialog::answerByKey);
  timer->start(kKeyPeriodMs);
}

void TsCalibrateDialog::answerByKey() {
  const auto& keys = VSystem::instance().axisKeyStates;
  for (std::size_t key = 0; key < keys.size(); ++key) {
    held_[key] = held_[key] && keys[key];
    // Minus and plus of an axis lie side by side.
    if (keys[key] && !held_[key]) return done(key % 2 == 1 ? QMessageBox::Yes : QMessageBox::No);
  }
}
