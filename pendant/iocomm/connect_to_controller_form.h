// "Connect to controller": the address at which the pendant looks for its controller; and "Network Port": the
// addresses of the controller's ports, which it takes at its next start, and the pendant's own. GUI thread only.
#pragma once

#include "pendant/kit/forms/action_page.h"

class QLineEdit;
class FieldForm;

class ConnectToControllerForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ConnectToControllerForm(QWidget* parent = nullptr);

 private:
  void setHost();

  QLineEdit* host_;
};

class NetworkPortForm : public ActionPage {
  Q_OBJECT

 public:
  explicit NetworkPortForm(QWidget* parent = nullptr);

 private:
  void setAddresses();

  /// Ports 3 and 4 are absent on controllers with one user port.
  QLineEdit* port2_;
  QLineEdit* port3_ = nullptr;
  QLineEdit* port4_ = nullptr;
  QLineEdit* tpu_;
};
