#pragma once
// What the general chart's item script objects reach of the chart engine object they are bound to
// beyond its main interface: the data link (records, cells, counts and collection operations), the
// change log, the item objects' cache and the trend-line collections. The chart answers it in its
// interface map; a chart inside a chart object answers it through the object's aggregation, which
// has none of its own.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/tql/BasicString.h"

namespace core {
struct IContext;
}

namespace chart {

class ChartChangeLog;
class ChartDataSlots;
class ChartScriptSlots;

/// ids::kIID_ChartItemSite.
struct ChartItemSite : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemSite;
  /// The chart's data: records and cells of the own data, counts and the collection operations.
  virtual ChartDataSlots& itemData() = 0;
  /// The change log's recorders.
  virtual ChartChangeLog& changeLog() = 0;
  /// The ChartPoint (ChartSeries) object of own point (series) index, null outside.
  virtual com::ComPtr<core::IContext> makePointObject(int32_t index) = 0;
  virtual com::ComPtr<core::IContext> makeSeriesObject(int32_t index) = 0;
  /// The identifier of own point (series) index; -1 outside the own data.
  virtual int64_t ownItemId(int32_t index, bool point) = 0;
  /// The trend-line collection of the series, made and bound when missing (borrowed); null when
  /// the process cannot make one.
  virtual IUnknown* getSeriesTrendlines(int64_t seriesId) = 0;
  /// Tells the subscribers of the chart's connection point that it has changed.
  virtual void notifySubscribers() = 0;
  /// The language code of the chart's language context.
  virtual tql::WString currentLanguage() const = 0;
  /// The chart's script link, for the area objects, whose properties are the chart's protocol
  /// setters.
  virtual ChartScriptSlots& areaOwner() = 0;

 protected:
  ~ChartItemSite() = default;
};

}  // namespace chart
