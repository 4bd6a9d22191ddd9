#include "controller/packages/conveyor/target_feed.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controller/devices/io/io.h"
#include "controller/motion/mot_common.h"
#include "controller/packages/conveyor/messages.h"

namespace tesmar {
namespace {

cnv_cfg to_model(const cnvtrack_cfg& cfg) {
  return {.active = cfg.is_active != 0,
          .disable_log = cfg.cnv_disable_log != 0,
          .is_virtual = cfg.cnv_is_virtual != 0,
          .is_backward = cfg.cnv_is_backward != 0,
          .encoder_index = cfg.is_active ? cfg.cnv_encoder_index - 1 : 0,
          .vir_pulse_per_second = cfg.cnv_vir_pulse_per_second,
          .len_per_pulse = cfg.cnv_len_per_pulse,
          .track_start_pos = cfg.cnv_track_start_pos,
          .track_end_pos = cfg.cnv_track_end_pos};
}

MATH64_Frame3 camera_frame(const cnvtrack_cfg& cfg) {
  return MATH64_Frame3Init4(cfg.vision_x, cfg.vision_y, cfg.vision_z, cfg.vision_rx, cfg.vision_ry, cfg.vision_rz);
}

/// In the conveyor's frame, when the target has come to `pos`.
MATH64_Vector3 place_of(const cnv_target& target, double pos) {
  return {target.pose.x + pos, target.pose.y, target.pose.z};
}

}  // namespace

TargetFeed::TargetFeed(int index, const cnvtrack_cfg& cfg) : index_(index), cfg_(cfg) {
  cfg_.reserved = {};
  if (!cnv_setup(index, to_model(cfg))) kCnvTrackMessages.error(CnvTrackMessage::SetupRefused);
  if (cfg.is_active && !cfg.cnv_is_virtual && cfg.trigger_di != 0) {
    latch_enabled_ = io_set_ext_touch_probe(cfg.cnv_encoder_index - 1, cfg.trigger_di - 1, LatchEdge::Rising);
    if (!latch_enabled_) kCnvTrackMessages.error(CnvTrackMessage::LatchNotArmed);
  }
  reset();
}

cnvtrack_info TargetFeed::info() const {
  const cnv_counters counters = *cnv_get_info(index_);
  const cnv_reading reading = *cnv_get(index_);
  return {.active = cfg_.is_active,
          .found = run_.found,
          .missed = run_.missed,
          .in_list = counters.in_list,
          .missed_end = counters.missed_end,
          .encoder = reading.count,
          .speed = reading.speed,
          .overlapped = run_.overlapped};
}

void TargetFeed::reset() {
  run_ = {.input = read_trigger()};
  echo(false);
  cnv_tgt_list_reset_all(index_);
  cnv_reset_drop_num(index_);
}

bool TargetFeed::read_trigger() const {
  return cfg_.is_active && cfg_.trigger_di != 0 && io_read_ext_di(cfg_.trigger_di - 1);
}

void TargetFeed::echo(bool on) const {
  if (cfg_.is_active && cfg_.trigger_target_do != 0) io_write_ext_do(cfg_.trigger_target_do - 1, on);
}

void TargetFeed::watch_trigger() {
  const bool was_on = std::exchange(run_.input, read_trigger());
  if (!run_.input) {
    echo(false);
  } else if (!was_on) {
    take_edge();
  }
}

void TargetFeed::take_edge() {
  const cnv_reading now = *cnv_get(index_);
  if (run_.last_latch && std::abs(*cnv_cal_target_pos(index_, now.count, 0, *run_.last_latch)) < cfg_.object_length) {
    ++run_.overlapped;
    return;
  }
  echo(true);
  run_.last_latch = count_at_edge(now.count);
  for (int copy = 0; copy < cfg_.object_num; ++copy) {
    offer({.latch = *run_.last_latch, .offset = cfg_.cnv_time_offset * now.speed, .tag = copy});
  }
}

std::int64_t TargetFeed::count_at_edge(std::int64_t count_now) const {
  if (!latch_enabled_) return count_now;
  const std::optional<std::int64_t> latched = io_read_ext_touch_probe(cfg_.cnv_encoder_index - 1);
  if (!latched) kCnvTrackMessages.warning(CnvTrackMessage::LatchNotRead);
  return latched.value_or(count_now);
}

bool TargetFeed::add_from_camera(const MATH64_Frame3& user, const MATH64_Frame3& target, double speed,
                                 cnv_target seen) {
  const MATH64_Frame3 camera = MATH64_Frame3Inverse(user) * camera_frame(cfg_);
  const MATH64_Frame3 object = camera * target;
  seen.offset = object.pos.x - camera.pos.x + speed * cfg_.cnv_time_offset;
  if (!cfg_.is_active || !is_finite(object) || !std::isfinite(seen.offset)) return false;

  // Positions along the belt count from the camera. Its frame was taught further down, where the robot can reach.
  seen.pose = mot_frame_to_pose(object);
  seen.pose.x = camera.pos.x - *cnv_cal_target_offset_pos(index_, cfg_.vision_offset_pulse);

  if (overlaps(seen)) {
    ++run_.overlapped;
    return false;
  }
  return offer(seen);
}

bool TargetFeed::overlaps(const cnv_target& target) const {
  if (cfg_.object_length <= 0) return false;
  const std::int64_t count = cnv_get(index_)->count;
  // All at one count, although the real-time thread may move the list on meanwhile.
  const auto place_now = [&](const cnv_target& any) {
    return place_of(any, *cnv_cal_target_pos(index_, count, any.offset, any.latch));
  };
  const MATH64_Vector3 place = place_now(target);
  const cnv_target_list list = *cnv_tgt_list_get_all(index_);
  return std::any_of(list.targets.begin(), list.targets.begin() + list.count, [&](const cnv_target& other) {
    return MATH64_Vector3Norm(place_now(other) - place) <= cfg_.object_length;
  });
}

bool TargetFeed::offer(const cnv_target& target) {
  ++run_.found;
  if (cnv_tgt_list_add_tail(index_, target)) return true;
  ++run_.missed;
  kCnvTrackMessages.error(CnvTrackMessage::ListFull);
  return false;
}

}  // namespace tesmar
