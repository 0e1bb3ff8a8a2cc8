#include "paint/ValueLabelFitting.h"

#include <algorithm>

#include "paint/TextFitting.h"

namespace chart {

int32_t valueLabelWidthLimit(const core::Rect& plot) {
  const int64_t width = int64_t{plot.right} - plot.left;
  const int64_t height = int64_t{plot.bottom} - plot.top;
  if (width <= 0 || height <= 0) return 0;
  return static_cast<int32_t>(std::min(width, height) / 2);
}

int32_t fitValueLabel(grphcs::IGraphics& target, const core::KyLogFont& font,
                      const core::Rect& plot, tql::WString& text, int32_t width) {
  const int32_t limit = valueLabelWidthLimit(plot);
  if (limit <= 0 || width <= limit) return width;
  return TextFitting::fitTextToWidth(target, font, text, limit);
}

}  // namespace chart
