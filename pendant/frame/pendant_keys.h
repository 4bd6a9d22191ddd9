// What the pendant's keys, mode switch and LEDs mean. Keys that move the robot act when pressed, all others when
// released. GUI thread only.
#pragma once

#include <QObject>

#include "pendant/frame/scan_key_lib.h"

class VSystem;

class PendantKeys : public QObject {
  Q_OBJECT

 public:
  /// `screen` owns this object and its dialogs.
  PendantKeys(VSystem& system, QWidget* screen);

  ScanKeyLib& driver() { return driver_; }

  /// The 10 ms tick: acts on the keys that have changed, then jogs.
  ///
  /// A key may open a dialog, and the ticks must go on inside it: letting go of a key still ends its motion, and the
  /// stop key still stops. Nothing else is acted on until that dialog has closed.
  void poll();

  void updateLeds();

  /// After connecting: where the mode is virtual the key switch sets it; otherwise the controller's wiring does.
  void adoptOperationMode();

 signals:
  void joggingTabRequested();
  void authorityPageRequested();
  /// `axis` counts from 0.
  void axisKeyReleased(int axis);
  void stepKeyReleased();
  void wheelTurned(bool down);

 private:
  void pollUnderDialog();
  bool needDisablePhysicalKey() const;
  void onDeviceKeyPressed(GLOBAL_KEY_TYPE key);
  void onDeviceKeyReleased(GLOBAL_KEY_TYPE key);
  void endMotionOf(GLOBAL_KEY_TYPE key);
  void runReleaseAction(GLOBAL_KEY_TYPE key);
  void selectNextAuxiliaryUnit();
  void onDeviceSwitchChanged(SWITCH_KEY_TYPE position);
  void calibrateTouchScreen();

  bool getPhysicalItemValue(int slot) const;
  void togglePhysicalButton(int slot);

  VSystem& system_;
  QWidget* const screen_;
  ScanKeyLib driver_;
  bool polling_ = false;
  bool underDialog_ = false;  ///< A tick has come while another was waiting for a dialog.
  bool originMoveStarted_ = false;
  bool homeMoveStarted_ = false;
  bool stepStarted_ = false;
};
