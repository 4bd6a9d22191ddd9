#include "controller/devices/ethercat/ecat_latch.h"

#include <array>
#include <utility>

#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/devices/ethercat/ecat_io.h"
#include "controller/devices/ethercat/ecat_servo.h"

namespace tesmar {
namespace {

sys_mutex_t g_mutex;
LatchRelays g_relays;  ///< Guarded by g_mutex, as every signal's reading is.

struct Signal {
  /// Nothing if there is no such signal.
  std::optional<bool> read() const {
    const auto within = [&](int count, bool (*get)(int)) {
      return valid_index(number, count) ? std::optional(get(number)) : std::nullopt;
    };
    switch (source) {
      case LatchSource::DigitalInput: return within(kEcatDigitalCount, ecat_io_read_di);
      case LatchSource::SpecialRelay: return within(g_relays.count, g_relays.special);
      case LatchSource::Relay: return within(g_relays.count, g_relays.ordinary);
    }
    return std::nullopt;
  }

  LatchSource source = LatchSource::DigitalInput;
  int number = 0;
};

template <typename Value>
struct Latch {
  bool enabled = false;
  Signal signal;
  LatchEdge edge = LatchEdge::Falling;
  bool level = false;  ///< Of the signal, when it was last looked at.
  std::optional<Value> value;
};

std::array<Latch<std::int64_t>, kEcatEncoderCount> g_encoder_latches;
std::array<Latch<std::int32_t>, kEcatMaxServos> g_drive_latches;

bool arm(auto& latches, int index, bool enabled, Signal signal, LatchEdge edge) {
  const std::lock_guard lock(g_mutex);
  const std::optional<bool> level = signal.read();
  if (!valid_index(index, latches.size()) || !level) return false;
  latches[index] = {enabled, signal, edge, *level};
  return true;
}

auto value_of(const auto& latches, int index) {
  const std::lock_guard lock(g_mutex);
  return valid_index(index, latches.size()) ? latches[index].value : std::nullopt;
}

void update(auto& latches, int count, auto sample) {
  for (int index = 0; index < count; ++index) {
    auto& latch = latches[index];
    if (!latch.enabled) continue;
    const bool level = *latch.signal.read();
    const bool changed = std::exchange(latch.level, level) != level;
    if (changed && level == (latch.edge != LatchEdge::Falling)) latch.value = sample(index);
  }
}

}  // namespace

void ecat_set_latch_relays(const LatchRelays& relays) {
  const std::lock_guard lock(g_mutex);
  g_relays = relays;
}

bool ecat_set_enc_lock(bool enabled, int encoder, int di, LatchEdge edge) {
  return arm(g_encoder_latches, encoder, enabled, {LatchSource::DigitalInput, di}, edge);
}

std::optional<std::int64_t> ecat_get_enc_lock_value(int encoder) { return value_of(g_encoder_latches, encoder); }

bool ecat_set_srv_lock(bool enabled, int drive, LatchSource source, int signal, LatchEdge edge) {
  return arm(g_drive_latches, drive, enabled, {source, signal}, edge);
}

std::optional<std::int32_t> ecat_get_srv_lock_value(int drive) { return value_of(g_drive_latches, drive); }

void reset_touch_probes() {
  const std::lock_guard lock(g_mutex);
  g_encoder_latches = {};
  g_drive_latches = {};
}

void update_touch_probe() {
  const std::lock_guard lock(g_mutex);
  update(g_encoder_latches, kEcatEncoderCount, ecat_io_read_enc);
  update(g_drive_latches, ecat_dev_get_servo_num(), ecat_dev_read_servo_pos);
}

}  // namespace tesmar
