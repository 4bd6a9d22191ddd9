// Plots what the controller's signal recorder holds of one drive: reference and feedback of position, speed and torque.
//
// The recorder is a ring, and is plotted as it lies, from index 0. "Reset" before the move of interest puts that at
// the left. The samples are fetched a block at a time from a timer, so that the keys and the status stay alive.
#pragma once

#include <QTimer>
#include <array>

#include "pendant/kit/pages/view_controller.h"

class BusyOverlay;
class QAbstractButton;
class QButtonGroup;
class QCustomPlot;
class QLayout;
class UICombo;

class ProbeForm : public UIViewController {
  Q_OBJECT

 public:
  /// The plot has two graphs for each, in this order: the reference, then the feedback.
  enum Quantity { Position, Speed, Torque, QuantityCount };

  explicit ProbeForm(QWidget* parent = nullptr);

  bool isLoading() const { return loader_.isActive(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr int kGraphCount = 2 * QuantityCount;

  void addGraphs();
  QLayout* createControls();
  void reset();
  void redraw();
  void loadBlock();
  void stopLoading();
  void showChosenGraphs();

  QCustomPlot* plot_;
  UICombo* axisChoice_ = nullptr;
  QButtonGroup* quantities_;
  QAbstractButton* reference_ = nullptr;
  QAbstractButton* feedback_ = nullptr;
  BusyOverlay* overlay_;

  // The loading under way.
  QTimer loader_;
  int axis_ = 0;
  int loaded_ = 0;            ///< Samples.
  double turnsPerCount_ = 0;  ///< Of the motor.
  QVector<double> sampleNumbers_;
  std::array<QVector<double>, kGraphCount> series_;
};
