#include "controller/motion/cycle/path_outputs.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "controller/core/system_info.h"
#include "controller/motion/cycle/signals.h"

namespace tesmar {
namespace {

/// A later move counts too: a move may have no points, and its last may carry another's identifier.
bool has_passed(const mot_move_progress& progress, const tp_dout_event& event) {
  return progress.id > event.move_id ||
         (progress.id == event.move_id && progress.fraction >= event.seg_pos - MATH_Epsilon64);
}

}  // namespace

void PathOutputs::take_passed(tp_state& tp, const mot_move_progress& progress, mot_move_id hold_id, double delay) {
  for (std::optional<tp_dout_event>& event : tp.dout_events) {
    if (!event || count_ == waiting_.size()) continue;
    if (!has_passed(progress, *event) && event->move_id != hold_id) continue;
    waiting_[count_++] = {event->output, delay, event->move_id};
    event.reset();
  }
}

void PathOutputs::update() {
  // Two events of one cycle may name the same output: the later one has to win.
  const std::span waiting = std::span(waiting_).first(count_);
  std::ranges::sort(waiting, {}, [](const Waiting& each) { return std::tuple(each.time_left, each.move); });

  count_ = 0;
  for (Waiting each : waiting) {
    if (each.time_left < ECAT_SRV_LOOP_TIME / 2) {
      set_to_its_value(each.output);
    } else {
      each.time_left -= ECAT_SRV_LOOP_TIME;
      waiting_[count_++] = each;
    }
  }
}

}  // namespace tesmar
