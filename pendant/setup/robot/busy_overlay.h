// A veil over a page that is loading, with a ring that closes as it gets on. It takes the taps meant for the page.
#pragma once

#include <QWidget>

class BusyOverlay : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  /// 0 to 1.
  void setProgress(double progress);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double progress_ = 0;
};
