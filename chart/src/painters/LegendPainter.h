#pragma once
// The chart's legend in the legend area that the area layout placed: its items in a grid of
// columns and rows, the rectangle they take, their measures and the legend's scroll range.
#include <cstdint>
#include <memory>

#include "paint/PaintContext.h"
#include "platform/core/Geometry.h"

namespace grphcs {
class BrushBase;
}
namespace host {
struct LegendResizeMeasure;
}

namespace chart {

class SeriesTitleProviderView;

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

  /// Fills and frames the legend area, hands a custom model its extra part at the bottom, then
  /// draws the items: with a series title provider as an indented tree of its items with expand
  /// buttons, else one sample and one text per entry in as many columns as the widest entry
  /// allows (one column, from the scroll bar's first item, when the legend scrolls; texts wrap
  /// when even one column is too narrow and two lines fit). An item that does not fit below is
  /// not drawn. While the chart's legend regions are pending (and it does not draw into a
  /// foreign target) every drawn item records its region. Nothing without a target; only the
  /// area when the font fails, without items or when not even a sample fits across.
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
  /// The legend measured for a resize to legendWidth: measureItems, then measureItemHeight at
  /// legendWidth less borderWidths (the legend's left and right borders together), less the line
  /// height and 4. Not measured (all 0) when measureItems finds nothing to measure.
  host::LegendResizeMeasure measureForWidth(int32_t legendWidth, int32_t borderWidths) const;

  /// The legend content rectangle (source, or the chart's placed one) less the host's vertical
  /// scroll bar (16 pixels without a host extension) when the legend scrolls.
  static core::Rect itemsRect(const ChartSource& chart, const core::Rect* source);
  /// round(2 x scale factor), half away from zero, saturating, and never below 0: the gap around
  /// samples and texts.
  static int32_t twoPixelsScaled(const ChartSource& chart);

 private:
  struct Frame;
  void paintGrid(const Frame& frame) const;
  void paintTree(const Frame& frame, SeriesTitleProviderView provider) const;
  /// seriesKey: a trend-line entry's whole series identifier.
  void recordRegion(const Frame& frame, const core::Rect& box, int32_t first, int32_t second,
                    int32_t kind, bool textClipped, int64_t seriesKey = 0) const;
  /// The sample's fill: the colour, opaque black for black marker samples, or in monochrome
  /// output the pass's hatch of the colour.
  std::unique_ptr<grphcs::BrushBase> sampleBrush(const Frame& frame, uint32_t color,
                                                 bool black) const;

  PaintContext m_context;
};

}  // namespace chart
