#include "paint/TypeDispatch.h"

#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartPainters.h"
#include "paint/MarkupScopes.h"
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

const ChartPainters& paintersOf(const PaintContext& context) {
  return context.painters ? *context.painters : builtInPainters();
}

namespace {

void call(ChartPainters::Painter painter, const PaintContext& context) {
  if (painter) painter(context);
}

}  // namespace

void drawByChartType(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation) return;
  const ChartPainters& painters = paintersOf(context);
  const ChartCalculator& calculation = *context.calculation;
  ChartMarkupScope group(context.tagger, calculation.plotRect);
  const BodyPainter family = bodyPainterFor(context.chart->properties().ChartType);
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
      if (painters.pie)
        painters.pie(context, 0.0,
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
      if (TypeRendererRef renderer = context.chart->findTypeRenderer()) renderer->paint(context);
      break;
  }
}

}  // namespace chart
