#pragma once
// The outline of a whole series as one path of the drawing target: the straight polyline with
// the chart's rule for skipped values, the same series smoothed into Bezier segments, the closed
// band between two point lines, and the flattening of curved hit regions back into outlines.
// While the chart is interactive the builders record the drawn points and, when asked, the hit
// regions of every segment.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "paint/PaintContext.h"
#include "paint/PointD.h"
#include "paint/ValuePixelMapping.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct GraphicsPath;
}

namespace chart {

struct AnimationTransform;
struct ChartHitRegion;

/// What the line builders draw for one series. The series index is a display index.
struct SeriesPathRequest {
  /// The pixel coordinate of the value axis' base line.
  int32_t base = 0;
  int32_t series = 0;
  /// Values run along x (bar types); else along y.
  bool horizontal = false;
  /// A closed outline down to the base line, to be filled.
  bool area = false;
  bool recordHits = false;
  /// Every point counts as present.
  bool allPresent = false;
  /// When given, receives the pixel of every present point at its index (it is sized to the
  /// point count).
  std::vector<core::Point>* points = nullptr;
  /// The position of point 0 along the category axis and the step between points.
  double start = 0.0;
  double step = 0.0;
  /// For a solid stroke with round joins (not an area): a run of segments within one pixel
  /// column enters the path as its first, lowest, highest and last point, which a stroke covers
  /// the same way. Hit regions and drawn points still come from every segment.
  bool simplify = false;
  /// With simplify: segments for which this answers true are left out of the path (the pieces
  /// around them become figures of their own), for segments that what is drawn later hides.
  std::function<bool(const core::Point& from, const core::Point& to)> hiddenSegment;
  /// When given, the series' values as the builder's own (not exact) mapping maps them, one per
  /// point, so that a painter that maps them anyway does not have them mapped twice.
  const std::vector<MappedValue>* mapped = nullptr;
};

/// An outline made from curved hit regions: integer points, the series and the point.
struct SeriesOutline {
  std::vector<core::Point> points;
  int32_t series = 0;
  int32_t point = 0;
};

class SeriesPathBuilder {
 public:
  explicit SeriesPathBuilder(const PaintContext& context)
      : m_context(context), m_mapping(m_context) {}

  /// y of the value of (series, point): the plot origin's y less its coordinate; x likewise plus
  /// it, exact to the pixel it rounds to. False when the value counts as absent.
  bool pointValueToY(int32_t series, int32_t point, const AnimationTransform& transform,
                     double& y) const;
  bool pointValueToX(int32_t series, int32_t point, const AnimationTransform& transform,
                     double& x) const;

  /// The straight polyline (always a path, possibly without segments); empty reports whether no
  /// segment entered it. Absent values break the line, join their neighbours or drop to the base
  /// line by the chart's setting (Auto as None; an area treats None as a drop to the base).
  com::ComPtr<grphcs::GraphicsPath> buildSeriesLinePath(const SeriesPathRequest& request,
                                                        bool& empty) const;
  /// The same series as smoothed Bezier segments; null when spline mode is off or the chart has
  /// fewer than two points (the painters then build the straight line).
  com::ComPtr<grphcs::GraphicsPath> buildSeriesPath(const SeriesPathRequest& request,
                                                    bool& empty) const;
  /// The closed smoothed outline of a band of count = 2m points in polygon order (the lower
  /// line's first point, the upper line from first to last, the lower line back to its second);
  /// null when spline mode is off or m is below 3.
  com::ComPtr<grphcs::GraphicsPath> buildStackedAreaPath(const core::Point* points, uint32_t count,
                                                         int32_t series) const;
  /// Straight segments through points (point i is chart point i); with recordHits each segment
  /// leaves two half-segment regions, each belonging to its end point. Fewer than two points
  /// give a path without segments; null only when the target makes no path.
  com::ComPtr<grphcs::GraphicsPath> buildStraightSeriesPath(const std::vector<core::Point>& points,
                                                            bool recordHits, int32_t series) const;
  /// The same smoothed by the chart's spline strain into Bezier segments through integer points,
  /// one curve region per segment with recordHits; fewer than three points are drawn straight.
  com::ComPtr<grphcs::GraphicsPath> buildSplineSeriesPath(const std::vector<core::Point>& points,
                                                          bool recordHits, int32_t series) const;
  /// The smoothing factor 1 - strain / 100 of a spline strain (read unsigned); false, leaving
  /// the smoothing unset, when it is negative.
  static bool smoothingFactorOf(int32_t strain, double& factor);
  /// Appends smoothed segments through points to path; firstPoint is the chart point of
  /// points[0].
  void buildSmoothedSeriesPath(grphcs::GraphicsPath* path, const std::vector<core::Point>& points,
                               int32_t base, int32_t series, int32_t firstPoint) const;

 private:
  struct Sample;
  struct Sampler;
  /// What sample reads of the request and the chart, once per series.
  Sampler samplerFor(const SeriesPathRequest& request) const;
  /// The animated pixel of point i at position, and whether it is present.
  Sample sample(const Sampler& sampler, int32_t point, double position) const;
  /// The animated pixel of a mapped value at position, not rounded.
  static PointD mappedPixel(const Sampler& sampler, const MappedValue& value, double position);
  /// The same without a mapped value: the animation transform and the value asked for the point.
  Sample unmappedSample(const SeriesPathRequest& request, int32_t point, double position) const;
  /// The smoothing factor of the chart's spline strain, or none above a strain of 100.
  bool smoothingFactor(double& factor) const;
  bool recording() const;
  void recordSegment(double x1, double y1, double x2, double y2, int32_t series,
                     int32_t point) const;
  void recordCurve(int32_t kind, const core::Point (&points)[4], double base, int32_t series,
                   int32_t point) const;

  PaintContext m_context;
  ValuePixelMapping m_mapping;
};

/// Extends outlines by the flattened curve of one hit region (kinds 3 to 7; others are ignored):
/// the whole curve for a region without a first point index, else its first half, or its second
/// half (for the next point) with secondHalf. The last outline is continued when it has the
/// region's series and point (or the region is of item kind 2 or 3). A curve line (kind 3) gets
/// width width.
void collectSeriesOutlinePoints(std::vector<std::shared_ptr<SeriesOutline>>& outlines,
                                const ChartHitRegion& region, bool secondHalf, double width);

}  // namespace chart
