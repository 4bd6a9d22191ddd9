// The model of the four conveyors: encoder count, speed, and the targets that ride on each.
//
// `cnv_loop` runs on the real-time thread ahead of the motion cycle. Any thread may call the rest;
// one mutex, held only for copies, guards the model. An index outside 0 to 3 gives false or nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/motion/mot_cfg.h"
#include "controller/motion/mot_track_state.h"

namespace tesmar {

inline constexpr int kMaxConveyorTargets = 64;

struct cnv_cfg {
  bool active = false;
  bool disable_log = false;  ///< Targets that run past the end are not counted.
  bool is_virtual = false;   ///< No encoder: the count advances by `vir_pulse_per_second`.
  bool is_backward = false;  ///< The count falls as the belt advances.
  int encoder_index = 0;     ///< 0 to 7.
  int vir_pulse_per_second = 0;
  double len_per_pulse = 0;    ///< m.
  double track_start_pos = 0;  ///< A target can be taken from here on, m.
  double track_end_pos = 0;    ///< Beyond this it leaves the list, m.
};

struct cnv_target {
  std::int64_t latch = 0;  ///< The encoder count at which the target was at `offset`.
  double pos = 0;          ///< Along the conveyor, in the last cycle, m.
  double offset = 0;
  int tag = 0;
  mot_pose pose{};
  std::array<double, 3> extra{};
};

/// The targets of a conveyor, the one furthest along first.
struct cnv_target_list {
  std::array<cnv_target, kMaxConveyorTargets> targets{};
  int count = 0;
};

struct cnv_reading {
  std::int64_t count = 0;
  double speed = 0;  ///< m/s.
};

struct cnv_counters {
  int in_list = 0;
  int missed_end = 0;  ///< Targets that ran past the end.
};

bool cnv_init();

/// Advances every active conveyor by one cycle of `cycle_s` seconds.
void cnv_loop(double cycle_s);

/// Takes the set-up and starts afresh with an empty list. Refuses an encoder that does not exist.
bool cnv_setup(int index, const cnv_cfg& cfg);

/// Count and speed of the last cycle.
std::optional<cnv_reading> cnv_get(int index);

/// The same with the count as the encoder gives it at this moment.
std::optional<cnv_reading> cnv_get_rt_pos(int index);

std::optional<cnv_counters> cnv_get_info(int index);
bool cnv_reset_drop_num(int index);

/// Where a target that was at `offset` at count `latch` is at `count`, m.
std::optional<double> cnv_cal_target_pos(int index, std::int64_t count, double offset, std::int64_t latch);

/// How far the belt advances over so many pulses, m.
std::optional<double> cnv_cal_target_offset_pos(int index, std::int64_t pulses);

/// Puts a target into its place in the list; its `pos` is worked out here. False when the conveyor
/// is not active or its list is full.
bool cnv_tgt_list_add_tail(int index, const cnv_target& target);

std::optional<cnv_target_list> cnv_tgt_list_get_all(int index);
bool cnv_tgt_list_is_full(int index);
bool cnv_tgt_list_reset_all(int index);

/// Takes the first target out of the list once it has reached the start of the tracking window.
std::optional<cnv_target> cnv_tgt_list_take_head(int index);

}  // namespace tesmar
