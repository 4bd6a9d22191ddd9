#include "controller/motion/profile/path_point.h"

#include <cmath>

namespace tesmar {

AxisValues vp_point::positions(int axis_count, double s) const {
  AxisValues q{};
  for (int i = 0; i < axis_count; ++i) q[i] = cubic[i].q(x(s));
  return q;
}

double vp_point::seg_frac(double s) const { return std::clamp(s >= len ? t1 : t0 + x(s) * t_rate, 0.0, 1.0); }

double vp_point::cnv_pos(double s) const {
  return std::lerp(cnv_from, cnv_to, extent() > 0 ? std::clamp(s / extent(), 0.0, 1.0) : 0.0);
}

vp_point vp_get_point_by_point(const mot_common& common, const vp_point& source, double from, double span) {
  from = std::clamp(from, 0.0, source.extent());
  const double to = std::clamp(from + span, from, source.extent());

  vp_point piece = source;
  piece.t1 = source.seg_frac(to);
  piece.cnv_from = source.cnv_pos(from);
  piece.cnv_to = source.cnv_pos(to);
  if (!source.moves()) {
    piece.time = to - from;
    return piece;
  }

  piece.s0 += from;
  piece.len = to - from;
  piece.time = source.time * piece.len / source.len;
  if (from > 0) {
    piece.kink_acc = {};
    piece.kink_trq = {};
  }
  if (to < source.len) {
    piece.kind = vp_point_kind::Continue;
    piece.end = mot_unpack(common, source.positions(common.axis_count, to));
    piece.end_joints_plain = piece.end.robot;
  }
  if (piece.len <= 0) piece.kind = vp_point_kind::NoMove;
  return piece;
}

}  // namespace tesmar
