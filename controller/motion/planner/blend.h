// Blending: a move with a zone does not stop at its target. The end of its segment and the start of the next are run
// at the same time, one fading out as the other fades in, so the robot cuts the corner.
//
// Pure functions of their arguments.
#pragma once

#include <optional>

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/segment.h"
#include "controller/motion/planner/segment_path.h"

namespace tesmar {

/// A segment gives at most this share to the blend at each of its ends.
inline constexpr double kWidestBlend = 0.49;

struct BlendFractions {
  double in = 0;
  double out = 1;
};

/// From the zone before a segment (0 for none) and its own, both as shares of it. A full zone at one end, with none at
/// the other, takes 95 %.
BlendFractions UpdateZoneData(double previous_zone, double zone);

/// The zone of `previous` as a share of the segment that follows it; 0 when there is none to blend in.
double zone_before(const tp_seg_data* previous, const tp_seg_data& segment);

/// Decides how the new segment of `cmd` meets the one before: with a blend, straight on, straight back or by a stop.
void plan_junction(tp_seg_data* previous, const mot_move_cmd& cmd, tp_seg_data& segment);

/// Sets the blend fractions. Without a blend at its start the segment before runs to its very end.
void set_blends(tp_seg_data* previous, const BlendFractions& blends, tp_seg_data& segment);

/// A place inside a blend.
struct BlendPlace {
  const tp_seg_data& earlier;
  const tp_seg_data& later;
  double progress = 0;  ///< 0 where the blend begins, 1 at the junction, 2 where it ends.

  double earlier_t() const;
  double later_t() const;
};

/// The blend in which the parameter `t` of the current segment lies, if any.
std::optional<BlendPlace> blend_at(const tp_slots& slots, double t);

/// The axes at `t` of the current segment, blends included. In a blend `cnv_offset` is that of the later segment.
PathJoints GetSeg0Info(const mot_common& common, const tp_slots& slots, const MATH64_Col& reference, double t,
                       double cnv_offset);

}  // namespace tesmar
