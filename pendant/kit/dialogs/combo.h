// The pendant's combo box: a button that opens a list of finger-sized rows.
#pragma once

#include <QPushButton>
#include <QStringList>

class UICombo : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(int value READ currentValue WRITE setCurrentValue)

 public:
  explicit UICombo(QWidget* parent = nullptr);

  int count() const { return items_.size(); }
  QStringList items() const { return items_; }
  /// Removes items and values; the index and the text shown stay.
  void clear();
  /// Replaces the texts, keeps the values and selects the first item.
  void addItems(const QStringList& items);
  void addValues(const QList<int>& values) { values_ += values; }
  /// Replaces texts and values and selects the first item.
  void setItems(const QStringList& items, const QList<int>& values = {});

  /// -1 when none is selected.
  int currentIndex() const { return currentIndex_; }
  QString currentText() const { return items_.value(currentIndex_); }
  /// 0 when the current item has no value.
  int currentValue() const { return values_.value(currentIndex_); }
  void setCurrentIndex(int index);
  /// This and setCurrentText() keep the selection when no item matches.
  void setCurrentValue(int value);
  void setCurrentText(const QString& text);
  /// The current value, or the current index where the items have no values.
  int currentChoice() const { return values_.isEmpty() ? currentIndex_ : currentValue(); }
  void setCurrentChoice(int choice);

  /// Wide enough for the longest item.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  /// Whether the current text has room beside the arrow, so that it is shown unshortened.
  bool showsWholeText() const;

 signals:
  void currentIndexChanged(int index);
  void currentTextChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onClicked();

 private:
  /// Where the current text stands: left of the arrow.
  QRect textArea() const;

  QStringList items_;
  int currentIndex_ = -1;
  QList<int> values_;
};
