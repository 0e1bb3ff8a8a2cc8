#pragma once
// Which painter draws the series of a chart type.
#include <cstdint>

#include "engine/ChartTypes.h"

namespace chart {

struct PaintContext;

/// The painter families of the chart body; Renderer means the renderer object registered for
/// the type (the funnels, and whatever a value outside the known types asks for).
enum class BodyPainter : int32_t {
  LineAreaColumn,
  Bars,
  Pie,
  Stock,
  Isometric,
  WireframeSurface,
  Surface,
  Radar,
  Gauge,
  Donut,
  Renderer,
};

/// The family that draws chartType (a value without a name goes to the registry).
BodyPainter bodyPainterFor(ChartType chartType);

/// The surface families draw only with at least one series and one point.
bool isSurfacePainter(BodyPainter painter);

/// The series of the chart's current type inside the chart's markup group, through the family's
/// painter of the context's painters or the renderer registered for the type. Nothing without a
/// target; a family whose painter is not built, and a type without a renderer, draw nothing.
void drawByChartType(const PaintContext& context);

}  // namespace chart
