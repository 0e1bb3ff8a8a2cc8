#pragma once
// The chart's title in the title area that the area layout placed.
#include "paint/PaintContext.h"

namespace chart {

/// Paints the title area for one paint call; the context's pointers are borrowed for the call.
class TitlePainter {
 public:
  explicit TitlePainter(const PaintContext& context) : m_context(context) {}

  /// Fills and frames the title area, then draws the title text in the title font, anchored and
  /// wrapped by whether it fits the content rectangle: centred when it fits its width or twice
  /// its height fits, wrapped when it may take two lines. Monochrome output draws the text
  /// black. Nothing without a target; only the area without a text or when the font or the
  /// measure fails.
  void paint() const;

 private:
  PaintContext m_context;
};

}  // namespace chart
