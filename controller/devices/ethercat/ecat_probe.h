/// The signal recorder: a ring of the last 30,000 EtherCAT cycles of the first eight drives, for tuning and for looking
/// back at a fault.
///
/// The EtherCAT thread writes and any thread reads, without a lock: a window read while recording may mix old and new.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tesmar {

inline constexpr int kEcatProbeAxes = 8;  ///< Further axes, up to 31, read as zeros.
inline constexpr int kEcatProbeSamples = 30'000;
inline constexpr int kEcatProbeWindow = 1000;

/// One axis in one cycle: counts, counts per second and per mille of rated torque.
struct EcatProbeSample {
  std::int32_t target_position = 0;
  std::int32_t actual_position = 0;
  std::int32_t target_velocity = 0;
  std::int32_t actual_velocity = 0;
  std::int32_t target_torque = 0;
  std::int32_t actual_torque = 0;
};

/// Stops recording and erases the ring.
void ecat_probe_init();
/// Recording goes on where it stopped.
void ecat_probe_start();
void ecat_probe_stop();
/// The next sample is written at index 0.
void ecat_probe_reset();

/// Records one cycle, if recording. For the EtherCAT thread.
void ecat_probe_sample(std::span<const EcatProbeSample, kEcatProbeAxes> axes);

/// Copies the samples from index `start` on; those past the end of the ring are zero. False for an axis outside 0..31
/// or a start outside the ring.
bool ecat_probe_get(int axis, int start, std::span<EcatProbeSample, kEcatProbeWindow> window);

/// Writes the ring as one bare LZO1X block of int32 [6 signals][32 axes][30000 samples]. Slow: never on a cycle.
bool ecat_probe_save(const std::string& path);

}  // namespace tesmar
