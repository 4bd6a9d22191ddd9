/// The PLC's signal recorder: a ring of the probe images of the last 120,000 scans, some 32 minutes. The scan records;
/// any thread may save.
#pragma once

#include <string_view>

#include "controller/devices/plc/plc.h"

namespace tesmar {

inline constexpr int kPlcProbeSamples = 120'000;

/// Stops recording and erases the ring.
void PLC_PbReset();
void PLC_PbRcdGo();
void PLC_PbRcdStop();
void PLC_PbSample(const PlcProbeImage& image);

/// Writes the ring as one bare LZO1X block of float [58 words][120000 samples]. A float keeps only the 24 highest
/// significant bits of its word.
bool PLC_PbSave(std::string_view path);

}  // namespace tesmar
