#pragma once
// The main interface's slots over the chart's data: the stored counts, the value cells of the own
// data set, the records and the identifiers of its series and points, and the identifier counters.
// Readers of the own data answer from it; the identifier lookups and the summary read the data set
// in use (the sample data while it stands in for the own).
#include <cstdint>

#include "engine/ChartData.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/ChartValueData.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"

namespace chart {

/// The link of the chart's slot chain above the protocol: it holds the data sets and the identifier
/// counters.
class ChartDataSlots : public ChartProtocolSlots {
 public:
  int32_t getStoredSeriesCount() override { return m_data.own().SeriesCount; }
  int32_t getStoredPointCount() override { return m_data.own().PointCount; }
  int32_t getStoredSeriesCount2() override { return m_data.own().SeriesCount; }
  int32_t getStoredPointCount2() override { return m_data.own().PointCount; }
  int32_t getActivePoint() override { return m_data.own().ActivePoint; }
  int32_t getActiveSeries() override { return m_data.own().ActiveSeries; }
  void setActivePointNotify(int32_t value) override;
  void setActiveSeriesNotify(int32_t value) override;
  bool isShowingSampleData() override { return m_data.isSampleInUse(); }
  const SeriesData* getSummaryRenderSeries() override { return &m_data.inUse().Summary; }

  // Value cells of the own data; false (null) outside it.
  ChartValueData* getValueData(int32_t series, int32_t point) override {
    return ownValueCell(series, point);
  }
  bool getValueAt(int32_t series, int32_t point, core::GenericValue& out) override;
  bool getValueDetails(int32_t series, int32_t point, core::GenericValue& out) override;
  bool getValueToolTipText(int32_t series, int32_t point, tql::WString& out) override;
  bool storeValue(int32_t series, int32_t point, const core::Value& value) override;
  bool storeValueToolTipText(int32_t series, int32_t point, const tql::WString& text) override;
  bool storeValueToolTip(int32_t series, int32_t point,
                         const core::FormattedString& toolTip) override;
  /// The summary's cell of point in the data set in use.
  bool getSummaryValueAt(int32_t point, core::GenericValue& value, core::GenericValue& details,
                         tql::WString& toolTip) override;

  // Records and identifiers.
  /// A copy of the own record; out is left alone for an index the own data has no record for.
  void getSeriesDataAt(int32_t series, SeriesData& out) override;
  void getPointDataAt(int32_t point, PointData& out) override;
  /// The own record with that identifier (the summary's too); null when none has it.
  SeriesData* findSeriesData(int64_t seriesId);
  PointData* findPointData(int64_t pointId);
  bool findSeriesIndexById(int64_t seriesId, int32_t& index) override;
  bool findPointIndexById(int64_t pointId, int32_t& index) override;
  /// -1 for an index beyond the data set in use; another negative index than the summary's
  /// raises std::out_of_range.
  int64_t getSeriesIdAt(int32_t series) override;
  int64_t getPointIdAt(int32_t point) override;
  int64_t& getNextSeriesId() override { return m_NextSeriesId; }
  void setNextSeriesId(int64_t value) override { m_NextSeriesId = value; }
  int64_t& getNextPointId() override { return m_NextPointId; }
  void setNextPointId(int64_t value) override { m_NextPointId = value; }
  void ensureUniqueSeriesIds() override { m_data.ensureUniqueSeriesIds(m_NextSeriesId); }
  void ensureUniquePointIds() override { m_data.ensureUniquePointIds(m_NextPointId); }

 protected:
  ChartDataSlots() = default;
  ~ChartDataSlots() = default;

  /// The cell of own series (-1: the summary) and own point; null outside the own data.
  ChartValueData* ownValueCell(int32_t series, int32_t point);

  int64_t m_NextSeriesId = 0;
  int64_t m_NextPointId = 0;
  /// The own and the sample data set, and the one in use.
  ChartData m_data;
};

}  // namespace chart
