// Binding to a host data object: the object's rows and columns become series and points (by
// SeriesInRows), its cells the values and details, its title column and column titles the texts.

#include "engine/ChartCollectionLimits.h"
#include "engine/ChartHostSlots.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/core/Format.h"
#include "platform/host/ChartHostExtension.h"

#include <limits>
#include <vector>

namespace chart {
namespace {

/// Refresh and updates stay suspended for the load and resume on every way out.
class LoadSuspension {
 public:
  LoadSuspension(ChartHostSlots& chart, bool& updatesSuspended)
      : m_chart(chart),
        m_updatesSuspended(updatesSuspended),
        m_active(!chart.isRefreshSuspended()) {
    if (!m_active) return;
    chart.storeRefreshSuspended(true);
    updatesSuspended = true;
  }
  ~LoadSuspension() {
    if (!m_active) return;
    m_updatesSuspended = false;
    // Resuming recalculates and repaints; a failure there must not escape a destructor, and the
    // chart must not stay suspended: the next change repaints it.
    try {
      m_chart.setRefreshSuspended(false);
    } catch (const core::Exception&) {
      m_chart.storeRefreshSuspended(false);
    }
  }
  LoadSuspension(const LoadSuspension&) = delete;
  LoadSuspension& operator=(const LoadSuspension&) = delete;

 private:
  ChartHostSlots& m_chart;
  bool& m_updatesSuspended;
  bool m_active;
};

}  // namespace

void ChartHostSlots::setHost(IUnknown* host) {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (extension) {
    if (m_hostBinding.isBound()) extension->bindingReleasing();
    if (extension->hasPendingBindingWork()) extension->completePendingBindingWork();
  }
  setValuesPristine(false);
  if (m_hostBinding.bind(host, this, [this] { onDataHostEvent(); }))
    reloadFromHost(true, true, compatibilityVersion() >= kVersion8_3_15);
  if (extension) extension->chartChanged();
  markChanged();
}

void ChartHostSlots::reloadFromHost(bool loadSeries, bool loadPoints, bool renumberIds) {
  if (!m_hostBinding.isBound() || !m_hostBinding.interfaces().columns) return;
  // The data object may unbind the chart from inside its own calls: keep what is asked alive.
  const DataHostBinding::Interfaces held = m_hostBinding.interfaces();
  const com::ComPtr<DataHostColumns>& hostColumns = held.columns;
  const com::ComPtr<DataHostRows>& hostRows = held.rows;
  const com::ComPtr<DataHostDetails>& hostDetails = held.details;
  {
    LoadSuspension suspension(*this, m_UpdatesSuspended);
    if (m_hostBinding.readTitle())
      if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
        extension->chartChanged();

    const int32_t columns = hostColumns->columnCount();
    // A count the chart could never hold is refused before any key is gathered.
    checkCollectionCount(columns, 0);
    int32_t titleKey = -1;
    if (columns > 0 && m_titleColumnMode != 0)
      titleKey = hostColumns->columnKeyAt(m_titleColumnMode == 1 ? 0 : columns - 1);
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < columns; ++i) {
      const int32_t key = hostColumns->columnKeyAt(i);
      if (key != titleKey) keys.push_back(key);
    }

    const int64_t firstSeriesId = getNextSeriesId();
    const int64_t firstPointId = getNextPointId();
    // SeriesInRows is stored inverted: false takes the series from the rows.
    const bool rowsAreSeries = !m_SeriesInRowsRaw;
    const bool loadColumns = rowsAreSeries ? loadPoints : loadSeries;
    const bool loadRows = rowsAreSeries ? loadSeries : loadPoints;
    const tql::WString language = languageCode();

    auto sideCount = [&](bool series) {
      return series ? dataSets().own().SeriesCount : dataSets().own().PointCount;
    };
    auto setSideCount = [&](bool series, int32_t count) {
      if (series)
        setSeriesCount(count, CountOptions().deferring());
      else
        setPointCount(count, CountOptions().deferring());
    };
    auto setItemText = [&](bool series, int32_t index, const tql::WString& text) {
      if (series) {
        SeriesData record;
        getSeriesDataAt(index, record);
        record.Text.setString(language, text);
        record.TextGiven = true;
        setSeriesData(index, record, true);
      } else {
        PointData record;
        getPointDataAt(index, record);
        record.Text.setString(language, text);
        record.setTextGiven(true);
        setPointData(index, record, true);
      }
      markChanged();
    };

    if (loadColumns) {
      const bool columnsAreSeries = !rowsAreSeries;
      setSideCount(columnsAreSeries, static_cast<int32_t>(keys.size()));
      for (std::size_t j = 0; j < keys.size(); ++j) {
        tql::WString title;
        if (hostColumns->columnTitle(keys[j], title))
          setItemText(columnsAreSeries, static_cast<int32_t>(j), title);
      }
    }

    if (loadRows && hostRows) {
      com::ComPtr<IUnknown> row;
      hostRows->nextRow(row.put(), nullptr, kDataRowFirst);
      int32_t i = 0;
      while (row) {
        // The count limits stop a data object whose rows never end.
        if (sideCount(rowsAreSeries) <= i) setSideCount(rowsAreSeries, i + 1);
        for (std::size_t j = 0; j < keys.size(); ++j) {
          const int32_t other = static_cast<int32_t>(j);
          // Both reads come before the cell is looked up: the data object may change the chart
          // from inside its calls.
          core::Value value;
          const bool hasValue = hostRows->cellValue(row.get(), keys[j], value);
          core::Value details;
          const bool hasDetails =
              hostDetails && hostDetails->cellDetails(row.get(), keys[j], details);
          ChartValueData* cell = rowsAreSeries ? ownValueCell(i, other) : ownValueCell(other, i);
          if (!cell) continue;
          if (hasValue) cell->setValue(value);
          if (hasDetails) cell->setDetails(details);
        }
        core::Value title;
        if (hostRows->cellValue(row.get(), titleKey, title))
          setItemText(rowsAreSeries, i, core::format(title, tql::WString()));
        com::ComPtr<IUnknown> next;
        hostRows->nextRow(next.put(), row.get(), kDataRowNext);
        row = next;
        ++i;
      }
      if (i < sideCount(rowsAreSeries)) setSideCount(rowsAreSeries, i);
    }

    if (renumberIds) {
      // Both ranges are checked before any identifier changes, so a refused renumbering leaves
      // the loaded records with their unique identifiers.
      constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
      if (firstSeriesId > kLargest - dataSets().own().SeriesCount ||
          firstPointId > kLargest - dataSets().own().PointCount)
        throwIdentifiersExhausted();
      int64_t seriesId = firstSeriesId;
      for (int32_t i = 0; i < dataSets().own().SeriesCount; ++i)
        if (dataSets().own().Series.contains(i))
          editDataSets().editOwn().Series.edit(i).Id = ++seriesId;
      setNextSeriesId(seriesId);
      int64_t pointId = firstPointId;
      for (int32_t j = 0; j < dataSets().own().PointCount; ++j)
        if (dataSets().own().Points.contains(j))
          editDataSets().editOwn().Points.edit(j).Id = ++pointId;
      setNextPointId(pointId);
      settleItemObjects();
    }
  }
  markChanged();
}

com::ComPtr<IUnknown> ChartHostSlots::getDataHost() { return m_hostBinding.dataObject(); }

void ChartHostSlots::onDataHostEvent() {
  reloadFromHost(true, true, false);
  recalculateChart();
  invalidateLayersAndNotifyOp();
}

void ChartHostSlots::refreshDataBinding() {
  // A bound data host refreshes itself and tells the chart through its events.
  if (const com::ComPtr<ChartDataHost>& titleSource = m_hostBinding.interfaces().titleSource) {
    titleSource->refresh();
    return;
  }
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension) return;
  com::ComPtr<IUnknown> binderObject;
  extension->getDataSourceBinder(binderObject.put());
  com::ComPtr<ChartDataSourceBinder> binder;
  if (binderObject) binderObject->QueryInterface(ChartDataSourceBinder::iid, binder.putVoid());
  if (binder) binder->bind(static_cast<ChartHostBinding*>(this));
}

void ChartHostSlots::detachDataHost(bool notifyFirst) {
  if (!m_hostBinding.dataObject()) {
    // Nothing bound: what is left of a binding goes all the same.
    setValuesNotStored(false);
    m_DataSourceName = tql::WString();
    recordHostUndo();
    markChanged();
    return;
  }
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (notifyFirst && extension) extension->dataHostDetaching();
  // The host may have detached the data host itself while it was told.
  if (m_hostBinding.dataObject() && extension) extension->dataHostDetached();
  setHost(nullptr);
  recordHostUndo();
  markChanged();
}

}  // namespace chart
