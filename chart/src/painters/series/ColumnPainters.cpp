/*
 * Paints the column charts, flat and 3-D, side by side, stacked or normalized. The entry points
 * all lead to one painter, which fixes the pixel rows of the base and the limits, then walks the
 * categories and, within each, the series. A value becomes a rectangle, is styled, and is drawn as
 * a body with optional faces, while its hit regions are recorded and its label is queued. Outlines
 * of selected values wait until their category is complete, and line series and labels until the
 * columns are done. Narrow 3-D columns may be held back, so the held run has to be painted before
 * anything else touches the target.
 */
#include "painters/series/ColumnPainters.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ColorShadingCompat.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartStyleView.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/OutlinePaths.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/SeriesConnectionPen.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/isometric/SettledFaceRows.h"
#include "painters/series/AreaColumnPainters.h"
#include "painters/series/ColumnGeometry.h"
#include "painters/series/CoveredAhead.h"
#include "painters/series/LineSeries.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/series/SeriesValueAccess.h"
#include "painters/series/SteadyColumnLines.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// Besides the layout, the family decides whether connector lines exist and which parts of a
// selected value go unframed until its category is complete.
enum class Family { SideBySide, Stacked, Normalized };

// A normalized category whose absolute values add up to no more than this gets segments from 0 to
// 0, which avoids dividing by a vanishing total.
constexpr double kNoTotal = 1e-06;
constexpr int32_t kWindingFill = 1;
constexpr int32_t kShadeAcross = 1;
constexpr int32_t kFaceShading = 25;
// Starts the search for the smallest top row, so that the first segment of a stack passes the
// comparison and gets its top face.
constexpr int32_t kNoTopYet = 100000000;
constexpr double kFullShare = 100.0;

// On false neither output has been set, and the caller draws nothing.
bool familyOf(ChartType type, Family& family, bool& threeD) {
  switch (type) {
    case ChartType::Column:
    case ChartType::Column3D:
      family = Family::SideBySide;
      break;
    case ChartType::StackedColumn:
    case ChartType::StackedColumn3D:
      family = Family::Stacked;
      break;
    case ChartType::NormalizedColumn:
    case ChartType::NormalizedColumn3D:
      family = Family::Normalized;
      break;
    default:
      return false;
  }
  threeD = type == ChartType::Column3D || type == ChartType::StackedColumn3D ||
           type == ChartType::NormalizedColumn3D;
  return true;
}

com::ComPtr<grphcs::GraphicsPath> closedPath(grphcs::IGraphics* target,
                                             const core::Point (&corners)[4]) {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target->createPath(path.put())) || !path) return {};
  // Three lines are added and closing the figure supplies the fourth. If the path can't be created
  // the result is empty, and the callers then queue no outline.
  for (std::size_t i = 0; i + 1 < 4; ++i) path->addLinePoints(corners[i], corners[i + 1]);
  path->closeFigure();
  return path;
}

/// The outline of a selected body: the rectangle clockwise from its top-left corner, or its
/// edges without the cut ones.
com::ComPtr<grphcs::GraphicsPath> bodyOutline(grphcs::IGraphics* target, const core::Rect& rect,
                                              bool cutTop, bool cutBottom) {
  if (cutTop || cutBottom) return buildRectPath(rect, cutTop, cutBottom, target);
  const core::Point corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                                  rect.bottomLeft()};
  return closedPath(target, corners);
}

/// What one drawn value needs: where it is, how it is coloured and outlined.
struct ColumnValue {
  int32_t series = 0;
  int32_t point = 0;
  // Right and bottom are exclusive. The drawers finish moving and cutting it before drawColumn,
  // because the style, faces, hit regions and connector all build on the final position.
  core::Rect rect;
  bool cutTop = false;
  bool cutBottom = false;
  uint32_t color = 0;
  grphcs::PenSpec plainPen;
  grphcs::PenSpec outlinePen;
  bool hasOutline = false;
  bool selected = false;
  // Set for stacked and normalized values only; it decides whether a selected value's top face
  // gets an outline of its own.
  bool lastSeries = false;
};

// Serves a single paint: it keeps references to the paint and series contexts, so it must not
// outlive them. The steady lines get a target for 3-D types only, and steadyColumn returns an
// empty description when they are inactive.
class ColumnPainter {
 public:
  ColumnPainter(const PaintContext& paint, SeriesPaintContext& context, Family family, bool threeD)
      : m_paint(paint),
        m_chart(*paint.chart),
        m_calculation(*paint.calculation),
        m_context(context),
        m_target(context.target),
        m_colors(paint),
        m_pixels(paint),
        m_family(family),
        m_threeD(threeD),
        m_steady(threeD ? context.target : nullptr) {}

  void run();

 private:
  // False means that the paint deadline has expired, not that a value could not be drawn; run
  // stops at once.
  bool drawCategory(int32_t point, double x);
  bool drawSideBySide(int32_t point, double x);
  bool drawStacked(int32_t point, double x);
  bool drawNormalized(int32_t point, double x);
  /// Styles the value, then draws its body with its connector line and its faces; true when its
  /// top was cut and drawn as a wave.
  bool drawColumn(ColumnValue& value, const AnimationTransform& opacity, bool drawTop);
  bool paintColumn(ColumnValue& value, const SteadyColumn& column, bool drawTop);
  /// Draws the held run of columns; called before anything else is drawn.
  void paintHeld();
  void styleValue(ColumnValue& value, const AnimationTransform& opacity) const;
  /// The value's drawing as the steady lines see it: its rows between the top face's and the
  /// side face's sloped edges are steady where it is plain, opaque and framed one pixel wide.
  SteadyColumn steadyColumn(const ColumnValue& value, bool drawTop) const;
  bool drawBody(ColumnValue& value);
  void drawFaces(const ColumnValue& value, bool drawTop);
  void drawConnector(const ColumnValue& value);
  void queueLabel(tql::WString text, const LabelAnchor& anchor);
  LabelAnchor sideBySideAnchor(const ColumnValue& value, const tql::WString& text,
                               bool upward) const;
  tql::WString labelText(const ColumnValue& value, const core::Numeric& number,
                         const core::Numeric& percent) const;
  core::Numeric pointNumeric(int32_t series, int32_t point) const;
  /// The value's percentage of total; 0 for a total of 0.
  core::Numeric shareOf(int32_t series, int32_t point, double total) const;
  /// The sum of the absolute present values at point over the series drawn as columns.
  double categoryTotal(int32_t point, bool withLineSeries) const;
  bool isLineRepresented(int32_t series) const;
  int32_t firstLeft(int32_t point, double x) const;
  bool recording() const { return m_paint.records && m_chart.isInteractive(); }
  void addQuad(const core::Point (&corners)[4], int32_t series, int32_t point) const;
  // In monochrome the outline pen is used even if valueOutlinePen reported no outline for the
  // value.
  const grphcs::PenSpec& framePen(const ColumnValue& value) const {
    return value.hasOutline || m_context.monochrome ? value.outlinePen : value.plainPen;
  }

  const PaintContext& m_paint;
  const ChartSource& m_chart;
  const ChartCalculator& m_calculation;
  SeriesPaintContext& m_context;
  grphcs::IGraphics* m_target;
  ValueColors m_colors;
  ValuePixelMapping m_pixels;
  Family m_family;
  bool m_threeD;

  int32_t m_seriesCount = 0;
  int32_t m_baseY = 0;
  int32_t m_highY = 0;
  int32_t m_lowY = 0;
  int32_t m_depth = 0;
  int32_t m_lineHeight = 0;
  // The exclusive right edge of the last column placed, also when that column had no value to
  // draw. It carries over from one category to the next, so that neighbours can share a border
  // pixel.
  int32_t m_previousRight = 0;
  bool m_before80311 = false;
  bool m_before80312 = false;
  bool m_light = false;
  bool m_gradient = false;
  bool m_hasLineSeries = false;
  // Set when a stack is cut at the high limit and cleared at the end of its category.
  bool m_stopped = false;
  // Outlines of the current category's selected values, drawn and emptied by run after that
  // category.
  std::vector<DeferredOutline> m_deferred;
  // One entry per series while values are connected, otherwise empty; steadyColumn reads the
  // emptiness as permission to leave pixels out.
  std::vector<SeriesConnector> m_connectors;
  SteadyColumnLines m_steady;
  struct HeldColumn {
    ColumnValue value;
    SteadyColumn column;
    bool drawTop = true;
  };
  /// A column one pixel wide whose tail the steady lines would leave out changes pixels only in
  /// its head: its top face, the top of its body and of its side face, no higher than one row
  /// above its top and its side face's sloped edge. A later column of the key whose top stands
  /// two rows higher covers every one of those pixels wholly in opaque colour (its body and
  /// frame on the body's two pixel columns, its side face's fill, its far upright edge).
  CoveredAhead<HeldColumn> m_held{2};
  /// While a column that would change no pixel records its hit regions: nothing is drawn.
  bool m_recordingOnly = false;
  SeriesConnectionSettings m_connection;
};

// The order matters: columns category by category, with each category's selection outlines on top,
// then the last held run, then series shown as lines, and the labels over all of them.
void ColumnPainter::run() {
  if (!m_target || m_calculation.columnWidth < 0.0) return;
  const ChartProperties& props = m_chart.properties();
  const int32_t version = m_chart.hostCompatibilityVersion();
  m_before80311 = version < kVersion8_3_11;
  m_before80312 = version < kVersion8_3_12;
  m_light = props.Light;
  m_gradient = props.Gradient;
  m_seriesCount = m_chart.displayedSeriesCount();
  const int32_t plotBottom = m_calculation.originY;
  m_baseY = addPixels(plotBottom, -int64_t{roundPixel(m_calculation.getBaseCoordinate())});
  // The limits are rounded after the subtraction, the base before it: with a plot bottom of 300
  // and a coordinate of 20.5 the base lands on row 279, a limit on row 280.
  m_highY = roundPixel(plotBottom - m_calculation.getHighLimitCoordinate());
  m_lowY = roundPixel(plotBottom - m_calculation.getLowLimitCoordinate());
  m_depth = m_threeD ? m_calculation.tenPixelsScaledWhenEnabled() : 0;
  m_lineHeight = m_calculation.valueLabelFontHeight;
  if (m_family != Family::SideBySide && props.ValuesBySeriesConnection != 0) {
    // The clamp keeps a negative count from turning into a huge unsigned size.
    m_connectors.assign(static_cast<std::size_t>(std::max(m_seriesCount, 0)), SeriesConnector{});
    m_connection = SeriesConnectionSettings{
        props.ValuesBySeriesConnection, props.ValuesBySeriesConnectionLines,
        props.ValuesBySeriesConnectionColor, m_chart.styleObject(), m_chart.scaleFactor()};
  }

  const int32_t points = m_chart.pointCountInUse();
  double x = m_calculation.originX + m_calculation.categoryGap;
  for (int32_t p = 0; p < points; ++p) {
    // After an expired deadline the columns already held are still painted, but this category's
    // outlines, the line series and the labels are left out.
    if (!drawCategory(p, x)) {
      paintHeld();
      return;
    }
    // An outline must lie over its columns, so the held ones go first. Without outlines the run
    // may continue into the next category.
    if (!m_deferred.empty()) paintHeld();
    for (const DeferredOutline& outline : m_deferred) {
      m_target->drawPath(&outline.pen, outline.path.get());
      // The outline has changed pixels behind the back of the steady lines, so what they remember
      // of the target no longer holds.
      m_steady.forget();
    }
    m_deferred.clear();
    // The position stays fractional and is rounded per category, so errors don't add up: a step of
    // 10.4 without a gap gives 0, 10.4 and 20.8, hence pixels 0, 10 and 21.
    x += m_calculation.categoryStep + m_calculation.categoryGroupGap;
  }
  paintHeld();
  if (m_hasLineSeries)
    drawLineRepresentedSeries(m_paint, m_target, m_context.monochrome, false, false);
  flushValueLabels(m_paint, m_context, false, false);
}

bool ColumnPainter::drawCategory(int32_t point, double x) {
  switch (m_family) {
    case Family::SideBySide:
      return drawSideBySide(point, x);
    case Family::Stacked:
      return drawStacked(point, x);
    case Family::Normalized:
      return drawNormalized(point, x);
  }
  return true;
}

// A series without a record counts as a column series.
bool ColumnPainter::isLineRepresented(int32_t series) const {
  const SeriesData* record = getSeriesData(m_paint, series);
  return record && record->GraphicalRepresentationType == 1;
}

// A previous right of 41 means that pixel 40 was the last one painted, so the new category starts
// at 40 instead of at its own rounded x, which might leave a hole.
int32_t ColumnPainter::firstLeft(int32_t point, double x) const {
  // Without a gap the first column shares its border pixel with the last one before it.
  return point == 0 || m_calculation.categoryGroupGap > 0.0 ? roundPixel(x)
                                                            : addPixels(m_previousRight, -1);
}

double ColumnPainter::categoryTotal(int32_t point, bool withLineSeries) const {
  double total = 0.0;
  for (int32_t s = 0; s < m_seriesCount; ++s) {
    // Only drawNormalized passes true: it gives a segment to line series too, so they have to be
    // part of its total.
    if (!withLineSeries && isLineRepresented(s)) continue;
    double v = 0.0;
    if (m_calculation.getPointValue(s, point, v)) total += std::fabs(v);
  }
  return total;
}

bool ColumnPainter::drawSideBySide(int32_t point, double x) {
  const bool percentLabels =
      m_context.labelsEnabled && labelTypeShowsPercent(m_chart.properties().LabelType);
  // The total is summed only when the label type shows a percentage; otherwise 0 is passed on and
  // shareOf returns an empty number.
  const double total = percentLabels ? categoryTotal(point, false) : 0.0;
  double columnX = x;
  bool first = true;
  int32_t k = 0;
  for (int32_t s = 0; s < m_seriesCount; ++s) {
    if (isPaintDeadlineExpired(m_paint)) return false;
    if (isLineRepresented(s)) {
      m_hasLineSeries = true;
      continue;
    }
    AnimationTransform transform;
    // k counts the series drawn as columns, not all series: with series 1 shown as a line, series
    // 0 and 2 ask for animation indexes 0 and 1.
    m_chart.animationTransform(k++, point, transform);
    // A hidden series gives up its place, since columnX has not moved yet. A missing value further
    // down keeps its place, because the edges are already advanced by then.
    if (!transform.visible) continue;
    const double width = m_calculation.columnWidth * transform.factor4;
    ColumnValue value;
    value.series = s;
    value.point = point;
    value.rect.left = first ? firstLeft(point, columnX) : addPixels(m_previousRight, -1);
    value.rect.right = addPixels(roundPixel(columnX + width), 1);
    // Adding the unrounded width keeps columns in step: from 10 with a width of 7.5 the first
    // spans 10 to 19 exclusive, the next starts on the shared pixel 18 and ends at 26.
    columnX += width;
    m_previousRight = value.rect.right;
    first = false;
    bool present = true;
    const int32_t y =
        addPixels(m_calculation.originY,
                  -int64_t{roundPixel(m_pixels.pointOffset(s, point, transform.factor3, present))});
    if (!present) continue;
    value.rect.top = std::min(y, m_baseY);
    // The base row belongs to the column: a value at row 80 over a base at 100 gives 80 to 101,
    // and a value at the base is still one row high.
    value.rect.bottom = addPixels(std::max(y, m_baseY), 1);
    // Taken before the offset and the cut, as both can move the top and bottom away from the base
    // line that the direction is judged by.
    const bool upward = isUpwardColumn(value.rect, m_baseY);
    offsetBy(value.rect, transform);
    if (!cutColumnToBand(value.rect, m_highY, m_lowY, value.cutTop, value.cutBottom)) continue;
    SeriesMarkupScope seriesGroup(m_paint.tagger, s);
    ValueMarkupScope valueGroup(m_paint.tagger, s, point);
    drawColumn(value, transform, true);
    if (!m_context.labelsEnabled) continue;
    tql::WString text = labelText(value, pointNumeric(s, point), shareOf(s, point, total));
    // The anchor measures the text, so it has to be worked out before the text is moved into the
    // queue.
    const LabelAnchor anchor = sideBySideAnchor(value, text, upward);
    queueLabel(std::move(text), anchor);
  }
  return true;
}

bool ColumnPainter::drawStacked(int32_t point, double x) {
  const int32_t left = firstLeft(point, x);
  const double base = m_before80312 ? 0.0 : m_chart.baseValue().toDouble();
  const double total = m_context.labelsEnabled ? categoryTotal(point, false) : 0.0;
  const bool hideBase = m_chart.properties().HideBaseValue;
  double positive = base;
  double negative = base;
  int32_t positiveLevel = m_baseY;
  int32_t negativeLevel = m_baseY;
  // The smallest top row drawn so far in this category. A later segment whose top lies lower, such
  // as one hanging below the base after one above it, gets no top face, which would otherwise be
  // painted over the earlier ones.
  int32_t highestTop = kNoTopYet;
  int32_t k = 0;
  for (int32_t s = 0; s < m_seriesCount; ++s) {
    if (isPaintDeadlineExpired(m_paint)) return false;
    if (isLineRepresented(s)) {
      m_hasLineSeries = true;
      continue;
    }
    AnimationTransform transform;
    m_chart.animationTransform(k++, point, transform);
    if (!transform.visible) continue;
    ColumnValue value;
    value.series = s;
    value.point = point;
    value.lastSeries = s == m_seriesCount - 1;
    value.rect.left = left;
    value.rect.right =
        addPixels(roundPixel(left + m_calculation.categoryStep * transform.factor4), 1);
    m_previousRight = value.rect.right;
    double v = 0.0;
    const bool present = m_calculation.getPointValue(s, point, v);
    // Older hosts stack every value on the one sum from 0; newer ones stack the values below the
    // base value downwards from it, apart from the others.
    const bool below = !m_before80312 && v < base;
    double& sum = below ? negative : positive;
    // With a base of 10 and the values 15, 4 and 12 at full factor, newer hosts move the upper sum
    // to 15, the lower one to 4 and the upper one to 17.
    sum += (m_before80312 ? v : v - base) * transform.factor3;
    const int32_t y = addPixels(
        m_calculation.originY, -int64_t{roundPixel(m_calculation.valueToCoordinate(nullptr, sum))});
    int32_t& level = below ? negativeLevel : positiveLevel;
    value.rect.top = std::min(level, y);
    value.rect.bottom = addPixels(std::max(level, y), 1);
    // The level moves before the checks that skip a value, so a segment that isn't drawn, for
    // instance one outside the band, still shifts those stacked after it.
    level = y;
    if (m_stopped || !present || (hideBase && m_calculation.isPointValueAtBase(s, point))) continue;
    offsetBy(value.rect, transform);
    if (!cutColumnToBand(value.rect, m_highY, m_lowY, value.cutTop, value.cutBottom)) continue;
    SeriesMarkupScope seriesGroup(m_paint.tagger, s);
    ValueMarkupScope valueGroup(m_paint.tagger, s, point);
    // A stack cut at the high limit ends there: the series above it are not drawn.
    if (drawColumn(value, transform, value.rect.top <= highestTop)) m_stopped = true;
    highestTop = std::min(highestTop, value.rect.top);
    if (!m_context.labelsEnabled) continue;
    queueLabel(labelText(value, pointNumeric(s, point), shareOf(s, point, total)),
               segmentLabelAnchor(value.rect, m_lineHeight));
  }
  // The next category starts a stack of its own, so the stop must not carry over.
  m_stopped = false;
  return true;
}

bool ColumnPainter::drawNormalized(int32_t point, double x) {
  const int32_t left = firstLeft(point, x);
  const double total = categoryTotal(point, true);
  const double scale = valueScaleFactor(m_calculation);
  auto coordinate = [&](double percent) {
    return m_before80311 ? percent * scale : m_calculation.valueToCoordinate(nullptr, percent);
  };
  double reached = 0.0;
  for (int32_t s = 0; s < m_seriesCount; ++s) {
    if (isPaintDeadlineExpired(m_paint)) return false;
    AnimationTransform transform;
    m_chart.animationTransform(s, point, transform);
    AnimationTransform seriesTransform;
    // Two transforms are in play: visibility and opacity come from the series' first point, while
    // size and offset come from the value's own point.
    m_chart.animationTransform(s, 0, seriesTransform);
    // A hidden series leaves reached untouched, so the next one starts where the last visible one
    // ended.
    if (!seriesTransform.visible) continue;
    double v = 0.0;
    m_calculation.getPointValue(s, point, v);
    const double magnitude = std::fabs(v);
    double lower = 0.0;
    double upper = 0.0;
    // The values 30 and -10 have the total 40: the first segment runs from 0 to 75, the second
    // from 75 to 100.
    if (total > kNoTotal) {
      lower = reached;
      // The last series ends at the full height, whatever the rounding of the shares before it.
      upper = s == m_seriesCount - 1 ? kFullShare : reached + magnitude * 100.0 / total;
    }
    reached = upper;
    ColumnValue value;
    value.series = s;
    value.point = point;
    value.lastSeries = s == m_seriesCount - 1;
    value.rect.left = left;
    value.rect.right =
        addPixels(roundPixel(left + m_calculation.categoryStep * transform.factor4), 1);
    m_previousRight = value.rect.right;
    // This family does not cut to the band, so both cut flags stay false here and the result of
    // drawColumn can be ignored.
    setRectVerticalSpan(m_calculation.originY, value.rect, coordinate(lower), coordinate(upper),
                        transform.factor3);
    offsetBy(value.rect, transform);
    SeriesMarkupScope seriesGroup(m_paint.tagger, s);
    ValueMarkupScope valueGroup(m_paint.tagger, s, point);
    drawColumn(value, seriesTransform, true);
    if (!m_context.labelsEnabled) continue;
    queueLabel(labelText(value, core::Numeric(magnitude), core::Numeric(upper - lower)),
               segmentLabelAnchor(value.rect, m_lineHeight));
  }
  return true;
}

bool ColumnPainter::drawColumn(ColumnValue& value, const AnimationTransform& opacity,
                               bool drawTop) {
  styleValue(value, opacity);
  const SteadyColumn column = steadyColumn(value, drawTop);
  // Held: steady somewhere (plain, opaque, framed one pixel wide), one pixel wide and with a
  // side face. A plain column is not cut: nothing hangs on what it draws until its run is drawn.
  if (column.steadyFrom < column.steadyTo && column.key[1] - column.key[0] == 1 &&
      column.key[3] >= 1) {
    // Columns of one key share edges, bottom, depth and style and differ only in their top. A new
    // key ends the run, which is painted before the new one starts.
    if (!m_held.continues(column.key)) paintHeld();
    // The negated row makes a higher column compare greater: a reach starting at row 30 gives -30,
    // which beats -50 for row 50.
    m_held.hold(column.key, -column.reach.top, HeldColumn{value, column, drawTop});
    return false;
  }
  // This column may overlap those held before it, so they have to reach the target first.
  paintHeld();
  return paintColumn(value, column, drawTop);
}

bool ColumnPainter::paintColumn(ColumnValue& value, const SteadyColumn& column, bool drawTop) {
  bool cut = false;
  auto draw = [&] {
    cut = drawBody(value);
    drawFaces(value, drawTop);
  };
  // Both callbacks run the same drawing code; the second does so with m_recordingOnly set, so that
  // a column whose pixels are already there still gets its hit regions.
  m_steady.paint(column, draw, [&] {
    m_recordingOnly = true;
    draw();
    m_recordingOnly = false;
  });
  return cut;
}

void ColumnPainter::paintHeld() {
  if (m_held.empty()) return;
  // The callbacks tell whether a column would change only its head, paint it in full, or just
  // record its hit regions. The stored drawTop is handed back so that the recorded faces match the
  // drawn ones.
  m_held.paintRun([&](const HeldColumn& held) { return m_steady.drawsHeadOnly(held.column); },
                  [&](HeldColumn& held) { paintColumn(held.value, held.column, held.drawTop); },
                  [&](HeldColumn& held) {
                    m_recordingOnly = true;
                    drawBody(held.value);
                    drawFaces(held.value, held.drawTop);
                    m_recordingOnly = false;
                  });
}

void ColumnPainter::styleValue(ColumnValue& value, const AnimationTransform& opacity) const {
  value.color = m_colors.valueColor(value.series, value.point, false);
  // The opacity goes in before the plain pen is built, so that the frame fades together with the
  // body.
  applyOpacity(value.color, opacity);
  value.plainPen = grphcs::PenSpec(value.color, 1);
  value.hasOutline =
      m_colors.valueOutlinePen(value.series, value.point, value.outlinePen, &value.selected);
}

SteadyColumn ColumnPainter::steadyColumn(const ColumnValue& value, bool drawTop) const {
  SteadyColumn column;
  if (!m_steady.active()) return column;
  const core::Rect& r = value.rect;
  const int32_t d = m_depth;
  const grphcs::PenSpec& frame = framePen(value);
  const int32_t reach = SettledFaceRows::penReach(frame.width);
  const int32_t outer = addPixels(addPixels(r.right, -1), d);
  // The bounds of all the column touches, faces and pen width included: left 10, right 20, top 50,
  // bottom 101, depth 5 and a pen reach of 0 give columns 10 to 25 and rows 45 to 101, both ends
  // exclusive.
  column.reach = core::Rect(addPixels(r.left, -int64_t{reach}),
                            addPixels(addPixels(r.top, -int64_t{d}), -int64_t{reach}),
                            addPixels(outer, int64_t{reach} + 1), addPixels(r.bottom, reach));
  const bool outlined = value.hasOutline || m_context.monochrome;
  // The top is left out on purpose, since columns of one run may differ in it. A new style input
  // that changes the lower rows has to be added here or ruled out by plain below, or else
  // differing columns would pass for equal.
  column.key = {r.left,      r.right,          r.bottom,    d,
                value.color, outlined ? 1 : 0, frame.color, drawTop ? 1 : 0};
  // Cut, selected and connected columns draw more than their place and style say.
  const bool plain = !value.cutTop && !value.cutBottom && !value.selected && m_connectors.empty() &&
                     !m_context.monochrome && d >= 0 && SteadyColumnLines::coversWholly(frame) &&
                     (value.color >> 24) == 0xFFu;
  // With top 50, bottom 101, depth 5 and a pen reach of 0 the steady rows run from 51 up to 95:
  // above lies the slope of the top face, below that of the side face. A column too short for its
  // depth gets a start past its end and so has no steady rows.
  if (plain) {
    column.steadyFrom = addPixels(r.top, int64_t{reach} + 1);
    column.steadyTo = addPixels(addPixels(r.bottom, -1), -int64_t{d} - reach);
  }
  return column;
}

bool ColumnPainter::drawBody(ColumnValue& value) {
  bool cutByShape = false;
  const std::unique_ptr<grphcs::BrushBase> brush =
      makeFillBrush(m_paint, m_context.monochrome, value.color);
  const grphcs::PenSpec& frame = framePen(value);
  // A selected body of the stacked and normalized types is left unframed: its outline comes on
  // top of the category once all of it is drawn.
  const grphcs::PenSpec* bodyPen =
      value.selected && m_family != Family::SideBySide ? nullptr : &frame;
  const core::Rect& rect = value.rect;
  if (m_threeD || !m_gradient || m_context.monochrome) {
    if (value.cutTop || value.cutBottom) {
      paintRectShape(m_target, rect, value.cutTop, value.cutBottom, brush.get(), bodyPen);
      // This result is what ends a stack in drawStacked; a cut at the bottom alone doesn't.
      cutByShape = value.cutTop;
    } else if (!m_recordingOnly) {
      m_target->fillRectangle(brush.get(), rect, bodyPen);
    }
  } else {
    // Gradients are for flat, coloured charts; 3-D types and monochrome take the plain brush
    // above. The return value stays false here even for a cut top.
    m_target->fillRectangleFramed(rect, value.color, kShadeAcross, bodyPen);
  }
  // Selected bodies of all three families queue an outline, including side-by-side ones already
  // framed above. Drawn after the category, it can't be covered by a neighbour sharing its border
  // pixel.
  if (value.selected)
    if (com::ComPtr<grphcs::GraphicsPath> path =
            bodyOutline(m_target, rect, value.cutTop, value.cutBottom))
      m_deferred.push_back(DeferredOutline{std::move(path), frame});
  const core::Point corners[4] = {rect.topLeft(), rect.bottomLeft(), rect.bottomRight(),
                                  rect.topRight()};
  addQuad(corners, value.series, value.point);
  drawConnector(value);
  return cutByShape;
}

void ColumnPainter::drawConnector(const ColumnValue& value) {
  if (m_connectors.empty() || value.series < 0 ||
      static_cast<std::size_t>(value.series) >= m_connectors.size())
    return;
  SeriesConnector& connector = m_connectors[static_cast<std::size_t>(value.series)];
  grphcs::PenSpec pen;
  // The line runs from the top right pixel of the series' last drawn value to the top left of this
  // one. The first drawn value has nothing to join and only leaves its rectangle for the next.
  if (connector.hasRect &&
      makeSeriesConnectionPen(m_connection, getSeriesData(m_paint, value.series), value.point - 1,
                              m_context.monochrome, pen))
    m_target->drawLineXY(&pen, addPixels(connector.rect.right, -1), connector.rect.top,
                         value.rect.left, value.rect.top);
  m_steady.forget();
  // Stored only after the line is drawn, which still needs the previous rectangle.
  connector.rect = value.rect;
  connector.hasRect = true;
}

// The faces go over the finished body and start on its last pixel column and top row. With left
// 10, right 20, top 50 and depth 5, the top face has the corners (10,50), (19,50), (24,45) and
// (15,45), and the side face rises from column 19 to column 24.
void ColumnPainter::drawFaces(const ColumnValue& value, bool drawTop) {
  if (!m_threeD) return;
  const int32_t d = m_depth;
  const core::Rect& r = value.rect;
  // The last column of the body, the face's far column and the face's far top.
  const int32_t inner = addPixels(r.right, -1);
  const int32_t outer = addPixels(inner, d);
  const int32_t raisedTop = addPixels(r.top, -int64_t{d});
  uint32_t lighter = value.color;
  uint32_t darker = value.color;
  lightenColorCompat(lighter, kFaceShading, m_context.monochrome);
  darkenColorCompat(darker, kFaceShading, m_context.monochrome);
  const bool outlined = value.hasOutline || m_context.monochrome;
  // Without an outline each edge takes its own face's fill colour, so it doesn't stand out as a
  // line.
  const grphcs::PenSpec topEdge =
      outlined ? value.outlinePen : grphcs::PenSpec(m_light ? lighter : value.color, 1);
  const grphcs::PenSpec sideEdge =
      outlined ? value.outlinePen : grphcs::PenSpec(m_light ? darker : value.color, 1);
  const std::unique_ptr<grphcs::BrushBase> topBrush =
      makeFillBrush(m_paint, m_context.monochrome, m_light ? lighter : value.color);
  const std::unique_ptr<grphcs::BrushBase> sideBrush =
      makeFillBrush(m_paint, m_context.monochrome, m_light ? darker : value.color);
  const bool stacked = m_family == Family::Stacked;
  const bool normalized = m_family == Family::Normalized;

  if (drawTop) {
    const core::Point top[4] = {core::Point(r.left, r.top), core::Point(inner, r.top),
                                core::Point(outer, raisedTop),
                                core::Point(addPixels(r.left, d), raisedTop)};
    // A cut top face waves along its front and back edges to match the body and has no pen. If the
    // path can't be created the face is left out, but its hit region is still recorded with
    // straight edges.
    if (value.cutTop) {
      com::ComPtr<grphcs::GraphicsPath> path;
      if (SUCCEEDED(m_target->createPath(path.put())) && path) {
        auto toFloat = [](const core::Point& p) {
          return grphcs::PointF(static_cast<float>(p.x), static_cast<float>(p.y));
        };
        addWaveSegment(toFloat(top[0]), toFloat(top[1]), path.get());
        path->addLinePoints(top[1], top[2]);
        addWaveSegment(toFloat(top[2]), toFloat(top[3]), path.get());
        path->closeFigure();
        m_target->fillPath(topBrush.get(), path.get(), nullptr);
      }
    } else {
      const bool framed = !value.selected || m_family == Family::SideBySide;
      if (!m_recordingOnly)
        m_target->fillPolygon(topBrush.get(), top, 4, kWindingFill, framed ? &topEdge : nullptr);
    }
    addQuad(top, value.series, value.point);
    // Only the last series queues this outline: a segment stacked on top covers the top face
    // beneath it, and an outline drawn after the category would show through.
    if (value.selected && (stacked || normalized) && value.lastSeries && !value.cutTop)
      if (com::ComPtr<grphcs::GraphicsPath> path = closedPath(m_target, top))
        m_deferred.push_back(DeferredOutline{std::move(path), framePen(value)});
  }

  // Polygon corners name pixels that are painted, so the exclusive bottom is taken back by one:
  // bottom 101 puts the near corner on row 100 and, at depth 5, the far one on row 95.
  const int32_t lastRow = addPixels(r.bottom, -1);
  const core::Point side[4] = {core::Point(inner, r.top), core::Point(inner, lastRow),
                               core::Point(outer, addPixels(lastRow, -int64_t{d})),
                               core::Point(outer, raisedTop)};
  // A selected normalized value leaves its side unframed because its outline is queued below; a
  // selected stacked one keeps the edge and queues none for the side.
  const bool sideFramed = !value.selected || !normalized;
  if (!m_recordingOnly)
    m_target->fillPolygon(sideBrush.get(), side, 4, kWindingFill, sideFramed ? &sideEdge : nullptr);
  addQuad(side, value.series, value.point);
  if (value.selected && normalized)
    if (com::ComPtr<grphcs::GraphicsPath> path = closedPath(m_target, side))
      m_deferred.push_back(DeferredOutline{std::move(path), framePen(value)});
}

void ColumnPainter::addQuad(const core::Point (&corners)[4], int32_t series, int32_t point) const {
  // Body, top and side each add their own region with the same series and point, so a 3-D value
  // can be hit on its faces too.
  if (recording()) m_paint.records->addHitRegion(quadrilateralHitRegion(corners, series, point));
}

tql::WString ColumnPainter::labelText(const ColumnValue& value, const core::Numeric& number,
                                      const core::Numeric& percent) const {
  const tql::WString language = m_chart.currentLanguage();
  const SeriesData* record = getSeriesData(m_paint, value.series);
  const PointData* point = m_chart.pointInUse(value.point);
  const tql::WString seriesText = record ? record->getText(language.view()) : tql::WString();
  const tql::WString pointText = point ? point->getText(language.view()) : tql::WString();
  // Labels are looked up by the series' index in the model, which can differ from its place among
  // the displayed series. A series or point without a record contributes an empty text.
  return m_chart.valueLabelText(m_calculation.toModelSeriesIndex(value.series),
                                m_chart.properties().LabelType, seriesText, pointText, number,
                                percent);
}

// Nothing is drawn here: the labels gather in the shared context until run flushes them, so later
// columns can't cover them.
void ColumnPainter::queueLabel(tql::WString text, const LabelAnchor& anchor) {
  LabelRecord label;
  label.x = anchor.x;
  label.y = anchor.y;
  label.above = anchor.above;
  label.text = std::move(text);
  m_context.labels.push_back(std::move(label));
}

core::Numeric ColumnPainter::pointNumeric(int32_t series, int32_t point) const {
  core::Numeric number;
  m_calculation.getPointNumeric(series, point, number);
  return number;
}

core::Numeric ColumnPainter::shareOf(int32_t series, int32_t point, double total) const {
  // Avoids a division by zero. Otherwise the sign is dropped: -10 out of a total of 40 gives 10 /
  // 0.4 = 25.
  if (total == 0.0) return core::Numeric();
  return core::Numeric(std::fabs(pointNumeric(series, point).toDouble()) / (total / 100.0));
}

LabelAnchor ColumnPainter::sideBySideAnchor(const ColumnValue& value, const tql::WString& text,
                                            bool upward) const {
  core::Rect box;
  int32_t width = 0;
  // If measuring fails the width stays 0, which affects the corner locations only; they then keep
  // just their fixed inset from the edge.
  if (SUCCEEDED(m_target->measureText(text.c_str(), -1, 0, 0, m_context.labelFont, 1, &box)))
    width = rectWidth(box);
  return columnLabelAnchor(m_chart.properties().LabelLocation, value.rect, upward, width,
                           m_lineHeight, m_depth);
}

// The chart's own type picks family and depth, whichever entry point was called. A missing chart
// or calculation, or a type that isn't a column type, draws nothing.
void paintColumnTypes(const PaintContext& paint, SeriesPaintContext& context) {
  if (!paint.chart || !paint.calculation) return;
  Family family = Family::SideBySide;
  bool threeD = false;
  if (!familyOf(chartTypeOf(paint.chart->properties().ChartType), family, threeD)) return;
  ColumnPainter(paint, context, family, threeD).run();
}

}  // namespace

void drawColumnChart(const PaintContext& paint, SeriesPaintContext& context) {
  paintColumnTypes(paint, context);
}

void drawStackedColumnChart(const PaintContext& paint, SeriesPaintContext& context) {
  paintColumnTypes(paint, context);
}

void drawNormalizedColumnChart(const PaintContext& paint, SeriesPaintContext& context) {
  paintColumnTypes(paint, context);
}

}  // namespace chart
