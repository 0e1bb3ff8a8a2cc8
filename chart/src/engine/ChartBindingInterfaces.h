#pragma once
// The interfaces through which a host binds a chart: to its data object, and to the script object
// that represents the chart.
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"

namespace chart {

class Chart;
class ChartScriptSlots;

/// ids::kIID_ChartHostBinding: the host binds its data object to the chart, or unbinds it with
/// null; the chart then loads its series, points and values from the object.
struct ChartHostBinding : IUnknown {
  static constexpr IID iid = ids::kIID_ChartHostBinding;
  virtual void setHost(IUnknown* host) = 0;

 protected:
  ~ChartHostBinding() = default;
};

/// ids::kIID_ChartScriptBinding: the script wrapper that represents the chart (not counted by the
/// chart; null unbinds).
struct ChartScriptBinding : IUnknown {
  static constexpr IID iid = ids::kIID_ChartScriptBinding;
  virtual void setScriptObject(IUnknown* object) = 0;
  /// The chart itself, for the "Chart" script object that made it as its own chart (the script
  /// object's accessors take the whole chart; the main interface does not name it).
  virtual void giveChartTo(Chart*& out) = 0;
  /// The chart's script link, which the "Chart" script object reaches the chart through.
  virtual void giveScriptSlotsTo(ChartScriptSlots*& out) = 0;

 protected:
  ~ChartScriptBinding() = default;
};

}  // namespace chart
