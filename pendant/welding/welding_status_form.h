// The entry pages of arc and laser welding: the welder's live state as the proxy last read it, and the way to the
// set-up pages. They make no call of their own while they are shown.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "rpc/welding.h"

class QGridLayout;
class QLabel;
class QLCDNumber;

/// What the welding status is shown as: "%02d:%02d:%02d", whose hours take more digits above 99.
QString weldingTimeText(std::uint32_t seconds);
QString welderStateText(aw_welder_state state);

/// Two displays over six rows of state. The subclass names the displays and adds the commands.
class WeldingStatusPage : public ActionPage {
  Q_OBJECT

 public:
  WeldingStatusPage(const QString& title, const QString& firstDisplay, const QString& secondDisplay,
                    QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

 protected:
  /// Pushes the page registered under that class name; nothing when there is none.
  void open(const char* className);
  /// The active welder as read when the page appeared; cleared when that failed.
  rpc_aw_welderdata_t welder{};

 private:
  QLCDNumber* first_;
  QLCDNumber* second_;
  QLabel* welderState_;
  QLabel* weldingState_;
  QLabel* enabled_;
  QLabel* arcOn_;
  QLabel* arcOk_;
  QLabel* time_;
};

class ArcWeldingForm : public WeldingStatusPage {
  Q_OBJECT

 public:
  explicit ArcWeldingForm(QWidget* parent = nullptr);
};

class LasWeldingForm : public WeldingStatusPage {
  Q_OBJECT

 public:
  explicit LasWeldingForm(QWidget* parent = nullptr);
};

/// A sample of a status detail page with fixed values. No page leads to it.
class ArcWeldingStatusForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ArcWeldingStatusForm(QWidget* parent = nullptr);

  void updateView() override;

 private:
  QLabel* commandCurrent_;
  QLabel* commandVoltage_;
  QLabel* arcEnabled_;
  QLabel* arcSignal_;
  QLabel* feedbackArcSignal_;
};
