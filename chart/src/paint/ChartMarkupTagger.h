#pragma once
// The tagger that a markup render installs on a chart: it opens and closes the markup groups
// around the chart, its plot area, series, values, legend items and labels on the drawing target.
#include <cstdint>
#include <span>

#include "paint/ChartItemRef.h"
#include "platform/com/Guid.h"
#include "platform/com/Identifiers.h"
#include "platform/com/Unknown.h"
#include "platform/core/Geometry.h"

namespace chart {

/// Calls come in matched pairs while the chart draws; the chart holds the tagger only while a
/// markup render runs.
struct ChartMarkupTagger : IUnknown {
  static constexpr IID iid = ids::kIID_ChartMarkupTagger;

  /// A group "class=chc" around the chart drawn in rect; origin is its bottom-left corner.
  virtual void beginChart(const core::Rect& rect, const core::Point& origin) = 0;
  /// A group "class=chpa" around the plot area; origin is the axes' origin.
  virtual void beginPlotArea(const core::Rect& rect, const core::Point& origin) = 0;
  /// "class=chs_" and the series number.
  virtual void beginSeries(int32_t series) = 0;
  virtual void endSeries(int32_t series) = 0;
  /// "class=chv_", the series number, "_" and the point number.
  virtual void beginValue(int32_t series, int32_t point) = 0;
  virtual void endValue(int32_t series, int32_t point) = 0;
  /// "class=chl_" and the first number, for item kinds 0 and 2 only (others open nothing).
  virtual void beginLegendItem(int32_t kind, int32_t first, int32_t second) = 0;
  virtual void endLegendItem(int32_t kind, int32_t first, int32_t second) = 0;
  /// "class=cht_" and the first number (a series index); the second is not part of the text.
  virtual void beginChtGroup(int32_t first, int32_t second) = 0;
  virtual void endChtGroup(int32_t first, int32_t second) = 0;
  /// A group for a drawn element of the render model: class="chs_" and the series number for a
  /// series (kind 0), class="chv_" with the series number, "_", the second value and " chs_" with
  /// the series number again for a value (kind 2); the series number is -2 when the chart does
  /// not know the id. Any other kind opens a group without attributes, so that endItem always
  /// has one to close.
  virtual void beginItem(const ChartItemRef& item) = 0;
  virtual void endItem() = 0;
  /// A legend entry of the render model: class="chl_" and the series number for kinds 0 and 3,
  /// otherwise a group without attributes.
  virtual void beginLegendItemQuoted(const ChartItemRef& item) = 0;
  virtual void endLegendItemQuoted() = 0;
  /// A group "class=chlbl" around a label.
  virtual void beginLabel() = 0;
  /// Closes the group that beginChart, beginPlotArea or beginLabel opened.
  virtual void endGroup() = 0;

 protected:
  ~ChartMarkupTagger() = default;
};

/// What a tagger may offer besides, asked for with QueryInterface: the groups of values of a
/// series that draw nothing (markers covered by the series' others), named a run at a time.
/// The same groups as beginValue and endValue of each point in turn.
struct ChartMarkupValueRuns : IUnknown {
  static constexpr IID iid = com::guid("{E236CD75-CB40-47E3-A6EA-41C1AA56A5F4}");

  virtual void emptyValues(int32_t series, std::span<const int32_t> points) = 0;

 protected:
  ~ChartMarkupValueRuns() = default;
};

}  // namespace chart
