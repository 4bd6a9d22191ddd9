// The part of `VSystem` that remembers the points taught in the calibration wizards, in the pendant's store on the
// controller. Values are in metres and radians. In keys, calibrations and points count from 1.
#pragma once

#include <QString>
#include <array>
#include <span>

#include "rpc/motion_records.h"

class VSystem;

struct JointZeroToolCalibData {
  std::array<rpc_mot_rob_joint, 12> joints{};
};

struct ToolCalibData {
  std::array<rpc_mot_rob_joint, 6> joints{};
};

struct UserCalibData {
  int method = 0;
  std::array<rpc_mot_frame, 3> frames{};
  std::array<rpc_mot_rob_joint, 3> joints{};
};

struct ExtCalibData {
  std::array<rpc_mot_joint_target, 3> targets{};
};

class CalibrationStore {
 public:
  // Entry n - 1 is calibration n. Read after each connection; a point that was never taught is all zero.
  std::array<JointZeroToolCalibData, 64> jointZeroToolCalibs{};
  std::array<ToolCalibData, 64> toolCalibs{};
  std::array<UserCalibData, 64> userCalibs{};
  std::array<ExtCalibData, 6> extCalibs{};

  static QString buildJointZeroToolCalibKey(int n, int point) { return key("JointZeroToolCalib", n, point); }
  static QString buildToolCalibKey(int n, int point) { return key("ToolCalib", n, point); }
  static QString buildUserCalibKey(int n, int point) { return key("UserCalib", n, point); }
  static QString buildUserCalibTypeKey(int n) { return QString("UserCalib%1_type").arg(n); }
  static QString buildExtCalibKey(int n, int point) { return key("ExtCalib", n, point); }

  // These only store; the records above are the caller's to change. False also when the store is full.
  bool saveCaliData(const QString& key, const rpc_mot_joint_target& target);
  bool saveCaliData(const QString& key, const rpc_mot_rob_joint& joints) { return saveNumbers(key, joints); }
  bool saveCaliData(const QString& key, const rpc_mot_frame& frame, const rpc_mot_rob_joint& joints);
  bool saveCaliData(const QString& key, int value);

  // A missing or short entry gives false and leaves the record alone.
  bool readSavedCaliData(const QString& key, rpc_mot_joint_target& target);
  bool readSavedCaliData(const QString& key, rpc_mot_rob_joint& joints) { return readNumbers(key, joints); }
  bool readSavedCaliData(const QString& key, rpc_mot_frame& frame, rpc_mot_rob_joint& joints);
  bool readSavedCaliData(const QString& key, int& value);

  // All points of calibration `n`.
  void readSavedCaliData(int n, JointZeroToolCalibData& data);
  void readSavedCaliData(int n, ToolCalibData& data);
  void readSavedCaliData(int n, UserCalibData& data);
  void readSavedCaliData(int n, ExtCalibData& data);

 protected:
  explicit CalibrationStore(VSystem& system) : system_(system) {}

  void loadCalibrations();

 private:
  static QString key(const char* kind, int n, int point) { return QString("%1%2_%3").arg(kind).arg(n).arg(point); }

  bool saveNumbers(const QString& key, std::span<const double> values);
  bool readNumbers(const QString& key, std::span<double> values);

  VSystem& system_;
};
