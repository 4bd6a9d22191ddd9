#include "controller/script/instructions/motion/look_ahead.h"

#include <algorithm>

#include "controller/motion/interface/mot_kinematics.h"
#include "controller/script/engine/builtins.h"

namespace tesmar {
namespace {

LookAhead g_look_ahead;

/// A run of consecutive motion lines, by their distance from the current one.
struct Chain {
  int first;
  int last;

  int size() const { return last - first + 1; }
};

/// The widest chain that fits is taken. Its first line may be any move; all others are spline lines.
constexpr Chain kSplineChains[] = {{-2, 2}, {-2, 1}, {-1, 2}, {-3, 0}, {-1, 1}, {-2, 0}};
constexpr Chain kArcFromBehind{-2, 0};
constexpr Chain kArcAhead{-1, 1};
constexpr Chain kFurthest{-3, 2};
/// Every motion line reads at least this far, so that a faulty neighbour is reported before it is reached.
constexpr Chain kNearest{-2, 1};
constexpr int kLongestChain = 5;

/// The targets of the motion lines around the current one. A line that has none (SFTON, SFTOFF,
/// IMOV, a faulty one) breaks every chain that would pass through it.
class Neighbours {
 public:
  Neighbours(const se_prog_file& program, const InsCall& call) : program_(program), call_(call) {
    at(0) = target_of(call.frame.pp_ins);
  }

  void read(Chain reach) {
    read_side(-1, reach.first);
    read_side(+1, reach.last);
  }

  const std::optional<se_move_target>& operator[](int distance) const { return targets_[distance - kFurthest.first]; }

  /// Whether all of the chain has targets, and all after its first are of the current line's kind.
  bool form(Chain chain) const {
    for (int i = chain.first; i <= chain.last; ++i) {
      if (!(*this)[i] || (i > chain.first && (*this)[i]->kind != (*this)[0]->kind)) return false;
    }
    return true;
  }

  bool share_conveyor(Chain chain) const {
    for (int i = chain.first; i <= chain.last; ++i) {
      if ((*this)[i]->cnv_id != (*this)[0]->cnv_id) return false;
    }
    return true;
  }

  /// A target in the frames of the current line, and as if taught at its conveyor position.
  MATH64_Frame3 pose(int distance) const {
    const se_move_target &current = *(*this)[0], &target = *(*this)[distance];
    MATH64_Frame3 pose = target.in_frames(current.frames);
    pose.pos.x += current.cnv_pos - target.cnv_pos;
    return pose;
  }

 private:
  std::optional<se_move_target>& at(int distance) { return targets_[distance - kFurthest.first]; }

  void read_side(int step, int furthest) {
    int distance = 0;
    for (int i = call_.frame.pp_ins + step; distance != furthest && i >= 0 && i < program_.line_count(); i += step) {
      const se_ins_entry* instruction = program_.lines[i].instruction;
      if (!instruction || !instruction->target_handler) continue;
      distance += step;
      at(distance) = target_of(i);
    }
  }

  /// A line that cannot be read has said why, and counts as one without a target. The current
  /// line fails when its handler reads it again, and a neighbour when it is executed.
  std::optional<se_move_target> target_of(int index) const {
    InsCall call{call_, program_.lines[index], call_.task, call_.exec_seq};
    se_move_target target;
    try {
      if (call.line.instruction->target_handler(call, target)) return target;
    } catch (const LineFailure&) {
    }
    return std::nullopt;
  }

  const se_prog_file& program_;
  const InsCall& call_;
  std::array<std::optional<se_move_target>, kFurthest.last - kFurthest.first + 1> targets_;
};

/// The first MOVC of an arc takes its circle from the line before and the line after it, every
/// further one from its two predecessors. FPT keeps a line from being the middle of three.
std::optional<Circle> find_circle(const Neighbours& lines) {
  for (const Chain chain : {kArcFromBehind, kArcAhead}) {
    if (!lines.form(chain) || lines[chain.first + 1]->fpt) continue;
    if (!lines.share_conveyor(chain)) break;
    return circle_through(lines.pose(chain.first).pos, lines.pose(chain.first + 1).pos, lines.pose(chain.last).pos);
  }
  return std::nullopt;
}

/// The segment that ends at the current line, of a curve through one value of every line of a chain.
MATH64_Spline fit_segment(Chain chain, auto value_at) {
  std::array<double, kLongestChain> v{};
  for (int i = 0; i < chain.size(); ++i) v[i] = value_at(chain.first + i);
  const int segment = -1 - chain.first;
  if (chain.size() == 3) return MATH64_spline_parabolic({v[0], v[1], v[2]})[segment];
  if (chain.size() == 4) return MATH64_spline_cubic({v[0], v[1], v[2], v[3]})[segment];
  return MATH64_spline_cubic_5p(v)[segment];
}

mot_pose_spline fit_tool_path(const Neighbours& lines, Chain chain) {
  std::array<MATH64_Vector3, kLongestChain> positions;
  std::array<MATH64_Quat, kLongestChain> orientations;
  for (int i = 0; i < chain.size(); ++i) {
    const MATH64_Frame3 pose = lines.pose(chain.first + i);
    positions[i] = pose.pos;
    orientations[i] = MATH64_QuatInit3(pose.rot);
  }

  mot_pose_spline spline;
  for (int axis = 0; axis < 3; ++axis) {
    spline.position[axis] = fit_segment(chain, [&](int i) { return positions[i - chain.first][axis]; });
  }
  const std::span<const MATH64_Quat> knots = std::span(orientations).first(chain.size());
  const std::size_t current = -chain.first;
  spline.start = knots[current - 1];
  spline.end = knots[current];
  spline.start_control = MATH64_QuatGetCtlPoint(knots, current - 1);
  spline.end_control = MATH64_QuatGetCtlPoint(knots, current);
  return spline;
}

template <int Axes>
std::array<MATH64_Spline, Axes> fit_axes(const Neighbours& lines, Chain chain, MATH64_Col mot_joints::*group) {
  std::array<MATH64_Spline, Axes> splines;
  for (int axis = 0; axis < Axes; ++axis) {
    splines[axis] = fit_segment(chain, [&](int i) { return (lines[i]->joints.*group)[axis]; });
  }
  return splines;
}

std::optional<mot_spline_data> find_spline(const Neighbours& lines) {
  const Chain* chain = std::ranges::find_if(kSplineChains, [&](Chain candidate) { return lines.form(candidate); });
  if (chain == std::end(kSplineChains) || !lines.share_conveyor(*chain)) return std::nullopt;
  return mot_spline_data{fit_tool_path(lines, *chain), fit_axes<kMaxExtAxes>(lines, *chain, &mot_joints::ext),
                         fit_axes<kBaseAxes>(lines, *chain, &mot_joints::base)};
}

}  // namespace

MATH64_Frame3 se_move_target::in_frames(const mot_frames& other) const {
  return mot_get_rob_target_by_tool0(tool0, joints, other);
}

const LookAhead& look_ahead() { return g_look_ahead; }

void update_pre_cent_point(const se_prog_file& program, InsCall& call) {
  g_look_ahead = {};
  Neighbours lines(program, call);
  if (!lines[0]) return;

  const bool spline = lines[0]->kind == move_kind::Spline;
  lines.read(spline ? kFurthest : kNearest);
  if (lines[0]->kind == move_kind::Circular) g_look_ahead.circle = find_circle(lines);
  if (spline) g_look_ahead.spline = find_spline(lines);
  g_look_ahead.previous = lines[-1];
}

}  // namespace tesmar
