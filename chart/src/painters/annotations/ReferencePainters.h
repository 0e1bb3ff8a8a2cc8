#pragma once
// The reference bands and lines of the annotations: the bands filled under the series, their
// borders and the lines over them, dispatched to the axis, 3-D column/bar, radar and gauge
// families. Each pass stores in the items the geometry their labels are placed at; any
// collection may be null.
#include <cstdint>

#include "paint/ReferenceItemViews.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Color.h"

namespace grphcs {
struct GraphicsPath;
struct IGraphics;
}  // namespace grphcs

namespace chart {

struct PaintContext;

void drawReferenceBands(const PaintContext& context, ReferenceCollectionView valueBands,
                        ReferenceCollectionView pointBands);
void drawReferenceLines(const PaintContext& context, ReferenceCollectionView valueBands,
                        ReferenceCollectionView pointBands, ReferenceCollectionView valueLines,
                        ReferenceCollectionView pointLines);

/// Strokes the border paths that the last band pass stored in the bands of collection.
void drawReferenceBandBorders(const PaintContext& context, ReferenceCollectionView collection);

}  // namespace chart
