/*
 * Builds one shared table of painter slots on first use and answers, from a table's slots, whether
 * the series of a chart type get drawn. The query takes the table as a parameter, so a replacement
 * table installed by a host is judged by the same rules as the built-in one.
 */
#include "paint/ChartPainters.h"

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/TypeDispatch.h"
#include "painters/scatter/ScatterPainters.h"

namespace chart {

const ChartPainters& builtInPainters() {
  // Each family of painters fills its own slots; a slot whose painter is not built stays empty.
  static const ChartPainters painters = [] {
    ChartPainters table;
    registerScatterPainters(table);
    return table;
  }();
  return painters;
}

bool drawsSeriesOf(const ChartPainters& painters, int32_t type) {
  // Numbers that name no chart type end here, before chartTypeOf converts them.
  if (!isNamedChartType(type)) return false;
  // Settled ahead of the switch, since a plot slot of their own draws these types and not a body
  // painter.
  if (isScatterOrBubbleType(chartTypeOf(type))) return painters.scatterPlot != nullptr;
  switch (bodyPainterFor(chartTypeOf(type))) {
    case BodyPainter::LineAreaColumn:
      return painters.lineAreaColumn != nullptr;
    case BodyPainter::Bars:
      return painters.bars != nullptr;
    case BodyPainter::Pie:
      return painters.pie != nullptr;
    case BodyPainter::Stock:
      return painters.stock != nullptr;
    case BodyPainter::Isometric:
      return painters.isometric != nullptr;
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
  // Reached only for a family that has no case above.
  return false;
}

}  // namespace chart
