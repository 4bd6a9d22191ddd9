// The "Logs" page: every record of the controller's log that the pendant received since it started, newest last, with
// the whole text of the chosen one below. At most 10000 rows; the oldest go first.
#pragma once

#include <QIcon>
#include <array>

#include "pendant/kit/pages/view_controller.h"
#include "rpc/system.h"

class QLabel;
class QTableWidget;

class LogForm : public UIViewController {
  Q_OBJECT

 public:
  static constexpr int kMostRows = 10000;

  explicit LogForm(QWidget* parent = nullptr);

  void addLog(const rpc_sys_log_info& record);

 private:
  void createTableView();
  void onCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
  const QIcon& iconOf(rpc_sys_log_level_enum level) const;

  std::array<QIcon, 4> icons_;
  QTableWidget* table_;
  QLabel* detail_;
};
