#include "controller/devices/plc/plc_probe.h"

#include <vector>

#include "controller/devices/signal_recorder.h"

namespace tesmar {
namespace {

constexpr int kWords = std::tuple_size_v<PlcProbeImage>;

constinit SignalRecorder<float, kWords, kPlcProbeSamples> g_recorder;

}  // namespace

void PLC_PbReset() { g_recorder.erase(); }

void PLC_PbRcdGo() { g_recorder.start(); }

void PLC_PbRcdStop() { g_recorder.stop(); }

void PLC_PbSample(const PlcProbeImage& image) {
  g_recorder.record([&](int word) { return static_cast<float>(image[word]); });
}

bool PLC_PbSave(std::string_view path) {
  std::vector<float> rows(kWords * kPlcProbeSamples);
  for (int word = 0; word < kWords; ++word) {
    g_recorder.copy_channel(word, std::span(rows).subspan(word * kPlcProbeSamples));
  }
  return save_recording(path, std::as_bytes(std::span(rows)));
}

}  // namespace tesmar
