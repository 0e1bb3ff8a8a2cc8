/*
 * Routes the drawing of a chart's series: the chart type is mapped to a painter family, and the
 * family selects one entry of the context's painter table, or of the built-in table when the
 * context brings none. The renderer family bypasses the table and asks the chart for a renderer
 * object. A context without target, chart or calculation is turned away before anything else is
 * read.
 */
#include "paint/TypeDispatch.h"

#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartPainters.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/TypeRenderer.h"

namespace chart {

BodyPainter bodyPainterFor(ChartType type) {
  using enum ChartType;
  switch (type) {
    case Line:
    case Step:
    case Area:
    case StackedArea:
    case Column:
    case StackedColumn:
    case Column3D:
    case StackedColumn3D:
    case StackedLine:
    case NormalizedArea:
    case NormalizedColumn:
    case NormalizedColumn3D:
      return BodyPainter::LineAreaColumn;
    case Bar:
    case StackedBar:
    case Bar3D:
    case StackedBar3D:
    case NormalizedBar:
    case NormalizedBar3D:
      return BodyPainter::Bars;
    case Pie:
    case Pie3D:
      return BodyPainter::Pie;
    case Stock:
    case OpenHighLowClose:
      return BodyPainter::Stock;
    case BarGraph:
    case CeilGraph:
    case TapeGraph:
    case PyramidGraph:
    case Waterfall:
      return BodyPainter::Isometric;
    case WireframeSurface:
    case Honeycomb:
      return BodyPainter::WireframeSurface;
    case Surface:
    case ConvexSurface:
    case ConcaveSurface:
    case ShadedSurface:
      return BodyPainter::Surface;
    case RadarLine:
    case RadarArea:
    case RadarStackedLine:
    case RadarStackedArea:
    case RadarNormalizedArea:
      return BodyPainter::Radar;
    case Gauge:
      return BodyPainter::Gauge;
    case Donut:
    case Donut3D:
      return BodyPainter::Donut;
    // Takes the types not listed above as well as values outside the enum, so a new type without a
    // case here ends up at the registry.
    default:
      return BodyPainter::Renderer;
  }
}

bool isSurfacePainter(BodyPainter painter) {
  return painter == BodyPainter::WireframeSurface || painter == BodyPainter::Surface;
}

const ChartPainters& paintersOf(const PaintContext& context) {
  return context.painters ? *context.painters : builtInPainters();
}

namespace {

// Lets a painter table leave entries null, for the families whose painter takes only the context.
void call(ChartPainters::Painter painter, const PaintContext& context) {
  if (painter) painter(context);
}

}  // namespace

void drawByChartType(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation) return;
  const ChartPainters& painters = paintersOf(context);
  const ChartCalculator& calculation = *context.calculation;
  // Declared before the surface test, so its lifetime spans the painter call and also the early
  // return for a surface without data.
  ChartMarkupScope group(context.tagger, calculation.plotRect);
  const BodyPainter family = bodyPainterFor(chartTypeOf(context.chart->properties().ChartType));
  if (isSurfacePainter(family) &&
      (context.chart->displayedSeriesCount() < 1 || context.chart->pointCountInUse() < 1))
    return;
  switch (family) {
    case BodyPainter::LineAreaColumn:
      call(painters.lineAreaColumn, context);
      break;
    case BodyPainter::Bars:
      call(painters.bars, context);
      break;
    case BodyPainter::Pie:
      // This painter takes two more arguments, so it cannot go through call. Widening before the
      // subtraction keeps a difference such as 2000000000 - (-2000000000) = 4000000000, which 32
      // bits cannot hold.
      if (painters.pie)
        painters.pie(
            context, 0.0,
            static_cast<double>(int64_t{calculation.pieBoxRight} - calculation.pieBoxLeft));
      break;
    case BodyPainter::Stock:
      call(painters.stock, context);
      break;
    case BodyPainter::Isometric:
      call(painters.isometric, context);
      break;
    case BodyPainter::WireframeSurface:
      call(painters.wireframeSurface, context);
      break;
    case BodyPainter::Surface:
      call(painters.surface, context);
      break;
    case BodyPainter::Radar:
      call(painters.radar, context);
      break;
    case BodyPainter::Gauge:
      call(painters.gauge, context);
      break;
    case BodyPainter::Donut:
      call(painters.donut, context);
      break;
    case BodyPainter::Renderer:
      // The local reference keeps the renderer alive until paint returns.
      if (TypeRendererRef renderer = context.chart->findTypeRenderer()) renderer->paint(context);
      break;
  }
}

}  // namespace chart
