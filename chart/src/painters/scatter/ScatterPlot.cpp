/*
 * Joins axes, layout, bubble sizes and point painter into one reference-counted plot, and converts
 * between chart values and pixels for its callers. The ranges must be computed first; layout then
 * fits the plot rectangle and publishes the scale lines, and painting, mapping and hit testing
 * read that rectangle and the rounded ranges. Hit testing also needs the points recorded by the
 * last paint. On a date axis x values are days since the calculation's earliest point date, so
 * dates are converted on the way in and out.
 */
#include "painters/scatter/ScatterPlot.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartSource.h"
#include "paint/HitRecord.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterGridPainter.h"
#include "platform/core/Date.h"
#include "platform/core/DateSpan.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace chart {
namespace {

constexpr double kTicksPerDay = 864000000.0;

/// Dates and points-axis values are counted in days from the calculation's earliest point date.
core::Numeric daysFrom(const core::Date& earliest, const core::Date& date) {
  // Half a day later is 432000000 ticks, which gives 0.5.
  return core::Numeric(static_cast<double>((date - earliest).ticks()) / kTicksPerDay);
}

}  // namespace

// The layout and the point painter are handed sibling members of this object, so those members
// have to live as long as they do and stay where they are.
ScatterPlot::ScatterPlot(ScatterAxisContext* context, ScatterDataModel* model,
                         const ChartCalculator& calculation)
    : m_context(context),
      m_model(model),
      m_calculation(calculation),
      m_axes(context, model),
      m_layout(context, &m_axes),
      m_bubbleSizer(context, model),
      m_pointPainter(model, m_axes, m_layout, m_bubbleSizer) {}

ScatterPlot::~ScatterPlot() = default;

uint32_t ScatterPlot::AddRef() { return static_cast<uint32_t>(++m_count); }

uint32_t ScatterPlot::Release() {
  // The count is kept in a local, because no member may be read once the object has deleted
  // itself.
  const int32_t count = --m_count;
  if (count == 0) delete this;
  return static_cast<uint32_t>(count);
}

bool ScatterPlot::pointsAxisIsDate() const { return m_model && m_model->pointsAxisIsDate(); }

// The reverse of daysFrom: 1.5 days become 1296000000 ticks, added to the earliest point date.
core::GenericValue ScatterPlot::dateOfDays(const core::Numeric& days) const {
  try {
    const core::Numeric ticks = days * core::Numeric(int64_t{864000000});
    return core::GenericValue(
        core::Value(m_calculation.earliestPointDate + core::DateSpan(ticks.toInt64())));
  } catch (const core::Exception&) {
    // A scale that was never computed lies far beyond the calendar; it has no date.
    return core::GenericValue(core::Value(core::Date()));
  }
}

// A pixel is origin + value * pixelsPerUnit. For y the origin is where the value 0 lies; for x it
// is where the smallest data value lies, so x has to be counted from xDataMin.
void ScatterPlot::getAxisMapping(double& originX, double& originY, double& pixelsPerUnitX,
                                 double& pixelsPerUnitY) const {
  const core::Rect& plot = m_layout.plot;
  const ScatterValueRange& x = m_axes.x.scaleRange;
  const ScatterValueRange& y = m_axes.y.scaleRange;
  // Doubles, so that a zero span gives what the division gives instead of a decimal's error.
  pixelsPerUnitX =
      (static_cast<double>(plot.right) - plot.left) / (x.maximum - x.minimum).toDouble();
  // Negative on purpose, as pixels grow downward: a plot from 0 to 200 with values 0 to 100 gives
  // -2 and originY 200, so the value 50 lies at pixel 100.
  pixelsPerUnitY =
      (static_cast<double>(plot.bottom) - plot.top) / (y.minimum - y.maximum).toDouble();
  // With left 10, a scale from 0, a smallest data value of 1 and 50 pixels per unit this is 10 -
  // (0 - 1) * 50 = 60.
  originX = plot.left - ((x.minimum - core::Numeric(m_axes.xDataMin)).toDouble() * pixelsPerUnitX);
  originY = plot.bottom - y.minimum.toDouble() * pixelsPerUnitY;
}

// Maps a value of the points axis to a vertical segment. False means that the value doesn't suit
// the axis; a value beyond the scale still returns true, moved to the nearer edge, with side
// telling which: 1 past the maximum, -1 below the minimum, 0 inside.
bool ScatterPlot::mapVerticalSegment(const core::Value& value, bool categorical, int32_t mode,
                                     const core::Numeric& fromFraction,
                                     const core::Numeric& toFraction, core::Point& from,
                                     core::Point& to, int32_t& side, bool endOfBand) const {
  if (mode == 0) mode = 1;
  core::Numeric x;
  if (pointsAxisIsDate()) {
    // Without an earliest date there is nothing to count days from.
    if (!value.isDate() || !m_calculation.hasEarliestPointDate) return false;
    x = daysFrom(m_calculation.earliestPointDate, value.getDate());
  } else {
    if (!value.isNumeric()) return false;
    x = value.getNumeric();
  }
  // The caller's view of the axis must match the plot's, or the number would be read in the wrong
  // units. Without a context the axis counts as categorical.
  const bool plotCategorical = m_context ? m_context->isPointsAxisCategorical() : true;
  if (plotCategorical != categorical) return false;
  // Points are placed from 1 on, after the scale's empty first step, while the value passed counts
  // from 0.
  if (m_model && m_model->isPointsAxisFromPoints()) x += core::Numeric(1);
  // Mode 2 asks for the edge of a point's band, half a step to either side: position 3 has its
  // band from 2.5 to 3.5.
  if (mode == 2) x += core::Numeric(endOfBand ? 0.5 : -0.5);

  const ScatterValueRange& range = m_axes.x.scaleRange;
  side = 0;
  // Clamping comes after the shifts above, so a band edge that crosses the scale's end is reported
  // in side too.
  if (x > range.maximum) {
    x = range.maximum;
    side = 1;
  } else if (x < range.minimum) {
    x = range.minimum;
    side = -1;
  }
  const core::Rect& plot = m_layout.plot;
  const core::Numeric bottom(plot.bottom);
  // The fractions run from the bottom up: with top 20 and bottom 220, 0.25 gives 220 - 200 * 0.25
  // = 170.
  const core::Numeric height(int64_t{plot.bottom} - plot.top);
  from.y = (bottom - height * fromFraction).toInt32();
  to.y = (bottom - height * toFraction).toInt32();
  const double xValue = x.toDouble();
  // Only x is wanted, so the x range stands in for both axes over a rectangle without height, and
  // the y result is ignored.
  from.x = to.x =
      mapValuesToPoint(core::Rect(plot.left, 0, plot.right, 0), range, range, xValue, xValue).x;
  return true;
}

// Unlike the vertical case, a value outside the scale returns false here, but the points are still
// filled in, at the nearer edge.
bool ScatterPlot::mapHorizontalSegment(const core::Numeric& value,
                                       const core::Numeric& fromFraction,
                                       const core::Numeric& toFraction, core::Point& from,
                                       core::Point& to) const {
  const ScatterValueRange& range = m_axes.y.scaleRange;
  core::Numeric y = value;
  bool inRange = true;
  if (y > range.maximum) {
    y = range.maximum;
    inRange = false;
  } else if (y < range.minimum) {
    y = range.minimum;
    inRange = false;
  }
  const core::Rect& plot = m_layout.plot;
  const core::Numeric left(plot.left);
  const core::Numeric width(int64_t{plot.right} - plot.left);
  from.x = (left + width * fromFraction).toInt32();
  to.x = (left + width * toFraction).toInt32();
  from.y = to.y = mapValueToY(plot.top, plot.bottom, range, y.toDouble());
  return inRange;
}

void ScatterPlot::getPlotBoundsAndRanges(double& left, double& right, core::GenericValue& xMin,
                                         core::GenericValue& xMax, double& bottom, double& top,
                                         double& yMin, double& yMax) const {
  const core::Rect& plot = m_layout.plot;
  left = plot.left;
  right = plot.right;
  bottom = plot.bottom;
  top = plot.top;
  yMin = m_axes.y.scaleRange.minimum.toDouble();
  yMax = m_axes.y.scaleRange.maximum.toDouble();
  const ScatterValueRange& x = m_axes.x.scaleRange;
  // A date axis holds day counts internally; callers get real dates instead.
  if (pointsAxisIsDate()) {
    xMin = dateOfDays(x.minimum);
    xMax = dateOfDays(x.maximum);
  } else {
    xMin = core::GenericValue(core::Value(x.minimum));
    xMax = core::GenericValue(core::Value(x.maximum));
  }
}

void ScatterPlot::layout(grphcs::IGraphics* target, const core::Rect& area,
                         ChartCalculator& calculation) {
  // Comes first, because it sets the plot rectangle and the crossing values used below.
  m_layout.fitMargins(area, target, calculation);
  const core::Rect& plot = m_layout.plot;
  const core::Point cross =
      mapValuesToPoint(plot, m_axes.x.scaleRange, m_axes.y.scaleRange, m_layout.xCross.toDouble(),
                       m_layout.yCross.toDouble());
  // Each axis line is placed at the other axis' crossing value: this one runs from left to right
  // at the crossing's height, the next from bottom to top at its column.
  calculation.result().setScaleLine(ChartScaleRole::Points, core::Point(plot.left, cross.y),
                                    core::Point(plot.right, cross.y));
  calculation.result().setScaleLine(ChartScaleRole::Values, core::Point(cross.x, plot.bottom),
                                    core::Point(cross.x, plot.top));
  // A scatter plot has no series scale, so its line gets no length.
  calculation.result().setScaleLine(ChartScaleRole::Series, core::Point(), core::Point());
}

double ScatterPlot::getBubbleDiameter(int32_t position, int32_t point) const {
  bool missing = false;
  const core::Rect& plot = m_layout.plot;
  const int32_t side = std::min(rectWidth(plot), rectHeight(plot));
  // Sizes are meant for a plot whose shorter side is 400 pixels and grow with it: size 20 in a
  // plot of 800 by 600 gives 20 * 600 / 400 = 30. A negative size keeps its sign for the caller to
  // read.
  return m_bubbleSizer.sizeOf(position, point, missing) * static_cast<double>(side) / 400.0;
}

void ScatterPlot::paint(const PaintContext& context) const {
  if (!context.chart) return;
  const core::Rect& plot = m_layout.plot;
  // Both scopes last until the function returns, so everything painted below falls inside them,
  // and the group closes before the region.
  const PlotAreaMarkupScope region(context.tagger, plot, plot.bottomLeft());
  const ChartMarkupScope group(context.tagger, plot);
  // The record is restarted before the points are painted, so that hit testing finds only points
  // of this paint.
  if (context.records && context.chart->isInteractive())
    context.records->restartDrawnPoints(m_model ? m_model->getPointCount() : 0,
                                        m_model ? m_model->getValueSeriesCount() : 0);
  m_pointPainter.paint(context);
}

void ScatterPlot::paintAxisBackground(const PaintContext& context) const {
  ScatterGridPainter(context, m_axes, m_layout).drawGridLines();
}

void ScatterPlot::paintScaleMarks(const PaintContext& context) const {
  ScatterGridPainter(context, m_axes, m_layout).drawAxisLines();
}

void ScatterPlot::paintAxisLines(const PaintContext& context) const {
  ScatterGridPainter(context, m_axes, m_layout).drawScaleLabels();
}

// Finds the points at q in one of two ways: in category mode on a text axis, every series' point
// in the nearest column; otherwise the drawn point nearest to q, with those on the same spot.
// There is no limit on the distance, so callers have to compare q with the anchor themselves if
// they want one.
void ScatterPlot::collectHitRegions(const core::Point& q, HitTestResult& result, bool categoryMode,
                                    const std::vector<DrawnPoint>& drawnPoints) const {
  const ChartSource* chart = m_context ? m_context->chart() : nullptr;
  if (!chart || !m_model) return;
  const core::Rect& plot = m_layout.plot;
  if (categoryMode && !m_model->pointsAxisIsDate() && !m_model->pointsAxisIsNumber()) {
    const ScatterValueRange& x = m_axes.x.scaleRange;
    const double units = (core::Numeric(x.stepCount) * x.step).toDouble();
    const double pixelsPerUnit = static_cast<double>(plot.right - plot.left) / units;
    // A scale with fewer than two steps, or without a span, has no category column to find.
    if (x.stepCount < 2 || !(std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0)) return;
    // The first point stands at 1, hence the subtraction: 120 pixels from the left at 50 pixels
    // per unit rounds to 2, which is point 1.
    const int64_t index =
        roundPixel(static_cast<double>(q.x - plot.left) / pixelsPerUnit) - int64_t{1};
    // Two of the steps are the empty ones at the ends, so 6 steps hold points 0 to 4; a position
    // beyond them goes to the nearest point.
    const int32_t point = static_cast<int32_t>(std::clamp<int64_t>(index, 0, x.stepCount - 2));
    const double centre = static_cast<double>(point) + 1.0;
    const int32_t xc =
        mapValuesToPoint(core::Rect(plot.left, 0, plot.right, 0), x, x, centre, centre).x;
    // The anchor has no size: it sits in the middle of the column at the pointer's height.
    result.anchor = core::Rect(xc, q.y, xc, q.y);
    result.anchored = false;
    result.placement = 4;
    for (int32_t position = 0; position < m_model->getValueSeriesCount(); ++position) {
      const int32_t series = m_model->getValueSeriesIndex(position);
      bool hidden = false;
      bool missing = false;
      m_model->getValue(series, point, hidden, missing, true);
      // A series without a shown value here adds no hit, but the anchor stays set even if no
      // series has one.
      if (hidden || missing) continue;
      HitRecord hit;
      hit.item.setSeriesPoint(m_model->getSeriesId(series), m_model->getPointId(point));
      result.hits.push_back(hit);
    }
    return;
  }
  if (drawnPoints.empty()) return;
  int64_t best = std::numeric_limits<int64_t>::max();
  std::vector<const DrawnPoint*> nearest;
  for (const DrawnPoint& drawn : drawnPoints) {
    // Squared distances are enough to compare, and they need 64 bits: 50000 pixels squared is
    // already 2500000000.
    const int64_t dx = int64_t{q.x} - drawn.position.x;
    const int64_t dy = int64_t{q.y} - drawn.position.y;
    const int64_t d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      nearest.assign(1, &drawn);
    } else if (d == best && drawn.position == nearest.front()->position) {
      // Only points on exactly the same pixel join the list. One equally far away elsewhere is
      // passed over, so the first drawn wins and a single anchor suits all hits.
      nearest.push_back(&drawn);
    }
  }
  const bool bubble = chartTypeOf(chart->properties().ChartType) == ChartType::Bubble;
  for (const DrawnPoint* drawn : nearest) {
    double extent = 0.0;
    int32_t position = 0;
    if (bubble) {
      // The sign of the diameter marks a negative value, not a length, so it is dropped. A series
      // that isn't found leaves the extent 0 and the anchor a single point.
      if (m_model->findValueSeries(drawn->series, position))
        extent = 2.0 * std::fabs(getBubbleDiameter(position, drawn->point));
    } else {
      // Series -1 stands for the summary, which has its own record.
      const SeriesData* record =
          drawn->series == -1 ? &chart->summaryInUse() : chart->renderSeries(drawn->series);
      const uint32_t width = record ? static_cast<uint32_t>(record->Line.width()) : 0u;
      // Without bubbles the extent follows the line width: width 2 at scale factor 1.5 gives 4 * 2
      // * 1.5 = 12 pixels.
      extent = 4.0 * width * chart->scaleFactor();
    }
    const int32_t half = roundPixel(extent);
    const core::Point& p = drawn->position;
    // The square reaches the extent to each side of the point. When several points share the spot,
    // the last one's extent remains.
    result.anchor = core::Rect(addPixels(p.x, -int64_t{half}), addPixels(p.y, -int64_t{half}),
                               addPixels(p.x, half), addPixels(p.y, half));
    result.anchored = true;
    result.placement = 0;
    HitRecord hit;
    hit.item.setSeriesPoint(m_model->getSeriesId(drawn->series), m_model->getPointId(drawn->point));
    result.hits.push_back(hit);
  }
}

bool ScatterPlot::valuesAxisHasNumericMaximum() const {
  const ChartSource* chart = m_context ? m_context->chart() : nullptr;
  ChartAxisView axis = chart ? chart->valuesAxis() : nullptr;
  core::Numeric maximum;
  return axis && axis->getMaxNumeric(maximum) &&
         axis->getMinValueDetectionMethod() == static_cast<int32_t>(BoundaryDetection::UseValue);
}

bool ScatterPlot::pointsAxisHasUsableBounds() const {
  const ChartSource* chart = m_context ? m_context->chart() : nullptr;
  ChartAxisView axis = chart ? chart->pointsAxis() : nullptr;
  // Bounds that suit the axis aren't enough: the maximum must also be taken as given, since under
  // UseValueWithLimitations the data could still push it outward.
  return axis && m_model &&
         axis->hasExplicitBounds(m_model->pointsAxisIsDate(), m_model->pointsAxisIsNumber()) &&
         axis->getMaxValueDetectionMethod() == static_cast<int32_t>(BoundaryDetection::UseValue);
}

}  // namespace chart
