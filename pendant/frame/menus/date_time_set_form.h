// Settings > General > DateTime: sets the controller's clock.
#pragma once

#include "pendant/kit/forms/action_page.h"

class QDateEdit;
class QTimeEdit;

class DateTimeSetForm : public ActionPage {
  Q_OBJECT

 public:
  explicit DateTimeSetForm(QWidget* parent = nullptr);

  /// Starts from the controller's clock as last read.
  void viewWillAppear() override;

 private:
  void setClock();

  QDateEdit* dateEdit_;
  QTimeEdit* timeEdit_;
};
