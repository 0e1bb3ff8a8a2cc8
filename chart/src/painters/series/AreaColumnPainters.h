#pragma once
// The area and column types of the line, area and column painter: each type's body is a routine
// of its own, called with the painter's series paint context (target, monochrome flag, label
// font and queue, value-axis label band). The area types run inside the painter's plot clip and
// queue no labels; the column types flush their own labels.
#include "engine/ChartTypes.h"

namespace chart {

struct PaintContext;
struct SeriesPaintContext;

using AreaColumnBody = void (*)(const PaintContext& paint, SeriesPaintContext& context);

/// Area.
void drawAreaChart(const PaintContext& paint, SeriesPaintContext& context);
/// StackedArea.
void drawStackedAreaChart(const PaintContext& paint, SeriesPaintContext& context);
/// NormalizedArea.
void drawNormalizedAreaChart(const PaintContext& paint, SeriesPaintContext& context);
/// Column and Column3D.
void drawColumnChart(const PaintContext& paint, SeriesPaintContext& context);
/// StackedColumn and StackedColumn3D.
void drawStackedColumnChart(const PaintContext& paint, SeriesPaintContext& context);
/// NormalizedColumn and NormalizedColumn3D.
void drawNormalizedColumnChart(const PaintContext& paint, SeriesPaintContext& context);

/// The body that draws type, or null for a type that is no area or column type or whose body
/// this build does not have yet: such a type is not drawn, and the painter coverage says so.
AreaColumnBody areaColumnBodyFor(ChartType type);

}  // namespace chart
