/// The ring of set-points between the motion cycle and the EtherCAT cycle. Its owner guards it.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "controller/devices/ethercat/ecat_servo.h"

namespace tesmar {

/// Idle until the first push; from then on its reader expects a point in every cycle.
class SetPointQueue {
 public:
  bool active() const { return active_; }
  int level() const { return level_; }

  void reset() {
    active_ = false;
    level_ = 0;
  }

  /// Appends all the points, or none unless they leave a place of `length` free. An idle queue first gets `lead`
  /// copies of the first point: the time by which the writer may be late.
  bool push(std::span<const EcatSetPoint> points, int length, int lead) {
    const int padding = active_ ? 0 : lead;
    if (level_ + padding + std::ssize(points) >= length) return false;
    for (int i = 0; i < padding; ++i) append(points.front());
    for (const EcatSetPoint& point : points) append(point);
    active_ = true;
    return true;
  }

  std::optional<EcatSetPoint> pop() {
    if (level_ == 0) return std::nullopt;
    const EcatSetPoint& point = points_[first_];
    first_ = (first_ + 1) % kMaxQueueLength;
    --level_;
    return point;
  }

 private:
  void append(const EcatSetPoint& point) { points_[(first_ + level_++) % kMaxQueueLength] = point; }

  std::array<EcatSetPoint, kMaxQueueLength> points_{};
  int first_ = 0;
  int level_ = 0;
  bool active_ = false;
};

}  // namespace tesmar
