#include "pendant/model/parts/calibration_store.h"

#include <bit>

#include "pendant/model/vsystem.h"

namespace {

constexpr int kDecimals = 8;

struct FramePoint {
  rpc_mot_frame frame;
  rpc_mot_rob_joint joints;
};

/// A record that consists of doubles, as a row of them.
template <typename Record>
using Numbers = std::array<double, sizeof(Record) / sizeof(double)>;

}  // namespace

bool CalibrationStore::saveNumbers(const QString& key, std::span<const double> values) {
  QStringList items;
  for (const double value : values) items.append(QString::number(value, 'f', kDecimals));
  return system_.setTpuConfig(key, items.join(','));
}

bool CalibrationStore::readNumbers(const QString& key, std::span<double> values) {
  QString text;
  if (!system_.getTpuConfig(key, text)) return false;
  const QStringList items = text.split(',', Qt::SkipEmptyParts);
  if (items.size() < std::ssize(values)) return false;
  for (int i = 0; i < std::ssize(values); ++i) values[i] = items[i].toDouble();
  return true;
}

bool CalibrationStore::saveCaliData(const QString& key, const rpc_mot_joint_target& target) {
  return saveNumbers(key, std::bit_cast<Numbers<rpc_mot_joint_target>>(target));
}

bool CalibrationStore::saveCaliData(const QString& key, const rpc_mot_frame& frame, const rpc_mot_rob_joint& joints) {
  return saveNumbers(key, std::bit_cast<Numbers<FramePoint>>(FramePoint{frame, joints}));
}

bool CalibrationStore::saveCaliData(const QString& key, int value) {
  return system_.setTpuConfig(key, QString::number(value));
}

bool CalibrationStore::readSavedCaliData(const QString& key, rpc_mot_joint_target& target) {
  Numbers<rpc_mot_joint_target> values{};
  if (!readNumbers(key, values)) return false;
  target = std::bit_cast<rpc_mot_joint_target>(values);
  return true;
}

bool CalibrationStore::readSavedCaliData(const QString& key, rpc_mot_frame& frame, rpc_mot_rob_joint& joints) {
  Numbers<FramePoint> values{};
  if (!readNumbers(key, values)) return false;
  const auto point = std::bit_cast<FramePoint>(values);
  frame = point.frame;
  joints = point.joints;
  return true;
}

bool CalibrationStore::readSavedCaliData(const QString& key, int& value) {
  QString text;
  if (!system_.getTpuConfig(key, text)) return false;
  value = text.toInt();
  return true;
}

void CalibrationStore::readSavedCaliData(int n, JointZeroToolCalibData& data) {
  data = {};
  for (int point = 0; auto& joints : data.joints) readSavedCaliData(buildJointZeroToolCalibKey(n, ++point), joints);
}

void CalibrationStore::readSavedCaliData(int n, ToolCalibData& data) {
  data = {};
  for (int point = 0; auto& joints : data.joints) readSavedCaliData(buildToolCalibKey(n, ++point), joints);
}

void CalibrationStore::readSavedCaliData(int n, UserCalibData& data) {
  data = {};
  readSavedCaliData(buildUserCalibTypeKey(n), data.method);
  for (int i = 0; i < std::ssize(data.frames); ++i) {
    readSavedCaliData(buildUserCalibKey(n, i + 1), data.frames[i], data.joints[i]);
  }
}

void CalibrationStore::readSavedCaliData(int n, ExtCalibData& data) {
  data = {};
  for (int point = 0; auto& target : data.targets) readSavedCaliData(buildExtCalibKey(n, ++point), target);
}

void CalibrationStore::loadCalibrations() {
  const auto loadAll = [this](auto& calibrations) {
    for (int n = 0; auto& data : calibrations) readSavedCaliData(++n, data);
  };
  loadAll(jointZeroToolCalibs);
  loadAll(toolCalibs);
  loadAll(userCalibs);
  loadAll(extCalibs);
}
