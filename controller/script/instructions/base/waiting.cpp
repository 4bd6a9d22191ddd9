#include "controller/script/instructions/base/waiting.h"

#include <algorithm>

#include "controller/core/clock.h"
#include "controller/motion/interface/mot.h"

namespace tesmar {
namespace {

constexpr int kLongestWaitMs = 999'999;
constexpr std::uint64_t kNotStarted = 0;

std::array<std::uint64_t, kTaskCount> g_start_ms;

}  // namespace

bool robot_is_under_way(const InsCall& call) {
  if (!call.in_foreground()) return false;
  const mot_motion_info info = mot_get_motion_info();
  const bool follows_conveyor = info.track.active && info.track.conveyors[info.track.conveyor].synchronous;
  return !follows_conveyor && !motion_is_done();
}

bool holds_for_robot(const InsCall& call, int async_position) {
  return !call.arg(async_position).starts_with("ASYNC") && robot_is_under_way(call);
}

int duration_ms(const Argument& argument) { return std::clamp(argument.after("T=").integer(), 0, kLongestWaitMs); }

int optional_timeout_ms(const InsCall& call, int position) {
  return call.has_arg(position) ? duration_ms(call.arg(position)) : 0;
}

LineTimer::LineTimer(const InsCall& call) : start_ms_(g_start_ms[call.task]) {
  if (call.first_call()) start_ms_ = kNotStarted;
}

bool LineTimer::has_run_for(int ms) {
  const std::uint64_t now_ms = sys_get_time_msec();
  if (start_ms_ == kNotStarted) start_ms_ = now_ms;
  return now_ms >= start_ms_ + ms;
}

}  // namespace tesmar
