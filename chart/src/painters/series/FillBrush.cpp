/*
 * Gives the caller sole ownership of a fill brush, obtained through the monochrome cache or built
 * here.
 */
#include "painters/series/FillBrush.h"

#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "platform/grphcs/Brush.h"

namespace chart {

std::unique_ptr<grphcs::BrushBase> makeFillBrush(const PaintContext& paint, bool monochrome, uint32_t argb) {
  std::unique_ptr<grphcs::BrushBase> brush;
  // brushFor receives the still empty pointer by reference, and whatever it leaves there is
  // returned.
  if (monochrome && paint.monochromeBrushes)
    paint.monochromeBrushes->brushFor(argb, brush);
  else
    brush = std::make_unique<grphcs::BrushSpec>(argb);
  return brush;
}

}  // namespace chart
