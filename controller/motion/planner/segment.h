// The segment: one planned move, a path over the parameter t from 0 to 1. The planners write it and
// `int_segment_to_point` cuts it into path points. A plain value in metres, radians and seconds.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "controller/core/system_info.h"
#include "controller/motion/mot_move_cmd.h"
#include "controller/motion/profile/path_point.h"

namespace tesmar {

enum class tp_seg_kind {
  Coordinated,  ///< The tool keeps its pose on the work while external axes move that.
  Joint,
  Hold,  ///< The tool keeps its pose on a conveyor target.
  Rotation,
  Line,
  Circle,
  Spline,
};

/// An arc about `axis`. Its radius and its height along the axis change evenly from start to end.
struct tp_seg_circle {
  MATH64_Vector3 center{};
  MATH64_Vector3 axis{};    ///< Unit length.
  MATH64_Vector3 radial{};  ///< Unit length, across the axis towards the start.
  double r0 = 0, r1 = 0;
  double h0 = 0, h1 = 0;
  double angle = 0;
};

/// A segment that tracks a conveyor is planned on the belt; the offset along the user frame's x puts it into the cell.
struct tp_seg_conveyor : vp_cnv_link {
  double start_offset = 0, end_offset = 0;

  double offset_at(double t) const { return std::lerp(start_offset, end_offset, t); }
};

/// A weave laid out along a segment, in units of the segment's parameter.
struct tp_seg_weave : mot_weave_data {
  /// Where in a period the pattern reaches the left side, leaves it, crosses the path, reaches the right side, leaves
  /// it, and ends.
  std::array<double, 6> breaks{};
  double phase0 = 0;
  double ramp_in = 0;   ///< The pattern fades in up to here
  double ramp_out = 1;  ///< and fades out from here.

  bool active() const { return weave_type != mot_weave_type::None; }
  double period() const { return breaks.back(); }
  double phase_at(double t) const { return std::fmod(t + phase0, period()); }
};

struct tp_seg_data {
  mot_move_id id = 0;  ///< 0 marks a free slot.
  std::int64_t tag = 0;
  mot_move_id done_id = 0;  ///< A later move that had nothing to do and completes with this one.
  std::int64_t done_tag = 0;
  tp_seg_kind kind = tp_seg_kind::Joint;

  mot_frames frames{};
  int joint_cfg = 0;
  MATH64_Frame3 start_frame{}, end_frame{};  ///< Of the tool in the user frame.
  mot_joints start{}, end{};
  mot_joints delta{};  ///< From start to end. The robot's part is 0 but on a joint move.
  mot_joints ref{};    ///< Where the path points have come to: the reference for solving `end` again.

  MATH64_Vector3 rot_axis{};  ///< The tool turns about this axis of its own
  double rot_angle = 0;       ///< by this angle.
  MATH64_Vel twist{};         ///< The change of pose per metre of a line or a circle.
  tp_seg_circle circle{};
  mot_pose_spline spline{};

  double length = 0;  ///< Of the tool's path; the angle of a rotation; the longest joint travel of a joint move.
  double ext_length = 0, base_length = 0;  ///< The longest travel in each group.

  double zone = 0;           ///< As a share of the segment; 0 or less for none.
  double zone_distance = 0;  ///< The same in metres, for lines, circles and splines.
  double blend_in = 0;       ///< Up to this parameter the segment is blended with the one before,
  double blend_out = 1;      ///< and from this one on with the next.
  bool wait_next = false;    ///< No more points are cut until the next move is known.
  bool same_dir = false;     ///< It goes straight on from the one before, without a blend or a stop.
  bool reversed = false;     ///< It goes straight back.

  // The values with `_capped` hold in manual mode.
  double speed = 0, speed_capped = 0;          ///< A ratio for joint and coordinated moves, else `length` per second.
  double rot_speed = 0, rot_speed_capped = 0;  ///< 0 for no limit.
  double min_time = 0, min_time_capped = 0;    ///< The duration at full override, without acceleration.
  double speed_scale = 1;
  double acc_scale = 1;
  bool no_override = false;
  bool jog = false;
  rob_load_data load{};

  std::optional<mot_path_event> event{};
  tp_seg_conveyor cnv{};
  tp_seg_weave weave{};
  bool until = false;

  bool in_use() const { return id != 0; }
  bool blends_out() const { return in_use() && blend_out < 1; }
  bool blends_in() const { return in_use() && blend_in > 0; }

  /// Whether the tool's pose follows a curve of its own.
  bool is_cartesian() const { return kind >= tp_seg_kind::Rotation; }

  /// Whether `length` and the zone are distances.
  bool travels() const { return kind >= tp_seg_kind::Line; }

  double duration(bool manual) const { return manual ? min_time_capped : min_time; }

  /// The duration at the override that the segment runs at, and never under one motion cycle. The floor belongs here,
  /// after the override: on the duration at full override, the override would stretch it too, and a short move (as a
  /// continuous jog is made of) would crawl at a low override.
  double run_time(bool manual) const { return std::max(duration(manual) / speed_scale, ECAT_SRV_LOOP_TIME); }
};

/// The segments in hand, in the order of the path.
struct tp_slots {
  tp_seg_data previous{};  ///< All its points are queued. The next move starts from it and may blend with it.
  tp_seg_data current{};   ///< Being cut into points.
  tp_seg_data next{};

  /// The segment that a new move follows, if any.
  tp_seg_data* last() { return current.in_use() ? &current : previous.in_use() ? &previous : nullptr; }
  const tp_seg_data* last() const { return current.in_use() ? &current : previous.in_use() ? &previous : nullptr; }

  /// Whether the robot is to rest on a conveyor target until the next move comes.
  bool holds() const { return current.in_use() && current.kind == tp_seg_kind::Hold; }

  void advance() {
    previous = current;
    current = next;
    next = {};
  }
};

}  // namespace tesmar
