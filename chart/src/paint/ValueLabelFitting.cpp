/*
 * Caps the width of value scale labels by the plot's size and shortens texts beyond that cap.
 */
#include "paint/ValueLabelFitting.h"

#include <algorithm>

#include "paint/TextFitting.h"

namespace chart {

int32_t valueLabelWidthLimit(const core::Rect& plot, bool horizontalScale, std::size_t count) {
  const int64_t width = int64_t{plot.right} - plot.left;
  const int64_t height = int64_t{plot.bottom} - plot.top;
  if (width <= 0 || height <= 0) return 0;
  if (!horizontalScale) return static_cast<int32_t>(width / 2);
  // Counting at least one label avoids dividing by zero. A plot 600 wide and 200 high with 4
  // labels gives max(100, 150) = 150.
  const int64_t sideBySide = width / static_cast<int64_t>(std::max<std::size_t>(count, 1));
  return static_cast<int32_t>(std::max(height / 2, sideBySide));
}

int32_t fitValueLabel(grphcs::IGraphics& target, const core::KyLogFont& font, int32_t limit,
                      tql::WString& text, int32_t width) {
  if (limit <= 0 || width <= limit) return width;
  return TextFitting::fitTextToWidth(target, font, text, limit);
}

}  // namespace chart
