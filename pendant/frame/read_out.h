// A cell of the status bar or the position column: a text or an icon on a coloured ground.
#pragma once

#include "pendant/kit/look.h"
#include "pendant/kit/widgets/label_clickable.h"

/// It takes the size that it is given and condenses a text that is too wide. Showing what it shows already costs
/// nothing, so its owner simply sets everything at each refresh.
class ReadOut : public UILabelClickable {
  Q_OBJECT

 public:
  struct Colors {
    QRgb ground = Look::kStrip;
    QRgb text = 0x000000;
    bool operator==(const Colors&) const = default;
  };

  explicit ReadOut(const QString& text = {}, QWidget* parent = nullptr);

  Colors colors() const { return colors_; }
  void setColors(Colors colors);

  QString iconPath() const { return iconPath_; }
  void setIconPath(const QString& path);
  /// One that is larger than the cell is scaled down.
  void setPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Colors colors_;
  QString iconPath_;
  QPixmap picture_;
};
