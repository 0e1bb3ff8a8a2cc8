/*
 * Paints the body of a gauge, with the calculation supplying the angle for each value. drawGauge
 * checks the context and then orders scale, indicators and hub by the chosen representation.
 * drawGaugeValues gathers the series' values at the active point, sorts them for sectors, and
 * takes each one through animation, angle, colours, shape and hit region. Angles fall as values
 * rise, so the low end of the scale has the larger angle. No state is kept between calls; hit
 * regions go to the context's records.
 */
#include "painters/gauge/GaugePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ChartValueData.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartAnimationState.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartStyleView.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/ValueColors.h"
#include "painters/gauge/GaugeGeometry.h"
#include "painters/gauge/GaugeScalePainter.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

// Any other GaugeChartValueRepresentation is painted as sectors.
constexpr int32_t kNeedle = 0;
constexpr int32_t kWholeSeries = -2;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// Keeps the series index beside the value, since sorting breaks the paint order and colour, markup
// and hit region still need the series.
struct GaugeValueItem {
  int32_t series = 0;
  double value = 0.0;
};

// Once the progress reaches kFinishedProgress, the final geometry is used instead of an
// interpolated one.
bool animating(double factor) { return factor < ChartAnimationState::kFinishedProgress; }

bool sameAsBase(double value, const core::Numeric& base) { return core::Numeric(value) == base; }

/// The values of the series at the active point in paint order; series without a value there
/// are left out under NonnumericValueUse Skip.
std::vector<GaugeValueItem> collectItems(const PaintContext& context, int32_t point) {
  const ChartCalculator& calculation = *context.calculation;
  // Unless the setting is 2 (Skip), a missing or nonnumeric cell counts as 0 and still gets an
  // indicator.
  const bool asZero = context.chart->properties().NonnumericValueUse != 2;
  std::vector<int32_t> order;
  ValueColors(context).buildSeriesPaintOrder(order);
  std::vector<GaugeValueItem> items;
  for (int32_t s : order) {
    const ChartValueData* cell = calculation.getPointRecord(s, point);
    if (cell && cell->hasNumber())
      items.push_back({s, cell->NumberCache});
    else if (asZero)
      items.push_back({s, 0.0});
  }
  return items;
}

/// Sector hit regions in radians clockwise from straight up, split where they cross it.
void addSectorHits(const PaintContext& context, const core::Point& centre, int32_t radius,
                   double start, double end, int32_t series, int32_t point) {
  // May run more than once for one sector; each part becomes a region of its own with the same
  // series and point.
  auto add = [&](double from, double to) {
    ChartHitRegion region;
    region.kind = ChartHitRegion::kSector;
    region.coordinates = {static_cast<double>(centre.x), static_cast<double>(centre.y), from, to,
                          static_cast<double>(radius),   static_cast<double>(radius),   0.0,  0.0};
    region.series = series;
    region.point = point;
    context.records->addHitRegion(region);
  };
  forEachSectorPart(start, end, add);
}

void drawBush(const PaintContext& context, const GaugeGeometry& g) {
  const ChartSource& chart = *context.chart;
  const ChartProperties& settings = chart.properties();
  // The hub radius is a percentage of the outer radius, rounded down: 150 at 15 percent gives 22.
  // drawGaugeValues uses the same formula, so needles and sectors start where the hub ends; change
  // both together.
  const int32_t rB =
      static_cast<int32_t>(static_cast<uint32_t>(g.outerRadius) *
                           static_cast<uint32_t>(settings.GaugeBushThickness) / 100u);
  if (rB < 2) return;
  uint32_t color = 0;
  chart.styleObject().resolveColor(color, settings.GaugeBushColor);
  const auto brush =
      makeFillBrush(context, context.monochrome, color, UncachedMonochrome::OwnCache);
  grphcs::PenSpec outline;
  outline.color = context.monochrome || settings.Outline ? kOpaqueBlack : color;
  const core::Rect box = g.circleBox(rB);
  context.target->fillEllipse(brush.get(), box.left, box.top, box.width(), box.height(), &outline);
}

}  // namespace

// Needs a target, a chart and a calculation, and returns without painting if one is null.
void drawGaugeValues(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation) return;
  grphcs::IGraphics& target = *context.target;
  const ChartSource& chart = *context.chart;
  const ChartCalculator& calculation = *context.calculation;
  const ChartProperties& settings = chart.properties();
  const GaugeGeometry g = GaugeGeometry::of(context);
  const int32_t point = chart.activePointInUse();
  const int32_t representation = settings.GaugeChartValueRepresentation;
  const bool hideBase = settings.HideBaseValue;
  const core::Numeric base = chart.baseValue();

  std::vector<GaugeValueItem> items = collectItems(context, point);
  int32_t n = static_cast<int32_t>(items.size());
  if (representation != kNeedle) {
    // The largest value comes first and gets the largest radius, so smaller sectors painted later
    // leave its outer band visible. The stable sort keeps equal values in series paint order.
    std::stable_sort(
        items.begin(), items.end(),
        [](const GaugeValueItem& a, const GaugeValueItem& b) { return a.value > b.value; });
    // Items equal to the base are skipped in the loop, so they must not take a share of the radius
    // either.
    if (hideBase)
      n = static_cast<int32_t>(
          std::count_if(items.begin(), items.end(),
                        [&](const GaugeValueItem& item) { return !sameAsBase(item.value, base); }));
  }

  const core::Numeric range = (calculation.scaleMax - calculation.scaleMin).abs();
  const core::Numeric margin = range * core::Numeric::fromString("0.02");
  // For a scale from 0 to 100 the margin is 2, so these are the angles of -2 and 102, the furthest
  // an indicator may reach.
  const double angleLow =
      calculation.valueToAxisCoordinate((calculation.scaleMin - margin).toDouble());
  const double angleHigh =
      calculation.valueToAxisCoordinate((calculation.scaleMax + margin).toDouble());
  // The unclamped angle is kept to tell whether a sector touches the scale at all; the clamped one
  // is where the sector is drawn from.
  const double rawBaseAngle = calculation.valueToAxisCoordinate(base.toDouble());
  const double baseAngle =
      std::clamp(rawBaseAngle, std::min(angleHigh, angleLow), std::max(angleHigh, angleLow));
  const uint32_t bushPercent = static_cast<uint32_t>(settings.GaugeBushThickness);
  const int32_t rB =
      static_cast<int32_t>(static_cast<uint32_t>(g.outerRadius) * bushPercent / 100u);
  // A zero step would be a divisor in the animated angle below, so that case is caught here.
  const bool degenerate = calculation.scaleDegenerate || calculation.scaleStep.isZero();
  const double minimum = calculation.scaleMin.toDouble();
  const double stepValue = calculation.scaleStep.toDouble();
  const ValueColors colors(context);
  const bool recordHits = isRecordingHits(context);

  int32_t animationIndex = 0;
  int32_t drawn = 0;
  for (const GaugeValueItem& item : items) {
    // Skipped before animationIndex advances, so hidden items use up no animation slot. The index
    // follows the order of the items, not the series number.
    if (hideBase && sameAsBase(item.value, base)) continue;
    AnimationTransform transform;
    chart.animationTransform(animationIndex++, kWholeSeries, transform);
    if (!transform.visible) continue;
    SeriesMarkupScope seriesGroup(context.tagger, item.series);
    ValueMarkupScope valueGroup(context.tagger, item.series, point);

    double angle = calculation.valueToAxisCoordinate(item.value);
    // Sweeps from the scale's start at endAngle towards the value. With minimum 0, step 10, a
    // division of 0.3 radians, value 50 and progress 0.5, the angle is endAngle less 25 * 0.3 / 10
    // = 0.75.
    if (animating(transform.factor3))
      angle = degenerate ? 0.0
                         : g.endAngle - (item.value - minimum) * transform.factor3 *
                                            g.divisionAngle / stepValue;
    // A sector is dropped when its base and its value both lie beyond the same end, as no part of
    // it would be on the scale. Needles are kept and stopped at the margin instead.
    if (representation != kNeedle &&
        (std::max(rawBaseAngle, angle) < angleHigh || std::min(rawBaseAngle, angle) > angleLow))
      continue;
    bool outOfRange = false;
    if (angle > angleLow) {
      angle = angleLow;
      outOfRange = true;
    } else if (angle < angleHigh) {
      angle = angleHigh;
      outOfRange = true;
    }

    uint32_t color = colors.valueColor(item.series, point, false);
    // Has to come before the brush and the pens are made, as they take over the colour with its
    // opacity.
    applyOpacity(color, transform);
    const auto brush =
        makeFillBrush(context, context.monochrome, color, UncachedMonochrome::OwnCache);
    grphcs::PenSpec outline;
    const bool outlined = colors.valueOutlinePen(item.series, point, outline, nullptr);
    // Without an outline of its own the shape is edged in its fill colour. At a bush thickness of
    // 0 the needle is a mere line, so the pen has to carry the value's colour.
    if (!context.monochrome && (!outlined || (representation == kNeedle && bushPercent == 0)))
      outline.color = color;
    grphcs::PenSpec beyondScale = outline;
    beyondScale.color = color;
    beyondScale.width = outline.width * 2;
    beyondScale.dashStyle = grphcs::kDashLong;

    int32_t r = g.scaleRadius;
    // Grows the indicator out of the hub: scale radius 100, hub 10 and progress 0.5 give 55.
    if (animating(transform.factor4)) r = roundPixel((g.scaleRadius - rB) * transform.factor4 + rB);
    const int32_t dx = transform.offsetX;
    const int32_t dy = transform.offsetY;
    // Adds the animation offset to each point, as centre does, so the shape and its hit region
    // move together.
    auto at = [&](double radius, double a) {
      const core::Point p = g.pointAt(radius, a);
      return core::Point(addPixels(p.x, dx), addPixels(p.y, dy));
    };
    const core::Point centre(addPixels(g.cx, dx), addPixels(g.cy, dy));

    if (representation != kNeedle) {
      // A tenth of the usable radius stays free outside; the rest is shared by n sectors. With r
      // 100, hub 10 and n 3, gap is 9 and band 27, so the radii are 91, 64 and 37.
      const double gap = 0.1 * (r - rB);
      const double band = n > 0 ? ((r - rB) - gap) / n : 0.0;
      const int32_t rj = r - roundPixel(drawn * band + gap);
      com::ComPtr<grphcs::GraphicsPath> path;
      if (SUCCEEDED(target.createPath(path.put())) && path) {
        const core::Point edge = at(rj, baseAngle);
        // The outline runs from the centre to the rim at the base angle and along the arc to the
        // value; closing the figure adds the edge back to the centre.
        path->addLine(centre.x, centre.y, edge.x, edge.y);
        const core::Rect box = GaugeGeometry::circleBoxAt(centre.x, centre.y, rj);
        path->addArc(box.left, box.top, box.width(), box.height(), toDegrees(baseAngle),
                     toDegrees(angle - baseAngle));
        path->closeFigure();
        target.fillPath(brush.get(), path.get(), &outline);
      }
      // Subtracting from a quarter turn converts to clockwise from straight up: an angle of pi,
      // pointing left, becomes -pi/2.
      if (recordHits)
        addSectorHits(context, centre, rj, M_PI / 2 - baseAngle, M_PI / 2 - angle, item.series,
                      point);
    } else if (rB > 0) {
      // The two base corners lie on the hub's rim at right angles to the needle, and the tip at r.
      // The hub, painted later, covers the base.
      const core::Point triangle[3] = {at(rB, angle + M_PI / 2), at(rB, angle - M_PI / 2),
                                       at(r, angle)};
      if (outOfRange)
        target.drawPolygon(&beyondScale, triangle, 3);
      else
        target.fillPolygon(brush.get(), triangle, 3, 1, &outline);
      if (recordHits) {
        // The region takes four corners, so the tip is given twice.
        const core::Point corners[4] = {triangle[0], triangle[1], triangle[2], triangle[2]};
        context.records->addHitRegion(quadrilateralHitRegion(corners, item.series, point));
      }
    } else {
      const core::Point tip = at(r, angle);
      target.drawLineXY(&outline, centre.x, centre.y, tip.x, tip.y);
      if (recordHits)
        context.records->addHitRegion(
            segmentHitRegion(centre.x, centre.y, tip.x, tip.y, item.series, point));
    }
    // Counts painted indicators only, so a skipped sector leaves no empty band between its
    // neighbours.
    ++drawn;
  }
}

// Tests gaugeAngles before anything is painted; drawGaugeValues and drawGaugeScale check just the
// pointers. The hub comes last in both orders, over the needle bases and the middle of the
// sectors.
void drawGauge(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation ||
      !context.calculation->gaugeAngles)
    return;
  if (context.chart->properties().GaugeChartValueRepresentation == kNeedle) {
    drawGaugeScale(context);
    drawGaugeValues(context);
  } else {
    drawGaugeValues(context);
    drawGaugeScale(context);
  }
  drawBush(context, GaugeGeometry::of(context));
}

}  // namespace chart
