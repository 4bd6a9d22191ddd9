#include "controller/script/instructions/conveyor_link.h"

#include <array>

#include "controller/core/numbers.h"

namespace tesmar {
namespace {

se_conveyor_link g_link;
std::array<cnv_reading, 16> g_latches;

}  // namespace

void se_set_conveyor_link(const se_conveyor_link& link) { g_link = link; }

const se_conveyor_link& se_get_conveyor_link() { return g_link; }

void se_sytrig_set_cnv_pulse(int latch, const cnv_reading& reading) {
  if (valid_index(latch, g_latches.size())) g_latches[latch] = reading;
}

cnv_reading se_sytrig_get_cnv_pulse(int latch) {
  return valid_index(latch, g_latches.size()) ? g_latches[latch] : cnv_reading{};
}

void se_conveyor_link_init() {
  g_link = {};
  g_latches = {};
}

}  // namespace tesmar
