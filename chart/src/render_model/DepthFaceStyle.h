#pragma once
// What the 3-D point views do alike with the faces and walls that show a point's depth.
#include <cstdint>

#include "paint/ChartItemRef.h"
#include "paint/DrawStyle.h"

namespace chart {

class ShapeElement;
class ViewContext;

/// Binds the face's style and then its geometry animator through the context (none without one),
/// animates it to style and makes it a visible face of the point's value that takes no hits.
void configureDepthFace(ShapeElement& face, ViewContext* context, const ChartItemRef& item,
                        const DrawStyle& style);

/// style with its brush colour darkened by percent (lightened for a negative one) when light is
/// on; the style itself otherwise.
DrawStyle litStyle(DrawStyle style, bool light, int32_t percent);

}  // namespace chart
