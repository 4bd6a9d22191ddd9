// The two-line strip at the top of the screen: the state of robot, jogging and program at a glance. Most cells open a
// chooser or lead to their page when tapped.
#pragma once

#include <QWidget>
#include <optional>

#include "pendant/model/types.h"

class QGridLayout;
class ReadOut;
class VSystem;

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  void updateStatus();

 signals:
  void programClicked();
  void zoneClicked();
  void authClicked();
  void aboutClicked();
  /// The robot has a new error, or the operator has asked about the present one.
  void errorStateTriggled();

 private:
  using Handler = void (StatusBar::*)();

  ReadOut* addCell(const char* name, int columns, Handler onClicked = nullptr);
  void watchForNewError();
  void updateMotionState();
  void updateJogCells();
  void updateProgramCells();
  void updateIcons();
  QString speedText() const;

  void onLogoClicked();
  void onStatusClicked();
  void onSpeedClicked();
  void onProgModeClicked();
  void onAxisCoordClicked();
  void onFrameClicked();
  void onWobjClicked();
  void onToolClicked();
  void onLoadClicked();
  void onStepClicked();

  VSystem& system_;
  QGridLayout* grid_;
  int nextPlace_ = 0;  ///< Counts the columns of both rows while the cells are added, in the order below.

  ReadOut* status_ = addCell("status", 4, &StatusBar::onStatusClicked);
  ReadOut* frame_ = addCell("frame", 2, &StatusBar::onFrameClicked);
  ReadOut* tool_ = addCell("tool", 1, &StatusBar::onToolClicked);
  ReadOut* workObject_ = addCell("user", 1, &StatusBar::onWobjClicked);
  ReadOut* load_ = addCell("load", 1, &StatusBar::onLoadClicked);
  ReadOut* stepDirection_ = addCell("stepDirection", 1, &StatusBar::onStepClicked);
  ReadOut* speed_ = addCell("speed", 2, &StatusBar::onSpeedClicked);
  ReadOut* logo_ = addCell("logo", 2, &StatusBar::onLogoClicked);

  ReadOut* program_ = addCell("program", 4, &StatusBar::programClicked);
  ReadOut* runTime_ = addCell("runTime", 2);
  ReadOut* runState_ = addCell("runState", 1);
  ReadOut* operationMode_ = addCell("operationMode", 1);
  ReadOut* programMode_ = addCell("programMode", 1, &StatusBar::onProgModeClicked);
  ReadOut* axisCoord_ = addCell("axisCoord", 1, &StatusBar::onAxisCoordClicked);
  ReadOut* zone_ = addCell("zone", 1, &StatusBar::zoneClicked);
  ReadOut* authority_ = addCell("authority", 1, &StatusBar::authClicked);
  ReadOut* clock_ = addCell("clock", 2);

  bool logoIsImage_ = false;
  std::optional<int> announcedError_;  ///< The sequence word of the error that the robot is in.
};
