#pragma once
// The chart's legend in the legend area that the area layout placed: its items in a grid of
// columns and rows, the rectangle they take, their measures and the legend's scroll range.
#include <cstdint>

#include "paint/PaintContext.h"
#include "platform/core/Geometry.h"

namespace chart {

/// What the legend's scroll bar needs, as computeScrolling found it.
struct LegendScrollRange {
  /// A measuring target could be made; without one every field is 0.
  bool measured = false;
  /// The items' rows do not fit the legend's content height.
  bool needed = false;
  /// The last item index, the rows of one page and the first shown item (clamped); set only
  /// when the bar is needed.
  int32_t last = 0;
  int32_t page = 0;
  int32_t first = 0;
};

/// Paints and measures the legend for one call; the context's pointers are borrowed for the
/// call. The items are the entries of ChartLegendPainter.
class LegendPainter {
 public:
  explicit LegendPainter(const PaintContext& context) : m_context(context) {}

  /// Fills and frames the legend area, then draws one sample and one text per entry, in as many
  /// columns as the widest entry allows (one column, from the scroll bar's first item, when the
  /// legend scrolls; texts wrap when even one column is too narrow and two lines fit). An entry
  /// that does not fit below is not drawn. Nothing without a target; only the area when the
  /// font fails, when the series titles come from the host's item store (whose tree legend is
  /// not built), without entries or when not even a sample fits across.
  void paint() const;

  /// Whether the legend needs its scroll bar, measured on a measuring target of its own in the
  /// legend font with the rows of the legend painter's entries; a custom model's heading height
  /// is taken off the content height. The context's target is not used.
  LegendScrollRange computeScrolling() const;

  /// The widest legend text and the line height on the context's target; false (nothing
  /// written) without texts, without a target or when the font fails.
  bool measureItems(int32_t& maxTextWidth, int32_t& lineHeight) const;
  /// The tallest legend text wrapped to textWidth on the context's target; maxHeight is left
  /// as it was without texts, without a target or when the font fails.
  void measureItemHeight(int32_t textWidth, int32_t& maxHeight) const;

  /// The legend content rectangle (source, or the chart's placed one) less the host's vertical
  /// scroll bar (16 pixels without a host extension) when the legend scrolls.
  static core::Rect itemsRect(const ChartSource& chart, const core::Rect* source);
  /// round(2 x scale factor), half away from zero, saturating, and never below 0: the gap around
  /// samples and texts.
  static int32_t twoPixelsScaled(const ChartSource& chart);

 private:
  PaintContext m_context;
};

}  // namespace chart
