#pragma once
// A point in doubles, the coordinate of the curve geometry (Bezier segments, smoothed point lists,
// segment crossings).

namespace chart {

struct PointD {
  double x = 0.0;
  double y = 0.0;

  constexpr PointD() = default;
  constexpr PointD(double px, double py) : x(px), y(py) {}

  friend constexpr PointD operator+(const PointD& a, const PointD& b) {
    return PointD(a.x + b.x, a.y + b.y);
  }
  friend constexpr PointD operator-(const PointD& a, const PointD& b) {
    return PointD(a.x - b.x, a.y - b.y);
  }
  friend constexpr PointD operator*(const PointD& a, double f) { return PointD(a.x * f, a.y * f); }
  friend constexpr PointD operator/(const PointD& a, double f) { return PointD(a.x / f, a.y / f); }
  friend constexpr bool operator==(const PointD& a, const PointD& b) = default;
};

constexpr double dot(const PointD& a, const PointD& b) { return a.x * b.x + a.y * b.y; }

}  // namespace chart
