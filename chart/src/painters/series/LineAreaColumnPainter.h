#pragma once
// The body of the axis charts with one vertical value axis: Line, Step, StackedLine and the area
// and column types. It sets up what they share (label font, the series paint context with its
// label queue, the value-axis label band) and sends each type to its routine.
#include "engine/ChartTypes.h"

namespace chart {

struct PaintContext;

/// The chart body of those types onto the context's target; nothing without series or points,
/// before the animation has progressed, or for another type.
void drawLineAreaColumn(const PaintContext& paint);

/// Whether drawLineAreaColumn draws the series of type (a type outside its family: false).
bool drawsLineAreaColumnType(ChartType type);

}  // namespace chart
