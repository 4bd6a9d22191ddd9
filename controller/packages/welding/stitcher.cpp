#include "controller/packages/welding/stitcher.h"

#include <utility>

#include "controller/core/clock.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/welding/arc_machine.h"

namespace tesmar {
namespace {

/// The interpreter only looks whether an identifier is positive.
constexpr mot_move_id kMoveTaken = 1;

}  // namespace

InsResult Stitcher::weld_spot(const Stitch& spot) {
  const InsResult result = weld_once(spot);
  if (result == InsResult::Done) phase_ = Phase::Ignite;
  return result;
}

mot_move_id Stitcher::take(WeldMove move) {
  if (!motion_is_done()) return kMoveBusy;
  move.start_at(mot_get_motion_info().joints);
  if (!move.is_sound()) return kMoveWrongState;
  move_ = move;
  covered_ = 0;
  return kMoveTaken;
}

InsResult Stitcher::advance(const Stitch& stitch) {
  if (!move_) return InsResult::Done;  // A spline, which the package never gets to see.

  if (phase_ == Phase::CrossGap) return se_aw_move(false, stitch.gap, move_->params.speed, Phase::Arrive);
  if (phase_ == Phase::Arrive) {
    if (!motion_is_done()) return InsResult::Again;
    if (!at_end()) return go_to(Phase::Ignite);
  } else {
    if (const InsResult welded = weld_once(stitch); welded != InsResult::Done) return welded;
    if (!stitch.segment || !at_end()) return go_to(Phase::CrossGap);
  }
  *this = {};
  return InsResult::Done;
}

InsResult Stitcher::weld_once(const Stitch& stitch) {
  if (phase_ == Phase::Extinguish) return aw_machine()->aw_ins_arcoff();
  if (phase_ == Phase::Ignite) {
    if (const InsResult lit = aw_machine()->aw_ins_arcon(stitch.weld_index); lit != InsResult::Done) return lit;
    lit_ms_ = sys_get_time_msec();
    return go_to(stitch.segment ? Phase::WeldSegment : Phase::Burn);
  }

  if (const InsResult ready = aw_machine()->aw_is_ready_for_next_ins(); ready != InsResult::Done) return ready;
  if (phase_ == Phase::WeldSegment) return se_aw_move(true, *stitch.segment, stitch.weld_speed, Phase::Burn);
  // The end of a segment needs no wait here: the arc is not put out before the robot has arrived.
  return std::cmp_less(sys_get_time_msec() - lit_ms_, stitch.spot_time_ms) ? InsResult::Again
                                                                           : go_to(Phase::Extinguish);
}

InsResult Stitcher::se_aw_move(bool weld, double step, double speed, Phase next) {
  const double reach = std::min(covered_ + step, move_->length());
  WeldMove piece = move_->piece(covered_, reach);
  piece.params.speed = speed;
  piece.params.zone = 0;
  const mot_move_id id = weld ? aw_machine()->aw_ins_move(piece) : piece.queue();
  if (id <= 0) return id == kMoveBusy ? InsResult::Again : InsResult::Failed;
  covered_ = reach;
  return go_to(next);
}

InsResult Stitcher::go_to(Phase phase) {
  phase_ = phase;
  return InsResult::Again;
}

}  // namespace tesmar
