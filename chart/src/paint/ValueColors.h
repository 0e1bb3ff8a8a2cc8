#pragma once
// The colours and outline pens that painters ask for a series, a point or a single value, and
// the order in which series are painted: per-point colours, the dimming of what the selection
// does not hold, the emphasis of the item under the pointer, the optional inversion, and the
// darker, wider outline of selected items.
#include <cstdint>
#include <vector>

#include "paint/PaintContext.h"

namespace grphcs {
struct PenSpec;
}

namespace chart {

/// What the render model's item tracker knows of the pointer: the current item (model series
/// and point; point -2 is a whole series, (-2, -2) nothing), the values the pointer has visited,
/// and the emphasis effects running for an item. The chart hands one to painters only while it
/// has a tracker.
class ItemEmphasis {
 public:
  struct Item {
    int32_t series = -2;
    int32_t point = -2;
  };
  virtual Item currentItem() const = 0;
  virtual bool wasVisited(int32_t series, int32_t point) const = 0;
  /// color with the running effects of (series, point) applied.
  virtual uint32_t applyEffects(int32_t series, int32_t point, uint32_t color) const = 0;
  /// True while nothing is current, nothing was visited and no effect runs, so that every value
  /// keeps the colour it would have without emphasis.
  virtual bool isIdle() const = 0;

 protected:
  ~ItemEmphasis() = default;
};

/// Colours are packed 0xAARRGGBB. Series indexes are display indexes unless said otherwise;
/// -1 is the summary series. Nothing here changes the chart.
class ValueColors {
 public:
  explicit ValueColors(const PaintContext& context) : m_context(context) {}

  /// The series' drawn colour; 0 (transparent) when there is no such series.
  uint32_t seriesColor(int32_t series) const;
  /// The point's own colour: from the palette when automatic, else resolved; opaque.
  uint32_t pointOwnColor(int32_t point) const;
  /// The point's own colour where the type allows it and the point's ColorPriority overrides the
  /// series' (Column, Column3D, Bar, Bar3D, BarGraph, PyramidGraph, Scatter, Bubble), else the
  /// series colour.
  uint32_t pointColor(int32_t series, int32_t point) const;
  /// color of model series modelSeries after inversion (invert), the emphasis effects, and the
  /// dimming of series that the selection does not involve.
  uint32_t applySelectionHighlight(uint32_t color, int32_t modelSeries, bool invert) const;
  uint32_t highlightedSeriesColor(int32_t series) const;
  /// The fill of one value: a selected, current or visited value keeps its colour.
  uint32_t valueColor(int32_t series, int32_t point, bool invert) const;
  /// The outline of one value: a selected one darker and twice as wide (at most a quarter of
  /// the column width for columns and bars), an unselected one black where the type and the
  /// Outline setting give outlines. False when the value gets none; selected, when given, tells
  /// whether it is selected.
  bool valueOutlinePen(int32_t series, int32_t point, grphcs::PenSpec& pen, bool* selected) const;
  /// False when valueOutlinePen gives no value of series an outline, so that a painter of many
  /// values need not ask for each.
  bool mayOutlineValues(int32_t series) const;
  bool seriesOutlinePen(int32_t series, grphcs::PenSpec& pen) const;
  /// Appends the display indexes in paint order: untouched series, series with selected values,
  /// selected series, then the hovered series.
  void buildSeriesPaintOrder(std::vector<int32_t>& order) const;

  /// The type draws outlines (its renderer answers for the types without a painter of ours).
  bool typeSupportsOutline() const;

 private:
  int32_t modelIndex(int32_t series) const;
  /// Values of model series modelSeries get the black outline when they are not selected.
  bool outlinesUnselectedValues(int32_t modelSeries) const;
  int64_t seriesId(int32_t modelSeries) const;
  int64_t pointId(int32_t point) const;
  ItemEmphasis::Item currentItem() const;
  /// The stroke-style words of outline pens on hosts after 8.3.12.
  void styleOutline(grphcs::PenSpec& pen) const;

  PaintContext m_context;
};

}  // namespace chart
