#pragma once
// What the item script objects (series, points, value cells and the two collections) read and
// write of a chart's own data: the series and point records and their identifiers, the value
// cells, the state of the values, and the collection operations. The data link implements it;
// what a write asks of the rest of the chart afterwards goes through the item site.
#include <cstdint>

#include "engine/SetOptions.h"

namespace chart {

class ChartValueData;
class PointData;
class SeriesData;

/// The records, cells and collections of a chart's own data as the item objects use them
/// (borrowed from the chart they are bound to).
struct ChartItemRecords {
  virtual int32_t getStoredSeriesCount() = 0;
  virtual int32_t getStoredPointCount() = 0;
  /// The own record with that identifier (the summary's too); null when none has it.
  virtual SeriesData* findSeriesData(int64_t seriesId) = 0;
  virtual PointData* findPointData(int64_t pointId) = 0;
  /// The index of the identifier in the data set in use; false when none has it.
  virtual bool findSeriesIndexById(int64_t seriesId, int32_t& index) = 0;
  virtual bool findPointIndexById(int64_t pointId, int32_t& index) = 0;
  /// The own cell of the two identifiers; null when either names no own record.
  virtual ChartValueData* findValueCellByIds(int64_t seriesId, int64_t pointId) = 0;
  /// The sample record with that identifier takes the own record's attributes after an item
  /// object wrote into it; nothing for an unknown identifier.
  virtual void syncSampleSeriesData(int64_t seriesId) = 0;
  virtual void syncSamplePointData(int64_t pointId) = 0;

  /// Whether the cells still hold the generated demo values.
  virtual bool getValuesPristine() = 0;
  virtual void setValuesPristine(bool value) = 0;
  /// While the values come from a data host the chart stores none of its own.
  virtual bool getValuesNotStored() = 0;
  /// Every own cell to 0.
  virtual void clearAllValues(SetOptions options) = 0;

  /// The collections; positions are checked before anything changes (engine/ChartDataSlots.h).
  virtual void setSeriesCount(int32_t count, CountOptions options) = 0;
  virtual void setPointCount(int32_t count, CountOptions options) = 0;
  virtual void insertSeries(int32_t index, SetOptions options, const int64_t* id) = 0;
  virtual void insertPoint(int32_t index, SetOptions options, const int64_t* id) = 0;
  virtual void deleteSeries(int32_t index, SetOptions options) = 0;
  virtual void deletePoint(int32_t index, SetOptions options) = 0;
  virtual void moveSeries(int32_t from, int32_t to, SetOptions options) = 0;
  virtual void movePoint(int32_t from, int32_t to, SetOptions options) = 0;

 protected:
  ~ChartItemRecords() = default;
};

}  // namespace chart
