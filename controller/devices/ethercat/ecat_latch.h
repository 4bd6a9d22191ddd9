/// Touch-probe latches: freeze an encoder count or a drive position on the edge of a signal, to one EtherCAT cycle.
///
/// Any thread may arm and read them; they share one mutex with the EtherCAT thread's pass.
#pragma once

#include <cstdint>
#include <optional>

namespace tesmar {

enum class LatchEdge { Falling = 0, Rising = 1 };

enum class LatchSource {
  DigitalInput = 0,
  SpecialRelay = 1,  ///< SM of the soft PLC.
  Relay = 2,         ///< M of the soft PLC.
};

/// The relays of the soft PLC, which sits above the bus and hands them in when it starts. Until then a latch on a relay
/// cannot be armed.
struct LatchRelays {
  bool (*special)(int relay) = nullptr;   ///< SM
  bool (*ordinary)(int relay) = nullptr;  ///< M
  int count = 0;                          ///< Of each kind.
};
void ecat_set_latch_relays(const LatchRelays& relays);

/// Arms or disarms the latch of encoder 0..7 on EtherCAT input `di`, and forgets what it held.
bool ecat_set_enc_lock(bool enabled, int encoder, int di, LatchEdge edge);
/// The count at the latest edge since arming.
std::optional<std::int64_t> ecat_get_enc_lock_value(int encoder);

/// Arms or disarms the latch of drive 0..31, and forgets what it held.
bool ecat_set_srv_lock(bool enabled, int drive, LatchSource source, int signal, LatchEdge edge);
/// The position in counts at the latest edge since arming.
std::optional<std::int32_t> ecat_get_srv_lock_value(int drive);

/// Disarms every latch.
void reset_touch_probes();
/// Looks for edges. For the EtherCAT thread, after the devices have exchanged their data.
void update_touch_probe();

}  // namespace tesmar
