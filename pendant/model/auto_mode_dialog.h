// Has the operator confirm the change from manual to automatic mode. Turning the mode switch again cancels it.
#pragma once

#include "pendant/kit/dialogs/message_box.h"
#include "pendant/model/types.h"

class AutoModeDialog : public UIMessageBox {
  Q_OBJECT

 public:
  explicit AutoModeDialog(QWidget* parent = nullptr)
      : UIMessageBox(
            QMessageBox::Warning, tr("Confirm Mode"),
            tr("Automatic mode has been selected.\n\nClick OK to confirm.\nTo cancel switch back to manual mode."),
            QMessageBox::Ok, parent) {
    // No pop-up: a stray touch would close it and leave switch and controller at odds.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
  }

  void onModeSelected(OperationMode mode) {
    if (mode != OperationMode::Automatic) reject();
  }
};
