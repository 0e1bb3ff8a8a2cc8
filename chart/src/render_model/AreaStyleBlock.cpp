/*
 * Reads an entry's text style and font from its look, or from defaults without one.
 */
#include "render_model/AreaStyleBlock.h"

namespace chart {

const DrawStyle& AreaStyleBlock::textStyle() const {
  static const DrawStyle kDefault;
  return textLook ? textLook->style : kDefault;
}

const core::Font& AreaStyleBlock::font() const {
  static const core::Font kDefault;
  return textLook ? textLook->font : kDefault;
}

void AreaStyleBlock::setTextLook(const DrawStyle& style, const core::Font& font) {
  // Replaces the pointer, so entries sharing the old look keep it.
  textLook = std::make_shared<const LegendTextLook>(LegendTextLook{style, font});
}

}  // namespace chart
