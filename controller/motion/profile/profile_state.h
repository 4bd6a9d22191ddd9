// The state of the velocity profile: the path points ahead, the way to a stop on them, and the last cycle's output.
//
// A plain value without pointers, so a copy is a complete backup. Real-time thread only; nothing is locked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "controller/motion/profile/bounded_list.h"
#include "controller/motion/profile/path_point.h"

namespace tesmar {

/// Points are numbered in the order of the path: the one after `n` is `n + 1`.
using vp_point_id = std::int64_t;
inline constexpr vp_point_id kNoPoint = -1;

/// The path points that the robot has not yet left behind.
class PointRing {
 public:
  static constexpr int kCapacity = 200;

  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  vp_point_id head() const { return head_; }
  vp_point_id tail() const { return head_ + count_ - 1; }

  vp_point& operator[](vp_point_id id) { return slots_[slot(id)]; }
  const vp_point& operator[](vp_point_id id) const { return slots_[slot(id)]; }
  const vp_point& front() const { return (*this)[head()]; }
  vp_point& back() { return (*this)[tail()]; }
  const vp_point& back() const { return (*this)[tail()]; }

  /// A run is a stretch of points without a stop between them.
  bool ends_run(vp_point_id id) const { return id == tail() || (*this)[id].kind != vp_point_kind::Continue; }

  /// There must be room.
  void push_back(const vp_point& point) { slots_[slot(head_ + count_++)] = point; }

  void drop_before(vp_point_id id) {
    count_ -= static_cast<int>(id - head_);
    head_slot_ = slot(id);
    head_ = id;
  }
  void drop_after(vp_point_id id) { count_ = static_cast<int>(id - head_) + 1; }
  void clear() { drop_before(tail() + 1); }

 private:
  int slot(vp_point_id id) const { return (head_slot_ + static_cast<int>(id - head_)) % kCapacity; }

  std::array<vp_point, kCapacity> slots_{};
  vp_point_id head_ = 0;
  int head_slot_ = 0;
  int count_ = 0;
};

/// A place on the path and the motion there.
struct vp_path_state {
  vp_point_id point = kNoPoint;
  double s = 0;
  double v = 0;
  double a = 0;  ///< The acceleration that led here.
};

/// How far a move has come.
struct vp_move_info {
  mot_move_id move_id = 0;
  std::int64_t move_tag = 0;
  double seg_frac = 0;
  std::array<double, 3> seg_dist{};  ///< Travelled by the robot, the external axes and the base.
};

/// A conveyor's share in one step.
struct vp_cnv_step : vp_cnv_link {
  double ratio = 0;  ///< The weight of its compensation, 0 to 1.
  double pos = 0;    ///< The conveyor position that the planned joints assume, m.
};

/// One set-point, for one EtherCAT cycle. Axes are in packed order.
struct vp_step : vp_path_state, vp_move_info {
  AxisValues q{}, qd{}, qdd{};
  int joint_cfg = 0;
  mot_frames frames{};
  rob_load_data load{};
  vp_cnv_step cnv_start{};  ///< The target that the move comes from; its weight fades out over the move.
  vp_cnv_step cnv_end{};    ///< The target that the move goes to; its weight fades in.
};

/// One step of the deceleration curve: constant acceleration within one point.
struct vp_rev_seg {
  vp_point_id point = kNoPoint;
  double s_from = 0, s_to = 0;
  double v_from = 0, v_to = 0;
  double acc = 0;
  double dur = 0;

  bool operator==(const vp_rev_seg&) const = default;
};

/// The first record ends at rest; the later ones lie ever earlier on the path.
using vp_rev_curve = BoundedList<vp_rev_seg, 1000>;

/// The states at the ends of the coming cycles, down to a standstill.
using vp_plan = BoundedList<vp_path_state, 200>;

/// The current run ends within the coming cycle.
struct vp_two_phase {
  double instant = 0;  ///< Seconds into the cycle.
  double acc = 0;      ///< Until then.
};

enum class vp_stop_method { Unprepared, AlongCurve, ByPlan };

inline constexpr int kMaxSubSteps = 20;

struct vp_state {
  PointRing points{};
  double head_pos = 0;  ///< How far the robot has come on the first point.
  double lookahead_time = 1;
  double points_time = 0;  ///< What the points ahead take at their speed limits, s.
  double total_time = 0;   ///< The same with the decelerations that are already known.

  vp_rev_curve rev_curve{};
  vp_rev_curve rev_temp{};  ///< Under construction.
  vp_plan plan{};
  vp_plan sim{};  ///< Under trial.
  std::optional<vp_two_phase> two_phase{};
  vp_stop_method stop_method = vp_stop_method::Unprepared;
  bool manual = false;
  /// A new override has come. Until the robot is under the speed limit again, it may change its braking as fast as in
  /// a stop that must be, and not only as gently as the new speed would have it.
  bool slowing_down = false;

  vp_step cur{};                            ///< At the end of the last cycle; without a point once the path has ended.
  std::array<vp_step, kMaxSubSteps> sub{};  ///< The last cycle's output: `ECAT_SRV_INT_NUM` steps.
  vp_move_info cur_info{};

  /// From `vp_move_init` until the last point has been passed.
  bool running() const { return cur.point != kNoPoint; }

  /// Whether the deceleration curve reaches this point.
  bool rev_covered(vp_point_id id) const { return !rev_curve.empty() && id <= rev_curve.front().point; }
};

}  // namespace tesmar
