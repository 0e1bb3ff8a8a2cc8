#pragma once
// The state of painting one series of an axis chart, and the helpers that the series painters
// share: preparing a series (record, colour, pen, animation and reveal), clipping to the part a
// running reveal has uncovered, the marks of selected values, and the queue of value labels.
// The straight and smoothed paths through a series' points come from paint/SeriesPathBuilder.
#include <cstdint>
#include <vector>

#include "paint/AnimationTransform.h"
#include "paint/PointMarker.h"
#include "paint/ValueColors.h"
#include "painters/series/ValueLabels.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class GraphicsClipGuard;
class SeriesData;
struct PaintContext;

/// Made by a painter for one call and filled per series by prepareSeriesPaint; it owns the
/// label queue, borrows the target and the series record.
struct SeriesPaintContext {
  grphcs::IGraphics* target = nullptr;
  /// The series colour becomes opaque black.
  bool monochrome = false;
  /// Display index of the series being painted.
  int32_t series = 0;
  std::vector<LabelRecord> labels;
  bool labelsEnabled = true;
  core::KyLogFont labelFont;
  /// Taken before any value label is placed, so that value labels keep clear of the point-axis
  /// labels; zero means nothing is reserved.
  core::Rect valueAxisLabelBand;
  /// The clip of a running reveal animation.
  core::Rect revealRect;
  /// The series' reveal is still running.
  bool animating = false;
  /// The x up to which the series is revealed while animating.
  double revealX = 0.0;
  const SeriesData* record = nullptr;
  /// The lines between the points are not drawn.
  bool noLine = false;
  /// The series line width times the chart's scale factor.
  double lineWidth = 0.0;
  grphcs::PenSpec pen;
  /// factor1 is the revealed fraction of the series, opacity scales the colour's alpha.
  AnimationTransform transform;
  grphcs::BrushSpec brush{0xFFFFFFFFu};
};

/// The reveal fraction from which a series counts as fully revealed.
inline constexpr double kFullyRevealed = 0.9999989867210388;

/// The series record at display index (-1 the summary series); null for an index outside the
/// data in use.
const SeriesData* getSeriesData(const PaintContext& paint, int32_t displayIndex);

/// Fills context for its series (record, colour, pen, brush, line width, transform, reveal);
/// false when the series is not to be painted: no record, no values, an expired deadline or an
/// invisible series.
bool prepareSeriesPaint(const PaintContext& paint, SeriesPaintContext& context);

/// Resets guard to the revealed part of series (display index) on target while the transform's
/// reveal runs: even series from the left, odd ones from the right. Nothing once fully revealed.
void clipSeriesReveal(const PaintContext& paint, GraphicsClipGuard& guard,
                      grphcs::IGraphics* target, int32_t series,
                      const AnimationTransform& transform);

/// The marker kind of a series: its own, the automatic kinds (4 and 5) by display index.
int32_t seriesMarkerKind(const SeriesData& record, int32_t series);

/// Draws the marker of value point of series (display index) at (x, y) inside the value's markup
/// group: the series' kind, a circle when only the value's outline (its selection) asks for one,
/// filled with brush at size; records its hit shape while the chart is interactive, and gives it
/// in drawnShape when asked. False when the value has no marker.
bool drawValueMarker(const PaintContext& paint, grphcs::IGraphics& target, const SeriesData& record,
                     int32_t series, int32_t point, int32_t x, int32_t y,
                     const grphcs::BrushBase& brush, double size,
                     MarkerHitShape* drawnShape = nullptr);
/// The same with the kind and the value's outline (null for none) already resolved, for a
/// painter that resolved them for many values at once.
void drawValueMarkerOf(const PaintContext& paint, grphcs::IGraphics& target, int32_t kind,
                       int32_t series, int32_t point, int32_t x, int32_t y,
                       const grphcs::BrushBase& brush, double size, const grphcs::PenSpec* outline,
                       MarkerHitShape* drawnShape = nullptr);

/// Draws the value markers of one series as drawValueMarker does, with what is the same for every
/// value (the kind, the figure, whether any value can have an outline) worked out once, when it
/// is made. Borrows everything it is given; make it for one paint of one series.
class ValueMarkerPainter {
 public:
  ValueMarkerPainter(const PaintContext& paint, grphcs::IGraphics& target, const SeriesData& record,
                     int32_t series, const grphcs::BrushBase& brush, double size);

  /// drawValueMarker for value point at (x, y).
  bool draw(int32_t point, int32_t x, int32_t y, MarkerHitShape* drawnShape = nullptr) const;
  /// The series' marker for value point at (x, y) without asking for an outline, for a value
  /// known to have none; false, drawing nothing, for a series without a marker.
  bool drawPlain(int32_t point, int32_t x, int32_t y, MarkerHitShape* drawnShape = nullptr) const;

  /// The series' marker kind (kMarkerNone without one).
  int32_t kind() const { return m_kind; }
  /// Whether some value of the series can have an outline.
  bool mayOutline() const { return m_mayOutline; }

 private:
  const PaintContext& m_paint;
  grphcs::IGraphics& m_target;
  int32_t m_series;
  const grphcs::BrushBase& m_brush;
  int32_t m_kind;
  ValueColors m_colors;
  /// No value of the series can have an outline, so none is asked for.
  bool m_mayOutline;
  /// The series' marker; a circle for a series without one, drawn where a value's outline asks
  /// for a marker.
  MarkerFigure m_figure;
};

/// The small round mark of a value that no segment reaches, of half line width halfWidth.
void drawIsolatedValueDot(const PaintContext& paint, grphcs::IGraphics& target,
                          const grphcs::BrushBase& brush, int32_t x, int32_t y, double halfWidth,
                          int32_t series, int32_t point);

/// Records a zero-length segment region of (series, point) at p while the chart is interactive.
void addPointHitRegion(const PaintContext& paint, const core::Point& p, int32_t series,
                       int32_t point);

/// A circle mark on every explicitly selected value among count points of series (display
/// index); points[i] is value first + i. Nothing for a null array or a count of 0.
void drawSelectedPointMarks(const PaintContext& paint, grphcs::IGraphics* target,
                            const core::Point* points, int32_t count, int32_t series,
                            int32_t first);

/// Queues the label of value pointPlusOne - 1 of the context's series at anchor, moved by the
/// line width away from the point (up when above). Nothing while labels are disabled or for a
/// value outside the series.
void queueValueLabel(const PaintContext& paint, SeriesPaintContext& context, int32_t pointPlusOne,
                     const core::Point& anchor, bool above);

/// Draws the queued labels between the axis origin and the plot's top and right edges, keeping
/// clear of the context's value-axis label band; nothing while the animation runs.
void flushValueLabels(const PaintContext& paint, SeriesPaintContext& context, bool startAtX,
                      bool allowFlip);

/// top = base - round(high x scale), bottom = base - round(low x scale) + 1 (half away from zero).
void setRectVerticalSpan(int32_t base, core::Rect& rect, double low, double high, double scale);

/// True when a paint deadline is installed and has expired; painters stop at once then.
bool isPaintDeadlineExpired(const PaintContext& paint);
/// True when a paint deadline is installed at all; without one, isPaintDeadlineExpired stays false.
bool hasPaintDeadline(const PaintContext& paint);

/// Whether the lines joining the points of a series are drawn: PointsConnection 1 yes, 2 no,
/// 0 (and any other value) yes except for Scatter and Bubble.
bool drawsPointConnections(const PaintContext& paint);

}  // namespace chart
