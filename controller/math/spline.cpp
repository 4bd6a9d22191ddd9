#include "controller/math/spline.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace tesmar {
namespace {

/// A value with the first and second derivative that the curve has there.
struct Knot {
  double value;
  double slope;
  double bend;
};

/// The first and the last knot lie on the parabola of their only neighbour.
Knot knot_at(std::span<const double> values, std::size_t index) {
  const std::size_t middle = std::clamp<std::size_t>(index, 1, values.size() - 2);
  const double before = values[middle] - values[middle - 1];
  const double after = values[middle + 1] - values[middle];
  const double bend = after - before;
  const double from_middle = static_cast<double>(index) - static_cast<double>(middle);
  return {values[index], (before + after) / 2 + bend * from_middle, bend};
}

/// The quintic Hermite segment.
MATH64_Spline join(const Knot& from, const Knot& to) {
  // What the parabola that leaves `from` misses at `to`.
  const double value = to.value - from.value - from.slope - from.bend / 2;
  const double slope = to.slope - from.slope - from.bend;
  const double bend = to.bend - from.bend;
  return {.c5 = 6 * value - 3 * slope + bend / 2,
          .c4 = -15 * value + 7 * slope - bend,
          .c3 = 10 * value - 4 * slope + bend / 2,
          .c2 = from.bend / 2,
          .c1 = from.slope,
          .c0 = from.value};
}

template <std::size_t N>
std::array<MATH64_Spline, N - 1> fit(const std::array<double, N>& values) {
  std::array<MATH64_Spline, N - 1> segments;
  for (std::size_t i = 0; i < segments.size(); ++i) segments[i] = join(knot_at(values, i), knot_at(values, i + 1));
  return segments;
}

}  // namespace

std::array<MATH64_Spline, 2> MATH64_spline_parabolic(const std::array<double, 3>& values) { return fit(values); }
std::array<MATH64_Spline, 3> MATH64_spline_cubic(const std::array<double, 4>& values) { return fit(values); }
std::array<MATH64_Spline, 4> MATH64_spline_cubic_5p(const std::array<double, 5>& values) { return fit(values); }

}  // namespace tesmar
