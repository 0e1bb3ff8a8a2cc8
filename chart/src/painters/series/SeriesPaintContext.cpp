/*
 * Prepares one series at a time for the painters and draws what they share around its line: reveal
 * clip, value markers, selection marks and labels. prepareSeriesPaint starts from context.series
 * and fills the record, pen, brush, width and reveal that the painter and queueValueLabel then
 * read. Value markers go through one drawing function, which also hands on their hit shape. Labels
 * gather in the context's queue until flushValueLabels draws them together. Callers pass display
 * indexes; these become model indexes where the selection highlight and the label text are asked
 * for.
 */
#include "painters/series/SeriesPaintContext.h"

#include "engine/ChartProperties.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartServiceTables.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/LinePen.h"
#include "paint/LineStylePen.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/ValueColors.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
/// The whole series in an animation query.
constexpr int32_t kWholeSeries = -2;
/// The last host version whose series pens keep the platform's default joins and caps.
constexpr int32_t kPlainLinePensUpTo = kVersion8_3_12;
/// The marker kind that alternates the automatic kinds, like kMarkerAuto.
constexpr int32_t kMarkerAlternation = 5;

// Capped at INT32_MAX before the cast, so that an oversized list cannot turn into a negative
// count.
int32_t valueCount(const SeriesData& record) {
  return static_cast<int32_t>(std::min<std::size_t>(record.Values.size(), INT32_MAX));
}

}  // namespace

const SeriesData* getSeriesData(const PaintContext& paint, int32_t displayIndex) {
  return paint.chart ? paint.chart->displayedSeries(displayIndex) : nullptr;
}

bool isPaintDeadlineExpired(const PaintContext& paint) {
  return paint.chart && paint.chart->isPaintDeadlineExpired();
}
bool hasPaintDeadline(const PaintContext& paint) {
  return paint.chart && paint.chart->hasPaintDeadline();
}

// Needs paint.chart to be set, unlike the deadline queries above, which accept a null chart.
bool drawsPointConnections(const PaintContext& paint) {
  const ChartProperties& props = paint.chart->properties();
  switch (props.PointsConnection) {
    case 1:
      return true;
    case 2:
      return false;
    case 0:
      // The test for a named type comes first, so chartTypeOf is asked only about a type that
      // passed it; a type that fails it keeps its lines.
      return !(isNamedChartType(props.ChartType) &&
               isScatterOrBubbleType(chartTypeOf(props.ChartType)));
    default:
      return true;
  }
}

// The caller sets context.series first. Target, monochrome flag, label font and queued labels are
// left alone, so labels of earlier series survive. After a false return the record is null and the
// other fields are at their reset values, except that the transform may already be filled.
bool prepareSeriesPaint(const PaintContext& paint, SeriesPaintContext& context) {
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  // What one series leaves must not reach the next.
  context.record = nullptr;
  context.noLine = false;
  context.lineWidth = 0.0;
  context.pen = grphcs::PenSpec();
  context.transform = AnimationTransform();
  context.brush = grphcs::BrushSpec(0xFFFFFFFFu);
  context.animating = false;
  context.revealX = 0.0;
  context.revealRect = core::Rect();

  const SeriesData* record = getSeriesData(paint, context.series);
  if (!record || record->Values.empty()) return false;
  const bool old = chart.hostCompatibilityVersion() <= kPlainLinePensUpTo;
  if (isPaintDeadlineExpired(paint)) return false;
  chart.animationTransform(context.series, kWholeSeries, context.transform);
  if (!context.transform.visible) return false;
  // Set only once nothing below can refuse the series any more, so a non-null record means that it
  // was accepted.
  context.record = record;

  uint32_t color =
      context.monochrome ? kOpaqueBlack : ValueColors(paint).highlightedSeriesColor(context.series);
  // Opacity is applied after the colour is chosen, so that the black of a monochrome chart fades
  // too, and before the pen and the brush take the colour.
  applyOpacity(color, context.transform);
  context.noLine = record->Line.isNone() || !drawsPointConnections(paint);
  const double scale = chart.scaleFactor();
  // Without a line the pen stays as reset above; brush and line width are still filled, since
  // markers and label distances can need them.
  if (!context.noLine) {
    makeLinePen(record->Line.kind(), record->Line.width(), color, context.pen, scale);
    if (!old) resetDrawParams(context.pen);
  }
  context.brush.color = color;
  context.lineWidth = static_cast<uint32_t>(record->Line.width()) * scale;

  const double fraction = context.transform.factor1;
  context.animating = fraction < kFullyRevealed;
  if (context.animating) {
    // n values span n - 1 category steps. With 5 values, a step of 40, an origin at 100 and a
    // fraction of 0.5, revealX is 100 + 0.5 * 4 * 40 = 180.
    context.revealX =
        calculation.originX + fraction * (valueCount(*record) - 1) * calculation.categoryStep;
    context.revealRect = calculation.plotRect;
    context.revealRect.left = calculation.originX;
    context.revealRect.right = roundPixel(context.revealX);
  }
  return true;
}

void clipSeriesReveal(const PaintContext& paint, GraphicsClipGuard& guard,
                      grphcs::IGraphics* target, int32_t series,
                      const AnimationTransform& transform) {
  const double fraction = transform.factor1;
  // Written as a negation so that a fraction that is not a number also counts as fully revealed
  // and leaves the guard untouched.
  if (!(fraction < kFullyRevealed)) return;
  const SeriesData* record = getSeriesData(paint, series);
  const ChartCalculator& calculation = *paint.calculation;
  const double span = record ? (valueCount(*record) - 1) * calculation.categoryStep : 0.0;
  core::Rect rect = calculation.plotRect;
  rect.left = calculation.originX;
  // With a span of 200, an origin at 100 and a fraction of 0.25, 50 pixels are revealed: series 0
  // shows 100 to 150, series 1 shows 250 to 300.
  const int32_t revealed = roundPixel(fraction * span);
  // The summary series, index -1, has a remainder of -1 here and so is revealed from the right
  // like the odd ones.
  if (series % 2 == 0) {
    rect.right = addPixels(calculation.originX, revealed);
  } else {
    // Odd series are revealed from the right.
    rect.right = addPixels(calculation.originX, roundPixel(span));
    // Widened before the minus sign, because negating the smallest int32_t would overflow.
    rect.left = addPixels(rect.right, -int64_t{revealed});
  }
  guard.resetToRect(rect, target);
}

int32_t seriesMarkerKind(const SeriesData& record, int32_t series) {
  const int32_t kind = record.Marker;
  return kind == kMarkerAuto || kind == kMarkerAlternation ? ChartServiceTables::cycleCode(series)
                                                           : kind;
}

namespace {

bool recording(const PaintContext& paint) { return paint.records && paint.chart->isInteractive(); }

}  // namespace

namespace {

// The markup scope opens before the figure is drawn and lasts to the end of the function, so the
// drawing falls inside the value's group. The hit region is made from the shape that the drawing
// returned, which keeps the two in step.
void drawValueFigure(const PaintContext& paint, grphcs::IGraphics& target,
                     const MarkerFigure& figure, int32_t series, int32_t point, int32_t x,
                     int32_t y, const grphcs::BrushBase& brush, const grphcs::PenSpec* outline,
                     MarkerHitShape* drawnShape) {
  const ValueMarkupScope value(paint.tagger, series, point);
  const MarkerHitShape shape = figure.draw(&brush, target, x, y, outline);
  addMarkerHitRegion(paint, shape, series, point);
  if (drawnShape) *drawnShape = shape;
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones read earlier ones:
// m_colors must stay ahead of m_mayOutline, and m_kind ahead of m_figure.
ValueMarkerPainter::ValueMarkerPainter(const PaintContext& paint, grphcs::IGraphics& target,
                                       const SeriesData& record, int32_t series,
                                       const grphcs::BrushBase& brush, double size)
    : m_paint(paint),
      m_target(target),
      m_series(series),
      m_brush(brush),
      m_kind(seriesMarkerKind(record, series)),
      m_colors(paint),
      m_mayOutline(m_colors.mayOutlineValues(series)),
      m_figure(m_kind == kMarkerNone ? static_cast<int32_t>(MarkerKind::Circle) : m_kind, size,
               0.0) {}

bool ValueMarkerPainter::drawPlain(int32_t point, int32_t x, int32_t y,
                                   MarkerHitShape* drawnShape) const {
  // For this kind m_figure holds the stand-by circle for outlined values; without the early return
  // every value of a markerless series would get a dot.
  if (m_kind == kMarkerNone) return false;
  drawValueFigure(m_paint, m_target, m_figure, m_series, point, x, y, m_brush, nullptr, drawnShape);
  return true;
}

bool ValueMarkerPainter::draw(int32_t point, int32_t x, int32_t y,
                              MarkerHitShape* drawnShape) const {
  // Spares a pen query for every value when no outline is possible; the result is the same as
  // going on with outlined false.
  if (!m_mayOutline) return drawPlain(point, x, y, drawnShape);
  grphcs::PenSpec outline;
  const bool outlined = m_colors.valueOutlinePen(m_series, point, outline, nullptr);
  if (m_kind == kMarkerNone && !outlined) return false;
  drawValueFigure(m_paint, m_target, m_figure, m_series, point, x, y, m_brush,
                  outlined ? &outline : nullptr, drawnShape);
  return true;
}

bool drawValueMarker(const PaintContext& paint, grphcs::IGraphics& target, const SeriesData& record,
                     int32_t series, int32_t point, int32_t x, int32_t y,
                     const grphcs::BrushBase& brush, double size, MarkerHitShape* drawnShape) {
  // Asks the series-wide questions anew at each call; for many values of one series, keep one
  // ValueMarkerPainter instead.
  return ValueMarkerPainter(paint, target, record, series, brush, size)
      .draw(point, x, y, drawnShape);
}

// Takes the kind as it is given: automatic kinds are not resolved and kMarkerNone is not filtered
// here, so the caller settles both beforehand.
void drawValueMarkerOf(const PaintContext& paint, grphcs::IGraphics& target, int32_t kind,
                       int32_t series, int32_t point, int32_t x, int32_t y,
                       const grphcs::BrushBase& brush, double size, const grphcs::PenSpec* outline,
                       MarkerHitShape* drawnShape) {
  drawValueFigure(paint, target, MarkerFigure(kind, size, 0.0), series, point, x, y, brush, outline,
                  drawnShape);
}

// Opens no markup scope of its own, unlike the value markers.
void drawIsolatedValueDot(const PaintContext& paint, grphcs::IGraphics& target,
                          const grphcs::BrushBase& brush, int32_t x, int32_t y, double halfWidth,
                          int32_t series, int32_t point) {
  const MarkerHitShape shape = draw_scaled_circle_marker(&brush, target, x, y, halfWidth,
                                                         paint.chart->scaleFactor(), nullptr, 0.0);
  addMarkerHitRegion(paint, shape, series, point);
}

void addPointHitRegion(const PaintContext& paint, const core::Point& p, int32_t series,
                       int32_t point) {
  if (recording(paint))
    paint.records->addHitRegion(segmentHitRegion(p.x, p.y, p.x, p.y, series, point));
}

void drawSelectedPointMarks(const PaintContext& paint, grphcs::IGraphics* target,
                            const core::Point* points, int32_t count, int32_t series,
                            int32_t first) {
  if (!target || !points || count <= 0) return;
  // Asked once for the series rather than for every value: no selected value, no mark.
  const ChartSelectedObjects* selection = paint.chart->selectedObjects();
  if (!selection || selection->hasNoValues()) return;
  const ValueColors colors(paint);
  // The highlight is asked for by model index, while the series colour, the outline pen and the
  // markup group take the display index.
  const int32_t model = paint.calculation->toModelSeriesIndex(series);
  const grphcs::BrushSpec fill(
      colors.applySelectionHighlight(colors.seriesColor(series), model, false));
  const double size = 2.0 * paint.chart->scaleFactor();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t point = addPixels(first, i);
    grphcs::PenSpec outline;
    bool selected = false;
    // An outline pen alone does not earn a mark; the value must also be reported as selected. The
    // markup scope opens only after this test, so skipped values leave no group behind.
    if (!colors.valueOutlinePen(series, point, outline, &selected) || !selected) continue;
    const ValueMarkupScope value(paint.tagger, series, point);
    draw_marker(static_cast<int32_t>(MarkerKind::Circle), &fill, *target, points[i].x, points[i].y,
                size, &outline, 0.0);
  }
}

void queueValueLabel(const PaintContext& paint, SeriesPaintContext& context, int32_t pointPlusOne,
                     const core::Point& anchor, bool above) {
  if (!context.labelsEnabled) return;
  const ChartSource& chart = *paint.chart;
  const int32_t point = pointPlusOne - 1;
  // The context's record is null when prepareSeriesPaint was not run or refused the series; the
  // lookup serves painters that queue labels without it.
  const SeriesData* record = context.record ? context.record : getSeriesData(paint, context.series);
  const PointData* pointRecord = chart.pointInUse(point);
  core::Numeric value;
  if (!record || !pointRecord || !paint.calculation->getPointNumeric(context.series, point, value))
    return;
  const tql::WString language = chart.currentLanguage();
  LabelRecord label;
  label.text = chart.valueLabelText(paint.calculation->toModelSeriesIndex(context.series),
                                    chart.properties().LabelType, record->getText(language),
                                    pointRecord->getText(language), value, core::Numeric());
  const int32_t lift = roundPixel(context.lineWidth);
  label.x = anchor.x;
  // y grows downwards: with a line width of 2.4, rounded to 2, an anchor at 100 gives 98 for a
  // label above and 102 for one below.
  label.y = addPixels(anchor.y, above ? -int64_t{lift} : int64_t{lift});
  label.above = above;
  context.labels.push_back(std::move(label));
}

void flushValueLabels(const PaintContext& paint, SeriesPaintContext& context, bool startAtX,
                      bool allowFlip) {
  // Returns ahead of the clear below, so labels queued during an animation stay in the context
  // undrawn.
  if (paint.chart->isAnimationRunning()) return;
  const ChartCalculator& calculation = *paint.calculation;
  const core::Rect bounds(calculation.originX, calculation.plotRect.top, calculation.plotRect.right,
                          calculation.originY);
  drawValueLabel(paint, context.labels, context.target, context.monochrome, context.labelFont,
                 bounds, startAtX, allowFlip, context.valueAxisLabelBand);
  // Emptied so that a later flush of the same context does not draw these labels again.
  context.labels.clear();
}

// With base 200, low 10, high 50 and scale 2, top is 100 and bottom is 181. The extra pixel keeps
// a span with low equal to high one row tall, and makes two segments that meet at a value share
// that row.
void setRectVerticalSpan(int32_t base, core::Rect& rect, double low, double high, double scale) {
  rect.top = addPixels(base, -int64_t{roundPixel(high * scale)});
  rect.bottom = addPixels(addPixels(base, -int64_t{roundPixel(low * scale)}), 1);
}

}  // namespace chart
