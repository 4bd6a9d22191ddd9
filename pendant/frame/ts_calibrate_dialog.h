// Asks whether to calibrate the touch screen. Since touches may land anywhere by then, the axis keys answer it too.
#pragma once

#include <functional>

#include "pendant/kit/dialogs/message_box.h"

/// `exec()` gives `QMessageBox::Yes` for a plus key and `QMessageBox::No` for a minus key. No axis key may count as
/// held when it opens.
class TsCalibrateDialog : public UIMessageBox {
  Q_OBJECT

 public:
  /// The key tick stands still while the dialog is open, so it calls `readKeys` itself.
  TsCalibrateDialog(const std::function<void()>& readKeys, QWidget* parent);

 private:
  void answerByKey();
};
