#include "Chart.h"

// Binding to a host data object: the object's rows and columns become series and points (by
// SeriesInRows), its cells the values and details, its title column and column titles the texts.

#include "engine/ChartCollectionLimits.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/core/Format.h"
#include "platform/host/ChartHostExtension.h"

#include <limits>
#include <vector>

namespace chart {
namespace {

/// Ends the advise of cookie on object's connection point for the data events; failures are not
/// reported, the object may have gone quiet already.
void unadvise(IUnknown* object, uint32_t cookie) {
  com::ComPtr<IConnectionPointContainer> container =
      com::queryInterface<IConnectionPointContainer>(object);
  if (!container) return;
  com::ComPtr<IConnectionPoint> point;
  if (FAILED(container->FindConnectionPoint(DataHostEvents::iid, point.put())) || !point) return;
  point->Unadvise(cookie);
}

uint32_t advise(IUnknown* object, IUnknown* sink) {
  uint32_t cookie = 0;
  com::ComPtr<IConnectionPointContainer> container =
      com::queryInterface<IConnectionPointContainer>(object);
  if (!container) return cookie;
  com::ComPtr<IConnectionPoint> point;
  if (FAILED(container->FindConnectionPoint(DataHostEvents::iid, point.put())) || !point)
    return cookie;
  if (FAILED(point->Advise(sink, &cookie))) cookie = 0;
  return cookie;
}

/// Refresh and updates stay suspended for the load and resume on every way out.
class LoadSuspension {
 public:
  LoadSuspension(Chart& chart, bool& refreshSuspended, bool& updatesSuspended)
      : m_chart(chart),
        m_refreshSuspended(refreshSuspended),
        m_updatesSuspended(updatesSuspended),
        m_active(!refreshSuspended) {
    if (!m_active) return;
    refreshSuspended = true;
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
      m_refreshSuspended = false;
    }
  }
  LoadSuspension(const LoadSuspension&) = delete;
  LoadSuspension& operator=(const LoadSuspension&) = delete;

 private:
  Chart& m_chart;
  bool& m_refreshSuspended;
  bool& m_updatesSuspended;
  bool m_active;
};

}  // namespace

void Chart::setHost(IUnknown* host) {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (extension) {
    if (m_hostBound) extension->bindingReleasing();
    if (extension->hasPendingBindingWork()) extension->completePendingBindingWork();
  }
  m_ValuesPristine = false;
  if (m_sinkAdvised) {
    unadvise(m_dataHost.get(), m_hostSinkCookie);
    m_hostSinkCookie = 0;
    m_sinkAdvised = false;
  }

  com::ComPtr<IUnknown> dataObject;
  if (host) {
    if (com::ComPtr<DataHostSource> source = com::queryInterface<DataHostSource>(host))
      source->getDataObject(dataObject.put(), this);
    else
      dataObject = com::ComPtr<IUnknown>(host);
  }
  m_dataHost = dataObject;
  m_hostRows = com::queryInterface<DataHostRows>(dataObject.get());
  m_hostColumns = com::queryInterface<DataHostColumns>(dataObject.get());
  m_hostDetails = com::queryInterface<DataHostDetails>(dataObject.get());
  m_hostTitleSource = com::queryInterface<ChartDataHost>(dataObject.get());
  m_hasHostTitleSource = static_cast<bool>(m_hostTitleSource);

  if (m_dataHost) {
    if (!m_hostEventSink)
      m_hostEventSink = com::ComPtr<ChartDataHostSink>::adopt(
          new ChartDataHostSink([this] { onDataHostEvent(); }));
    m_hostSinkCookie = advise(m_dataHost.get(), m_hostEventSink.get());
    // A failed advise is not reported: the binding stands, only the events are missing.
    m_sinkAdvised = true;
    m_hostBound = true;
    reloadFromHost(true, true, compatibilityVersion() >= kVersion8_3_15);
  } else {
    m_hostBound = false;
    m_hostDataTitle = tql::WString();
  }
  if (extension) extension->chartChanged();
  markChanged();
}

void Chart::reloadFromHost(bool loadSeries, bool loadPoints, bool renumberIds) {
  if (!m_hostBound || !m_dataHost || !m_hostColumns) return;
  // The data object may unbind the chart from inside its own calls: keep what is asked alive.
  const com::ComPtr<IUnknown> dataObject = m_dataHost;
  const com::ComPtr<DataHostColumns> hostColumns = m_hostColumns;
  const com::ComPtr<DataHostRows> hostRows = m_hostRows;
  const com::ComPtr<DataHostDetails> hostDetails = m_hostDetails;
  const com::ComPtr<ChartDataHost> titleSource = m_hostTitleSource;
  {
    LoadSuspension suspension(*this, m_RefreshSuspended, m_UpdatesSuspended);
    if (titleSource) {
      titleSource->dataTitle(m_hostDataTitle);
      if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
        extension->chartChanged();
    }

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

    const int64_t firstSeriesId = m_NextSeriesId;
    const int64_t firstPointId = m_NextPointId;
    // SeriesInRows is stored inverted: false takes the series from the rows.
    const bool rowsAreSeries = !m_SeriesInRowsRaw;
    const bool loadColumns = rowsAreSeries ? loadPoints : loadSeries;
    const bool loadRows = rowsAreSeries ? loadSeries : loadPoints;
    const tql::WString language = currentLanguage();

    auto sideCount = [&](bool series) {
      return series ? m_data.own().SeriesCount : m_data.own().PointCount;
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
        record.TextGiven = true;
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
      if (firstSeriesId > kLargest - m_data.own().SeriesCount ||
          firstPointId > kLargest - m_data.own().PointCount)
        throwIdentifiersExhausted();
      int64_t seriesId = firstSeriesId;
      for (int32_t i = 0; i < m_data.own().SeriesCount; ++i)
        if (m_data.own().Series.contains(i)) m_data.own().Series.edit(i).Id = ++seriesId;
      m_NextSeriesId = seriesId;
      int64_t pointId = firstPointId;
      for (int32_t j = 0; j < m_data.own().PointCount; ++j)
        if (m_data.own().Points.contains(j)) m_data.own().Points.edit(j).Id = ++pointId;
      m_NextPointId = pointId;
      settleItemObjects();
    }
  }
  markChanged();
}

com::ComPtr<IUnknown> Chart::getDataHost() { return m_dataHost; }

void Chart::onDataHostEvent() {
  reloadFromHost(true, true, false);
  recalculate();
  invalidateLayersAndNotifyOp();
}

void Chart::endHostBinding() {
  if (m_sinkAdvised) unadvise(m_dataHost.get(), m_hostSinkCookie);
  m_sinkAdvised = false;
  m_hostSinkCookie = 0;
  if (m_hostEventSink) m_hostEventSink->detach();
}

}  // namespace chart
