// A panel of command buttons in two columns.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QVector>

class QGridLayout;

/// Signals carry a button's id, which is its position until it is given another. All else goes by position and ignores
/// one that is out of range.
class UISideMenu : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QStringList items READ items WRITE setItems)

 public:
  explicit UISideMenu(QWidget* parent = nullptr);

  QStringList items() const;
  void setItems(const QStringList& items, const QList<int>& ids = {});
  void setIds(const QList<int>& ids);
  void setId(int position, int id);

  int count() const { return buttons_.size(); }
  QPushButton* button(int position) const { return buttons_.value(position); }
  QPushButton* findButtonById(int id) const;

  using QFrame::setEnabled;
  void setEnabled(int position, bool enabled);
  void setEnabled(std::initializer_list<int> positions, bool enabled);
  bool isChecked(int position) const;
  void setChecked(int position, bool checked);
  void setCheckable(int position, bool checkable);

  /// Fixes the menu's width and shares it between the two columns.
  void adjustWidth(int width);
  void setLayoutContentsMargins(int left, int top, int right, int bottom);
  void setLayoutHorizontalSpacing(int spacing);

 signals:
  void itemClicked(int id);
  void itemPressed(int id);
  void itemReleased(int id);

 private:
  /// Of each column, from the menu's width: 130 in the usual 275.
  int buttonWidth() const;

  QGridLayout* grid_;
  QVector<QPushButton*> buttons_;
};
