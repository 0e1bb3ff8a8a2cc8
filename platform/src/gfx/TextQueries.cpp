/*
 * Answers text-size questions in two steps: the ops helpers check the arguments, then the layout
 * functions compute a box from the checked values. Nothing is kept between calls, and the widths
 * come from the measurer that the caller passes in. The checks run before any layout, so bad input
 * is refused before the measurer is asked.
 */
#include "TextQueries.h"

#include "platform/grphcs/DrawOperations.h"

namespace grphcs::textquery {

core::Rect measureBlock(const TextMeasurer& measurer, const char16_t* text, int32_t length,
                        const core::Rect& bounds, const core::KyLogFont& font,
                        const TextOptions& options) {
  const std::u16string_view captured = ops::checkedText(text, length);
  const core::KyLogFont& f = ops::checkedFont(font);
  const TextOptions o = ops::captureOptions(options);
  return measureLayoutInBox(measurer, captured, f, bounds, o);
}

core::Rect measureAtPoint(const TextMeasurer& measurer, const char16_t* text, int32_t length,
                          int32_t x, int32_t y, const core::KyLogFont& font,
                          const TextOptions& options, int32_t mode) {
  const std::u16string_view captured = ops::checkedText(text, length);
  const core::KyLogFont& f = ops::checkedFont(font);
  const TextOptions o = ops::captureOptions(options);
  // The mode is held to 0..2 but does not reach the layout, so it cannot change the box.
  ops::captureRange(mode, 0, 2);
  return measureLayoutAtPoint(measurer, captured, f, x, y, o);
}

core::Rect measureText(const TextMeasurer& measurer, const char16_t* text, int32_t length,
                       int32_t x, int32_t y, const core::KyLogFont& font, int32_t flag) {
  const std::u16string_view captured = ops::checkedText(text, length);
  const core::KyLogFont& f = ops::checkedFont(font);
  ops::captureRange(flag, 0, 1);
  // Default options stand in for the caller's, since this query takes none; flag is only
  // range-checked.
  return measureLayoutAtPoint(measurer, captured, f, x, y, TextOptions{});
}

core::Rect measureCell(const TextMeasurer& measurer, const char16_t* text, int32_t count, int32_t x,
                       int32_t y, const core::KyLogFont& font, int32_t flag) {
  const std::u16string_view captured = ops::checkedText(text, count);
  const core::KyLogFont& f = ops::checkedFont(font);
  ops::captureRange(flag, 0, 1);
  // The whole run becomes one line, so a line break inside it does not start another, unlike in
  // measureText.
  return layoutRun(measurer, captured, f, x, y).pixelBox();
}

int32_t fontHeight(const TextMeasurer& measurer, const core::KyLogFont& font) {
  // Ascent plus descent: with FixedTextMeasurer and an lfHeight of -20 that is 20 + (20 + 3) / 4 =
  // 25.
  return measurer.metrics(ops::checkedFont(font)).lineHeight();
}

int32_t drawTextExMode(int32_t mode) {
  return ops::captureRange(mode, kDrawTextExDraw, kDrawTextExMeasureOnly);
}

}  // namespace grphcs::textquery
