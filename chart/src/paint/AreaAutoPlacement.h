#pragma once
// Where the title and the legend go when their placement is automatic or a side of the chart,
// and how much room they take from the plot; the same for the chart's own layout and for the
// render model's area views, which measure the areas each in their own way.
#include <cstdint>
#include <functional>

#include "platform/core/Geometry.h"

namespace chart {

/// The placed title and legend and the room they take on each side of the chart rectangle.
struct AutoPlacement {
  core::Rect title;
  core::Rect legend;
  int64_t marginLeft = 0;
  int64_t marginTop = 0;
  int64_t marginRight = 0;
  int64_t marginBottom = 0;

  /// The chart rectangle less the four margins (saturating).
  core::Rect plotRect(const core::Rect& chartRect) const;
};

/// Measures the title for a largest width (never 0: the chart's width stands for "no limit").
using TitleMeasure = std::function<core::Size(int32_t maxWidth)>;
/// Measures the legend of a placement mode (1 Left, 2 Right, 3 Top, 4 Bottom) for a height limit
/// (0: the measure's own default).
using LegendMeasure = std::function<core::Size(int32_t legendMode, int32_t limit)>;

/// Legend Auto (0) becomes Right; title Auto becomes LeftTop beside a left legend, RightTop
/// beside a right one, Top otherwise. Only the areas flagged automatic are placed: a title and
/// legend on the same side share one column of one width, a legend on the side opposite the title
/// is placed first, otherwise the title is placed first and the legend in what remains (a quarter
/// of its height for a top or bottom legend).
AutoPlacement placeTitleAndLegend(const core::Rect& chartRect, int32_t legendMode,
                                  int32_t titleMode, bool legendAuto, bool titleAuto,
                                  const TitleMeasure& measureTitle,
                                  const LegendMeasure& measureLegend);

}  // namespace chart
