// A grid of label, field and unit for forms that are laid out by hand. Forms that edit a record use BoundForm.
#pragma once

#include <QWidget>

class QGridLayout;

/// The grid sits at the top left. Rows are numbered from 0 as they are added.
class UIFormWidget : public QWidget {
  Q_OBJECT

 public:
  explicit UIFormWidget(QWidget* parent = nullptr);

  int rowCount() const { return rowCount_; }

  void addRow(QWidget* label, QWidget* field, QWidget* unit);
  void addRow(QWidget* label, QWidget* field, const QString& unit = {});
  void addRow(const QString& label, QWidget* field, QWidget* unit);
  void addRow(const QString& label, QWidget* field, const QString& unit = {});
  /// One widget across several columns.
  void addRow(QWidget* widget, int columnSpan);
  /// Widget i in column i; a null one leaves its column empty.
  void addRow(const QList<QWidget*>& widgets);

  void setRowVisible(int row, bool visible);
  void setColumnMinimumWidth(int column, int width);

 private:
  QGridLayout* grid_;
  int rowCount_ = 0;
};
