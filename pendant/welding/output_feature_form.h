// The output curves of the active welder: for up to eight analogue command values, the current and the voltage that
// the welder delivered. The operator measures them with test commands, enters them and sees them drawn.
#pragma once

#include <QWidget>
#include <array>

#include "pendant/kit/forms/action_page.h"
#include "rpc/welding.h"

class FieldForm;
class UINumEdit;

/// A small line chart of eight points, with its ranges and ticks taken from them.
class UIChartView : public QWidget {
  Q_OBJECT

 public:
  explicit UIChartView(QWidget* parent = nullptr);

  void setTitle(const QString& title);
  void setXRange(double min, double max);
  void setYRange(double min, double max);
  void setChartMargins(int left, int top, int right, int bottom);
  void setXTickLabels(const QStringList& labels);
  void setYTickLabels(const QStringList& labels);
  void setData(const aw_curve& points);
  void clear();

  const aw_curve& data() const { return points_; }
  QStringList xTickLabels() const { return xLabels_; }
  QStringList yTickLabels() const { return yLabels_; }

  /// The next power-of-ten step of its leading digit above (or below) `value`; a multiple of that step stays.
  static int getRoundedValue(int value, bool up);
  /// 6, 60, 600 and so on.
  static bool isRelatedWithSix(int value);

  QSize sizeHint() const override { return {400, 200}; }
  QSize minimumSizeHint() const override { return {100, 100}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  aw_curve points_{};
  double xMin_ = 0, xMax_ = 10, yMin_ = 0, yMax_ = 60;
  QMargins margins_{40, 40, 40, 30};
  QStringList xLabels_{"0", "2", "4", "6", "8", "10"};
  QStringList yLabels_{"0", "10", "20", "30", "40", "50", "60"};
  QString title_;
};

/// One curve: its table, its chart and its two test commands.
class WelderOutputFeatureWidget : public QWidget {
  Q_OBJECT

 public:
  enum Kind { Current, Voltage };

  explicit WelderOutputFeatureWidget(Kind kind, QWidget* parent = nullptr);

  void setValue(const aw_curve& curve);
  aw_curve getValue() const;
  void clearAll();

 private:
  void onEditChanged();
  void send(double analog);

  Kind kind_;
  std::array<std::array<UINumEdit*, 2>, 8> table_{};
  UINumEdit* analogTest_;
  UINumEdit* measureTest_;
  UIChartView* chart_;
};

class WelderOutputFeatureForm : public ActionPage {
  Q_OBJECT

 public:
  explicit WelderOutputFeatureForm(QWidget* parent = nullptr);

  /// Reads the curves on the first appearance that succeeds; later ones keep the input.
  void viewWillAppear() override;

 private:
  void save();

  bool loaded_ = false;
  WelderOutputFeatureWidget* current_;
  WelderOutputFeatureWidget* voltage_;
};
