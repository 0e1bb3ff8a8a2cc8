#pragma once
// What a chart object (dendrogram, Gantt chart, pivot chart) asks of the chart it aggregates
// beyond the chart's main interface: the owner link, the laid-out plot rectangles, and the quiet
// settings and counts with which the object fills the chart.
#include <cstdint>

#include "engine/SetOptions.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/core/Border.h"
#include "platform/core/Geometry.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct IChartObject;

/// The chart engine answers it; a chart object asks for it when it is given its chart and
/// borrows it for as long as it holds the chart.
struct OwnedChart : IUnknown {
  static constexpr IID iid = ids::kIID_OwnedChart;

  /// Keeps owner (not counted; null: none) and the owner's layout engine, and tells the host
  /// extension.
  virtual void setOwnerObject(IChartObject* owner) = 0;
  /// When a layout pass is pending: recalculates, lays the areas out and lets an owner that
  /// draws its plot draw it (recording its regions) into the plot content rectangle.
  virtual void ensureLaidOut() = 0;
  /// Whether the area rectangles are placed again on every layout; false after construction.
  virtual bool recomputesAreaRects() const = 0;
  /// Whether the vertical scroll position is in force.
  virtual bool hasVerticalScrollBar() = 0;
  virtual void getPlotAreaRect(core::Rect& out) = 0;
  /// The rectangle in which the owner draws its plot content.
  virtual void getPlotContentRect(core::Rect& out) = 0;
  /// The value scale, whose format the owner's plot area shows (borrowed).
  virtual IUnknown* getValueScale() = 0;
  /// value in format as the chart's scales write their numbers.
  virtual tql::WString formatScaleNumber(const core::LocalWString& format,
                                         const core::Numeric& value) const = 0;
  /// The chart's area border of the description around rect.
  virtual void drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border,
                              const core::Rect& rect, uint32_t background, uint32_t borderColor,
                              double angle) = 0;

  // The chart's own setters, with their options.
  virtual bool setChartType(int32_t value, SetOptions options) = 0;
  virtual void setHideBaseValue(bool value, SetOptions options) = 0;
  virtual void setOutline(bool value, SetOptions options) = 0;
  virtual void setPlotAreaBorder(const core::KyBorder& value, SetOptions options) = 0;
  virtual void setSeriesCount(int32_t count, CountOptions options) = 0;
  virtual void setPointCount(int32_t count, CountOptions options) = 0;
  virtual void setValue(int32_t point, int32_t series, const core::Value& value,
                        const core::Value& details, const tql::WString& toolTip,
                        bool toolTipFormatted, SetOptions options, bool skipRecalculation) = 0;

 protected:
  ~OwnedChart() = default;
};

}  // namespace chart
