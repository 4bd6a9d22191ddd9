// Asks whether to calibrate the touch screen. Since touches may land anywhere by then, the axis keys answer it too.
#pragma once

#include <array>

#include "pendant/kit/dialogs/message_box.h"
#include "pendant/model/vsystem.h"

/// `exec()` gives `QMessageBox::Yes` for a plus key and `QMessageBox::No` for a minus key. A key that is held when it
/// opens, as the two that ask for it are, answers only once it has been let go and pressed again.
class TsCalibrateDialog : public UIMessageBox {
  Q_OBJECT

 public:
  explicit TsCalibrateDialog(QWidget* parent);

 private:
  void answerByKey();

  std::array<bool, 2 * kJogKeyAxes> held_;  ///< Of `VSystem::axisKeyStates`: held since before it opened.
};
