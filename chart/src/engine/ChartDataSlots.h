#pragma once
// The main interface's slots over the chart's data: the stored counts, the value cells of the own
// data set, the records and the identifiers of its series and points, and the identifier counters.
// Readers of the own data answer from it; the identifier lookups and the summary read the data set
// in use (the sample data while it stands in for the own). Writers of the records and cells store
// into the own data, mirror into the sample data and then recalculate through the change sink.
// The default records of new series and points come from the maker the sub-objects' link hands
// in (engine/ChartRecordMaker.h); the chart type's setter with options is here, for the automatic
// transposition that follows it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ChartAttributes.h"
#include "engine/ChartData.h"
#include "engine/ChartDataOwner.h"
#include "engine/ChartItemRecords.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/ChartRecordMaker.h"
#include "engine/ChartValueData.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "engine/SeriesInfo.h"
#include "engine/SetOptions.h"

namespace chart {

/// The link of the chart's slot chain above the protocol: it holds the data sets, the identifier
/// counters and the state of the values (pristine, or not stored while a data host supplies them).
class ChartDataSlots : public ChartProtocolSlots, public ChartItemRecords {
 public:
  int32_t getStoredSeriesCount() override { return m_data.own().SeriesCount; }
  int32_t getStoredPointCount() override { return m_data.own().PointCount; }
  int32_t getStoredSeriesCount2() override { return m_data.own().SeriesCount; }
  int32_t getStoredPointCount2() override { return m_data.own().PointCount; }
  int32_t getActivePoint() override { return m_data.own().ActivePoint; }
  int32_t getActiveSeries() override { return m_data.own().ActiveSeries; }
  void setActivePointNotify(int32_t value) override;
  void setActiveSeriesNotify(int32_t value) override;
  /// The chart type's setter with options: no comparison; renews the reset stamp (recordUndo,
  /// and a new type or a zero stamp), transposes automatically (notify and recordUndo), runs the
  /// whole tail and tells the host extension that the type changed.
  bool setChartType(int32_t value, SetOptions options);
  /// The change protocol's setters of the own data's active point and series (no undo).
  void setActivePoint(int32_t value, SetOptions options);
  void setActiveSeries(int32_t value, SetOptions options);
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
  /// The identifier of the record getSeriesDataAt (getPointDataAt) would copy, without the copy:
  /// false, id left alone, where it would leave its record alone.
  bool getOwnSeriesIdAt(int32_t series, int64_t& id) const;
  bool getOwnPointIdAt(int32_t point, int64_t& id) const;
  /// The own record with that identifier (the summary's too); null when none has it.
  SeriesData* findSeriesData(int64_t seriesId) override;
  PointData* findPointData(int64_t pointId) override;
  bool findSeriesIndexById(int64_t seriesId, int32_t& index) override;
  bool findPointIndexById(int64_t pointId, int32_t& index) override;
  /// Unlike the other cell readers this one reads the data set in use, as painters show it.
  bool getValueToolTip(int32_t series, int32_t point, core::FormattedString& out) override;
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

  // Records of the own data (ChartDataRecords.cpp).
  /// Own series i (-1: the summary, in both data sets) takes record's attributes, mirrored into
  /// sample series i below the sample count with TextGiven set; another index changes nothing.
  void setSeriesData(int32_t series, const SeriesData& record, bool recalculate);
  void setPointData(int32_t point, const PointData& record, bool recalculate);
  /// The sample record of the series or point in use with that identifier takes the own record's
  /// attributes; the chart is then marked changed. Nothing for an unknown identifier.
  void syncSampleSeriesData(int64_t seriesId) override;
  void syncSamplePointData(int64_t pointId) override;
  /// One attribute of one own series: stored (mirrored, recalculated) and redrawn when it changed.
  void setSeriesSeparate(int32_t series, bool value) override;
  void setSeriesIndicator(int32_t series, bool value) override;
  void setSeriesColor(int32_t series, const core::Color& color) override;
  void setSeriesColorPriority(int32_t series, bool value) override;
  void setSeriesMarker(int32_t series, int32_t marker) override;
  void setSeriesLine(int32_t series, const core::KyLine& line) override;
  void setSeriesShowGraphicalDataRepresentationInChartLegend(int32_t series,
                                                             int32_t value) override;
  void setSeriesShowGraphicalDataRepresentationInChart(int32_t series, int32_t value) override;
  void setSeriesStackType(int32_t series, int32_t value) override;
  void setSeriesGraphicalRepresentationType(int32_t series, int32_t value) override;
  void setSeriesUsedValueAxis(int32_t series, int32_t value) override;
  void setSeriesStackGroup(int32_t series, const tql::WString& group) override;
  void setSeriesLabelValueFormat(int32_t series, const core::LocalWString& format) override;
  void setSeriesLabelPercentFormat(int32_t series, const core::LocalWString& format) override;
  void setSeriesDataTableFormat(int32_t series, const core::LocalWString& format) override;
  void setSeriesValuesEditMode(int32_t series, int32_t mode) override;
  void setPointColor(int32_t point, const core::Color& color) override;
  void setPointColorPriority(int32_t point, bool value) override;
  /// Quiet writers: no recalculation, no undo record, no redraw.
  void setSeriesTextQuiet(int32_t series, const core::LocalWString& text) override;
  void setPointTextQuiet(int32_t point, const core::LocalWString& text) override;
  void setSeriesColorQuiet(int32_t series, const core::Color& color) override;
  void setSeriesValue(int32_t series, const core::GenericValue& value) override;
  void setPointValue(int32_t point, const core::GenericValue& value) override;
  void setSeriesDetails(int32_t series, const core::Value& details) override;
  void setPointDetails(int32_t point, const core::Value& details) override;
  void getSeriesInfo(int32_t series, SeriesInfo& out) override;
  void getPointInfo(int32_t point, PointInfo& out) override;

  // Value cells written by scripts and the host (ChartDataSlots.cpp).
  /// SetValue of scripts: the first call on pristine values clears every other cell to 0.
  /// Indexes outside the own data change nothing; no undo step is recorded.
  void setValue(int32_t point, int32_t series, const core::Value& value, const core::Value& details,
                const tql::WString& toolTip, bool toolTipFormatted, SetOptions options,
                bool skipRecalculation);
  void setValueNotify(int32_t point, int32_t series, const core::Value& value,
                      const core::Value& details, const tql::WString& toolTip,
                      bool toolTipFormatted) override;
  void setValueQuiet(int32_t point, int32_t series, const core::Value& value,
                     const core::Value& details, const tql::WString& toolTip,
                     bool toolTipFormatted) override;
  /// Every own cell to 0, and the change log asks for all data; of the options only the invalid
  /// rectangle is read.
  void clearAllValues(SetOptions options) override;
  ChartValueData* findValueCellByIds(int64_t seriesId, int64_t pointId) override;
  /// Whether the cells still hold the generated demo values (the first script write clears them).
  bool getValuesPristine() override { return m_ValuesPristine; }
  void setValuesPristine(bool value) override { m_ValuesPristine = value; }

  // Series and point collections (ChartDataSeriesOps.cpp, ChartDataPointOps.cpp). Positions from
  // outside are checked before anything changes: a count or an index beyond the limits of
  // engine/ChartCollectionLimits.h, a delete or move position outside 0..count-1 and a negative
  // insert position raise the component's error and leave the chart as it was. The invalid
  // rectangle of the options gets the chart's bounds; inserts record no undo step. id, when given,
  // becomes the identifier of the last new entry (the others draw on the counter) and is refused
  // when a series or point has it already; the count options' idsRestored hands out provisional
  // identifiers below the counter, which stays unchanged (engine/SetOptions.h).
  void setSeriesCount(int32_t count, CountOptions options) override;
  void setPointCount(int32_t count, CountOptions options) override;
  void setSeriesCountNotify(int32_t count) override;
  void setPointCountNotify(int32_t count) override;
  /// Deferred: no automatic transposition, recalculation, undo record or redraw.
  void setSeriesCountQuiet(int32_t count) override;
  void setPointCountQuiet(int32_t count) override;
  /// Inserts before index; an index at or beyond the end grows the count to index + 1.
  void insertSeries(int32_t index, SetOptions options, const int64_t* id) override;
  void insertPoint(int32_t index, SetOptions options, const int64_t* id) override;
  void deleteSeries(int32_t index, SetOptions options) override;
  void deletePoint(int32_t index, SetOptions options) override;
  /// to is the position in the final order; the stored indices are not adjusted.
  void moveSeries(int32_t from, int32_t to, SetOptions options) override;
  void movePoint(int32_t from, int32_t to, SetOptions options) override;

  // Transposition and the sample data set (ChartDataTranspose.cpp).
  /// Sample series and points made at final construction.
  static constexpr int32_t kInitialSampleCount = 4;
  /// Swaps the roles of series and points; nothing while the values come from a data host. Works
  /// in O(series x points) memory, not on a square of the larger count.
  void transpose();
  /// Transposes when the chart-type family wants the other orientation, or back when neither
  /// orientation is wanted any more while automatically transposed.
  void applyAutoTransposition();
  void setAutoTransposition(bool value, SetOptions options);
  void setAutoTranspositionNotify(bool value) override;
  bool isAutoTransposed() override;
  /// While the values come from a data host the chart stores none of its own.
  bool getValuesNotStored() override { return m_ValuesNotStored; }
  bool valuesNotStored() const { return m_ValuesNotStored; }
  void setValuesNotStored(bool value);
  /// Bring the sample series or points in line with the own data (1..4 entries, else 4).
  void rebuildSampleSeries();
  void rebuildSamplePoints();
  void buildSampleData();

  // The choice of the data set (ChartDataSetChoice.cpp).
  /// Points the data set in use at the own or the sample data: the sample data at design time
  /// without own series or points, or when the host shows or prefers it, unless the custom model
  /// prefers the own data or the owning chart object keeps sample data of its own. True when the
  /// series list in use changed.
  bool selectActiveDataSet();
  bool selectActiveDataSetOp() override { return selectActiveDataSet(); }
  /// The data set chosen again, and the chart recalculated, when the host says the choice is stale.
  void reselectDataSetIfHostAsks() override;
  /// Only a calculation maps series through a display order, and this chart has none in use.
  bool hasSeriesDisplayOrder() override { return false; }
  /// Whether series i of the data set in use (-1: the summary) is drawn as a line: every series
  /// of the line, scatter and bubble types, and those drawn as lines among columns and bars.
  bool seriesIsLine(int32_t series) const;
  /// Record i of the data set in use (-1: the summary); null outside it.
  const SeriesData* seriesInUse(int32_t series) const;

  // The default records of the data operations, made by the maker the sub-objects' link hands in
  // (engine/ChartRecordMaker.h); until then a record keeps what it holds and no point record
  // is appended.
  void makeDefaultSeriesRecord(int32_t series, SeriesData& record, bool sample, bool byPoint) {
    if (m_recordMaker) m_recordMaker->makeSeriesRecord(series, record, sample, byPoint);
  }
  void makeDefaultPointRecord(int32_t point, PointData& record, bool sample) {
    if (m_recordMaker) m_recordMaker->makePointRecord(point, record, sample);
  }
  void makeDefaultPointRecords(int32_t first, int32_t count, bool sample,
                               std::vector<PointData>& out) {
    if (m_recordMaker) m_recordMaker->makePointRecords(first, count, sample, out);
  }

 protected:
  ChartDataSlots() = default;
  ~ChartDataSlots() = default;

  /// The steps after a series or point was deleted or moved: automatic transposition (asked
  /// with notify and undo), the sample data, recalculation, undo, change report, invalid rect
  /// and repaint.
  void finishDeleteOrMove(bool series, SetOptions options);

  /// The chart object that owns the chart, which the choice of the data set asks (borrowed; it
  /// must outlive the link); without one the chart answers for itself.
  void setDataOwner(ChartDataOwner* owner) { m_dataOwner = owner; }
  /// The maker of the default records (borrowed; it must outlive the link's use of it).
  void setDefaultRecordMaker(ChartRecordMaker* maker) { m_recordMaker = maker; }

  // Finishing steps of the collection operations.
  /// The sample list of the kind changed follows the own data; the data set is chosen again;
  /// the cached script objects are settled (settleItemObjects).
  void refreshSampleData(bool series);
  /// Raises the component's error when a given identifier names a series (point) already.
  void checkIdUnused(int64_t id, bool series);
  /// A new series or point record for index with its default attributes, id and cells; also
  /// mirrored into the sample record at that index.
  std::unique_ptr<SeriesData> makeNewSeries(int32_t index, int64_t id);
  std::unique_ptr<PointData> makeNewPoint(int32_t index, int64_t id);
  /// Own point j (and its sample mirror) takes record when j names an own point; recalculates and
  /// redraws either way.
  void writePointAttributes(int32_t point, const PointData& record);

  /// The cell of own series (-1: the summary) and own point; null outside the own data.
  ChartValueData* ownValueCell(int32_t series, int32_t point);

  /// The data sets, to read, and the one way to write them (engine/ChartData.h).
  const ChartData& dataSets() const { return m_data; }
  ChartData& editDataSets() { return m_data; }
  CHART_ATTRIBUTE_STORED_MEMBER(NextSeriesId)
  CHART_ATTRIBUTE_STORED_MEMBER(NextPointId)
  CHART_ATTRIBUTE_STORED_MEMBER(ValuesNotStored)
  CHART_ATTRIBUTE_STORED_MEMBER(ValuesPristine)

 private:
  ChartDataOwner* m_dataOwner = nullptr;
  ChartRecordMaker* m_recordMaker = nullptr;
  int64_t m_NextSeriesId = 0;
  int64_t m_NextPointId = 0;
  /// The own and the sample data set, and the one in use.
  ChartData m_data;
  /// The cells hold the generated demo values until the first script write.
  bool m_ValuesPristine = true;
  /// The values come from a data host.
  bool m_ValuesNotStored = false;
};

}  // namespace chart
