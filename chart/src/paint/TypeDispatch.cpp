#include "paint/TypeDispatch.h"

#include "engine/ChartProperties.h"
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
    default:
      return BodyPainter::Renderer;
  }
}

bool isSurfacePainter(BodyPainter painter) {
  return painter == BodyPainter::WireframeSurface || painter == BodyPainter::Surface;
}

void drawByChartType(const PaintContext& context) {
  if (!context.target) return;
  // The markup groups around the chart come from the markup tagger, which this build does not
  // have yet; without a tagger there are none.
  const BodyPainter painter = bodyPainterFor(chartTypeOf(context.chart->properties().ChartType));
  if (painter == BodyPainter::Renderer) {
    if (TypeRendererRef renderer = context.chart->findTypeRenderer()) renderer->paint(context);
    return;
  }
  // The painters of the chart-type families (line, area and column; bars; pie; stock; the
  // isometric graphs; the surfaces; radar; gauge; donut) are not built yet: their series are
  // not drawn, and the rest of the chart is painted around them.
}

}  // namespace chart
