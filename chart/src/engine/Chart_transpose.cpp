#include "Chart.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/SampleRandom.h"
#include "paint/ChartServiceTables.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Transposition (series become points and points series) and the upkeep of the sample data set.

namespace chart {

namespace {

constexpr int32_t kMaxSampleCount = 4;

int32_t sampleCountFor(int32_t stored) { return stored >= 1 && stored <= kMaxSampleCount ? stored : kMaxSampleCount; }

/// The attributes that a series and a point exchange; a series drawn as a line and the point's
/// flag for it convert into each other.
void exchangeAttributes(SeriesData& series, PointData& point) {
  std::swap(series.Text, point.Text);
  std::swap(series.TextGiven, point.TextGiven);
  std::swap(series.Details, point.Details);
  std::swap(series.Color, point.Color);
  std::swap(series.Line, point.Line);
  std::swap(series.Marker, point.Marker);
  std::swap(series.ColorPriority, point.ColorPriority);
  std::swap(series.Value, point.Value);
  std::swap(series.Separate, point.SeparateWhenSeries);
  const bool seriesWasLine = series.GraphicalRepresentationType == 1;
  series.GraphicalRepresentationType = point.IndicatorWhenSeries ? 1 : 0;
  point.IndicatorWhenSeries = seriesWasLine;
}

}  // namespace

void Chart::transpose() {
  if (m_ValuesNotStored) return;
  markAllDataChanged();

  const int32_t seriesCount = m_StoredSeriesCount;
  const int32_t pointCount = m_StoredPointCount;

  // The new lists are built beside the old ones: memory stays proportional to the cells the
  // chart holds, where squaring the data on max(series, points) would not, and a failed
  // allocation leaves the chart as it was. Each position keeps what the exchange does not
  // touch: its identifier, and a series' other settings.
  std::vector<std::unique_ptr<SeriesData>> newSeries;
  std::vector<std::unique_ptr<PointData>> newPoints;
  newSeries.reserve(static_cast<std::size_t>(pointCount));
  newPoints.reserve(static_cast<std::size_t>(seriesCount));
  int64_t nextSeriesId = m_NextSeriesId;
  int64_t nextPointId = m_NextPointId;
  for (int32_t k = 0; k < std::max(seriesCount, pointCount); ++k) {
    // Exchange between position k of both kinds (a fresh default record where one kind has no
    // entry k); only the halves that remain after the exchange are kept.
    auto series = std::make_unique<SeriesData>();
    auto point = std::make_unique<PointData>();
    if (k < seriesCount) {
      *series = m_SeriesList[k];
    } else {
      makeDefaultSeriesRecord(k, *series, false, false);
      series->Id = newEntryId(nextSeriesId, false, nullptr, 1, true);
    }
    if (k < pointCount) {
      *point = m_PointList[k];
    } else {
      makeDefaultPointRecord(k, *point, false);
      point->Id = newEntryId(nextPointId, false, nullptr, 1, true);
    }
    exchangeAttributes(*series, *point);
    if (k < pointCount) newSeries.push_back(std::move(series));
    if (k < seriesCount) newPoints.push_back(std::move(point));
  }
  // Cell (i, j) takes the value and details of old cell (j, i) and keeps the tool tip and the
  // edit mode that position had.
  for (int32_t i = 0; i < pointCount; ++i) {
    std::vector<ChartValueData>& cells = newSeries[static_cast<std::size_t>(i)]->Values;
    cells.resize(static_cast<std::size_t>(seriesCount));
    for (int32_t j = 0; j < seriesCount; ++j) {
      ChartValueData& cell = cells[static_cast<std::size_t>(j)];
      if (i < seriesCount && j < pointCount) {
        const std::vector<ChartValueData>& old = m_SeriesList[i].Values;
        if (static_cast<std::size_t>(j) < old.size()) {
          cell.ToolTip = old[static_cast<std::size_t>(j)].ToolTip;
          cell.EditMode = old[static_cast<std::size_t>(j)].EditMode;
        }
      }
      const std::vector<ChartValueData>& source = m_SeriesList[j].Values;
      if (static_cast<std::size_t>(i) < source.size()) {
        const ChartValueData& from = source[static_cast<std::size_t>(i)];
        cell.Value = from.Value;
        cell.NumberCache = from.NumberCache;
        cell.HasNumber = from.HasNumber;
        cell.Details = from.Details;
      }
    }
  }

  m_SeriesList.clear();
  for (std::unique_ptr<SeriesData>& record : newSeries) m_SeriesList.append(std::move(record));
  m_PointList.clear();
  for (std::unique_ptr<PointData>& record : newPoints) m_PointList.append(std::move(record));
  m_NextSeriesId = nextSeriesId;
  m_NextPointId = nextPointId;
  m_StoredSeriesCount = pointCount;
  m_StoredPointCount = seriesCount;
  m_SummarySeries.Values.resize(static_cast<std::size_t>(seriesCount));

  // The stored indices as the count changes leave them.
  m_props.CurrentSeries = pointCount - 1;
  m_props.CurrentPoint = seriesCount > 0 ? seriesCount - 1 : 0;
  if (m_ActiveSeries >= pointCount) m_ActiveSeries = pointCount > 0 ? pointCount - 1 : 0;
  if (m_ActivePoint >= seriesCount) m_ActivePoint = seriesCount > 0 ? seriesCount - 1 : 0;

  // Both sample lists follow: each changed.
  rebuildSampleSeries();
  rebuildSamplePoints();
  selectActiveDataSet();
  settleItemObjects();
  markChanged();

  // Nothing above asked for a recalculation, so one request covers the whole change.
  if (!m_RefreshSuspended) {
    recalculate();
    repaintAfterChange();
  }
}

void Chart::applyAutoTransposition() {
  if (m_ValuesNotStored || !m_props.AutoTransposition) return;
  const int32_t group = ChartServiceTables::chartTypeGroup(m_props.ChartType);
  const int32_t series = m_StoredSeriesCount;
  const int32_t points = m_StoredPointCount;
  const bool want = (group == 0 && points == 1 && series > 1) || (group == 1 && series == 1 && points > 1);
  const bool done = (group == 0 && series == 1 && points > 1) || (group == 1 && points == 1 && series > 1);
  if (want && !done) {
    transpose();
    m_props.AutoTransposed = !m_props.AutoTransposed;
  } else if (!want && !done && m_props.AutoTransposed) {
    transpose();
    m_props.AutoTransposed = false;
  }
}

void Chart::setAutoTransposition(bool value, SetOptions options) {
  if (value == m_props.AutoTransposition) return;
  m_props.AutoTransposition = value;
  if (!value && m_props.AutoTransposed) {
    m_props.AutoTransposed = false;
    transpose();
  } else if (value && options.recordUndo) {
    applyAutoTransposition();
  }
  recalculate();
  if (options.recordUndo) recordHostUndo();
  markChanged();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify) notifyChanged(options.invalid, true);
}

void Chart::setAutoTranspositionNotify(bool value) {
  if (value == m_props.AutoTransposition) return;
  m_props.AutoTransposition = value;
  if (!value && m_props.AutoTransposed) {
    m_props.AutoTransposed = false;
    transpose();
  }
  recalculate();
  markChanged();
  notifyChanged(nullptr, true);
}

void Chart::setValuesNotStored(bool value) { m_ValuesNotStored = value; }

void Chart::rebuildSampleSeries() {
  const int32_t count = sampleCountFor(m_StoredSeriesCount);
  if (count != m_SampleSeriesCount) {
    const int32_t before = m_SampleSeriesList.size();
    m_SampleSeriesList.resize(count);
    SampleRandom& random = sampleRandom();
    for (int32_t k = before; k < count; ++k) {
      std::vector<ChartValueData>& cells = m_SampleSeriesList.edit(k).Values;
      cells.resize(static_cast<std::size_t>(m_SamplePointCount));
      for (ChartValueData& cell : cells) cell.setSampleValue(random);
    }
    m_SampleSeriesCount = count;
  }
  for (int32_t k = 0; k < count; ++k) {
    SeriesData& sample = m_SampleSeriesList.edit(k);
    if (k < m_StoredSeriesCount && m_SeriesList.contains(k)) {
      sample = m_SeriesList[k];
      sample.TextGiven = true;
    } else {
      SeriesData fresh;
      makeDefaultSeriesRecord(k, fresh, true, false);
      sample = fresh;
    }
  }
  m_SampleSummarySeries = m_SummarySeries;
}

void Chart::rebuildSamplePoints() {
  const int32_t count = sampleCountFor(m_StoredPointCount);
  if (count != m_SamplePointCount) {
    m_SamplePointList.resize(count);
    SampleRandom& random = sampleRandom();
    for (int32_t i = 0; i < m_SampleSeriesList.size(); ++i) {
      std::vector<ChartValueData>& cells = m_SampleSeriesList.edit(i).Values;
      const std::size_t before = cells.size();
      cells.resize(static_cast<std::size_t>(count));
      for (std::size_t j = before; j < cells.size(); ++j) cells[j].setSampleValue(random);
    }
    m_SampleSummarySeries.Values.resize(static_cast<std::size_t>(count));
    m_SamplePointCount = count;
  }
  for (int32_t k = 0; k < count; ++k) {
    PointData& sample = m_SamplePointList.edit(k);
    if (k < m_StoredPointCount && m_PointList.contains(k)) {
      sample = m_PointList[k];
      sample.TextGiven = true;
    } else {
      PointData fresh;
      makeDefaultPointRecord(k, fresh, true);
      sample = fresh;
    }
  }
}

}  // namespace chart
