#pragma once
// How the chart engine object binds the small script objects it hands out: the owner gives each
// its chart (kept as a plain pointer: the chart owns the objects' lifetimes, not the other way
// round) and takes it away when the chart goes, after which the object reports that its chart is
// gone.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"

namespace chart {

struct IChart;

/// The binding of an area object ("ChartTitleArea", "ChartLegendArea", "ChartPlotArea").
struct ChartAreaBinding : IUnknown {
  static constexpr IID iid = ids::kIID_ChartAreaBinding;
  virtual void attachChart(IChart* chart) = 0;
  virtual void detachChart() = 0;

 protected:
  ~ChartAreaBinding() = default;
};

/// The binding of an item object: its chart and the identifier of its point or series.
struct ChartItemBinding : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemBinding;
  virtual void bind(IChart* chart, int64_t id) = 0;
  /// The bound chart (not counted); null while unbound or once the chart has gone.
  virtual IChart* getChart() = 0;
  virtual int64_t getId() = 0;
  virtual void detach() = 0;

 protected:
  ~ChartItemBinding() = default;
};

/// The item binding of a "ChartPoint" object.
struct ChartPointBinding : ChartItemBinding {
  static constexpr IID iid = ids::kIID_ChartPointBinding;
  virtual int64_t getPointId() = 0;

 protected:
  ~ChartPointBinding() = default;
};

/// The item binding of a "ChartSeries" object.
struct ChartSeriesBinding : ChartItemBinding {
  static constexpr IID iid = ids::kIID_ChartSeriesBinding;
  virtual int64_t getSeriesId() = 0;

 protected:
  ~ChartSeriesBinding() = default;
};

/// The binding of a "ChartValue" object: its chart and the series and point of its value cell.
struct ChartValueBinding : IUnknown {
  static constexpr IID iid = ids::kIID_ChartValueBinding;
  virtual void bind(IChart* chart, int64_t seriesId, int64_t pointId) = 0;
  /// Both identifiers; either out may be null.
  virtual void getIds(int64_t* seriesId, int64_t* pointId) = 0;
  virtual void detach() = 0;

 protected:
  ~ChartValueBinding() = default;
};

/// The binding of a collection object: the same two operations as an area's, under the
/// collection's own identifier (Binding::iid below).
template <const IID& kIid>
struct ChartCollectionBinding : IUnknown {
  static constexpr IID iid = kIid;
  virtual void attachChart(IChart* chart) = 0;
  virtual void detachChart() = 0;

 protected:
  ~ChartCollectionBinding() = default;
};

using ChartSeriesCollectionBinding = ChartCollectionBinding<ids::kIID_ChartSeriesCollectionBinding>;
using ChartPointsBinding = ChartCollectionBinding<ids::kIID_ChartPointsBinding>;

}  // namespace chart
