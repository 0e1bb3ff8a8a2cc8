#pragma once
// The body of a WireframeSurface chart (a net of lines through the value vertices) and of a
// Honeycomb chart (walls standing on the base value between neighbouring vertices).
#include "painters/surface/SurfaceGrid.h"

namespace chart {

struct PaintContext;

/// Paints over grid (built for this paint by prepareSurfaceGrid; gaps are filled here when the
/// chart connects unskipped values). Stops before a row once the paint deadline has expired.
void drawWireframeSurface(const PaintContext& context, SurfaceGrid& grid);

/// Builds the grid and paints; nothing without series rows or points.
void paintWireframeSurface(const PaintContext& context);

}  // namespace chart
