// A row of joined buttons of which one is chosen.
#pragma once

#include <QWidget>

class QButtonGroup;

class UISegmentedControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex)

 public:
  explicit UISegmentedControl(QWidget* parent = nullptr);

  void setItems(const QStringList& items);
  int numberOfSegments() const;
  void removeAllSegments();

  /// -1 when none is chosen.
  int selectedIndex() const;
  /// Emits nothing.
  void setSelectedIndex(int index);
  QString title(int index) const;
  void setTitle(int index, const QString& title);

 signals:
  /// The operator tapped a segment.
  void currentIndexChanged(int index);

 private:
  QButtonGroup* group_;
};
