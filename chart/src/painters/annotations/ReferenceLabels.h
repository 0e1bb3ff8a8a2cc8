#pragma once
// The labels of reference bands and lines on the axis types, placed at the rectangle or segment
// that the band and line painting stored on each item in the same paint.
#include "paint/ReferenceItemViews.h"
#include "platform/core/Geometry.h"

namespace chart {

struct PaintContext;

void drawReferenceLabels(const PaintContext& context, const core::Rect& plot,
                         ReferenceCollectionView valueBands, ReferenceCollectionView pointBands,
                         ReferenceCollectionView valueLines, ReferenceCollectionView pointLines);

}  // namespace chart
