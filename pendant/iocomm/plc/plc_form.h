// "SoftPLC": the soft PLC's bit elements live, one table per element area, from the probe image. GUI thread only.
#pragma once

#include "pendant/kit/forms/action_page.h"

class QListWidget;
class QStackedWidget;
class QTableWidget;

class PlcForm : public ActionPage {
  Q_OBJECT

 public:
  explicit PlcForm(QWidget* parent = nullptr);

  void updateView() override;

 public slots:
  void onListIndexChanged(int index);

 private:
  static QTableWidget* createTableView(int rows, int columns, int base);

  QListWidget* list_;
  QStackedWidget* tables_;
};
