#include "rpc/welding_curve.h"

#include <algorithm>

namespace {

constexpr float kLowestAnalogValue = -100;

/// Moves the points that count to the front, and returns their number.
std::size_t keep_usable(aw_curve& points) {
  std::size_t count = 0;
  for (const aw_curve_point point : points) {
    if (point.analog > (count == 0 ? kLowestAnalogValue : points[count - 1].analog)) points[count++] = point;
  }
  return count;
}

float analog_on_line(aw_curve_point a, aw_curve_point b, float welding) {
  if (a.welding == b.welding) return a.analog;
  return a.analog + (b.analog - a.analog) * (welding - a.welding) / (b.welding - a.welding);
}

}  // namespace

float aw_mapping_get_welding_value_by_analog_value(const aw_curve& curve, float analog) {
  aw_curve points = curve;
  const std::size_t count = keep_usable(points);
  if (count < 2) return count == 1 ? points[0].welding : 0;

  std::size_t end = 1;
  while (end + 1 < count && analog > points[end].analog) ++end;
  const aw_curve_point a = points[end - 1], b = points[end];
  return a.welding + (b.welding - a.welding) * (analog - a.analog) / (b.analog - a.analog);
}

float aw_mapping_get_analog_value_by_welding_value(const aw_curve& curve, float welding) {
  aw_curve points = curve;
  const std::size_t count = keep_usable(points);
  if (count < 2) return count == 1 ? points[0].analog : 0;

  for (std::size_t end = 1; end < count; ++end) {
    const auto [low, high] = std::minmax(points[end - 1].welding, points[end].welding);
    if (low <= welding && welding <= high) return analog_on_line(points[end - 1], points[end], welding);
  }
  // In no segment, the value lies below the whole curve or above it.
  const std::size_t end = welding < points[0].welding ? 1 : count - 1;
  return analog_on_line(points[end - 1], points[end], welding);
}
