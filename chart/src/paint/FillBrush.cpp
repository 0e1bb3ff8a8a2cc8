/*
 * Tries the context's monochrome cache first, then a temporary cache if the caller asked for one,
 * and falls back to a solid brush.
 */
#include "paint/FillBrush.h"

#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "platform/grphcs/Brush.h"

namespace chart {

std::unique_ptr<grphcs::BrushBase> makeFillBrush(const PaintContext& context, bool monochrome,
                                                 uint32_t argb, UncachedMonochrome uncached) {
  std::unique_ptr<grphcs::BrushBase> brush;
  if (monochrome && context.monochromeBrushes) {
    context.monochromeBrushes->brushFor(argb, brush);
  } else if (monochrome && uncached == UncachedMonochrome::OwnCache) {
    MonochromeBrushCache own;
    own.brushFor(argb, brush);
  }
  // This also covers a cache that left brush null, which keeps the result non-null.
  if (!brush) brush = std::make_unique<grphcs::BrushSpec>(argb);
  return brush;
}

}  // namespace chart
