// A check box large enough for a finger.
#pragma once

#include <QCheckBox>

class QtMaterialCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit QtMaterialCheckBox(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }
  void paintEvent(QPaintEvent* event) override;
};
