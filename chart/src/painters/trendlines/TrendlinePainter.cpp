/*
 * Draws the fitted curves of a chart's series with their end markers and equation labels.
 * drawTrendlineOverlays() works out a linear mapping from point offset and value to pixels, plus a
 * clip rectangle, and hands both to paintTrendlines(). That visits the lines three times, for
 * curves, markers and labels; the curve pass has to run first because it leaves the sample points
 * that the other two read. An interactive paint stores the position of an equation on its line,
 * and other paints read it back.
 */
#include "painters/trendlines/TrendlinePainter.h"

#include <cmath>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartLabelArea.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartLabelAreaView.h"
#include "paint/ChartPainters.h"
#include "paint/ChartServiceTables.h"
#include "paint/ChartStyleView.h"
#include "paint/LinePen.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PointMarker.h"
#include "paint/PolyLine.h"
#include "paint/TrendlineRegression.h"
#include "paint/ValueColors.h"
#include "painters/CornerLabelFlow.h"
#include "painters/scatter/ScatterAxes.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/core/Font.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// This and the next number go into itemKind of a hit region and tell the curve with its markers
// from the equation.
constexpr int32_t kCurveItem = 2;
constexpr int32_t kEquationItem = 3;
// Kept apart from -1, which stands for the summary series.
constexpr int32_t kNotFound = -2;
/// ChartTrendlineFactor.
constexpr int32_t kFactorPointValue = 1;
constexpr int32_t kFactorAuto = 2;
/// ChartMarkerType items that the owner or the line's position resolve.
constexpr int32_t kMarkerAuto = 4;
constexpr int32_t kMarkerAlternation = 5;

int32_t roundHalfUp(double v) { return static_cast<int32_t>(std::trunc(v + 0.5)); }

/// The index of the series with id in the data in use, -1 for the summary series, kNotFound
/// otherwise.
int32_t seriesIndexOf(const ChartSource& chart, int64_t id) {
  if (chart.summaryInUse().Id == id) return -1;
  for (int32_t i = 0; i < chart.seriesCountInUse(); ++i) {
    const SeriesData* series = chart.renderSeries(i);
    if (series && series->Id == id) return i;
  }
  return kNotFound;
}

/// The trend lines of one series entry of the chart's map, with what every step needs.
struct SeriesTrendlines {
  int32_t seriesIndex = kNotFound;
  int64_t seriesId = 0;
  // Holds no reference of its own, so the chart's map has to keep the object alive while the
  // entries are in use.
  ITrendlines* lines = nullptr;
};

std::vector<SeriesTrendlines> collectTrendlines(const ChartSource& chart) {
  std::vector<SeriesTrendlines> result;
  for (const auto& [id, object] : chart.trendlines()) {
    com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(object.get());
    // Objects that do not offer ITrendlines are left out. An id without a series stays in, with
    // kNotFound as its index.
    if (!lines) continue;
    result.push_back({seriesIndexOf(chart, id), id, lines.get()});
  }
  return result;
}

uint32_t trendlineColor(const PaintContext& context, ITrendline& line, int64_t seriesId) {
  const ChartSource& chart = *context.chart;
  uint32_t color = kOpaqueBlack;
  const int32_t index = seriesIndexOf(chart, seriesId);
  // Monochrome output is black, whatever colour the line has, and gets no highlight.
  if (context.monochrome) return color;
  if (line.color().isAutomatic()) {
    // With several series on show an automatic colour follows the line's own series, or is black
    // if that is not found. Otherwise the style resolves a default Color.
    if (chart.displayedSeriesCount() > 1) {
      const SeriesData* series =
          index == -1 ? chart.summaryRenderSeries() : chart.renderSeries(index);
      color = index == kNotFound || !series ? kOpaqueBlack
                                            : context.calculation->result().seriesDrawColor(index);
    } else {
      chart.styleObject().resolveColor(color, core::Color());
    }
  } else {
    chart.styleObject().resolveColor(color, line.color());
  }
  // The highlight needs a series or the summary; a line with an unknown id keeps its colour.
  if (index != kNotFound) color = ValueColors(context).applySelectionHighlight(color, index, false);
  return color;
}

bool usesPointValues(const ChartCalculator& calculation, int32_t factor) {
  // The automatic setting uses point numbers when the titles are neither dates nor numbers.
  if (factor == kFactorPointValue) return true;
  return factor == kFactorAuto &&
         (calculation.pointTitlesAreDates || calculation.pointTitlesAreNumbers);
}

/// The points-axis values the regression arguments interpolate, as numbers (dates as days).
std::vector<double> pointAxisValues(const PaintContext& context, bool stock) {
  int32_t n = context.chart->pointCountInUse();
  // On the stock types four points in use count as one position: 20 points give 5 values.
  if (stock) n /= 4;
  std::vector<double> values;
  // One value leaves nothing to interpolate between; argumentAt returns 0 for the empty list.
  if (n < 2) return values;
  values.resize(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    core::Numeric number;
    context.calculation->getPointAxisNumeric(i, number);
    values[static_cast<std::size_t>(i)] = number.toDouble();
  }
  return values;
}

/// The regression argument at offset t: point numbers count from 1; point values interpolate
/// between neighbouring points and give 0 with fewer than two points.
double argumentAt(bool byValues, const std::vector<double>& values, double t) {
  if (!byValues) return t + 1.0;
  const double n = static_cast<double>(values.size());
  if (values.size() < 2) return 0.0;
  // j stops at the last but one value so that values[j + 1] exists. For the values 10, 20 and 40,
  // t = 1.5 gives j = 1 and 20 + 0.5 * 20 = 30; t = 2 also takes j = 1 and gives 40. Offsets
  // beyond either end continue the outer segment.
  std::size_t j = 0;
  if (t >= n - 1.0)
    j = values.size() - 2;
  else if (t > 0.0)
    j = static_cast<std::size_t>(t);
  return values[j] + (t - static_cast<double>(j)) * (values[j + 1] - values[j]);
}

core::Point rounded(const PointD& p) {
  return core::Point(core::roundHalfAway(p.x), core::roundHalfAway(p.y));
}

/// The samples of one trend line, with its label anchors and end points.
struct TrendlineSamples {
  // Gets the middle sample of the curve, by which paintEquation places the label; empty when
  // nothing was sampled.
  std::vector<core::Point> anchors;
  // The first and last samples, as far as they lie in or close to the clip; paintMarkers draws
  // there.
  std::vector<core::Point> endPoints;
};

void paintCurve(const PaintContext& context, ITrendline& line, int64_t seriesId, int32_t index,
                const core::Rect& clip, const TrendlineAxisMapping& mapping,
                TrendlineSamples& samples) {
  const TrendModelRef model = TrendModelRef::adopt(line.fittedModel());
  // Without a fitted model samples stays empty, so the line gets no markers either.
  if (!model) return;
  const ChartSource& chart = *context.chart;
  const ChartCalculator& calculation = *context.calculation;
  // Kind 0 skips the pen and the drawing of the path, but samples and hit regions are still
  // produced.
  const int32_t lineKind = line.line().kind();
  grphcs::PenSpec pen;
  if (lineKind != 0)
    makeLinePen(lineKind, line.line().width(), trendlineColor(context, line, seriesId), pen,
                chart.scaleFactor());

  const ChartType type = chartTypeOf(chart.properties().ChartType);
  const bool stock = type == ChartType::Stock || type == ChartType::OpenHighLowClose;
  // On the scatter types the points axis is the x axis: the curve runs over the x values' range.
  const ScatterPlot* scatter = isScatterOrBubbleType(type) ? chart.scatterPlot() : nullptr;
  // Scatter types feed x values straight to the model, so the factor setting has no effect on
  // them.
  const bool byValues = !scatter && usesPointValues(calculation, line.factor());
  const std::vector<double> values =
      byValues ? pointAxisValues(context, stock) : std::vector<double>();
  // The distance from the first to the last point: 12 points are 11 steps apart. On the scatter
  // types it is in x units.
  const double span = scatter
                          ? scatter->axes().xDataMax - scatter->axes().xDataMin
                          : (stock ? chart.pointCountInUse() / 4 : chart.pointCountInUse()) - 1.0;
  // With fewer than one segment no curve can be drawn, and step would divide by zero.
  const uint32_t n = static_cast<uint32_t>(static_cast<double>(clip.right - clip.left) / 5.0);
  if (n == 0) return;
  const double step = span / n;

  PolyLine curve;
  for (uint32_t k = 0; k <= n; ++k) {
    // t is the offset from the first point. The model receives it as a point number, an
    // interpolated axis value or an x value, while the mapping uses t itself; pointOrigin is
    // therefore the pixel position of t = 0.
    const double t = k * step;
    const double y =
        model->valueAt(scatter ? scatter->axes().xDataMin + t : argumentAt(byValues, values, t));
    const double a = t * mapping.pointStep + mapping.pointOrigin;
    const double b = y * mapping.valueScale + mapping.valueOrigin;
    // With swap the value runs along x and the points along y, as on bar charts.
    const PointD sample = mapping.swap ? PointD(b, a) : PointD(a, b);
    curve.append(sample, true);
    // True for one k, also when n is 1, so a sampled line has exactly one anchor.
    if (k == n / 2) samples.anchors.push_back(rounded(sample));
    // The margin of 2 pixels lets an end on the border of the clip keep its marker; an end further
    // out gets none.
    if ((k == 0 || k == n) && clip.left - 2 < sample.x && sample.x < clip.right + 2 &&
        clip.top - 2 < sample.y && sample.y < clip.bottom + 2)
      samples.endPoints.push_back(rounded(sample));
  }

  com::ComPtr<grphcs::GraphicsPath> path;
  // The samples are stored by now, so markers and label can still be drawn when no path can be
  // made.
  if (FAILED(context.target->createPath(path.put())) || !path) return;
  path->startFigure();
  const double smoothing[] = {1.0, 1.0};
  curve.setSmoothing(smoothing);
  // Has to succeed before the loop below reads first and second as control points.
  if (!curve.ensureControlPoints(0)) return;
  const bool records = context.records && chart.isInteractive();
  auto toFloat = [](const PointD& p) {
    return grphcs::PointF(static_cast<float>(p.x), static_cast<float>(p.y));
  };
  // Segment m runs from sample m to sample m + 1 and takes both control points from sample m, so
  // there is one segment fewer than samples.
  for (std::size_t m = 0; m + 1 < curve.size(); ++m) {
    const grphcs::PointF bezier[4] = {toFloat(curve[m].point), toFloat(curve[m].first),
                                      toFloat(curve[m].second), toFloat(curve[m + 1].point)};
    path->addBezierF(bezier[0], bezier[1], bezier[2], bezier[3]);
    if (!records) continue;
    ChartHitRegion region;
    region.kind = ChartHitRegion::kBezier;
    for (std::size_t i = 0; i < 4; ++i) {
      region.coordinates[2 * i] = bezier[i].x;
      region.coordinates[2 * i + 1] = bezier[i].y;
    }
    // The number of the segment within this curve.
    region.base = static_cast<double>(m);
    // The series id goes in here, not the index; seriesKey carries it in 64 bits.
    region.series = static_cast<int32_t>(seriesId);
    region.seriesKey = seriesId;
    // The number of the line in its series' collection, not a data point.
    region.point = index;
    region.secondPoint = index;
    region.itemKind = kCurveItem;
    context.records->addHitRegion(region);
  }
  if (lineKind != 0) context.target->drawPath(&pen, path.get());
}

int32_t markerKindOf(ITrendline& line, ITrendlines& owner) {
  const int32_t kind = line.marker();
  // The series' collection supplies no automatic marker, so "Auto" draws none.
  if (kind == kMarkerAuto) return 0;
  if (kind == kMarkerAlternation) {
    // The marker follows the line's place in its collection, so neighbouring lines ask for
    // different cycle codes; a line not found there gets none.
    const int32_t position = owner.indexOf(&line);
    return position >= 0 ? ChartServiceTables::cycleCode(position) : 0;
  }
  return kind;
}

void paintMarkers(const PaintContext& context, ITrendline& line, ITrendlines& owner,
                  int64_t seriesId, int32_t index, const std::vector<core::Point>& endPoints) {
  if (endPoints.empty()) return;
  const grphcs::BrushSpec brush(trendlineColor(context, line, seriesId));
  const int32_t kind = markerKindOf(line, owner);
  // Markers grow with line width and zoom: width 3 at factor 2 gives 6.
  const double size = static_cast<uint32_t>(line.line().width()) * context.chart->scaleFactor();
  const bool records = context.chart->isInteractive();
  for (const core::Point& p : endPoints) {
    const MarkerHitShape shape =
        draw_marker(kind, &brush, *context.target, p.x, p.y, size, nullptr, 0.0);
    // Reported as kCurveItem, so a hit on a marker counts as a hit on the curve.
    if (records)
      addMarkerHitRegion(context, shape, static_cast<int32_t>(seriesId), index, kCurveItem,
                         seriesId);
  }
}

/// The corners of box (top-left, top-right, bottom-right, bottom-left) turned by angle about its
/// centre: x values first, then y values.
void recordEquationRegion(const PaintContext& context, const core::Rect& box, double angle,
                          int64_t seriesId, int32_t index) {
  ChartHitRegion region;
  region.kind = ChartHitRegion::kQuadrilateral;
  const double xs[4] = {double(box.left), double(box.right), double(box.right), double(box.left)};
  const double ys[4] = {double(box.top), double(box.top), double(box.bottom), double(box.bottom)};
  const core::Point centre = box.center();
  // An angle this close to zero counts as none, and the corners then keep the box's own
  // coordinates.
  const bool turned = std::fabs(angle) > 2.220446049250313e-16;
  const float c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
  for (std::size_t i = 0; i < 4; ++i) {
    float x = static_cast<float>(xs[i]), y = static_cast<float>(ys[i]);
    if (turned) {
      // Rotation about the centre, with the angle in radians. For a box from (0, 0) to (40, 20)
      // the centre is (20, 10), and a turn of pi / 2 takes the top-left corner to x = 20 + 10 = 30
      // and y = 10 - 20 = -10.
      const float dx = x - static_cast<float>(centre.x), dy = y - static_cast<float>(centre.y);
      x = static_cast<float>(centre.x) + dx * c - dy * s;
      y = static_cast<float>(centre.y) + dx * s + dy * c;
    }
    // Slots 0 to 3 hold x and 4 to 7 hold y, whereas the curve's regions store x and y in pairs.
    region.coordinates[i] = x;
    region.coordinates[4 + i] = y;
  }
  region.series = static_cast<int32_t>(seriesId);
  region.seriesKey = seriesId;
  region.point = index;
  region.itemKind = kEquationItem;
  context.records->addHitRegion(region);
}

/// The label without the label-box painters: the text alone, in the area's text colour.
void drawPlainLabel(const PaintContext& context, const tql::WString& text,
                    const core::KyLogFont& font, IChartLabelArea& area, const core::Rect& box) {
  uint32_t color = kOpaqueBlack;
  if (!context.monochrome) context.chart->styleObject().resolveColor(color, area.getTextColor());
  const grphcs::BrushSpec brush(color);
  const grphcs::TextOptions options{0, 0, false, true, false, 1, 0};
  context.target->drawText(text.c_str(), -1, box, font, &brush, options);
}

void paintEquation(const PaintContext& context, ITrendline& line, int64_t seriesId, int32_t index,
                   const core::Rect& clip, const std::vector<core::Point>& anchors) {
  if (!line.showEquation() && !line.showDeterminationFactor()) return;
  const TrendModelRef model = TrendModelRef::adopt(line.fittedModel());
  if (!model) return;
  tql::WString text = model->equationText(line.showEquation(), line.showDeterminationFactor());
  if (text.empty()) return;
  // Added after the test for empty text; the space counts in the measured width.
  text += u" ";
  com::ComPtr<IChartLabelArea> area = line.equationArea();
  if (!area) return;
  core::KyLogFont font;
  const core::Font areaFont = area->getFont();
  if (FAILED(context.chart->createFont(context.target, false, &areaFont, font))) return;
  core::Rect measured;
  if (FAILED(context.target->measureText(text.c_str(), -1, 0, 0, font, 1, &measured))) return;
  // right and bottom serve as width and height, so the measured rectangle is taken to start at (0,
  // 0).
  core::Size size(measured.right, measured.bottom);
  core::Point markerOffset, textOffset;
  const ChartPainters& painters = paintersOf(context);
  // The three functions are used as a set. If one of them is absent, the label is placed and drawn
  // here as plain text.
  const bool hasLabelBox =
      painters.inflateLabelBox && painters.computeLabelRect && painters.drawLabelText;
  if (hasLabelBox)
    painters.inflateLabelBox(context, area.get(), std::abs(font.lfHeight), size, markerOffset,
                             textOffset);
  const double angle = line.equationAngle();
  const double scale = context.chart->scaleFactor();
  core::Rect box;
  const bool interactive = context.chart->isInteractive();
  // This branch finds the position and stores it; the other one reads what is stored, so a paint
  // that is not interactive relies on an earlier one that was.
  if (interactive) {
    // Without samples the label goes to the top-left corner of the clip.
    const core::Point anchor =
        anchors.empty() ? core::Point(clip.left, clip.top) : anchors[anchors.size() / 2];
    if (hasLabelBox) {
      box = painters.computeLabelRect(context, area.get(), clip, size, 0, anchor, angle);
    } else {
      // Centred above the anchor and kept inside the clip.
      const int32_t left =
          std::max(clip.left, std::min(anchor.x - size.width / 2, clip.right - size.width));
      // The max is applied last, so a label taller than the clip starts at its top edge. For a
      // clip from 0 to 30, height 40 and anchor 20, the min of -20 and -10 is -20, and the max
      // makes it 0.
      const int32_t top =
          std::max(clip.top, std::min(anchor.y - size.height, clip.bottom - size.height));
      box = core::Rect(left, top, left + size.width, top + size.height);
    }
    if (context.records) recordEquationRegion(context, box, angle, seriesId, index);
    // Kept in chart pixels so that a paint at another zoom puts it at the same place.
    const float f = static_cast<float>(1.0 / scale);
    TrendlineEquationPlacement placement;
    // Offsets are taken from the clip's corner and divided by the scale. At scale 2, clip.left 100
    // and box.left 160 store 30; a paint at scale 1 with clip.left 50 then puts the box at 80.
    placement.x = static_cast<float>(box.left - clip.left) * f;
    placement.y = static_cast<float>(box.top - clip.top) * f;
    // The first pair holds the text offset and the second the marker offset; the other branch has
    // to read them back the same way.
    placement.firstA = core::roundHalfAway(textOffset.x * f);
    placement.firstB = core::roundHalfAway(textOffset.y * f);
    placement.secondA = core::roundHalfAway(markerOffset.x * f);
    placement.secondB = core::roundHalfAway(markerOffset.y * f);
    line.setEquationPlacement(placement);
  } else {
    const TrendlineEquationPlacement placement = line.equationPlacement();
    const float s = static_cast<float>(scale);
    const int32_t left = static_cast<int32_t>(std::trunc(clip.left + placement.x * s + 0.5));
    const int32_t top = static_cast<int32_t>(std::trunc(clip.top + placement.y * s + 0.5));
    // The position is restored, but the size is the one measured in this paint.
    box = core::Rect(left, top, left + size.width, top + size.height);
    textOffset = core::Point(core::roundHalfAway(placement.firstA * s),
                             core::roundHalfAway(placement.firstB * s));
    markerOffset = core::Point(core::roundHalfAway(placement.secondA * s),
                               core::roundHalfAway(placement.secondB * s));
  }
  if (hasLabelBox)
    painters.drawLabelText(context, text, font, area.get(), box, textOffset, markerOffset, angle);
  else
    drawPlainLabel(context, text, font, *area, box);
}

}  // namespace

void drawTrendlineOverlays(const PaintContext& context, const core::Rect& plotContent) {
  if (!context.target || !context.calculation || !context.chart) return;
  const ChartCalculator& calc = *context.calculation;
  const int32_t typeNumber = context.chart->properties().ChartType;
  if (!isNamedChartType(typeNumber)) return;
  const double left = calc.originX, bottom = calc.originY;
  const double w = calc.categoryStep, g = calc.categoryGroupGap;
  // Two samples fix a linear mapping: c0 is the coordinate of 0, and c1 - c0 the length of one
  // unit. With bottom 300, c0 = 20 and c1 = 30, a value of 5 lies at 280 - 50 = 230.
  const double c0 = calc.valueToCoordinate(nullptr, 0.0), c1 = calc.valueToCoordinate(nullptr, 1.0);
  const double cMin = calc.valueToCoordinate(nullptr, calc.scaleMin.toDouble());
  // Most cases replace left and bottom and keep right and top; the scatter types replace the whole
  // rectangle.
  core::Rect clip = plotContent;
  TrendlineAxisMapping mapping;
  switch (chartTypeOf(typeNumber)) {
    case ChartType::Line:
    case ChartType::Step:
    case ChartType::Area:
    case ChartType::StackedArea:
    case ChartType::StackedLine:
      // In order: pointOrigin, pointStep, valueOrigin, valueScale, swap. The first point lies on
      // the left edge here, the next ones categoryStep apart.
      mapping = {left, w, bottom - c0, c0 - c1, false};
      clip.left = roundHalfUp(left);
      // cMin is the coordinate of the scale minimum, so a curve is cut off where it drops below
      // the scale.
      clip.bottom = roundHalfUp(bottom - cMin);
      break;
    case ChartType::Column:
    case ChartType::StackedColumn:
    case ChartType::Column3D:
    case ChartType::StackedColumn3D:
      // With left 40, w 30 and g 10 the points lie at 55, 95 and 135.
      mapping = {left + 1.5 * g, w + g, bottom - c0, c0 - c1, false};
      clip.left = calc.originX;
      clip.bottom = roundHalfUp(bottom - cMin);
      break;
    case ChartType::Bar:
    case ChartType::StackedBar:
    case ChartType::Bar3D:
      // Points run upward from the bottom, hence the negative step, and values run to the right.
      mapping = {bottom - 1.5 * g, -(w + g), left + c0, c1 - c0, true};
      // Points listed top to bottom put the first point in the top slot: the line starts there.
      if (context.chart->isBarPointsOrderTopDown()) {
        // Moves the origin to the far end and reverses the step. With bottom 300, g 10, w 30 and 4
        // points, origin 285 with step -40 becomes 165 with step 40.
        mapping.pointOrigin -= (context.chart->pointCountInUse() - 1) * (w + g);
        mapping.pointStep = w + g;
      }
      clip.left = roundHalfUp(left + cMin);
      clip.bottom = calc.originY;
      break;
    case ChartType::Stock:
    case ChartType::OpenHighLowClose:
      mapping = {left + 1.5 * g, w + g, bottom - c0, c0 - c1, false};
      // The clip starts at the first point itself, not at the left edge of the plot.
      clip.left = roundHalfUp(left + 1.5 * g);
      clip.bottom = roundHalfUp(bottom - cMin);
      break;
    case ChartType::Scatter:
    case ChartType::Bubble: {
      const ScatterPlot* plot = context.chart->scatterPlot();
      if (!plot) return;
      // The order differs from the lists above: both origins come first, then both scales.
      plot->getAxisMapping(mapping.pointOrigin, mapping.valueOrigin, mapping.pointStep,
                           mapping.valueScale);
      mapping.swap = false;
      clip = plot->layoutState().plot;
      break;
    }
    // The remaining chart types have no mapping, so no trend lines are drawn on them.
    default:
      return;
  }
  paintTrendlines(context, clip, mapping);
}

void paintTrendlines(const PaintContext& context, const core::Rect& clip,
                     const TrendlineAxisMapping& mapping) {
  if (!context.target || !context.calculation || !context.chart) return;
  const std::vector<SeriesTrendlines> entries = collectTrendlines(*context.chart);
  if (entries.empty()) return;
  if (context.cornerLabelFlow) context.cornerLabelFlow->reset(clip);
  grphcs::IGraphics& target = *context.target;
  const LabelMarkupScope labelGroup(context.tagger);
  // Saved before the clip is set, so that restoreState removes the clip again; no path returns in
  // between.
  target.saveState();
  target.setClip(clip);
  // Curves first, then the markers over every curve, then the labels over both; entry k of
  // samples belongs to the k-th line visited, also when that line draws nothing.
  std::vector<TrendlineSamples> samples;
  auto walk = [&](auto step) {
    std::size_t k = 0;
    for (const SeriesTrendlines& entry : entries) {
      // k advances even when item(i) is null. The three passes stay in step as long as count()
      // gives the same number in each.
      for (uint32_t i = 0; i < entry.lines->count(); ++i, ++k) {
        // Grows during the first pass, before the reference to samples[k] is taken, so a
        // reallocation cannot leave the step with a stale reference.
        if (samples.size() <= k) samples.emplace_back();
        // Opened in each pass, so a line has separate groups for curve, markers and label.
        const ChtMarkupScope group(context.tagger, entry.seriesIndex, static_cast<int32_t>(i));
        if (ITrendline* line = entry.lines->item(i))
          step(entry, *line, static_cast<int32_t>(i), samples[k]);
      }
    }
  };
  walk([&](const SeriesTrendlines& entry, ITrendline& line, int32_t i,
           TrendlineSamples& lineSamples) {
    paintCurve(context, line, entry.seriesId, i, clip, mapping, lineSamples);
  });
  walk([&](const SeriesTrendlines& entry, ITrendline& line, int32_t i,
           TrendlineSamples& lineSamples) {
    paintMarkers(context, line, *entry.lines, entry.seriesId, i, lineSamples.endPoints);
  });
  walk([&](const SeriesTrendlines& entry, ITrendline& line, int32_t i,
           TrendlineSamples& lineSamples) {
    paintEquation(context, line, entry.seriesId, i, clip, lineSamples.anchors);
  });
  target.restoreState();
}

}  // namespace chart
