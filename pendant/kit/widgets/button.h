// A push button whose text is never cut off.
#pragma once

#include <QPushButton>

/// Where the text is too long for the button, as a translation may be, it is set smaller or on two lines.
class UIButton : public QPushButton {
  Q_OBJECT

 public:
  explicit UIButton(const QString& text = {}, QWidget* parent = nullptr) : QPushButton(text, parent) {}

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
