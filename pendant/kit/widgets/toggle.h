// An on/off switch.
#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

class QtMaterialToggle : public QAbstractButton {
  Q_OBJECT

 public:
  explicit QtMaterialToggle(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVariantAnimation slide_;  ///< The thumb on its way after a tap: 0 off, 1 on.
};
