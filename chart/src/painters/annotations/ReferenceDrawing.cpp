/*
 * Supplies the colour, path and pen steps that reference painters share. A painter gets a path
 * from newReferencePath, fills it with geometry and hands it to the band or line function, which
 * resolves the style's colour, applies the semitransparency and draws on the context's target.
 * Monochrome output drops fills and strokes in opaque black.
 */
#include "painters/annotations/ReferenceDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/ReferenceInterfaces.h"
#include "paint/ChartStyleView.h"
#include "paint/LinePen.h"
#include "paint/PaintContext.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

}  // namespace

// The alpha of the resolved colour is replaced, not combined: 70 percent gives 255 - 178.5 = 76.5,
// cut to 76.
uint32_t referenceColor(const PaintContext& context, const core::Color& color, double percent) {
  uint32_t argb = 0;
  context.chart->styleObject().resolveColor(argb, color);
  const double alpha = std::trunc(255.0 - 2.55 * percent);
  // Only the low byte counts; a percentage far outside 0..100 wraps as the byte does.
  const int64_t whole =
      std::isfinite(alpha) ? static_cast<int64_t>(std::clamp(alpha, -1e15, 1e15)) : 0;
  // At 110 percent the alpha is -25, whose low byte is 231.
  return (argb & 0x00FFFFFFu) | (static_cast<uint32_t>(whole & 0xFF) << 24);
}

com::ComPtr<grphcs::GraphicsPath> newReferencePath(grphcs::IGraphics& target) {
  com::ComPtr<grphcs::GraphicsPath> path;
  // Callers must test for null before adding geometry.
  if (FAILED(target.createPath(path.put()))) return {};
  return path;
}

void paintReferenceBand(const PaintContext& context, grphcs::GraphicsPath* fill,
                        grphcs::GraphicsPath* border, ReferenceBandPaintView band) {
  grphcs::IGraphics& target = *context.target;
  if (fill && !context.monochrome) {
    const grphcs::BrushSpec brush(
        referenceColor(context, band.effectiveColor(), band.semitransparencyPercent()));
    target.fillPath(&brush, fill, nullptr);
  }
  const core::KyLine& line = band.border();
  if (!border || line.kind() == 0) return;
  uint32_t color = kOpaqueBlack;
  if (!context.monochrome) {
    // Undefined gives the automatic 70; a percentage that is neither leaves the colour opaque.
    double percent = 0.0;
    band.borderSemitransparencyPercent(percent);
    color = referenceColor(context, band.effectiveBorderColor(), percent);
  }
  grphcs::PenSpec pen;
  makeLinePen(line.kind(), line.width(), color, pen, context.chart->scaleFactor());
  target.drawPath(&pen, border);
}

void strokeReferenceLine(const PaintContext& context, grphcs::GraphicsPath* path,
                         ReferenceLinePaintView line) {
  const core::KyLine& style = line.line();
  if (style.kind() == 0) return;
  const uint32_t color = context.monochrome ? kOpaqueBlack
                                            : referenceColor(context, line.effectiveColor(),
                                                             line.semitransparencyPercent());
  grphcs::PenSpec pen;
  // The chart's scale factor goes into the pen, so path coordinates must already be in target
  // pixels.
  makeLinePen(style.kind(), style.width(), color, pen, context.chart->scaleFactor());
  context.target->drawPath(&pen, path);
}

}  // namespace chart
