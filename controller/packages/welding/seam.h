/// The moves of the seam that is being welded, and the way back into it after an interruption.
///
/// Every welding move is recorded. When the arc is lost or the program pauses, the records become two chains: moves
/// back along the weld, to overlap it, and moves forward from there through everything that had been commanded. The
/// package mutex guards it all; nothing allocates or waits.
#pragma once

#include "controller/motion/mot_motion_info.h"
#include "controller/packages/welding/record_ring.h"
#include "controller/packages/welding/weld_move.h"
#include "rpc/welding.h"

namespace tesmar {

/// A gradual change of the current and the voltage over one end of a move.
struct ArcRamp {
  float A = 0, V = 0;
  double distance = 0;                 ///< m; 0 is the whole move.
  std::optional<aw_arcdata_t> origin;  ///< The output when the ramp began.
};

/// What happens to the welder's output while a move runs.
struct ArcChanges {
  std::optional<aw_arcdata_t> set;  ///< As it starts.
  std::optional<ArcRamp> start_ramp, end_ramp;
};

struct WeldRecord {
  mot_move_id id = 0;
  WeldMove move;
  ArcChanges changes;

  /// The output that its ramps ask for at that fraction of the move, when it is `output` now; nothing outside them.
  std::optional<aw_arcdata_t> ramped(double fraction, const aw_arcdata_t& output);
};

struct BackOff {
  double distance = 0;  ///< m.
  double speed = 0;     ///< m/s. Without one, each move is retraced at its own.
};

class Seam {
 public:
  /// Notes a move that the motion core has taken. The first of a seam starts at `joints`.
  void record(WeldRecord record, const mot_joints& joints);
  /// Null for a move that is not recorded.
  WeldRecord* find(mot_move_id id);
  /// The arc is being lit: what follows does not join what went before.
  void forget_moves() { recorded_.clear(); }
  void clear();

  /// Turns the records into the two chains, for a robot that has got as far as `progress`.
  void aw_backup_motion(const mot_move_progress& progress, BackOff back_off);

  bool has_backward_moves() const { return !backward_.empty(); }
  bool has_forward_moves() const { return !forward_.empty(); }
  /// Each offers the next move of its chain to the motion core once; one that is refused stays the next.
  void replay_backward();
  void replay_forward(const mot_joints& joints);

 private:
  static constexpr int kCapacity = 100;

  void retrace(const WeldRecord& record, double travelled, double zone_at_start, BackOff& back_off);
  void push_backward(WeldMove move, double zone, const BackOff& back_off);
  void push_forward(const WeldMove& move, const ArcChanges& changes);

  RecordRing<WeldRecord, kCapacity> recorded_;
  RecordRing<WeldMove, kCapacity> backward_;   ///< Replayed from the oldest.
  RecordRing<WeldRecord, kCapacity> forward_;  ///< Replayed from the newest.
};

}  // namespace tesmar
