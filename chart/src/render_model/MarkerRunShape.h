#pragma once
// The plain markers of one series held as one element: a position per point and one kind, size,
// style and z value for all of them.
#include <cstdint>
#include <memory>
#include <vector>

#include "paint/PixelTruncation.h"
#include "render_model/QuadShape.h"
#include "render_model/SeriesPathShape.h"

namespace chart {

/// Marker k of the run stands for point index(k) of the series; indexes rise with k. Each marker
/// is painted, hit-tested and published as a QuadShape of the run's kind, size and style at its
/// position would be, in the order of the points, through the run's parts. A marker may be left
/// unpainted where others of the run cover it wholly (it still hits). The run itself answers the
/// item None: its items are its parts'. It never animates; a series whose markers move or take
/// styles of their own keeps an element per marker.
class MarkerRunShape final : public GeometryShapeElement<QuadGeometry> {
 public:
  MarkerRunShape();
  MarkerRunShape(const MarkerRunShape&) = delete;

  /// Empties the run and gives its markers the kind, the half-size, the style and the z value;
  /// series is the key of the series the markers' items name. With a line, a marker appended
  /// where the line's point of its index lies cut to whole pixels (toward zero, as the layout
  /// places markers) holds no position: it is read from the line, which keeps the points anyway.
  void reset(int32_t kind, double size, const DrawStyle& style, int32_t z, int64_t series,
             std::shared_ptr<const SeriesPathShape> line = nullptr);
  /// Makes room for that many markers.
  void reserve(std::size_t count) {
    if (!m_line) m_positions.reserve(count);
  }
  /// Appends the marker of point index (above every index held) at (x, y).
  void append(int32_t index, float x, float y);
  /// Drops the marker of point index, when held.
  void remove(int32_t index);
  /// order[k] is the old index of point k (-1 for a new point): each marker follows its point,
  /// those of dropped points go.
  void remap(const std::vector<int32_t>& order);
  /// The place of point index's marker in the run, or -1.
  std::ptrdiff_t find(int32_t index) const;
  std::size_t size() const { return m_count; }
  int32_t index(std::size_t k) const {
    return m_indexes.empty() ? static_cast<int32_t>(k) : m_indexes[k];
  }
  PointF position(std::size_t k) const {
    return m_line ? onLine(index(k)) : PointF(m_positions[k].x, m_positions[k].y);
  }
  /// Whether the run holds an index per marker (not when they run 0 to size - 1).
  bool holdsIndexes() const { return !m_indexes.empty(); }
  /// Whether the run holds a position per marker (not while they lie on the line's points).
  bool holdsPositions() const { return !m_line; }
  int32_t markerKind() const { return m_kind; }

  /// drawn[k] false: marker k is covered and not painted; an empty list paints them all.
  void setPainted(std::vector<uint8_t> drawn);
  bool isPaintSkipped(std::size_t k) const { return !m_drawn.empty() && m_drawn[k] == 0; }

  /// Paints the markers in order; one that others cover draws nothing.
  void paint(const RenderTransform& context) override;
  void geometryChanged() override;
  /// Some marker hits the point (their bounds once painted).
  bool hitTestShape(const PointF& point) const override;
  bool shapeIntersects(const grphcs::RectF& rect) const override;
  bool geometryIntersects(const QuadGeometry& geometry, const grphcs::RectF& rect) const override;

  std::size_t partCount() const override { return m_count; }
  /// Marker k as a marker element of its own (the run's one scratch element).
  ShapeElement* part(std::size_t k) const override { return &stamp(k); }
  bool partDrawsNothing(std::size_t k) const override { return isPaintSkipped(k); }
  /// What painting a skipped marker keeps: the run has been painted onto a target.
  void paintHiddenPart(const RenderTransform& context, std::size_t) override {
    if (context.target) m_painted = true;
  }
  /// A square or a diamond marker at a whole position goes to the target without its part.
  bool paintPartsTagged(const RenderTransform& context,
                        const std::function<bool(const ShapeElement*)>& isLegend) override;
  /// Marker k as a QuadShape, valid until the next call of part or stamp.
  QuadShape& stamp(std::size_t k) const;

 private:
  struct Position {
    float x;
    float y;
  };
  /// The scratch marker: it tells the run when it has been painted onto a target, from which on
  /// the markers hit as painted ones do.
  class Stamp final : public QuadShape {
   public:
    explicit Stamp(MarkerRunShape& run) : m_run(run) {}
    /// A square or a diamond of the run at a whole position fills as its outline's polygon,
    /// without a path: a markup picture paints the run marker by marker, each in a group of its
    /// own.
    void paint(const RenderTransform& context) override;
    /// Places the bounds as a paint would, so that it hits and meets rectangles.
    void placeForHits();

   private:
    MarkerRunShape& m_run;
  };

  /// Markers past this half-size are left to their paths.
  static constexpr double kMaxShapeSize = 64.0;
  /// Whether the run's markers may be filled as ellipses and polygons rather than paths.
  bool fillsAsShapes() const;
  /// Fills a marker of the run at m as its ellipse or polygon (a polygon by fillRule); false,
  /// having drawn nothing, where m is not a whole position.
  bool fillAsShape(grphcs::IGraphics& target, const PointF& m,
                   int32_t fillRule = grphcs::kFillModeWinding) const;

  /// Gives every marker its index, ahead of an index out of their order.
  void holdIndexes();
  /// Drops the indexes where they run 0 to size - 1.
  void countIndexesInOrder();
  /// The line's point of index cut to whole pixels; far outside every picture where the line
  /// has no such point.
  PointF onLine(int32_t index) const {
    const std::vector<PointF>& points = m_line->targetGeometry().line;
    if (index < 0 || static_cast<std::size_t>(index) >= points.size())
      return PointF(static_cast<float>(core::kEmptyPoint.x),
                    static_cast<float>(core::kEmptyPoint.y));
    const PointF& p = points[static_cast<std::size_t>(index)];
    return PointF(static_cast<float>(truncatePixel(p.x)), static_cast<float>(truncatePixel(p.y)));
  }
  /// Gives every marker its position and lets the line go, ahead of one off the line.
  void holdPositions();

  std::size_t m_count = 0;
  /// Each marker's position; empty while they lie on m_line's points.
  std::vector<Position> m_positions;
  std::shared_ptr<const SeriesPathShape> m_line;
  /// The point index of each marker; empty while they run 0 to size - 1, as those of a series
  /// whose points are all plain do (4 bytes a marker).
  std::vector<int32_t> m_indexes;
  std::vector<uint8_t> m_drawn;
  int64_t m_series = 0;
  bool m_painted = false;
  int32_t m_kind = QuadShape::None;
  int32_t m_z = 0;
  /// The element a marker is asked or painted as, made the first time one is: the run's own
  /// paint mostly fills its markers without it, and a chart of many series holds a run each.
  mutable std::unique_ptr<Stamp> m_stamp;
  void setUpStamp(Stamp& stamp) const;
  /// The stamp, made first when there is none, where it was last placed.
  Stamp& stampElement() const;
};

}  // namespace chart
