/*
 * Assembles the table of built-in painter functions and tells whether a given table can draw the
 * series of a chart type. builtInPainters fills one shared table, while drawsSeriesOf works on
 * whatever table it is handed, so it tests entries for null. Its choice of entry follows
 * bodyPainterFor, except for Scatter and Bubble, which it settles beforehand.
 */
#include "paint/ChartPainters.h"

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/TypeDispatch.h"
#include "painters/annotations/LabelBox.h"
#include "painters/annotations/ReferenceLabels.h"
#include "painters/annotations/ReferencePainters.h"
#include "painters/funnel/FunnelPainter.h"
#include "painters/gauge/GaugePainter.h"
#include "painters/gauge/GaugeQualityBandsPainter.h"
#include "painters/isometric/IsometricPainter.h"
#include "painters/legacy/LegacyDataTablePainter.h"
#include "painters/pie/DonutPainter.h"
#include "painters/pie/PiePainter.h"
#include "painters/radar/RadarPainter.h"
#include "painters/scales/ScalePainter.h"
#include "painters/scatter/ScatterPainters.h"
#include "painters/series/BarPainter.h"
#include "painters/series/LineAreaColumnPainter.h"
#include "painters/series/StockPainter.h"
#include "painters/surface/SurfacePainter.h"
#include "painters/surface/WireframeSurfacePainter.h"
#include "painters/trendlines/TrendlinePainter.h"

namespace chart {

namespace {

// The name check must come first, so that chartTypeOf is reached only with numbers that stand for
// a named type; other numbers give false.
bool lineAreaColumnDrawsType(int32_t type) {
  return isNamedChartType(type) && drawsLineAreaColumnType(chartTypeOf(type));
}

}  // namespace

// The table is built on the first call and the same object is returned from then on, so the
// reference stays valid across calls. It is const: a caller that wants different painters has to
// change a copy.
const ChartPainters& builtInPainters() {
  // The chart-type families, the scatter plot, the scales, the data table and the annotations
  // have painters of their own.
  static const ChartPainters painters = [] {
    ChartPainters built;
    built.gauge = drawGauge;
    built.gaugeQualityBands = drawGaugeQualityBands;
    built.funnel = drawFunnel;
    built.radar = drawRadar;
    built.lineAreaColumn = &drawLineAreaColumn;
    built.lineAreaColumnDraws = &lineAreaColumnDrawsType;
    built.pie = &drawPieChart;
    built.donut = &drawDonutChart;
    built.scales = paintScales;
    built.pointScaleLabels = paintPointScaleLabels;
    // Hosts before 8.3.11 paint the data table themselves; later ones draw it as a scale element.
    built.dataTable = drawLegacyDataTable;
    built.bars = &drawBars;
    built.stock = &drawStock;
    built.wireframeSurface = &paintWireframeSurface;
    built.surface = &paintSurface;
    // Takes the table itself, to add the scatter entries that aren't assigned here by name.
    registerScatterPainters(built);
    built.isometric = &drawIsometric;
    built.isometricDraws = &drawsIsometricType;
    built.pointOverlays = &drawTrendlineOverlays;
    // Reference bands and lines of the annotations.
    built.referenceBands = drawReferenceBands;
    built.referenceLines = drawReferenceLines;
    built.referenceLabels = drawReferenceLabels;
    built.inflateLabelBox = inflateLabelBox;
    built.computeLabelRect = computeLabelRect;
    built.drawLabelText = drawLabelText;
    return built;
  }();
  return painters;
}

bool drawsSeriesOf(const ChartPainters& painters, int32_t type) {
  if (!isNamedChartType(type)) return false;
  // Decided ahead of the switch, so the answer for these two types rests on scatterPlot alone.
  if (isScatterOrBubbleType(chartTypeOf(type))) return painters.scatterPlot != nullptr;
  switch (bodyPainterFor(chartTypeOf(type))) {
    case BodyPainter::LineAreaColumn:
      // The painter must be present, and the optional predicate can then narrow it by type. A null
      // predicate means no restriction: a table with lineAreaColumn set and lineAreaColumnDraws
      // null accepts every type dispatched to this case.
      return painters.lineAreaColumn != nullptr &&
             (!painters.lineAreaColumnDraws || painters.lineAreaColumnDraws(type));
    case BodyPainter::Bars:
      return painters.bars != nullptr;
    case BodyPainter::Pie:
      return painters.pie != nullptr;
    case BodyPainter::Stock:
      return painters.stock != nullptr;
    case BodyPainter::Isometric:
      return painters.isometric != nullptr &&
             (!painters.isometricDraws || painters.isometricDraws(type));
    case BodyPainter::WireframeSurface:
      return painters.wireframeSurface != nullptr;
    case BodyPainter::Surface:
      return painters.surface != nullptr;
    case BodyPainter::Radar:
      return painters.radar != nullptr;
    case BodyPainter::Gauge:
      return painters.gauge != nullptr;
    case BodyPainter::Donut:
      return painters.donut != nullptr;
    case BodyPainter::Renderer:
      // The funnel types, whose renderers the chart registers at construction.
      return painters.funnel != nullptr;
  }
  // The switch has no default, so a BodyPainter value without a case of its own ends up here and
  // counts as not drawn.
  return false;
}

}  // namespace chart
