#pragma once
// The chart's data sets: its own series and points, the sample data shown in design mode, and
// which of the two is in use; the record-level collection operations and the transposition.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"

namespace chart {

class SampleRandom;

/// One data set: series and point records, the summary series, the counts the chart keeps
/// beside the lists, and the active series and point.
struct DataSet {
  RecordList<SeriesData> Series;
  RecordList<PointData> Points;
  SeriesData Summary;
  int32_t SeriesCount = 0;
  int32_t PointCount = 0;
  int32_t ActivePoint = 0;
  int32_t ActiveSeries = 0;
};

/// Makes the default records that new sample entries and the entries a transposition adds start
/// from (titles, colours and markers come from the chart's palettes).
class DefaultRecordMaker {
 public:
  virtual void makeSeriesRecord(int32_t index, SeriesData& record, bool sample) = 0;
  virtual void makePointRecord(int32_t index, PointData& record, bool sample) = 0;

 protected:
  ~DefaultRecordMaker() = default;
};

/// The own and the sample data set and the choice between them. The operations change the own
/// set's records and counts only after their allocations have succeeded, so a failed allocation
/// leaves the data as it was; positions are the caller's to check (asserted here).
class ChartData {
 public:
  /// Most sample series and points; own counts of 1..kMaxSampleCount are mirrored one to one.
  static constexpr int32_t kMaxSampleCount = 4;

  /// The own, the sample and the set in use, to read.
  const DataSet& own() const { return m_own; }
  const DataSet& sample() const { return m_sample; }
  const DataSet& inUse() const { return m_sampleInUse ? m_sample : m_own; }
  /// The same sets to write: every writer of a record or a count outside the operations below
  /// goes through one of these, so a search for edit finds them all.
  DataSet& editOwn() { return m_own; }
  DataSet& editSample() { return m_sample; }
  DataSet& editInUse() { return m_sampleInUse ? m_sample : m_own; }
  bool isSampleInUse() const { return m_sampleInUse; }
  /// Puts the sample (or the own) set in use; true when the set in use changed.
  bool useSample(bool sample);

  /// After loading: when two own series (points) share an identifier, or one has the summary's
  /// or the identifier of no item, every one is numbered again from the first identifier on, and
  /// the counter ends at the last; otherwise the counter is raised to the largest identifier. The
  /// summary series keeps its fixed identifier.
  void ensureUniqueSeriesIds(int64_t& nextSeriesId);
  void ensureUniquePointIds(int64_t& nextPointId);

  /// Sample series (point) index takes record's attributes with TextGiven set, when the sample
  /// set has that entry.
  void mirrorSeries(int32_t index, const SeriesData& record);
  void mirrorPoint(int32_t index, const PointData& record);

  /// The own series list cut to count, then added appended; the active series stays below count.
  /// Cells of the remaining series are left alone.
  void resizeSeries(int32_t count, std::vector<std::unique_ptr<SeriesData>> added);
  void insertSeries(int32_t index, std::unique_ptr<SeriesData> record);
  /// An active series at or beyond the new count becomes 0.
  void deleteSeries(int32_t index);
  /// The record travels whole; to is the position in the final order.
  void moveSeries(int32_t from, int32_t to);

  /// Every series and the summary get count cells; new cells of series draw sample values from
  /// random when it is given (the values are pristine). When taken is given (one list of count
  /// cells per own series), each series swaps its cells with its list instead, and random is not
  /// used. The active point stays below count.
  void resizePoints(int32_t count, std::vector<PointData> added, SampleRandom* random,
                    std::vector<SeriesValueCells>* taken = nullptr);
  /// A cell inserted at index in every series (at the end where a series has fewer cells) and
  /// in the summary; series cells draw a sample value when random is given.
  void insertPoint(int32_t index, PointData record, SampleRandom* random);
  /// An active point at or beyond the new count becomes 0.
  void deletePoint(int32_t index);
  /// The cells of each series travel with the point; the summary's stay. The sample point at
  /// to mirrors the moved record.
  void movePoint(int32_t from, int32_t to);

  /// Swaps the roles of own series and points: cell (i, j) takes the value and details of cell
  /// (j, i) and keeps its tool tip and edit mode; entries one kind lacks start as default records
  /// with identifiers drawn from the counters. Memory stays proportional to the cells held.
  void transpose(DefaultRecordMaker& maker, int64_t& nextSeriesId, int64_t& nextPointId);

  /// The sample set from scratch: initialCount default series and points with sample values.
  void buildSample(DefaultRecordMaker& maker, SampleRandom& random, int32_t initialCount);
  /// The sample series (points) brought in line with the own data: 1..4 entries, else 4, the own
  /// records mirrored, default records beyond them, new cells with sample values.
  void rebuildSampleSeries(DefaultRecordMaker& maker, SampleRandom& random);
  void rebuildSamplePoints(DefaultRecordMaker& maker, SampleRandom& random);

 private:
  DataSet m_own;
  DataSet m_sample;
  bool m_sampleInUse = false;
};

}  // namespace chart
