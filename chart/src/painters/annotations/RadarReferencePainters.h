#pragma once
// The reference bands and lines of a radar chart: values bands are rings between two radii,
// points bands sectors between two spokes, values lines outlines around the centre and points
// lines spokes. The outlines are circles or polygons through the spokes, as the chart's radar
// scale. Nothing is drawn while the calculation has no radar to draw on.
#include "paint/ReferenceItemViews.h"

namespace chart {

struct PaintContext;

/// Fill the values bands (rings) and store their polar label geometry and border paths.
void drawRadarValuesReferenceBands(const PaintContext& context, ReferenceCollectionView collection);
/// Fill the points bands (sectors) and store their polar label geometry and border paths.
void drawRadarPointsReferenceBands(const PaintContext& context, ReferenceCollectionView collection);
/// Stroke the values lines (outlines around the centre) and store their polar label geometry.
void drawRadarValuesReferenceLines(const PaintContext& context, ReferenceCollectionView collection);
/// Stroke the points lines (spokes) and store their polar label geometry.
void drawRadarPointsReferenceLines(const PaintContext& context, ReferenceCollectionView collection);

}  // namespace chart
