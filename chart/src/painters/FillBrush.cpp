/*
 * Chooses between a solid brush and one from a monochrome cache, and hands its ownership to the
 * caller.
 */
#include "painters/FillBrush.h"

#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "platform/grphcs/Brush.h"

namespace chart {

std::unique_ptr<grphcs::BrushBase> makeFillBrush(const PaintContext& context, uint32_t argb) {
  if (!context.monochrome) return std::make_unique<grphcs::BrushSpec>(argb);
  std::unique_ptr<grphcs::BrushBase> brush;
  if (context.monochromeBrushes) {
    context.monochromeBrushes->brushFor(argb, brush);
  } else {
    MonochromeBrushCache own;
    own.brushFor(argb, brush);
  }
  // Falls back to the solid colour when the cache delivered no brush, which keeps the result
  // non-null.
  if (!brush) brush = std::make_unique<grphcs::BrushSpec>(argb);
  return brush;
}

}  // namespace chart
