#pragma once
// What the general chart's item script objects reach of the chart engine object they are bound to
// beyond its main interface: the records of its own data (engine/ChartItemRecords.h), what a write
// asks of the chart afterwards, the change log, the item objects' cache and the trend-line
// collections. The chart answers it in its
// interface map; a chart inside a chart object answers it through the object's aggregation, which
// has none of its own.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/tql/BasicString.h"

namespace core {
struct IContext;
class LocalWString;
}

namespace chart {

class ChartChangeLog;
class ChartScriptSlots;
struct ChartItemRecords;

/// ids::kIID_ChartItemSite.
struct ChartItemSite : IUnknown {
  static constexpr IID iid = ids::kIID_ChartItemSite;
  /// The chart's own records and cells, their counts and the collection operations.
  virtual ChartItemRecords& itemRecords() = 0;
  /// Whether scripts may change the series (points) of the chart.
  virtual bool isSeriesDesignOn() = 0;
  virtual bool isPointsDesignOn() = 0;
  /// After an item object wrote into a record: recalculate and redraw, or only redraw.
  virtual void recalculateAfterWrite() = 0;
  virtual void redrawAfterWrite() = 0;
  /// After a value cell was written: the chart is reported changed and its layers redrawn.
  virtual void valueCellWritten() = 0;
  /// The change log's entry for a changed series; every entry of the data at once.
  virtual void logSeriesChanged(int64_t seriesId) = 0;
  virtual void logAllDataChanged() = 0;
  /// The text of own series (point) index, with an undo step.
  virtual void setSeriesTextUndoable(int32_t index, const core::LocalWString& text) = 0;
  virtual void setPointTextUndoable(int32_t index, const core::LocalWString& text) = 0;
  /// The trend-line collection of the series when it has one (borrowed), else null.
  virtual IUnknown* existingSeriesTrendlines(int64_t seriesId) = 0;
  /// The change log's recorders.
  virtual ChartChangeLog& changeLog() = 0;
  /// The ChartPoint (ChartSeries) object of own point (series) index, null outside.
  virtual com::ComPtr<core::IContext> makePointObject(int32_t index) = 0;
  virtual com::ComPtr<core::IContext> makeSeriesObject(int32_t index) = 0;
  /// The identifier of own point (series) index; -1 outside the own data.
  virtual int64_t ownItemId(int32_t index, bool point) = 0;
  /// After a binary or XML read: a cached item object whose item the read removed, or whose item
  /// was gone before the read, is told to detach and leaves the cache.
  virtual void dropStaleItemObjects() = 0;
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
