#include "paint/TypeDispatch.h"

#include "engine/ChartProperties.h"
#include "paint/PaintContext.h"
#include "paint/TypeRenderer.h"

namespace chart {

BodyPainter bodyPainterFor(int32_t type) {
  if ((type >= 0 && type <= 7) || (type >= 26 && type <= 29)) return BodyPainter::LineAreaColumn;
  if ((type >= 8 && type <= 11) || type == 30 || type == 31) return BodyPainter::Bars;
  if (type == 12 || type == 13) return BodyPainter::Pie;
  if (type == 14 || type == 15) return BodyPainter::Stock;
  if (type >= 16 && type <= 20) return BodyPainter::Isometric;
  if (type == 21 || type == 32) return BodyPainter::WireframeSurface;
  if (type >= 22 && type <= 25) return BodyPainter::Surface;
  if (type >= 33 && type <= 37) return BodyPainter::Radar;
  if (type == 38) return BodyPainter::Gauge;
  if (type == 45 || type == 46) return BodyPainter::Donut;
  return BodyPainter::Renderer;
}

bool isSurfacePainter(BodyPainter painter) {
  return painter == BodyPainter::WireframeSurface || painter == BodyPainter::Surface;
}

void drawByChartType(const PaintContext& context) {
  if (!context.target) return;
  // The markup groups around the chart come from the markup tagger, which this build does not
  // have yet; without a tagger there are none.
  const BodyPainter painter = bodyPainterFor(context.chart->properties().ChartType);
  if (painter == BodyPainter::Renderer) {
    if (TypeRendererRef renderer = context.chart->findTypeRenderer()) renderer->paint(context);
    return;
  }
  // The painters of the chart-type families (line, area and column; bars; pie; stock; the
  // isometric graphs; the surfaces; radar; gauge; donut) are not built yet: their series are
  // not drawn, and the rest of the chart is painted around them.
}

}  // namespace chart
