// Asks whether to calibrate the touch screen. Since touches may land anywhere by then, the axis keys answer it too.
#pragma once

#include "pendant/kit/dialogs/message_box.h"

/// `exec()` gives `QMessageBox::Yes` for a plus key and `QMessageBox::No` for a minus key. No axis key may count as
/// held when it opens.
class TsCalibrateDialog : public UIMessageBox {
  Q_OBJECT

 public:
  explicit TsCalibrateDialog(QWidget* parent);

 private:
  void answerByKey();
};
