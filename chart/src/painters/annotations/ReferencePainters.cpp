/*
 * Paints a chart's reference bands and lines in two passes, after sorting the chart type into a
 * family that decides which painter does the work. On the axis types, each item's value or point
 * number is mapped to a pixel segment, or to two for a band, and these become paths, hit regions
 * and drawn shapes. The band pass leaves a border path on the item's drawn entry, and the line
 * pass later strokes it, so bands must be drawn before lines within one paint. On the 3-D column
 * and bar types the band pass strokes those borders itself.
 */
#include "painters/annotations/ReferencePainters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ReferenceInterfaces.h"
#include "module/ColorShading.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartScaleView.h"
#include "paint/LinePen.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/ReferenceDrawnGeometry.h"
#include "painters/annotations/GaugeReferencePainters.h"
#include "painters/annotations/RadarReferencePainters.h"
#include "painters/annotations/ReferenceDrawing.h"
#include "painters/annotations/ReferenceItems.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr int32_t kBandItemCode = 5;
constexpr int32_t kLineItemCode = 6;
// Only this value depends on the chart; resolvedPosition replaces it before a cell offset is
// chosen, and an explicit position passes through unchanged.
constexpr int32_t kPositionAuto = 0;
constexpr int32_t kPositionOnValue = 1;
constexpr int32_t kPositionBetweenValues = 2;

// ColumnBar3D shares the mapping and drawing of Axis and differs only in when band borders are
// stroked. None means nothing is painted.
enum class Family { None, Axis, ColumnBar3D, Radar, Gauge };

Family familyOf(const PaintContext& context) {
  const int32_t number = context.chart->properties().ChartType;
  // The stored number is checked before it is converted, and the first matching test below decides
  // the family.
  if (!isNamedChartType(number)) return Family::None;
  const ChartType type = chartTypeOf(number);
  if (isColumnOrBar3DType(type)) return Family::ColumnBar3D;
  if (isRadarType(type)) return Family::Radar;
  if (type == ChartType::Gauge) return Family::Gauge;
  if (isAxisFamilyType(type) || isScatterOrBubbleType(type)) return Family::Axis;
  return Family::None;
}

// Converts without the check that familyOf makes, so the axis helpers calling it rely on familyOf
// having accepted the type first.
ChartType typeOf(const PaintContext& context) {
  return chartTypeOf(context.chart->properties().ChartType);
}

int32_t alongSpan(int32_t from, int32_t span, const core::Numeric& fraction) {
  return addPixels(from, roundPixel((core::Numeric(span) * fraction).toDouble()));
}

/// The ends of a segment across a scale line, placed along it by the two fractions.
void placeAlong(int32_t& a, int32_t& b, const core::Numeric& f0, const core::Numeric& f1) {
  // Both ends are measured from the original a, so it is saved before a is overwritten. With a =
  // 40, b = 240 and fractions 0.25 and 0.75, the ends become 90 and 190.
  const int32_t from = a;
  // Widening before the negation keeps the lowest 32-bit value from overflowing.
  const int32_t span = addPixels(b, -int64_t{from});
  a = alongSpan(from, span, f0);
  b = alongSpan(from, span, f1);
}

void scaleLine(const PaintContext& context, ChartScaleRole role, core::Point& a, core::Point& b) {
  // Both ends are reset first, so a chart without this scale yields the default point rather than
  // the caller's old coordinates.
  a = b = core::Point();
  if (context.chart->scale(role)) context.calculation->result().scaleLine(role, a, b);
}

/// The segment of value v across the points direction, between the fractions of it.
void mapValuesSegment(const PaintContext& context, core::Numeric v, const core::Numeric& f0,
                      const core::Numeric& f1, core::Point& a, core::Point& b) {
  const ChartType type = typeOf(context);
  if (isScatterOrBubbleType(type)) {
    if (const ScatterPlot* plot = context.chart->scatterPlot())
      plot->mapHorizontalSegment(v, f0, f1, a, b);
    return;
  }
  const ChartCalculator& calculation = *context.calculation;
  scaleLine(context, ChartScaleRole::Points, a, b);
  // Keeps the segment inside the plot: on a scale of 0 to 100, a band from 80 to 130 is drawn from
  // 80 to 100. The scatter types have left by now and do not get this clamp.
  v = std::clamp(v, calculation.scaleMin, calculation.scaleMax);
  const double offset = calculation.valueToCoordinate(nullptr, v.toDouble());
  // Bars run their values along x, so the offset is added to the origin. On the other types it is
  // subtracted, as pixel y grows downwards: origin 300 and offset 120 give y = 180.
  if (isBarType(type)) {
    a.x = b.x = addPixels(roundPixel(offset), calculation.originX);
    placeAlong(a.y, b.y, f0, f1);
    // Exchanges which end comes first, not where the ends lie. Both edges of a band go through
    // this, so their corners still pair up.
    if (context.chart->isBarPointsOrderTopDown()) std::swap(a, b);
  } else {
    a.y = b.y = roundPixel(calculation.originY - offset);
    placeAlong(a.x, b.x, f0, f1);
  }
}

/// The segment of point position p across the values direction, between the fractions of it.
void mapPointsSegment(const PaintContext& context, core::Numeric p, const core::Numeric& f0,
                      const core::Numeric& f1, core::Point& a, core::Point& b) {
  const ChartType type = typeOf(context);
  const ChartCalculator& calculation = *context.calculation;
  const int32_t n = context.chart->pointCountInUse();
  scaleLine(context, ChartScaleRole::Values, a, b);
  // The highest position on the points axis. Five points give 4 when they sit on the ticks and 5
  // when they fill cells; on stock types four values share a cell, so 20 values also give 5.
  const int32_t last = isStockType(type) ? n / 4 : n - 1 + (calculation.categoryColumns ? 1 : 0);
  // With no points the last position could be -1, and std::clamp needs a lower bound no greater
  // than the upper one, hence the max with 0.
  p = std::clamp(p, core::Numeric(0), core::Numeric(std::max(last, 0)));
  const core::Numeric step(calculation.categoryStep + calculation.categoryGroupGap);
  if (isBarType(type)) {
    // Mirrors the position when points run from the top: of 5 points, position 1 becomes 4. The
    // clamp above therefore works in data order.
    if (context.chart->isBarPointsOrderTopDown()) p = core::Numeric(n) - p;
    // The product is rounded only at the end, so a fractional step does not build up an error over
    // many cells: step 12.5 at position 3 is 37.5 before rounding.
    a.y = b.y = roundPixel((core::Numeric(calculation.originY) - step * p).toDouble());
    placeAlong(a.x, b.x, f0, f1);
  } else {
    a.x = b.x = roundPixel((core::Numeric(calculation.originX) + step * p).toDouble());
    placeAlong(a.y, b.y, f0, f1);
  }
}

/// Position 0 resolved: between values where the points occupy cells, else on them.
int32_t resolvedPosition(const PaintContext& context, int32_t position) {
  if (position != kPositionAuto) return position;
  return context.calculation->categoryColumns ? kPositionBetweenValues : kPositionOnValue;
}

/// A point number of a band end or a line: whole cells of four on the stock types.
core::Numeric pointNumber(const PaintContext& context, const core::Numeric& value) {
  // Integer division puts the stock point numbers 4 to 7 all in cell 1.
  if (!isStockType(typeOf(context))) return value;
  return core::Numeric(value.toInt32() / 4);
}

const core::Numeric kHalf = core::Numeric::fromString("0.5");

}  // namespace

namespace {

/// The four corners of a band, or false when the band is not drawn.
bool mapBand(const PaintContext& context, ReferenceBandPaintView band, bool points,
             core::Point (&p)[4]) {
  // p[0] and p[1] are the edge at the band's begin, p[2] and p[3] the edge at its end, so the
  // outline runs 0, 1, 3, 2. The two fractions trim both edges alike; a reversed pair rejects the
  // band.
  const core::Numeric& f0 = band.displayAreaBegin();
  const core::Numeric& f1 = band.displayAreaEnd();
  if (f0 > f1) return false;
  const ChartType type = typeOf(context);
  const ChartCalculator& calculation = *context.calculation;
  if (points && isScatterOrBubbleType(type)) {
    const ScatterPlot* plot = context.chart->scatterPlot();
    int32_t o1 = 0;
    int32_t o2 = 0;
    // Each call reports a side, and the band is dropped only for 1 at its begin or -1 at its end.
    // This is looser than mapLine, which needs 0, so a band with begin at -1 and end at 1 is still
    // drawn.
    return plot &&
           plot->mapVerticalSegment(band.begin(), band.beginIsPoint(), band.position(), f0, f1,
                                    p[0], p[1], o1, false) &&
           plot->mapVerticalSegment(band.end(), band.endIsPoint(), band.position(), f0, f1, p[2],
                                    p[3], o2, true) &&
           o1 != 1 && o2 != -1;
  }
  if (!band.begin().isNumeric() || !band.end().isNumeric()) return false;
  core::Numeric b = band.begin().getNumeric();
  core::Numeric e = band.end().getNumeric();
  // Equal ends pass: a band from 2 to 2 can still cover a whole cell once the offsets below are
  // applied.
  if (b > e) return false;
  if (points) {
    if (!band.beginIsPoint() || !band.endIsPoint()) return false;
    // Drops bands wholly outside the points; one that overlaps partly is cut later by the clamp in
    // mapPointsSegment. The test precedes pointNumber because the count is in points, not in stock
    // cells.
    if (e < core::Numeric(0) || b > core::Numeric(context.chart->pointCountInUse())) return false;
    b = pointNumber(context, b);
    e = pointNumber(context, e);
    const int32_t position = resolvedPosition(context, band.position());
    // Where points fill cells, cell i spans i to i + 1. A band from 1 to 3 then covers 1 to 4
    // between values, or 1.5 to 3.5 on values. Without cells it covers 0.5 to 3.5 or 1 to 3.
    if (calculation.categoryColumns) {
      if (position == kPositionOnValue) {
        b += kHalf;
        e += kHalf;
      } else {
        e += core::Numeric(1);
      }
    } else if (position == kPositionBetweenValues) {
      b -= kHalf;
      e += kHalf;
    }
    mapPointsSegment(context, b, f0, f1, p[0], p[1]);
    mapPointsSegment(context, e, f0, f1, p[2], p[3]);
    return true;
  }
  if (isScatterOrBubbleType(type)) {
    const ScatterPlot* plot = context.chart->scatterPlot();
    if (!plot) return false;
    double left = 0, right = 0, bottom = 0, top = 0, yMin = 0, yMax = 0;
    core::GenericValue xMin;
    core::GenericValue xMax;
    // The scatter types take their value range from the plot, not from the calculation; only yMin
    // and yMax are used here.
    plot->getPlotBoundsAndRanges(left, right, xMin, xMax, bottom, top, yMin, yMax);
    if (e.toDouble() < yMin || b.toDouble() > yMax) return false;
  } else if (e < calculation.scaleMin || b > calculation.scaleMax) {
    return false;
  }
  mapValuesSegment(context, b, f0, f1, p[0], p[1]);
  mapValuesSegment(context, e, f0, f1, p[2], p[3]);
  return true;
}

void drawAxisBands(const PaintContext& context, ReferenceCollectionView items, bool points) {
  if (!items) return;
  grphcs::IGraphics& target = *context.target;
  const int32_t depth = context.calculation->tenPixelsScaledWhenEnabled();
  const uint32_t count = items.count();
  for (uint32_t i = 0; i < count; ++i) {
    const ReferenceBandPaintView band = items.band(static_cast<int32_t>(i));
    if (!band) continue;
    ReferenceDrawnItem* const drawn = drawnEntryOf(context, band);
    // Cleared before mapping, so a band skipped in this paint does not leave its previous
    // rectangle or border for later steps.
    if (drawn) {
      drawn->rect = core::kEmptyRect;
      drawn->border = nullptr;
    }
    core::Point p[4];
    if (!mapBand(context, band, points, p)) continue;
    // Shifts the band right and up when there is a depth: with 10, the corner (100, 200) moves to
    // (110, 190).
    if (depth != 0)
      for (core::Point& corner : p)
        corner = core::Point(addPixels(corner.x, depth), addPixels(corner.y, -int64_t{depth}));
    com::ComPtr<grphcs::GraphicsPath> fill = newReferencePath(target);
    com::ComPtr<grphcs::GraphicsPath> border = newReferencePath(target);
    if (!fill || !border) continue;
    // p[3] comes before p[2]; the other order would cross the outline over itself.
    fill->addLinePoints(p[0], p[1]);
    fill->addLinePoints(p[1], p[3]);
    fill->addLinePoints(p[3], p[2]);
    fill->closeFigure();
    // Only the begin and end edges get a border. Starting a new figure keeps the two from being
    // joined by a line.
    border->addLinePoints(p[0], p[1]);
    border->startFigure();
    border->addLinePoints(p[2], p[3]);
    if (drawn) drawn->border = border;
    if (isRecordingHits(context)) {
      // Reordered to follow the outline, like the fill. The region carries the item's index in the
      // collection, so skipped bands do not shift the numbers.
      const core::Point corners[4] = {p[0], p[1], p[3], p[2]};
      ChartHitRegion region =
          quadrilateralHitRegion(corners, points ? 0 : 1, static_cast<int32_t>(i));
      region.itemKind = kBandItemCode;
      context.records->addReferenceHitRegion(region);
    }
    // Passes no border, so only the fill is painted here and the border waits for
    // drawReferenceBandBorders.
    paintReferenceBand(context, fill.get(), nullptr, band);
    // p[0] and p[3] are opposite corners, but either may be the left or upper one, so the minimum
    // and maximum put the rectangle in order.
    if (drawn)
      drawn->rect = core::Rect(std::min(p[0].x, p[3].x), std::min(p[0].y, p[3].y),
                               std::max(p[0].x, p[3].x), std::max(p[0].y, p[3].y));
  }
}

}  // namespace

// Relies on the band pass of the same paint having stored the borders. A band that was not drawn
// has a null border and is skipped.
void drawReferenceBandBorders(const PaintContext& context, ReferenceCollectionView items) {
  if (!items) return;
  const uint32_t count = items.count();
  for (uint32_t i = 0; i < count; ++i) {
    const ReferenceBandPaintView band = items.band(static_cast<int32_t>(i));
    if (!band) continue;
    if (grphcs::GraphicsPath* border = drawnOf(context, band).border.get())
      paintReferenceBand(context, nullptr, border, band);
  }
}

namespace {

/// The segment of a line, or false when the line is not drawn.
bool mapLine(const PaintContext& context, ReferenceLinePaintView line, bool points, core::Point& a,
             core::Point& b) {
  const ChartType type = typeOf(context);
  const core::Numeric zero(0);
  const core::Numeric one(1);
  if (points && isScatterOrBubbleType(type)) {
    const ScatterPlot* plot = context.chart->scatterPlot();
    int32_t side = 0;
    return plot &&
           plot->mapVerticalSegment(line.value(), line.valueIsPoint(), line.position(), zero, one,
                                    a, b, side, false) &&
           side == 0;
  }
  if (!line.value().isNumeric()) return false;
  core::Numeric v = line.value().getNumeric();
  if (!points) {
    mapValuesSegment(context, v, zero, one, a, b);
    return true;
  }
  // The upper limit is excluded here: with 5 points, a line at 5 is not drawn, while a band may
  // begin there.
  if (!line.valueIsPoint() || v < zero || v >= core::Numeric(context.chart->pointCountInUse()))
    return false;
  const int32_t position = resolvedPosition(context, line.position());
  v = pointNumber(context, v);
  // A line at point 2 lands at 2.5 on the value or 2 between values where points fill cells, and
  // at 2 or 1.5 where they do not.
  if (context.calculation->categoryColumns) {
    if (position == kPositionOnValue) v += kHalf;
  } else if (position == kPositionBetweenValues) {
    v -= kHalf;
  }
  mapPointsSegment(context, v, zero, one, a, b);
  return true;
}

void drawAxisLines(const PaintContext& context, ReferenceCollectionView items, bool points) {
  if (!items) return;
  const uint32_t count = items.count();
  for (uint32_t i = 0; i < count; ++i) {
    const ReferenceLinePaintView line = items.line(static_cast<int32_t>(i));
    if (!line) continue;
    // The entry is reset before mapping, and the ends are stored only after the line is stroked,
    // so a skipped line stays in its reset state.
    ReferenceDrawnItem* const drawn = resetDrawnLine(context, line);
    core::Point a;
    core::Point b;
    if (!mapLine(context, line, points, a, b)) continue;
    com::ComPtr<grphcs::GraphicsPath> path = newReferencePath(*context.target);
    if (!path) continue;
    path->addLinePoints(a, b);
    if (isRecordingHits(context)) {
      ChartHitRegion region =
          segmentHitRegion(a.x, a.y, b.x, b.y, points ? 0 : 1, static_cast<int32_t>(i));
      region.itemKind = kLineItemCode;
      context.records->addReferenceHitRegion(region);
    }
    strokeReferenceLine(context, path.get(), line);
    if (drawn) {
      drawn->from = a;
      drawn->to = b;
    }
  }
}

// Must hold before familyOf runs, which follows the chart pointer, and before the mappings, which
// follow the calculation pointer.
bool paints(const PaintContext& context) {
  return context.target && context.chart && context.calculation;
}

}  // namespace

void drawReferenceBands(const PaintContext& context, ReferenceCollectionView valueBands,
                        ReferenceCollectionView pointBands) {
  if (!paints(context)) return;
  const Family family = familyOf(context);
  if (family == Family::None) return;
  if (family == Family::Radar) {
    drawRadarValuesReferenceBands(context, valueBands);
    drawRadarPointsReferenceBands(context, pointBands);
    return;
  }
  // The quality bands lie under a gauge's reference bands; the plot painter draws them first.
  if (family == Family::Gauge) {
    // A gauge has no use for the point bands here; they are ignored, as are its point lines in
    // drawReferenceLines.
    if (valueBands) drawGaugeReferenceBands(context, valueBands);
    return;
  }
  // Value bands go first, so point bands are painted over them where they cross.
  drawAxisBands(context, valueBands, false);
  drawAxisBands(context, pointBands, true);
  // On the 3-D types the band borders lie behind the series.
  if (family == Family::ColumnBar3D) {
    drawReferenceBandBorders(context, valueBands);
    drawReferenceBandBorders(context, pointBands);
  }
}

void drawReferenceLines(const PaintContext& context, ReferenceCollectionView valueBands,
                        ReferenceCollectionView pointBands, ReferenceCollectionView valueLines,
                        ReferenceCollectionView pointLines) {
  if (!paints(context)) return;
  const Family family = familyOf(context);
  if (family == Family::None) return;
  if (family == Family::Gauge) {
    if (valueLines) drawGaugeReferenceLines(context, valueLines);
    return;
  }
  if (family == Family::Radar) {
    drawReferenceBandBorders(context, valueBands);
    drawReferenceBandBorders(context, pointBands);
    drawRadarValuesReferenceLines(context, valueLines);
    drawRadarPointsReferenceLines(context, pointLines);
    return;
  }
  // ColumnBar3D is left out because its borders were already stroked in drawReferenceBands; doing
  // it here would stroke them twice. For the axis types, borders come before the lines, which stay
  // on top.
  if (family == Family::Axis) {
    drawReferenceBandBorders(context, valueBands);
    drawReferenceBandBorders(context, pointBands);
  }
  drawAxisLines(context, valueLines, false);
  drawAxisLines(context, pointLines, true);
}

}  // namespace chart
