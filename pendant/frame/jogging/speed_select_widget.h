// The panel of speed buttons: three increments, seven fixed ratios and four steps.
#pragma once

#include <QFrame>
#include <functional>

class JogProxy;
class QGridLayout;

class SpeedSelectWidget : public QFrame {
  Q_OBJECT

 public:
  explicit SpeedSelectWidget(QWidget* parent = nullptr);

 private:
  void addButton(int place, const QString& text, const std::function<void()>& action);
  void stepRatio(double step);

  JogProxy& jog_;
  QGridLayout* grid_;
};
