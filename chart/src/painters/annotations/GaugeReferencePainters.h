#pragma once
// The values reference bands and lines of a Gauge chart: a band is a ring sector of the gauge's
// scale arc, filled and outlined in one pass; a line is a radial segment across the arc.
#include "paint/ReferenceItemViews.h"

namespace chart {

struct PaintContext;

/// Fill and outline the bands and store their polar label geometry.
void drawGaugeReferenceBands(const PaintContext& context, ReferenceCollectionView collection);
/// Stroke the lines strictly inside the scale and store their polar label geometry.
void drawGaugeReferenceLines(const PaintContext& context, ReferenceCollectionView collection);

}  // namespace chart
