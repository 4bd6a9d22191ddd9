// A separator, one pixel thick.
#pragma once

#include <QWidget>

#include "pendant/kit/look.h"

class UILine : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int color READ color WRITE setColor)

 public:
  enum LineType { Horizontal, Vertical };

  explicit UILine(LineType type = Horizontal, QWidget* parent = nullptr);

  int color() const { return color_; }
  void setColor(int rgb);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int color_ = Look::kSeparator;
};
