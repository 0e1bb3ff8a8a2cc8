#pragma once
// The geometries of the shape families and how their animators compare, test for emptiness and
// interpolate them. Interpolated values are computed in double and stored saturated, so that no
// progress, however far out of 0..1, makes an out-of-range float.
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/grphcs/GraphicsTypes.h"

namespace chart {

/// Five floats: two opposite corners x1, y1, x2, y2 and an angle (rectangles, frames).
using ParamGeometry = std::array<float, 5>;
/// x, y pairs (polylines, polygons).
using PathGeometry = std::vector<double>;
/// Seven floats: centre x, centre y, radius x, radius y, band height, start and end angle.
using BoxGeometry = std::array<float, 7>;

/// Two values (an anchor point) or four (a box left, top, right, bottom), and a rotation.
struct TextGeometry {
  std::vector<double> values;
  float angle = 0.0f;

  friend bool operator==(const TextGeometry&, const TextGeometry&) = default;
};

/// A point marker: its centre, half-size, turn (radians) and the halo's width beyond the size.
struct QuadGeometry {
  float x = 0.0f;
  float y = 0.0f;
  double size = 0.0;
  double angle = 0.0;
  double halo = 0.0;

  friend bool operator==(const QuadGeometry&, const QuadGeometry&) = default;
};

inline constexpr float kGeometryEpsilon = 1.1920929e-7f;

namespace geometry_detail {

inline float lerp(float from, float to, double t) {
  return grphcs::saturatedFloat(static_cast<double>(from) + (static_cast<double>(to) - from) * t);
}

template <std::size_t N>
bool nearlyEqual(const std::array<float, N>& a, const std::array<float, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (!(std::fabs(a[i] - b[i]) < kGeometryEpsilon)) return false;
  return true;
}

template <std::size_t N>
bool nearZero(const std::array<float, N>& g, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!(std::fabs(g[i]) < kGeometryEpsilon)) return false;
  return true;
}

template <std::size_t N>
void lerpArray(const std::array<float, N>& from, const std::array<float, N>& to, double t,
               std::array<float, N>& out) {
  for (std::size_t i = 0; i < N; ++i) out[i] = lerp(from[i], to[i], t);
}

/// The vector takes the end's length; components that the start lacks are the end's own, so a
/// longer target never reads past the start.
inline void lerpVector(const std::vector<double>& from, const std::vector<double>& to, double t,
                       std::vector<double>& out) {
  out.resize(to.size());
  for (std::size_t i = 0; i < to.size(); ++i) {
    const double start = i < from.size() ? from[i] : to[i];
    out[i] = start + (to[i] - start) * t;
  }
}

}  // namespace geometry_detail

/// same: the animator's target counts as the end value already; isEmpty: an element with this
/// geometry takes its first target at once; interpolate: out = from + (to - from) x t.
template <class G>
struct GeometryTraits;

/// Arrays of floats: equal within the float epsilon, empty when the first emptyCount values lie
/// within it of zero, interpolated value by value.
template <std::size_t N, std::size_t emptyCount>
struct FloatArrayTraits {
  static bool same(const std::array<float, N>& a, const std::array<float, N>& b) {
    return geometry_detail::nearlyEqual(a, b);
  }
  static bool isEmpty(const std::array<float, N>& g) {
    return geometry_detail::nearZero(g, emptyCount);
  }
  static void interpolate(const std::array<float, N>& from, const std::array<float, N>& to,
                          double t, std::array<float, N>& out) {
    geometry_detail::lerpArray(from, to, t, out);
  }
};

/// The angle is not looked at for emptiness.
template <>
struct GeometryTraits<ParamGeometry> : FloatArrayTraits<5, 4> {};

template <>
struct GeometryTraits<BoxGeometry> : FloatArrayTraits<7, 7> {};

template <>
struct GeometryTraits<PathGeometry> {
  /// Exact: a NaN never equals.
  static bool same(const PathGeometry& a, const PathGeometry& b) { return a == b; }
  static bool isEmpty(const PathGeometry& g) { return g.empty(); }
  static void interpolate(const PathGeometry& from, const PathGeometry& to, double t,
                          PathGeometry& out) {
    geometry_detail::lerpVector(from, to, t, out);
  }
};

template <>
struct GeometryTraits<TextGeometry> {
  static bool same(const TextGeometry& a, const TextGeometry& b) {
    return a.values == b.values && std::fabs(a.angle - b.angle) < kGeometryEpsilon;
  }
  static bool isEmpty(const TextGeometry& g) { return g.values.empty(); }
  static void interpolate(const TextGeometry& from, const TextGeometry& to, double t,
                          TextGeometry& out) {
    geometry_detail::lerpVector(from.values, to.values, t, out.values);
    out.angle = geometry_detail::lerp(from.angle, to.angle, t);
  }
};

template <>
struct GeometryTraits<QuadGeometry> {
  static bool same(const QuadGeometry& a, const QuadGeometry& b) {
    return std::fabs(a.x - b.x) < kGeometryEpsilon && std::fabs(a.y - b.y) < kGeometryEpsilon &&
           std::fabs(a.size - b.size) < kGeometryEpsilon &&
           std::fabs(a.angle - b.angle) < kGeometryEpsilon &&
           std::fabs(a.halo - b.halo) < kGeometryEpsilon;
  }
  static bool isEmpty(const QuadGeometry& g) { return same(g, QuadGeometry()); }
  /// The position in float arithmetic, size, angle and halo in double.
  static void interpolate(const QuadGeometry& from, const QuadGeometry& to, double t,
                          QuadGeometry& out) {
    const float tf = grphcs::saturatedFloat(t);
    out.x = grphcs::saturatedFloat(static_cast<double>(from.x + (to.x - from.x) * tf));
    out.y = grphcs::saturatedFloat(static_cast<double>(from.y + (to.y - from.y) * tf));
    out.size = from.size + (to.size - from.size) * t;
    out.angle = from.angle + (to.angle - from.angle) * t;
    out.halo = from.halo + (to.halo - from.halo) * t;
  }
};

}  // namespace chart
