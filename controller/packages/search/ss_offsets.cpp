#include "controller/packages/search/ss_offsets.h"

#include <array>

#include "controller/core/numbers.h"
#include "controller/core/units.h"
#include "controller/math/circle.h"
#include "controller/math/matrix.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/packages/search/ss_arguments.h"
#include "controller/packages/search/ss_instructions.h"
#include "controller/packages/search/ss_system.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/motion/se_move.h"

namespace tesmar {
namespace {

/// The single-precision 1e-6 with which lengths and offset values are compared.
constexpr double kSmallest = 9.999999974752427e-7;

std::array<mot_pose, kSsMostOffsets> g_offset{};
int g_offset_num = 0;

MATH64_Vector3 reference_of(const rpc_sensor_search_data_t& data) { return {data.bx, data.by, data.bz}; }
MATH64_Vector3 found_of(const rpc_sensor_search_data_t& data) { return {data.cx, data.cy, data.cz}; }

/// The data sets, each of which must hold a reference.
template <std::size_t N>
std::optional<std::array<rpc_sensor_search_data_t, N>> ready_sets(int search, const std::array<int, N>& sets) {
  std::array<rpc_sensor_search_data_t, N> data;
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<rpc_sensor_search_data_t> set = ss_get_data(search, sets[i]);
    if (!set || set->is_ready == 0) return std::nullopt;
    data[i] = *set;
  }
  return data;
}

/// The sum of what the data sets have moved by.
template <std::size_t N>
std::optional<mot_pose> shift(int search, const std::array<int, N>& sets) {
  const auto data = ready_sets(search, sets);
  if (!data) return std::nullopt;
  MATH64_Vector3 sum{};
  for (const rpc_sensor_search_data_t& set : *data) sum += found_of(set) - reference_of(set);
  return mot_pose{sum.x, sum.y, sum.z};
}

template <std::size_t N>
std::array<MATH64_Vector3, N> positions(const std::array<rpc_sensor_search_data_t, N>& data, auto of) {
  std::array<MATH64_Vector3, N> points;
  std::ranges::transform(data, points.begin(), of);
  return points;
}

/// The transform that carries the taught frame onto the found one.
mot_pose between(const MATH64_Frame3& taught, const MATH64_Frame3& found) {
  return mot_frame_to_pose(found * MATH64_Frame3Inverse(taught));
}

std::optional<MATH64_Vector3> unit(const MATH64_Vector3& v) {
  const double length = MATH64_Vector3Norm(v);
  if (length < kSmallest) return std::nullopt;
  return v / length;
}

std::optional<MATH64_Vector3> cal_circle_center_by_3p(const MATH64_Vector3& a, const MATH64_Vector3& b,
                                                      const MATH64_Vector3& c) {
  if (MATH64_Vector3Equal(a, b) || MATH64_Vector3Equal(a, c) || MATH64_Vector3Equal(b, c)) return std::nullopt;
  const std::optional<Circle> circle = circle_through(a, b, c);
  if (!circle) return std::nullopt;
  return circle->centre;
}

/// Values too small to mean anything become 0.
mot_pose format_offset(mot_pose offset) {
  for (double* value : {&offset.x, &offset.y, &offset.z, &offset.rx, &offset.ry, &offset.rz}) {
    if (std::abs(*value) < kSmallest) *value = 0;
  }
  return offset;
}

void log_offset(const mot_pose& offset) {
  if (!ss_logging_enabled()) return;
  kSsMessages.info(SsMsg::SearchOffset, to_mm(offset.x), to_mm(offset.y), to_mm(offset.z), to_degrees(offset.rx),
                   to_degrees(offset.ry), to_degrees(offset.rz));
}

/// Makes a computed offset the active one.
void offset_push(const mot_pose& computed) {
  if (g_offset_num >= kSsMostOffsets) ss_fail(SsMsg::TooManyOffsets);
  const mot_pose offset = format_offset(computed);
  g_offset[static_cast<std::size_t>(g_offset_num++)] = offset;
  se_set_global_frame_offset(offset);
  log_offset(offset);
}

/// The world pose of a point operand: of the flange for a joint point, of the point in its user frame for another.
std::optional<mot_pose> cal_global_tool0(const InsCall& call, const rpc_se_point& point) {
  if (point.is_joint == 1) {
    return mot_frame_to_pose(mot_get_target_by_joint(to_joints(point, mot_get_common()), {}));
  }
  const std::optional<std::size_t> user_index = index_from_one(point.user_index, kFrameCount);
  if (!user_index) return std::nullopt;
  const MATH64_Frame3 user = to_frame(call.globals.USER[*user_index].pose);
  return mot_frame_to_pose(user * to_frame(pose_of(point)));
}

mot_pose point_argument(const InsCall& call, int position) {
  const std::string_view text = call.arg(position).text();
  const se_data_type_enum type = se_query_ins_data_type(text);
  std::optional<rpc_se_point> point;
  if (type == se_data_type_enum::P || type == se_data_type_enum::LP) point = se_query_ins_point(call, text);
  const std::optional<mot_pose> pose = point ? cal_global_tool0(call, *point) : std::nullopt;
  if (!pose) ss_fail(SsMsg::ArgumentSyntax, position);
  return *pose;
}

/// Reads ID=n and `sets` SP[k] arguments, computes with them and pushes the result.
template <std::size_t kSets>
InsResult offset_handler(const InsCall& call, SsMsg failure, auto compute) {
  call.require_arguments(static_cast<int>(kSets) + 1);
  const int search = ss_search_argument(call, 1);
  std::array<int, kSets> sets{};
  for (std::size_t i = 0; i < kSets; ++i) sets[i] = ss_set_argument(call, static_cast<int>(i) + 2);
  const std::optional<mot_pose> offset = compute(search, sets);
  if (!offset) ss_fail(failure);
  offset_push(*offset);
  return InsResult::Done;
}

InsResult OFFSET1D_Handler(InsCall& call) {
  return offset_handler<1>(call, SsMsg::Offset1dFailed, [](int n, auto s) { return ss_offset_1d(n, s[0]); });
}
InsResult OFFSET2D_Handler(InsCall& call) {
  return offset_handler<2>(call, SsMsg::Offset2dFailed, [](int n, auto s) { return ss_offset_2d(n, s[0], s[1]); });
}
InsResult OFFSET3D_Handler(InsCall& call) {
  return offset_handler<3>(call, SsMsg::Offset3dFailed,
                           [](int n, auto s) { return ss_offset_3d(n, s[0], s[1], s[2]); });
}
InsResult OFFSET2D1R_Handler(InsCall& call) {
  return offset_handler<4>(call, SsMsg::Offset2d1rFailed,
                           [](int n, auto s) { return ss_offset_2d1r(n, s[0], s[1], s[2], s[3]); });
}
InsResult OFFSET3D3R_Handler(InsCall& call) {
  return offset_handler<7>(call, SsMsg::Offset3d3rFailed,
                           [](int n, const std::array<int, 7>& s) { return ss_offset_3d3r(n, s); });
}
InsResult OFFSETCIRCLE_Handler(InsCall& call) {
  return offset_handler<3>(call, SsMsg::OffsetCircleFailed,
                           [](int n, auto s) { return ss_offset_circle(n, s[0], s[1], s[2]); });
}

/// p1 p2
InsResult OFFSET2POINT_Handler(InsCall& call) {
  call.require_arguments(2);
  const mot_pose taught = point_argument(call, 1);
  offset_push(ss_offset_2points(taught, point_argument(call, 2)));
  return InsResult::Done;
}

/// p1 ... p6: three points on a circle as taught, then as found.
InsResult OFFSET6POINT_Handler(InsCall& call) {
  call.require_arguments(6);
  std::array<mot_pose, 6> poses;
  for (int i = 0; i < 6; ++i) poses[static_cast<std::size_t>(i)] = point_argument(call, i + 1);
  const std::optional<mot_pose> offset = ss_offset_6points(poses);
  if (!offset) ss_fail(SsMsg::Offset6PointsFailed);
  offset_push(*offset);
  return InsResult::Done;
}

InsResult OFFSETOFF_Handler(InsCall& /*call*/) {
  if (g_offset_num > 0) --g_offset_num;
  if (g_offset_num > 0) {
    se_set_global_frame_offset(g_offset[static_cast<std::size_t>(g_offset_num - 1)]);
  } else {
    se_reset_global_frame_offset();
  }
  return InsResult::Done;
}

/// P[n] | LP[n]: the active offset in millimetres and degrees. The point keeps its other values.
InsResult OFFSETGET_Handler(InsCall& call) {
  call.require_arguments(1);
  const std::optional<Variable> destination = Variable::find(call, call.arg(1).text(), Accept::Point);
  if (!destination) ss_fail(SsMsg::ArgumentSyntax, 1);
  const mot_pose offset = ss_offset_top().value_or(mot_pose{});
  rpc_se_point point = destination->point();
  point.robot_values = {to_mm(offset.x),       to_mm(offset.y),       to_mm(offset.z),
                        to_degrees(offset.rx), to_degrees(offset.ry), to_degrees(offset.rz)};
  destination->store(point);
  return InsResult::Done;
}

/// ON | OFF
InsResult OFFSETLOG_Handler(InsCall& call) {
  call.require_arguments(1);
  const std::string_view text = call.arg(1).text();
  if (text.starts_with("ON")) {
    ss_set_logging(true);
  } else if (text.starts_with("OF")) {
    ss_set_logging(false);
  } else {
    ss_fail(SsMsg::ArgumentSyntax, 1);
  }
  return InsResult::Done;
}

}  // namespace

std::optional<mot_pose> ss_offset_1d(int search, int a) { return shift(search, std::array{a}); }

std::optional<mot_pose> ss_offset_2d(int search, int a, int b) { return shift(search, std::array{a, b}); }

std::optional<mot_pose> ss_offset_3d(int search, int a, int b, int c) { return shift(search, std::array{a, b, c}); }

std::optional<mot_pose> ss_offset_2d1r(int search, int a, int b, int c, int d) {
  const auto data = ready_sets(search, std::array{a, b, c, d});
  if (!data) return std::nullopt;
  const auto frame = [](const std::array<MATH64_Vector3, 4>& p) { return cal_frame_by_2d1r(p[0], p[1], p[2], p[3]); };
  const std::optional<MATH64_Frame3> taught = frame(positions(*data, reference_of));
  const std::optional<MATH64_Frame3> found = frame(positions(*data, found_of));
  if (!taught || !found) return std::nullopt;
  return between(*taught, *found);
}

std::optional<mot_pose> ss_offset_3d3r(int search, std::span<const int, 7> sets) {
  std::array<int, 7> numbers;
  std::ranges::copy(sets, numbers.begin());
  const auto data = ready_sets(search, numbers);
  if (!data) return std::nullopt;
  const auto frame = [](const std::array<MATH64_Vector3, 7>& p) {
    return cal_frame_by_3d3r(std::span(p).first<3>(), std::span(p).last<4>());
  };
  const std::optional<MATH64_Frame3> taught = frame(positions(*data, reference_of));
  const std::optional<MATH64_Frame3> found = frame(positions(*data, found_of));
  if (!taught || !found) return std::nullopt;
  return between(*taught, *found);
}

std::optional<mot_pose> ss_offset_circle(int search, int a, int b, int c) {
  const auto data = ready_sets(search, std::array{a, b, c});
  if (!data) return std::nullopt;
  const auto taught = positions(*data, reference_of);
  const auto found = positions(*data, found_of);
  const std::optional<MATH64_Vector3> from = cal_circle_center_by_3p(taught[0], taught[1], taught[2]);
  const std::optional<MATH64_Vector3> to = cal_circle_center_by_3p(found[0], found[1], found[2]);
  if (!from || !to) return std::nullopt;
  const MATH64_Vector3 moved = *to - *from;
  return mot_pose{moved.x, moved.y, moved.z};
}

mot_pose ss_offset_2points(const mot_pose& taught, const mot_pose& found) {
  return between(mot_pose_to_frame(taught), mot_pose_to_frame(found));
}

std::optional<mot_pose> ss_offset_6points(std::span<const mot_pose, 6> poses) {
  const auto at = [&](std::size_t i) { return MATH64_Vector3{poses[i].x, poses[i].y, poses[i].z}; };
  const std::optional<MATH64_Vector3> from = cal_circle_center_by_3p(at(0), at(1), at(2));
  const std::optional<MATH64_Vector3> to = cal_circle_center_by_3p(at(3), at(4), at(5));
  if (!from || !to) return std::nullopt;
  const MATH64_Vector3 moved = *to - *from;
  return mot_pose{moved.x, moved.y, moved.z};
}

std::optional<MATH64_Frame3> cal_frame_by_2d1r(const MATH64_Vector3& p1, const MATH64_Vector3& p2,
                                               const MATH64_Vector3& p3, const MATH64_Vector3& p4) {
  const std::optional<MATH64_Vector3> u = unit(p2 - p1);
  if (!u) return std::nullopt;
  const std::optional<MATH64_Vector3> v = unit(p4 - p3);
  if (!v) return std::nullopt;
  const std::optional<MATH64_Vector3> w = unit(MATH64_Vector3CrossProd(*u, *v));
  if (!w) return std::nullopt;
  const std::optional<MATH64_Matrix> inverse = MATH64_MatrixInverse(MATH64_MatrixInit1(*u, -*v, *w));
  if (!inverse) return std::nullopt;
  const MATH64_Vector3 s = *inverse * (p3 - p1);
  const MATH64_Vector3 origin = ((p1 + s.x * *u) + (p3 + s.y * *v)) / 2;
  const std::optional<MATH64_Vector3> y = unit(MATH64_Vector3CrossProd(*w, *u));
  if (!y) return std::nullopt;
  return MATH64_Frame3{origin, MATH64_Rotation3Init2(*u, *y, *w)};
}

std::optional<MATH64_Frame3> cal_frame_by_3d3r(std::span<const MATH64_Vector3, 3> p,
                                               std::span<const MATH64_Vector3, 4> q) {
  if (MATH64_Vector3Equal(p[0], p[1]) || MATH64_Vector3Equal(p[0], p[2]) || MATH64_Vector3Equal(p[1], p[2])) {
    return std::nullopt;
  }
  const MATH64_Vector3 normal = MATH64_Vector3CrossProd(p[1] - p[0], p[2] - p[0]);
  const double square = MATH64_Vector3DotProd(normal, normal);
  if (!(square > 0)) return std::nullopt;
  const auto cal_proj_point_on_face = [&](const MATH64_Vector3& x) {
    return x - normal * (MATH64_Vector3DotProd(normal, x - p[0]) / square);
  };
  return cal_frame_by_2d1r(cal_proj_point_on_face(q[0]), cal_proj_point_on_face(q[1]), cal_proj_point_on_face(q[2]),
                           cal_proj_point_on_face(q[3]));
}

std::optional<mot_pose> ss_offset_top() {
  if (g_offset_num == 0) return std::nullopt;
  return g_offset[static_cast<std::size_t>(g_offset_num - 1)];
}

void ss_offset_clear() {
  g_offset = {};
  g_offset_num = 0;
  se_reset_global_frame_offset();
}

void ss_offset_register() {
  se_reg_ins("OFFSET1D", OFFSET1D_Handler);
  se_reg_ins("OFFSET2D", OFFSET2D_Handler);
  se_reg_ins("OFFSET3D", OFFSET3D_Handler);
  se_reg_ins("OFFSET2D1R", OFFSET2D1R_Handler);
  se_reg_ins("OFFSET3D3R", OFFSET3D3R_Handler);
  se_reg_ins("OFFSETCIRCLE", OFFSETCIRCLE_Handler);
  se_reg_ins("OFFSET2POINT", OFFSET2POINT_Handler);
  se_reg_ins("OFFSET6POINT", OFFSET6POINT_Handler);
  se_reg_ins("OFFSETOFF", OFFSETOFF_Handler);
  se_reg_ins("OFFSETLOG", OFFSETLOG_Handler);
  se_reg_ins("OFFSETGET", OFFSETGET_Handler);
}

}  // namespace tesmar
