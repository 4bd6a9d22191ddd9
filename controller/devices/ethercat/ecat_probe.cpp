#include "controller/devices/ethercat/ecat_probe.h"

#include <vector>

#include "controller/core/numbers.h"
#include "controller/devices/ethercat/ecat_servo.h"
#include "controller/devices/signal_recorder.h"

namespace tesmar {
namespace {

/// In the order of the file.
constexpr std::int32_t EcatProbeSample::*kSignals[] = {
    &EcatProbeSample::target_position, &EcatProbeSample::actual_position, &EcatProbeSample::target_velocity,
    &EcatProbeSample::actual_velocity, &EcatProbeSample::target_torque,   &EcatProbeSample::actual_torque,
};
constexpr int kSignalCount = std::size(kSignals);

constexpr int channel_of(int axis, int signal) { return axis * kSignalCount + signal; }

constinit SignalRecorder<std::int32_t, kEcatProbeAxes * kSignalCount, kEcatProbeSamples> g_probe_signal;

}  // namespace

void ecat_probe_init() { g_probe_signal.erase(); }

void ecat_probe_start() { g_probe_signal.start(); }

void ecat_probe_stop() { g_probe_signal.stop(); }

void ecat_probe_reset() { g_probe_signal.rewind(); }

void ecat_probe_sample(std::span<const EcatProbeSample, kEcatProbeAxes> axes) {
  g_probe_signal.record([&](int channel) { return axes[channel / kSignalCount].*kSignals[channel % kSignalCount]; });
}

bool ecat_probe_get(int axis, int start, std::span<EcatProbeSample, kEcatProbeWindow> window) {
  if (!valid_index(axis, kEcatMaxServos) || !valid_index(start, kEcatProbeSamples)) return false;
  std::ranges::fill(window, EcatProbeSample{});
  const int count = axis < kEcatProbeAxes ? std::min(kEcatProbeWindow, kEcatProbeSamples - start) : 0;
  for (int i = 0; i < count; ++i) {
    for (int signal = 0; signal < kSignalCount; ++signal) {
      window[i].*kSignals[signal] = g_probe_signal.at(channel_of(axis, signal), start + i);
    }
  }
  return true;
}

bool ecat_probe_save(const std::string& path) {
  std::vector<std::int32_t> rows(kSignalCount * kEcatMaxServos * kEcatProbeSamples);
  for (int signal = 0; signal < kSignalCount; ++signal) {
    for (int axis = 0; axis < kEcatProbeAxes; ++axis) {
      const int row = signal * kEcatMaxServos + axis;
      g_probe_signal.copy_channel(channel_of(axis, signal), std::span(rows).subspan(row * kEcatProbeSamples));
    }
  }
  return save_recording(path, std::as_bytes(std::span(rows)));
}

}  // namespace tesmar
