/// Welds that light and end their own arcs: a single spot, and moves that are cut into spots or segments with gaps.
///
/// Each is a sequence that the interpreter drives by asking until it is done, and that survives a pause. The engine
/// lock guards it.
#pragma once

#include "controller/packages/welding/weld_move.h"
#include "controller/script/engine/instruction.h"

namespace tesmar {

/// Metres, seconds and, for the time of a spot, milliseconds.
struct Stitch {
  int weld_index = 0;
  int spot_time_ms = 0;           ///< Of a spot.
  std::optional<double> segment;  ///< The length of a segment; without one, spots are welded.
  double weld_speed = 0;          ///< Along a segment.
  double gap = 0;
};

class Stitcher {
 public:
  /// One spot where the robot stands.
  InsResult weld_spot(const Stitch& spot);

  /// Takes a move to cut, in place of the motion core, and answers as that would.
  mot_move_id take(WeldMove move);
  /// Works along that move; done when the robot has reached its end.
  InsResult advance(const Stitch& stitch);

 private:
  enum class Phase { Ignite, WeldSegment, Burn, Extinguish, CrossGap, Arrive };

  /// Done after one spot or segment, with the arc out again.
  InsResult weld_once(const Stitch& stitch);
  /// Queues the next `step` of the move, and goes on to `next` if it is taken.
  InsResult se_aw_move(bool weld, double step, double speed, Phase next);
  InsResult go_to(Phase phase);
  bool at_end() const { return move_->length() - covered_ <= WeldMove::kNoLength; }

  Phase phase_ = Phase::Ignite;
  std::uint64_t lit_ms_ = 0;
  std::optional<WeldMove> move_;
  double covered_ = 0;
};

}  // namespace tesmar
