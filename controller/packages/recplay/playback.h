/// One playback of a record, from getting the robot ready to leaving external guidance. It runs on the real-time
/// thread, under its owner's mutex, and never waits.
#pragma once

#include <array>

#include "controller/motion/mot_motion_info.h"
#include "controller/motion/mot_move_cmd.h"
#include "controller/packages/recplay/messages.h"
#include "controller/packages/recplay/record_file.h"
#include "rpc/recplay.h"

namespace tesmar {

/// The mean of the last nine samples. It takes a hand's tremor out, and makes the robot lag by four samples.
class SampleSmoother {
 public:
  static constexpr int kLength = 9;

  explicit SampleSmoother(const RecordValues& start = {}) { history_.fill(start); }
  RecordValues smooth(const RecordValues& sample);

 private:
  std::array<RecordValues, kLength> history_;
};

class Playback {
 public:
  /// What the robot carries, and the frames in which a record of poses begins.
  struct Setup {
    mot_frames frames;
    rob_load_data load;
  };

  Playback() = default;
  explicit Playback(const Setup& setup) : setup_(setup) {}

  /// One pass in any state from `Preparing` to `Stopping`. It keeps state, index and progress of `status`.
  void update(const RecordImage& record, rpc_recplay_info& status);

  /// Whether it was ended by an error, rather than by the last sample or on request.
  bool has_failed() const { return failed_; }

 private:
  using State = rpc_recplay_state_enum;

  State prepare(const RecordImage& record, const mot_motion_info& motion);
  State approach(const RecordImage& record, const mot_motion_info& motion);
  State play(const RecordImage& record, const mot_motion_info& motion, rpc_recplay_info& status);
  mot_move_id move_to_start(const RecordImage& record, int joints) const;
  mot_move_id send_batch(const RecordImage& record, int first);
  State fail(RecPlayMessage message, State next);

  Setup setup_;
  std::optional<SampleSmoother> smoother_;
  int flush_left_ = 0;  ///< Repeats of the last sample that the smoother still needs to arrive there.
  mot_move_id approach_id_ = 0;
  bool failed_ = false;
};

}  // namespace tesmar
