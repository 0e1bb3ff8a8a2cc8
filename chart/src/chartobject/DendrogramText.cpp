/*
 * Cuts a text at its first line break and measures a text's width on a drawing target.
 */
#include "chartobject/DendrogramText.h"

#include "platform/grphcs/IGraphics.h"

namespace chart {

tql::WString firstLine(const tql::WString& text) {
  const std::u16string_view view = text.view();
  // A carriage return wins even when a line feed stands before it: "a", line feed, "b", carriage
  // return, "c" keeps the first line feed.
  std::size_t end = view.find(u'\r');
  if (end == std::u16string_view::npos) end = view.find(u'\n');
  if (end == std::u16string_view::npos) return text;
  return tql::WString(view.substr(0, end));
}

int32_t measureTextWidth(grphcs::IGraphics& target, const core::KyLogFont& font,
                         const tql::WString& text) {
  core::Rect box{};
  const std::u16string_view view = text.view();
  if (target.measureText(view.data(), static_cast<int32_t>(view.size()), 0, 0, font, 0, &box) < 0)
    return 0;
  return box.right - box.left;
}

}  // namespace chart
