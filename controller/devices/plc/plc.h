/// The soft PLC: compiles an instruction list and scans it once in every cycle, beside the robot program.
///
/// The scan and (re)opening exclude each other by the PLC mutex, which is taken before the I/O mutex. The relay
/// accessors and the probe image need no lock. A relay number out of range reads false and is not written.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "controller/devices/relaxed.h"

namespace tesmar {

/// Of M relays, and of SM relays.
inline constexpr int kPlcRelayCount = 512;

/// X, Y, T0..T63, C, SM and M, packed 32 to a word from words 0, 8, 16, 18, 20 and 36; the last six words are 0.
using PlcProbeImage = std::array<std::uint32_t, 58>;

/// `directory` holds plc_prg.lst and ends in a slash.
bool plc_init(std::string_view directory);
/// Compiles the program. Always succeeds: with a missing or faulty program the PLC idles and the controller goes on.
bool plc_open();
/// Compiles the program again, keeping relays, timers and counters. False if it has errors or is too large.
bool plc_reopen();
void plc_close();

/// One scan.
void plc_loop();

/// The special relays, which the PLC program only reads. Each range has one writer: SM0..292 motion, SM295..297 the
/// interpreter, SM300..355 remote operation, SM360..368 the welder, SM369 seam tracking.
std::span<Relaxed<bool>, kPlcRelayCount> plc_get_sm_buffer();
bool plc_get_sm(int relay);
bool plc_get_m(int relay);
void plc_set_m(int relay, bool value);
bool plc_get_t(int timer);
bool plc_get_c(int counter);

/// The elements as the last scan left them.
PlcProbeImage plc_get_probe();

}  // namespace tesmar
