/*
 * Measures a text one character at a time and returns the rectangles in text order, each taken at
 * the same origin, so they give sizes and not positions along the line.
 */
#include "render_model/TextElementBase.h"

#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {
constexpr int32_t kMeasureExtent = 2;
}  // namespace

std::vector<core::Rect> measureCharacters(grphcs::IGraphics* target, const tql::WString& text,
                                          const core::KyLogFont& font,
                                          const grphcs::TextOptions& options) {
  std::vector<core::Rect> rects;
  if (!target) return rects;
  grphcs::TextOptions single = options;
  single.anchorMode = 0;
  rects.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    core::Rect box;
    // A failed call still adds a rectangle, so entry i belongs to character i.
    if (FAILED(target->measureTextEx(text.data() + i, 1, 0, 0, font, single, &box, kMeasureExtent)))
      box = core::Rect();
    rects.push_back(box);
  }
  return rects;
}

}  // namespace chart
