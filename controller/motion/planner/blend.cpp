#include "controller/motion/planner/blend.h"

#include <algorithm>
#include <cmath>

#include "controller/motion/mot_messages.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/weave.h"

namespace tesmar {
namespace {

constexpr double kOneSidedBlend = 0.95;
constexpr double kDirectionTolerance = 0.05;

/// Which way a segment runs, in terms that compare between segments of one kind.
struct Direction {
  MATH64_Vel pose{};
  mot_joints axes{};

  Direction opposite() const { return {{-pose.linear, -pose.angular}, axes * -1}; }
  bool is_near(const Direction& other) const {
    return MATH64_VelEqual2(pose, other.pose, kDirectionTolerance) &&
           longest_travel(axes - other.axes) <= kDirectionTolerance;
  }
};

Direction direction_of(const tp_seg_data& segment) {
  const mot_joints& travel = segment.delta;
  if (!segment.is_cartesian()) return {.axes = travel * (1 / longest_travel(travel))};

  Direction direction{segment.twist, travel * (1 / segment.length)};
  if (segment.kind == tp_seg_kind::Rotation) direction.pose = {.angular = segment.rot_axis};
  if (segment.kind == tp_seg_kind::Circle) direction.pose.linear = segment.circle.axis;
  return direction;
}

bool directions_compare(const tp_seg_data& previous, const mot_move_cmd& cmd, const tp_seg_data& segment) {
  if (previous.kind != segment.kind || previous.zone < 0) return false;
  if (segment.kind == tp_seg_kind::Joint) return true;
  if (segment.kind == tp_seg_kind::Coordinated) return previous.frames.path_type == segment.frames.path_type;
  if (segment.kind == tp_seg_kind::Circle &&
      !MATH64_Vector3Equal2(previous.circle.center, segment.circle.center, MATH_Epsilon32)) {
    return false;
  }
  return same_frames(previous.frames, segment.frames) && cmd.conveyor.mode == mot_cnv_mode::None;
}

bool weaves_alike(const tp_seg_data& previous, const mot_move_cmd& cmd) {
  return MATH64_Equal2(previous.speed, cmd.speed, MATH_Epsilon32) &&
         same_frames(previous.frames, cmd.frames, MATH_Epsilon32) && same_weave(previous.weave, cmd.weave);
}

/// Rises from 0 at 0, with slope and curvature 0, to 1 at 2, with slope 1 and curvature 0.
double blend_warp(double v) { return v * v / 8 + v / 4 - std::sin(MATH_Pi * v / 2) / (2 * MATH_Pi); }

/// Whether the two paths can be added as poses, which keeps the blend in the plane of the corner.
bool blend_as_poses(const tp_seg_data& a, const tp_seg_data& b) {
  const auto is_geometric = [](const tp_seg_data& s) { return s.is_cartesian() && s.kind != tp_seg_kind::Spline; };
  const bool same_conveyor = a.cnv.sync ? a.cnv.shares_target(b.cnv) : !b.cnv.sync;
  return is_geometric(a) && is_geometric(b) && same_frames(a.frames, b.frames) && same_conveyor;
}

PathJoints GetSegDataInfoZone(const mot_common& common, const BlendPlace& place, const MATH64_Col& reference,
                              double cnv_offset) {
  const tp_seg_data& a = place.earlier;
  const tp_seg_data& b = place.later;
  const double ta = place.earlier_t();
  const double tb = place.later_t();
  const mot_joints axes = interpolate_axes(a, ta) + (interpolate_axes(b, tb) - a.end);

  if (a.kind == tp_seg_kind::Coordinated && b.kind == a.kind && a.frames.path_type == b.frames.path_type) {
    return reach_pose(common, a, axes, a.start_frame, reference);
  }
  if (blend_as_poses(a, b)) {
    MATH64_Frame3 pose = GetSegDataInfoFrame(a, ta) * MATH64_Frame3Inverse(a.end_frame) * GetSegDataInfoFrame(b, tb);
    if (b.cnv.sync) pose.pos.x += cnv_offset;
    return reach_pose(common, a, axes, pose, reference);
  }

  const PathJoints on_a = GetSegDataInfo(common, a, reference, ta, a.cnv.offset_at(ta));
  if (!on_a) return on_a;
  const PathJoints on_b = GetSegDataInfo(common, b, reference, tb, cnv_offset);
  if (!on_b) return on_b;
  return {on_a.joints + (on_b.joints - a.end)};
}

}  // namespace

BlendFractions UpdateZoneData(double previous_zone, double zone) {
  const auto is_full = [](double share) { return share + MATH_Epsilon64 > 1; };
  if (is_full(previous_zone) && zone <= 0) return {kOneSidedBlend, 1};
  if (is_full(zone) && previous_zone <= 0) return {0, 1 - kOneSidedBlend};
  return {std::clamp(previous_zone, 0.0, kWidestBlend), 1 - std::clamp(zone, 0.0, kWidestBlend)};
}

double zone_before(const tp_seg_data* previous, const tp_seg_data& segment) {
  if (!previous || !previous->blends_out()) return 0;
  return previous->travels() && segment.travels() ? previous->zone_distance / segment.length : previous->zone;
}

void plan_junction(tp_seg_data* previous, const mot_move_cmd& cmd, tp_seg_data& segment) {
  BlendFractions blends = UpdateZoneData(zone_before(previous, segment), segment.zone);
  const bool weaves = segment.is_cartesian() && cmd.weave.weave_type != mot_weave_type::None;

  if (previous && (previous->weave.active() || weaves)) {
    if (!segment.is_cartesian() || !weaves_alike(*previous, cmd)) {
      if (previous->weave.active() && weaves && blends.in > 0) mot_log(MotMsg::ZoneDisabled);
      blends.in = 0;
    }
  } else if (previous && directions_compare(*previous, cmd, segment)) {
    const Direction before = direction_of(*previous);
    const Direction now = direction_of(segment);
    segment.same_dir = (previous->zone > 0 || previous->jog) && now.is_near(before);
    segment.reversed = now.is_near(before.opposite());
    if (segment.same_dir || segment.reversed) blends.in = 0;
  }
  set_blends(previous, blends, segment);
}

void set_blends(tp_seg_data* previous, const BlendFractions& blends, tp_seg_data& segment) {
  segment.blend_in = blends.in;
  segment.blend_out = blends.out;
  if (previous && blends.in <= 0) previous->blend_out = 1;
}

double BlendPlace::earlier_t() const { return 1 - (1 - earlier.blend_out) * blend_warp(2 - progress); }

double BlendPlace::later_t() const { return later.blend_in * blend_warp(progress); }

std::optional<BlendPlace> blend_at(const tp_slots& slots, double t) {
  const tp_seg_data& segment = slots.current;
  if (t < segment.blend_in && slots.previous.blends_out()) {
    return BlendPlace{slots.previous, segment, 1 + t / segment.blend_in};
  }
  if (t > segment.blend_out && segment.blends_out() && slots.next.blends_in()) {
    return BlendPlace{segment, slots.next, (t - segment.blend_out) / (1 - segment.blend_out)};
  }
  return std::nullopt;
}

PathJoints GetSeg0Info(const mot_common& common, const tp_slots& slots, const MATH64_Col& reference, double t,
                       double cnv_offset) {
  if (!slots.current.in_use()) return {.error = mot_move_err::InvalidSegment};
  const auto blend = blend_at(slots, t);
  PathJoints result = blend ? GetSegDataInfoZone(common, *blend, reference, cnv_offset)
                            : GetSegDataInfo(common, slots.current, reference, t, cnv_offset);
  if (result) result.error = move_error_of(rob_linkage_status(common.robot, result.joints.robot));
  follow_leading_joints(common, result.joints);
  return result;
}

}  // namespace tesmar
