#include "controller/core/reboot.h"

#include <atomic>

#include "controller/core/clock.h"

namespace tesmar {
namespace {

constexpr std::uint64_t kNever = UINT64_MAX;
constexpr std::uint64_t kDelayMs = 1000;

std::atomic<std::uint64_t> g_due_ms{kNever};

}  // namespace

void Arc_reboot_in_1s() {
  std::uint64_t none = kNever;  // A second request does not put the first off.
  g_due_ms.compare_exchange_strong(none, sys_get_time_msec() + kDelayMs);
}

bool reboot_is_due() { return sys_get_time_msec() >= g_due_ms; }

void cancel_reboot() { g_due_ms = kNever; }

}  // namespace tesmar
