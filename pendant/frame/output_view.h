// The log pane under the current page: the latest records, one row each. It folds to a thin strip and can be cleared.
#pragma once

#include <QListWidget>

#include "rpc/system.h"

class QToolButton;

class OutputView : public QListWidget {
  Q_OBJECT

 public:
  explicit OutputView(QWidget* parent = nullptr);

  /// `repeats` is how often the same message came directly before; it then replaces the last row.
  void print(const rpc_sys_log_info& record, int repeats);

  void wheelScroll(bool down);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* createButton(const QString& name, const QString& icon);
  void setRowText(QListWidgetItem& row, const QString& text);
  void setFolded(bool folded);
  QIcon levelIcon(rpc_sys_log_level_enum level) const;

  QIcon debugIcon_;
  QIcon infoIcon_;
  QIcon warningIcon_;
  QIcon errorIcon_;
  QToolButton* clearButton_;
  QToolButton* zoomButton_;
  bool folded_ = false;
  int measuredWidth_ = 0;  ///< The width that the rows' heights were measured for.
};
