/*
 * Draws reference bands and lines between the gauge's scale radius and outer radius. For each
 * item, both entry points first reset its drawn record, then filter its values against the scale,
 * turn them into angles, build a path and paint it. Only a painted item gets its shape stored and,
 * when hits are being recorded, its hit regions added. The early returns therefore leave a cleared
 * record behind, not the geometry of an earlier paint.
 */
#include "painters/annotations/GaugeReferencePainters.h"

#include <algorithm>
#include <cmath>

#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PointF.h"
#include "painters/annotations/ReferenceDrawing.h"
#include "painters/annotations/ReferenceItems.h"
#include "painters/gauge/GaugeGeometry.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int32_t kValuesAxis = 1;
constexpr int32_t kBandItemCode = 5;
constexpr int32_t kLineItemCode = 6;

bool drawable(const PaintContext& context) {
  return context.target && context.chart && context.calculation && context.calculation->gaugeAngles;
}

/// The point at distance r and gauge angle a, in single precision.
PointF pointAt(const GaugeGeometry& g, double a, double r) {
  // Sine is subtracted because y grows downwards: with centre (100,100), angle pi/2 and distance
  // 50 the point is (100,50), above the centre.
  return PointF(static_cast<float>(g.cx + std::cos(a) * r),
                static_cast<float>(g.cy - std::sin(a) * r));
}

void recordBand(const PaintContext& context, const GaugeGeometry& g, double aB, double aE,
                uint32_t index) {
  // Hit sectors use angles measured from the top with the opposite sense, so pi becomes -pi/2 and
  // 0 becomes pi/2. Each part passed to the callback adds its own region, and all of them carry
  // the same band index.
  forEachSectorPart(kPi / 2 - aB, kPi / 2 - aE, [&](double from, double to) {
    ChartHitRegion region;
    region.kind = ChartHitRegion::kSector;
    region.coordinates = {static_cast<double>(g.cx),
                          static_cast<double>(g.cy),
                          from,
                          to,
                          static_cast<double>(g.outerRadius),
                          static_cast<double>(g.outerRadius),
                          static_cast<double>(g.scaleRadius),
                          static_cast<double>(g.scaleRadius)};
    region.series = kValuesAxis;
    region.point = static_cast<int32_t>(index);
    region.itemKind = kBandItemCode;
    context.records->addReferenceHitRegion(region);
  });
}

// Clamped before the cast, since -1 would otherwise become 4294967295.
uint32_t unsignedRadius(int32_t r) { return static_cast<uint32_t>(std::max(r, 0)); }

}  // namespace

void drawGaugeReferenceBands(const PaintContext& context, ReferenceCollectionView collection) {
  // Kept as a flag instead of an early return, because the loop must still clear the drawn records
  // when nothing can be painted.
  const bool paints = drawable(context);
  forEachReferenceItem<ReferenceBandPaintView>(
      collection, [&](ReferenceBandPaintView band, uint32_t i) {
        ReferenceDrawnItem* const drawn = drawnEntryOf(context, band);
        if (drawn) {
          drawn->rect = core::kEmptyRect;
          drawn->shape = ReferenceDrawnShape();
        }
        // The numeric test has to precede getNumeric below.
        if (!paints || !band.begin().isNumeric() || !band.end().isNumeric()) return;
        const ChartCalculator& calculation = *context.calculation;
        core::Numeric b = band.begin().getNumeric();
        core::Numeric e = band.end().getNumeric();
        // A band whose begin exceeds its end is dropped, not swapped. On a scale of 0 to 100, a
        // band 120 to 150 is dropped, 80 to 150 is cut to 80 to 100, and 100 to 150 shrinks to the
        // single value 100.
        if (b > e || e < calculation.scaleMin || b > calculation.scaleMax) return;
        b = std::max(b, calculation.scaleMin);
        e = std::min(e, calculation.scaleMax);
        const GaugeGeometry g = GaugeGeometry::of(context);
        const double aB = calculation.valueToAxisCoordinate(b.toDouble());
        const double aE = calculation.valueToAxisCoordinate(e.toDouble());
        com::ComPtr<grphcs::GraphicsPath> path = newReferencePath(*context.target);
        if (!path) return;
        // A band of one value has no sweep to fill, so it becomes a radial line.
        if (b == e) {
          path->addLinePointsF(pointAt(g, aB, g.scaleRadius), pointAt(g, aB, g.outerRadius));
        } else {
          const core::Rect outer = g.circleBox(g.outerRadius);
          const core::Rect inner = g.circleBox(g.scaleRadius);
          // The outer arc runs from begin to end and the inner one back from end to begin, so the
          // path goes once round the ring sector and closeFigure supplies the last side.
          path->addArc(outer.left, outer.top, outer.width(), outer.height(), toDegrees(aB),
                       toDegrees(aE - aB));
          path->addArc(inner.left, inner.top, inner.width(), inner.height(), toDegrees(aE),
                       toDegrees(aB - aE));
          path->closeFigure();
        }
        paintReferenceBand(context, path.get(), path.get(), band);
        if (drawn) drawn->shape = {unsignedRadius(g.scaleRadius), g.outerRadius, aB, aE};
        if (isRecordingHits(context)) recordBand(context, g, aB, aE, i);
      });
}

void drawGaugeReferenceLines(const PaintContext& context, ReferenceCollectionView collection) {
  const bool paints = drawable(context);
  forEachReferenceItem<ReferenceLinePaintView>(
      collection, [&](ReferenceLinePaintView line, uint32_t i) {
        // Reset before any test, so a line that is not painted keeps no old shape.
        ReferenceDrawnItem* const drawn = resetDrawnLine(context, line);
        if (!paints || !line.value().isNumeric()) return;
        const ChartCalculator& calculation = *context.calculation;
        const core::Numeric v = line.value().getNumeric();
        // A line on either end of the scale would lie on the gauge's edge.
        if (!(calculation.scaleMin < v && v < calculation.scaleMax)) return;
        const GaugeGeometry g = GaugeGeometry::of(context);
        const double a = calculation.valueToAxisCoordinate(v.toDouble());
        com::ComPtr<grphcs::GraphicsPath> path = newReferencePath(*context.target);
        if (!path) return;
        path->addLinePointsF(pointAt(g, a, g.scaleRadius), pointAt(g, a, g.outerRadius));
        strokeReferenceLine(context, path.get(), line);
        // A line is stored as a sector whose two angles are equal.
        if (drawn) drawn->shape = {unsignedRadius(g.scaleRadius), g.outerRadius, a, a};
        if (!isRecordingHits(context)) return;
        const double c = std::cos(a);
        const double s = std::sin(a);
        // The same two end points as the drawn line, but kept in double precision instead of
        // passing through pointAt.
        ChartHitRegion region = segmentHitRegion(g.cx + c * g.scaleRadius, g.cy - s * g.scaleRadius,
                                                 g.cx + c * g.outerRadius, g.cy - s * g.outerRadius,
                                                 kValuesAxis, static_cast<int32_t>(i));
        region.itemKind = kLineItemCode;
        context.records->addReferenceHitRegion(region);
      });
}

}  // namespace chart
