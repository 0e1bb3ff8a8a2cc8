/*
 * Measures the text with the caller's options, then draws it once, overriding the horizontal
 * alignment only on overflow.
 */
#include "paint/TextInRect.h"

#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

void drawTextInRect(grphcs::IGraphics* target, const grphcs::BrushBase* brush,
                    const core::KyLogFont& font, const char16_t* text, int32_t,
                    const core::Rect* rect, grphcs::TextOptions* options) {
  if (!target || !text || !rect || !options) return;
  core::Rect measured;
  // A failed measurement counts as fitting, so the text is still drawn; equal widths fit too, so
  // 50 in 50 keeps the caller's alignment.
  const bool wider =
      SUCCEEDED(target->measureTextEx(text, -1, 0, 0, font, *options, &measured, 2)) &&
      measured.width() > rect->width();
  if (!wider) {
    target->drawText(text, -1, *rect, font, brush, *options);
    return;
  }
  options->anchorMode = 0;
  target->drawText(text, -1, *rect, font, brush, *options);
  options->anchorMode = 1;
}

}  // namespace chart
