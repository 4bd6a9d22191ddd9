#include "controller/packages/recplay/playback.h"

#include <algorithm>

#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_moves.h"

namespace tesmar {
namespace {

constexpr int kBatchSize = std::tuple_size_v<mot_egm_batch>;
constexpr double kSecondsPerMs = 0.001;

}  // namespace

RecordValues SampleSmoother::smooth(const RecordValues& sample) {
  std::shift_left(history_.begin(), history_.end(), 1);
  history_.back() = sample;
  RecordValues mean{};
  for (const RecordValues& past : history_) {
    for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += past[i];
  }
  for (double& sum : mean) sum /= kLength;
  return mean;
}

void Playback::update(const RecordImage& record, rpc_recplay_info& status) {
  const mot_motion_info motion = mot_get_motion_info();
  // Until the first batch executes, the motion status may still tell of an earlier playback.
  if (approach_id_ > 0 && motion.move.guided && motion.move.id > approach_id_) status.progress = motion.move.fraction;

  switch (status.state) {
    case State::Preparing: status.state = prepare(record, motion); break;
    case State::Approaching: status.state = approach(record, motion); break;
    case State::Playing: status.state = play(record, motion, status); break;
    case State::Stopping:
      if (mot_stop_egm()) status.state = State::Idle;
      break;
    case State::Idle:
    case State::Recording: break;
  }
}

Playback::State Playback::prepare(const RecordImage& record, const mot_motion_info& motion) {
  if (motion.state == MOT_STATE_ENABLE) {
    mot_get_ready(mot_wait::No);
    return State::Preparing;
  }
  if (motion.state != MOT_STATE_READY) return fail(RecPlayMessage::StoppedWhilePreparing, State::Idle);
  approach_id_ = move_to_start(record, motion.joints.robot.count);
  return approach_id_ > 0 ? State::Approaching : fail(RecPlayMessage::ApproachRefused, State::Idle);
}

mot_move_id Playback::move_to_start(const RecordImage& record, int joints) const {
  const RecordValues& first = record.samples[0].values;
  const mot_move_params params{.speed = 1, .load = setup_.load, .addin = {.flag = 1}};
  if (!record.header.holds_poses) return mot_move_j({.robot = make_col(first, joints)}, params);
  const auto [x, y, z, roll, pitch, yaw] = first;
  return mot_move_p({.frame = MATH64_Frame3Init4(x, y, z, roll, pitch, yaw)}, setup_.frames, params);
}

Playback::State Playback::approach(const RecordImage& record, const mot_motion_info& motion) {
  if (!mot_accepts_moves(motion.state)) return fail(RecPlayMessage::StoppedWhileApproaching, State::Idle);
  if (motion.state == MOT_STATE_MOVE || motion.busy) return State::Approaching;
  if (!mot_start_egm(record.header.guidance_mode)) return fail(RecPlayMessage::GuidanceRefused, State::Idle);
  if (!record.header.unsmoothed) {
    smoother_.emplace(record.samples[0].values);
    flush_left_ = SampleSmoother::kLength - 1;
  }
  return State::Playing;
}

Playback::State Playback::play(const RecordImage& record, const mot_motion_info& motion, rpc_recplay_info& status) {
  if (!mot_accepts_moves(motion.state)) return fail(RecPlayMessage::StoppedWhilePlaying, State::Stopping);

  const int samples_left = record.header.count - status.index;
  if (samples_left > 0 || flush_left_ > 0) {
    const mot_move_id id = send_batch(record, status.index);
    if (id < 0) return fail(RecPlayMessage::SamplesRefused, State::Stopping);
    if (id == kMoveBusy) return State::Playing;
    status.index += std::min(samples_left, kBatchSize);
    if (samples_left == 0) flush_left_ -= kBatchSize;
    return State::Playing;
  }

  if (motion.busy || !mot_stop_egm()) return State::Playing;
  kRecPlayMessages.info(RecPlayMessage::PlayFinished, status.slot);
  status.progress = 1;
  return State::Idle;
}

/// Beyond the end of the record its last sample is repeated.
mot_move_id Playback::send_batch(const RecordImage& record, int first) {
  const RecordImage::Header& header = record.header;
  const auto progress_at = [&](int index) { return std::min(static_cast<double>(index) / header.count, 1.0); };

  std::optional<SampleSmoother> smoother = smoother_;  // A batch that is not taken must leave no trace.
  mot_egm_batch batch;
  for (int index = first; mot_egm_target & target : batch) {
    const RecordValues& values = record.samples[std::min(index, header.count - 1)].values;
    target = {.values = smoother ? smoother->smooth(values) : values,
              .time = header.period_ms * kSecondsPerMs,
              .progress_start = progress_at(index),
              .progress_end = progress_at(index + 1),
              .is_pose = header.holds_poses != 0};
    ++index;
  }
  const mot_move_id id = mot_move_egm(batch, setup_.load);
  if (id > 0) smoother_ = smoother;
  return id;
}

Playback::State Playback::fail(RecPlayMessage message, State next) {
  mot_stop(mot_wait::No);
  kRecPlayMessages.error(message);
  failed_ = true;
  return next;
}

}  // namespace tesmar
