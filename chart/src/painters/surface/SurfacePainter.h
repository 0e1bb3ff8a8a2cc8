#pragma once
// The body of the filled surface types: Surface (cells coloured by the series of their two rows),
// ShadedSurface, ConvexSurface and ConcaveSurface (the surface colour shaded by the slope of each
// face), with walls down to the base value where cells lack corners.
#include "painters/surface/SurfaceGrid.h"

namespace chart {

struct PaintContext;

/// Paints the cells between neighbouring rows and points over grid (built for this paint by
/// prepareSurfaceGrid; gaps are filled here when the chart connects unskipped values). Stops
/// before a row once the paint deadline has expired.
void drawSurface(const PaintContext& context, SurfaceGrid& grid);

/// Builds the grid and paints; nothing without series rows or points.
void paintSurface(const PaintContext& context);

}  // namespace chart
