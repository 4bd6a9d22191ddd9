// A push button whose text is never cut off.
#pragma once

#include <QPushButton>

class QStyleOptionButton;

/// Where the text is too long for the button, as a translation may be, it is set smaller or on two lines.
class UIButton : public QPushButton {
  Q_OBJECT

 public:
  explicit UIButton(const QString& text = {}, QWidget* parent = nullptr) : QPushButton(text, parent) {}

  /// From then on the button asks for this size, or for the width that its text needs at the font's own size where
  /// that is more. The layout gives it what room it has.
  void setLeastSize(QSize size);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  /// Whether the text shows whole, at the size and on the lines that the button chooses for it.
  bool showsWholeText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// The font for the text of `option`, which it may break onto two lines.
  QFont fittedFont(QStyleOptionButton& option) const;
  /// The least width that shows the text whole at the font's own size, clear of the edges.
  int wholeTextWidth() const;

  QSize leastSize_;
};
