#pragma once
// The points of a smoothed line with the two control points of every segment between
// neighbours, computed by one of four methods and guided by two smoothing factors.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "paint/PointD.h"

namespace chart {

/// Record i holds the point Pi, the first control point C1 of the segment from Pi to Pi+1 and
/// its second control point C2 (the last record's control points belong to no segment), and
/// whether the point is visible (the series has a value there). The control points are computed
/// on request and kept until the points or the smoothing factors change.
class PolyLine {
 public:
  struct Record {
    PointD point;
    PointD first;
    PointD second;
    bool visible = true;
  };

  /// Bit 0 of the flags: the control points are valid.
  static constexpr int32_t kControlPointsValid = 1;

  /// count zeroed records, no smoothing.
  explicit PolyLine(std::size_t count = 0);
  virtual ~PolyLine() = default;
  PolyLine(const PolyLine&) = default;
  PolyLine& operator=(const PolyLine&) = default;

  /// Method 0: monotone offsets, limited to half the distance back to the previous control point
  /// and widened by the smoothing slack; false with fewer than 2 points.
  virtual bool computeControlPoints();
  /// Method 1: the natural cubic spline; false with fewer than 3 points.
  virtual bool computeSplineControlPoints();
  /// Method 2: offsets proportional to each segment; needs smoothing; false for a single point.
  virtual bool computeProportionalControlPoints();
  /// Method 3: tangents of the neighbours weighted by the segment lengths; needs smoothing and at
  /// least 3 points.
  virtual bool computeWeightedControlPoints();
  /// The box of the smoothed line (control points made by method 0 when they are not valid);
  /// nothing for a line without points.
  virtual void computeBounds();

  /// The factors (fx, fy) copied, or null for none; false (nothing changes) for a negative
  /// factor. Factors equal to the ones in force keep the control points.
  bool setSmoothing(const double* factors);
  bool hasSmoothing() const { return m_hasSmoothing; }
  /// The control points by method 0, 1, 2 or (any other value) 3, unless they are valid already;
  /// true when they are valid afterwards.
  bool ensureControlPoints(int32_t method);

  std::size_t size() const { return m_records.size(); }
  Record& operator[](std::size_t i) { return m_records[i]; }
  const Record& operator[](std::size_t i) const { return m_records[i]; }
  /// Appends a point; the control points must be computed again.
  void append(const PointD& point, bool visible);
  /// Replaces point i; the control points must be computed again.
  void setPoint(std::size_t i, const PointD& point);
  /// i itself when record i starts a segment (it is not the last record), else npos.
  std::size_t segmentStart(std::size_t i) const { return i + 1 < m_records.size() ? i : npos; }

  double minX() const { return m_minX; }
  double minY() const { return m_minY; }
  double maxX() const { return m_maxX; }
  double maxY() const { return m_maxY; }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  void include(const PointD& p);

  std::vector<Record> m_records;
  double m_factorX = 0.0;
  double m_factorY = 0.0;
  bool m_hasSmoothing = false;
  int32_t m_flags = 0;
  double m_minX = 0.0;
  double m_minY = 0.0;
  double m_maxX = 0.0;
  double m_maxY = 0.0;
};

}  // namespace chart
