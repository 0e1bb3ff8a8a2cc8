#pragma once
// The isometric graph types whose series are bands in the oblique view: CeilGraph (a roof over
// a floor), TapeGraph (a tape at the value's height) and Waterfall (the front profile only).
#include <cstdint>

namespace chart {

struct PaintContext;

/// Draws every displayed series of a CeilGraph, TapeGraph or Waterfall chart; nothing for
/// another type. Stops between series (and between tape pieces) once the paint deadline passed.
void drawIsometricSeries(const PaintContext& context);

/// Whether drawIsometricSeries draws chartType.
bool drawsIsometricSeriesType(int32_t chartType);

}  // namespace chart
