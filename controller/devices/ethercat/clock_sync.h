/// Steers the controller's time base after the bus's reference clock, so that frames leave at the same point of every
/// drive cycle although the two crystals differ. Pure arithmetic.
#pragma once

#include <cstdint>

namespace tesmar {

/// The difference is averaged over a window of cycles and worked off during the next, which leaves a steady error of
/// one window's drift. The step is limited to a thousandth of a cycle, so no reading can make time jump.
class ClockSync {
 public:
  /// Takes one cycle's reading (time base less reference clock) and returns the nanoseconds by which to hold the time
  /// base back. Until `settled`, readings are only shown.
  std::int32_t update(std::int32_t raw_difference_ns, int cycle_us, bool settled);

  /// The last reading, less whole cycles: only the phase matters.
  std::int32_t difference_ns() const { return difference_ns_; }
  std::int32_t correction_ns() const { return correction_ns_; }

 private:
  bool started_ = false;
  std::int32_t difference_ns_ = 0;
  std::int32_t correction_ns_ = 0;
  std::int64_t sum_ns_ = 0;
  int samples_ = 0;
};

}  // namespace tesmar
