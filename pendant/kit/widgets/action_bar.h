// The row of command buttons along the bottom of a page.
#pragma once

#include <QPushButton>
#include <QStringList>
#include <QVector>
#include <QWidget>

/// Shows its items seven at a time, with arrows to page through more. Every `position` counts the seven buttons, not
/// the items; one that is out of range is ignored. Buttons are 100 x 40, wider where their text needs it, and narrower
/// where the bar has no room.
class UIActionBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButtonCount = 7;

  explicit UIActionBar(QWidget* parent = nullptr);

  /// Shows the first page of the items.
  void setItems(const QStringList& items);
  /// The item that the button at `position` stands for on the page shown.
  int itemAt(int position) const { return page_ * kButtonCount + position; }

  QPushButton* button(int position) const { return buttons_.value(position); }
  QVector<QPushButton*> buttons() const { return buttons_; }

  void setActionEnabled(int position, bool enabled);
  void setActionEnabled(std::initializer_list<int> positions, bool enabled);
  void setAllActionEnabled(bool enabled);
  void setActionVisible(int position, bool visible);
  void setActionVisible(std::initializer_list<int> positions, bool visible);
  void setAllActionVisible(bool visible);

  /// A foldable button stays down while its panel is open and shows that by an arrow. Only one is down at a time.
  void setFoldable(int position, bool foldable);
  /// An icon that the fold arrows never replace.
  void setIcon(int position, const QIcon& icon);

 signals:
  void buttonClicked(int position);
  void pageChanged();

 private:
  void showPage(int page);
  void onButtonClicked(int position, bool checked);

  QPushButton* previous_;
  QPushButton* next_;
  QVector<QPushButton*> buttons_;
  QStringList items_;
  int page_ = 0;
};
