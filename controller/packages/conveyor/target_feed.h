/// Makes the targets of one conveyor and puts them into the motion core's list. It has no lock of its own, allocates
/// nothing and never waits.
#pragma once

#include <optional>

#include "controller/packages/conveyor/cnv_track.h"

namespace tesmar {

class TargetFeed {
 public:
  TargetFeed() = default;
  /// Sets the conveyor's model up and arms the encoder's latch. The record must be valid.
  TargetFeed(int index, const cnvtrack_cfg& cfg);

  const cnvtrack_cfg& cfg() const { return cfg_; }
  /// Without what the motion status says about tracking.
  cnvtrack_info info() const;

  /// Forgets targets and counts. An input that is on already makes no edge.
  void reset();

  /// Once in each motion cycle.
  void watch_trigger();

  /// See `cnvtrack_add_vis_target`. `seen` brings the latch, the tag and the extra values.
  bool add_from_camera(const MATH64_Frame3& user, const MATH64_Frame3& target, double speed, cnv_target seen);

 private:
  struct Run {
    bool input = false;
    std::optional<std::int64_t> last_latch;  ///< Of the last edge that was accepted.
    int found = 0;
    int missed = 0;
    int overlapped = 0;
  };

  bool read_trigger() const;
  void echo(bool on) const;
  void take_edge();
  std::int64_t count_at_edge(std::int64_t count_now) const;
  bool overlaps(const cnv_target& target) const;
  bool offer(const cnv_target& target);

  int index_ = 0;
  cnvtrack_cfg cfg_;
  bool latch_enabled_ = false;
  Run run_;
};

}  // namespace tesmar
