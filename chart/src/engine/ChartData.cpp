/*
 * Edits the chart's two data sets, its own and a sample one, so that record lists, counts and
 * value cells agree. Cells are stored per series with one for each point, so a point edit walks
 * through every series and the summary series, while a series edit changes the series list alone.
 * Positions are only asserted, so callers must check indexes and limits beforehand. Records of the
 * own set reach the sample through the mirror methods or the two rebuild methods, which also fill
 * gaps with default records and random values.
 */
#include "engine/ChartData.h"

#include "engine/ChartCollectionLimits.h"
#include "engine/SampleRandom.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace chart {

namespace {

// A stored count from 1 up to the limit is kept. Zero, a negative count and one above the limit
// all give the limit itself, so a chart without data of its own still gets a full sample.
int32_t sampleCountFor(int32_t stored) {
  return stored >= 1 && stored <= ChartData::kMaxSampleCount ? stored : ChartData::kMaxSampleCount;
}

/// Room for needed cells, reserved before anything changes so that a failed allocation leaves
/// the data as it was; growth stays geometric, so inserting point after point stays linear.
void reserveCells(SeriesValueCells& cells, std::size_t needed) {
  // With capacity 8, a need of 9 reserves 16, while a need of 40 reserves 40. Reserving exactly
  // what is needed each time could copy all cells again on every insert.
  if (cells.capacity() < needed) cells.reserve(std::max(needed, cells.capacity() * 2));
}

/// A series field and the point's counterpart change places.
template <class T, class Get, class Set>
void exchangeField(T& seriesField, PointData& point, Get get, Set set) {
  // The point's value must be taken out before the setter overwrites it. Points are reached
  // through accessors given as member pointers, while the series field is a plain reference.
  T pointField = (point.*get)();
  (point.*set)(seriesField);
  seriesField = std::move(pointField);
}

/// The attributes that a series and a point exchange; a series drawn as a line and the point's
/// flag for it convert into each other.
void exchangeAttributes(SeriesData& series, PointData& point) {
  // Copied out first, since the next line replaces the point's text.
  core::LocalWString pointText = point.Text.text();
  point.Text = std::move(series.Text);
  series.Text = std::move(pointText);
  exchangeField(series.TextGiven, point, &PointData::getTextGiven, &PointData::setTextGiven);
  exchangeField(series.Details, point, &PointData::getDetails, &PointData::setDetails);
  exchangeField(series.Color, point, &PointData::getColor, &PointData::setColor);
  exchangeField(series.Line, point, &PointData::getLine, &PointData::setLine);
  exchangeField(series.Marker, point, &PointData::getMarker, &PointData::setMarker);
  exchangeField(series.ColorPriority, point, &PointData::getColorPriority,
                &PointData::setColorPriority);
  exchangeField(series.Value, point, &PointData::getValue, &PointData::setValue);
  exchangeField(series.Separate, point, &PointData::getSeparateWhenSeries,
                &PointData::setSeparateWhenSeries);
  // Read before the next line overwrites the type. Only type 1 counts as a line: it becomes a true
  // flag on the point, any other type a false one, and the series ends up with 1 or 0 from the
  // point's old flag.
  const bool seriesWasLine = series.GraphicalRepresentationType == 1;
  series.GraphicalRepresentationType = point.getIndicatorWhenSeries() ? 1 : 0;
  point.setIndicatorWhenSeries(seriesWasLine);
}

/// The one rule for series and points: first is the identifier that renumbering starts after;
/// firstTaken when a record outside the list holds it (the summary series does for series). The
/// identifier of no item is taken as well: a count that a damaged form gives beyond its counter
/// derives it, and the change log would read a reference to that item as one to none.
template <class Record>
void ensureUniqueIds(RecordList<Record>& records, int64_t first, bool firstTaken, int64_t& next) {
  // The highest identifier that no record may have. Points pass firstTaken as false, so theirs is
  // -1 and a point with identifier 0 is accepted.
  const int64_t taken = firstTaken ? std::max(first, kNoItemIdentifier) : kNoItemIdentifier;
  // Identifiers as a chart hands them out stand in ascending order above those taken: one pass
  // tells. Any others are sorted as a list of identifiers, rather than a tree of nodes built.
  bool ascending = true;
  // Each identifier must exceed the one before it, and the first must exceed taken. For points, 0,
  // 3, 7 passes; 3, 3 or 7, 3 stops the loop and leads to the sort.
  for (int32_t i = 0; i < records.size() && ascending; ++i)
    ascending = records[i].Id > (i == 0 ? taken : records[i - 1].Id);
  bool repeated = false;
  int64_t largest = first;
  if (ascending) {
    // In ascending order the last identifier is the largest, so no further search is needed.
    if (records.size() > 0) largest = std::max(largest, records[records.size() - 1].Id);
  } else {
    std::vector<int64_t> ids;
    ids.reserve(static_cast<std::size_t>(records.size()) + 2);
    ids.push_back(kNoItemIdentifier);
    // When first is itself the identifier of no item, it is already in the list; adding it again
    // would look like a repeat and renumber a sound list.
    if (firstTaken && first != kNoItemIdentifier) ids.push_back(first);
    for (int32_t i = 0; i < records.size(); ++i) {
      ids.push_back(records[i].Id);
      largest = std::max(largest, records[i].Id);
    }
    std::sort(ids.begin(), ids.end());
    // After sorting, equal identifiers stand side by side. The reserved ones in the list make a
    // record that uses one of them count as a repeat too.
    repeated = std::adjacent_find(ids.begin(), ids.end()) != ids.end();
  }
  if (!repeated) {
    // Without a repeat no record changes. The counter is only ever raised, so the next identifier
    // handed out lies above all present ones.
    if (largest > next) next = largest;
    return;
  }
  // One repeat renumbers the whole list in its present order: three points get 1, 2 and 3, and the
  // counter stays at 3, the last one given.
  next = first;
  for (int32_t i = 0; i < records.size(); ++i) records.edit(i).Id = ++next;
}

}  // namespace

void ChartData::ensureUniqueSeriesIds(int64_t& nextSeriesId) {
  // Set before the check, because the series identifiers are compared against the summary's.
  m_own.Summary.Id = kSummarySeriesIdentifier;
  ensureUniqueIds(m_own.Series, kSummarySeriesIdentifier, true, nextSeriesId);
}

void ChartData::ensureUniquePointIds(int64_t& nextPointId) {
  ensureUniqueIds(m_own.Points, 0, false, nextPointId);
}

bool ChartData::useSample(bool sample) {
  const bool changed = sample != m_sampleInUse;
  m_sampleInUse = sample;
  return changed;
}

void ChartData::mirrorSeries(int32_t index, const SeriesData& record) {
  // The sample may hold fewer entries than the chart's own data, so a record without a counterpart
  // there is skipped.
  if (index >= m_sample.SeriesCount || !m_sample.Series.contains(index)) return;
  SeriesData& sample = m_sample.Series.edit(index);
  sample = record;
  sample.TextGiven = true;
}

void ChartData::mirrorPoint(int32_t index, const PointData& record) {
  if (index >= m_sample.PointCount || !m_sample.Points.contains(index)) return;
  PointData& sample = m_sample.Points.edit(index);
  sample = record;
  sample.setTextGiven(true);
}

// added must hold exactly the records that are missing up to count, and be empty when shrinking:
// the count is stored without comparing it with the list. The new records bring their own value
// cells.
void ChartData::resizeSeries(int32_t count, std::vector<std::unique_ptr<SeriesData>> added) {
  if (count < m_own.SeriesCount) m_own.Series.resize(count);
  for (std::unique_ptr<SeriesData>& record : added) m_own.Series.append(std::move(record));
  m_own.SeriesCount = count;
  // Falls back to the last remaining series: with 3 left, an active index of 5 becomes 2. An empty
  // chart gets 0.
  if (m_own.ActiveSeries >= count) m_own.ActiveSeries = count > 0 ? count - 1 : 0;
}

void ChartData::insertSeries(int32_t index, std::unique_ptr<SeriesData> record) {
  assert(index >= 0 && index <= m_own.Series.size() && "series insert position out of range");
  // No cells are added here, so the record must already carry one for each point.
  m_own.Series.insert(index, std::move(record));
  ++m_own.SeriesCount;
}

void ChartData::deleteSeries(int32_t index) {
  assert(m_own.Series.contains(index) && "series index out of range");
  m_own.Series.erase(index);
  const int32_t count = --m_own.SeriesCount;
  // Unlike a resize, a deletion that leaves the active index beyond the end sends it to the first
  // series.
  if (m_own.ActiveSeries >= count) m_own.ActiveSeries = 0;
}

void ChartData::moveSeries(int32_t from, int32_t to) {
  assert(m_own.Series.contains(from) && m_own.Series.contains(to) && "series move out of range");
  // The record is taken out before it goes in again, so to is its final position: moving 0 to 2 in
  // A B C D gives B C A D.
  m_own.Series.insert(to, m_own.Series.take(from));
}

void ChartData::resizePoints(int32_t count, std::vector<PointData> added, SampleRandom* random,
                             std::vector<SeriesValueCells>* taken) {
  // taken, when given, replaces the cells of all series at once: one vector per series, each
  // already of the new length.
  assert((!taken || (taken->size() == static_cast<std::size_t>(m_own.Series.size()) &&
                     std::all_of(taken->begin(), taken->end(),
                                 [count](const SeriesValueCells& cells) {
                                   return cells.size() == static_cast<std::size_t>(count);
                                 }))) &&
         "taken cells must hold count cells for every series");
  // Reserve every cell vector first: a failed allocation then happens before any series changed.
  if (!taken)
    for (int32_t i = 0; i < m_own.Series.size(); ++i)
      reserveCells(m_own.Series.edit(i).Values, static_cast<std::size_t>(count));
  reserveCells(m_own.Summary.Values, static_cast<std::size_t>(count));

  if (count < m_own.PointCount) m_own.Points.resize(count);
  m_own.Points.appendAll(std::move(added));
  m_own.PointCount = count;
  for (int32_t i = 0; i < m_own.Series.size(); ++i) {
    SeriesValueCells& cells = m_own.Series.edit(i).Values;
    if (taken) {
      // Swapping needs no allocation and leaves the old cells in the caller's vectors. random is
      // not used on this path.
      cells.swap((*taken)[static_cast<std::size_t>(i)]);
      continue;
    }
    // Cells below this position keep their values; only those added behind it get random ones.
    const std::size_t before = cells.size();
    cells.resize(static_cast<std::size_t>(count));
    if (random)
      for (std::size_t j = before; j < cells.size(); ++j) cells[j].setSampleValue(*random);
  }
  m_own.Summary.Values.resize(static_cast<std::size_t>(count));
  if (m_own.ActivePoint >= count) m_own.ActivePoint = count > 0 ? count - 1 : 0;
}

void ChartData::insertPoint(int32_t index, PointData record, SampleRandom* random) {
  assert(index >= 0 && index <= m_own.Points.size() && "point insert position out of range");
  const std::size_t needed = static_cast<std::size_t>(m_own.PointCount) + 1;
  for (int32_t i = 0; i < m_own.Series.size(); ++i)
    reserveCells(m_own.Series.edit(i).Values, needed);
  reserveCells(m_own.Summary.Values, needed);
  // The record list gets its room before any count or cell changes, like the cell vectors above.
  m_own.Points.reserve(m_own.Points.size() + 1);
  m_own.Points.insert(index, std::move(record));
  ++m_own.PointCount;

  const auto at = static_cast<std::ptrdiff_t>(index);
  for (int32_t i = 0; i < m_own.Series.size(); ++i) {
    SeriesValueCells& cells = m_own.Series.edit(i).Values;
    // A series whose cells fell short of the point count still gets its cell at the end.
    auto cell = cells.insert(
        cells.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(cells.size())),
        ChartValueData());
    if (random) cell->setSampleValue(*random);
  }
  // The summary keeps one cell for each point as well, but a default one, even when the series get
  // random values.
  SeriesValueCells& summary = m_own.Summary.Values;
  summary.insert(
      summary.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(summary.size())),
      ChartValueData());
}

void ChartData::deletePoint(int32_t index) {
  assert(m_own.Points.contains(index) && "point index out of range");
  m_own.Points.erase(index);
  const int32_t count = --m_own.PointCount;
  const auto at = static_cast<std::size_t>(index);
  for (int32_t i = 0; i < m_own.Series.size(); ++i) {
    SeriesValueCells& cells = m_own.Series.edit(i).Values;
    // Shorter cell vectors have nothing at this position and stay as they are.
    if (at < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
  }
  SeriesValueCells& summary = m_own.Summary.Values;
  if (at < summary.size()) summary.erase(summary.begin() + static_cast<std::ptrdiff_t>(at));
  if (m_own.ActivePoint >= count) m_own.ActivePoint = 0;
}

void ChartData::movePoint(int32_t from, int32_t to) {
  assert(m_own.Points.contains(from) && m_own.Points.contains(to) && "point move out of range");
  m_own.Points.insert(to, m_own.Points.take(from));
  mirrorPoint(to, m_own.Points[to]);
  const auto source = static_cast<std::size_t>(from);
  const auto target = static_cast<std::size_t>(to);
  for (int32_t i = 0; i < m_own.Series.size(); ++i) {
    SeriesValueCells& cells = m_own.Series.edit(i).Values;
    // A series whose cells do not reach both positions is left alone, as rotating would run past
    // its end.
    if (source >= cells.size() || target >= cells.size()) continue;
    // Shifts the cells between the two positions by one, matching the move of the record: from 0
    // to 2 turns a b c d into b c a d, and from 2 to 0 turns it into c a b d.
    if (source < target)
      std::rotate(cells.begin() + source, cells.begin() + source + 1, cells.begin() + target + 1);
    else if (target < source)
      std::rotate(cells.begin() + target, cells.begin() + source, cells.begin() + source + 1);
  }
}

// Two series with three points become three series with two points. Attributes cross over between
// entries with the same index, and the value at series j, point i goes to series i, point j.
void ChartData::transpose(DefaultRecordMaker& maker, int64_t& nextSeriesId, int64_t& nextPointId) {
  const int32_t seriesCount = m_own.SeriesCount;
  const int32_t pointCount = m_own.PointCount;

  // The new lists are built beside the old ones: memory stays proportional to the cells the
  // chart holds, where squaring the data on max(series, points) would not, and a failed
  // allocation leaves the data as it was. Each position keeps what the exchange does not
  // touch: its identifier, and a series' other settings.
  std::vector<std::unique_ptr<SeriesData>> newSeries;
  std::vector<PointData> newPoints;
  newSeries.reserve(static_cast<std::size_t>(pointCount));
  newPoints.reserve(static_cast<std::size_t>(seriesCount));
  // Working copies: the caller's counters are written only once the new lists are in place, so a
  // failure on the way uses up no identifiers.
  int64_t seriesCounter = nextSeriesId;
  int64_t pointCounter = nextPointId;
  for (int32_t k = 0; k < std::max(seriesCount, pointCount); ++k) {
    // Exchange between position k of both kinds (a fresh default record where one kind has no
    // entry k); only the halves that remain after the exchange are kept.
    auto series = std::make_unique<SeriesData>();
    PointData point;
    if (k < seriesCount) {
      *series = m_own.Series[k];
    } else {
      maker.makeSeriesRecord(k, *series, false);
      // With no identifier passed in, this takes the next value of the counter.
      series->Id = newEntryId(seriesCounter, false, nullptr, 1, true);
    }
    if (k < pointCount) {
      point = m_own.Points[k];
    } else {
      maker.makePointRecord(k, point, false);
      point.Id = newEntryId(pointCounter, false, nullptr, 1, true);
    }
    exchangeAttributes(*series, point);
    // The limits are crossed on purpose: the new chart has as many series as there were points.
    // With two series and three points, position 2 keeps its series and drops the point.
    if (k < pointCount) newSeries.push_back(std::move(series));
    if (k < seriesCount) newPoints.push_back(std::move(point));
  }
  for (int32_t i = 0; i < pointCount; ++i) {
    SeriesValueCells& cells = newSeries[static_cast<std::size_t>(i)]->Values;
    cells.resize(static_cast<std::size_t>(seriesCount));
    for (int32_t j = 0; j < seriesCount; ++j) {
      ChartValueData& cell = cells[static_cast<std::size_t>(j)];
      // Tooltip and edit mode stay with the position in the grid and are not transposed, so they
      // carry over only where the old grid had that same position.
      if (i < seriesCount && j < pointCount) {
        const SeriesValueCells& old = m_own.Series[i].Values;
        if (static_cast<std::size_t>(j) < old.size()) {
          cell.setToolTip(old[static_cast<std::size_t>(j)].getToolTip());
          cell.setEditMode(old[static_cast<std::size_t>(j)].getEditMode());
        }
      }
      const SeriesValueCells& source = m_own.Series[j].Values;
      // Where the source series has too few cells, the new cell keeps its default value.
      if (static_cast<std::size_t>(i) < source.size()) {
        const ChartValueData& from = source[static_cast<std::size_t>(i)];
        cell.setValueOf(from);
        cell.setDetails(from.getDetails());
      }
    }
  }

  // From here the old lists are replaced; everything above only read them.
  m_own.Series.clear();
  m_own.Series.appendAll(std::move(newSeries));
  m_own.Points.clear();
  m_own.Points.appendAll(std::move(newPoints));
  nextSeriesId = seriesCounter;
  nextPointId = pointCounter;
  m_own.SeriesCount = pointCount;
  m_own.PointCount = seriesCount;
  // Only the number of summary cells follows the new point count; their contents are not
  // transposed.
  m_own.Summary.Values.resize(static_cast<std::size_t>(seriesCount));
  if (m_own.ActiveSeries >= pointCount) m_own.ActiveSeries = pointCount > 0 ? pointCount - 1 : 0;
  if (m_own.ActivePoint >= seriesCount) m_own.ActivePoint = seriesCount > 0 ? seriesCount - 1 : 0;
}

// Series and points both get initialCount entries. The cells come last, since their number depends
// on the point count set just before.
void ChartData::buildSample(DefaultRecordMaker& maker, SampleRandom& random, int32_t initialCount) {
  m_sample.Series.clear();
  m_sample.SeriesCount = initialCount;
  for (int32_t i = 0; i < m_sample.SeriesCount; ++i) {
    auto record = std::make_unique<SeriesData>();
    maker.makeSeriesRecord(i, *record, true);
    m_sample.Series.append(std::move(record));
  }
  maker.makeSeriesRecord(kSummarySeriesIndex, m_sample.Summary, true);

  m_sample.Points.clear();
  m_sample.PointCount = initialCount;
  for (int32_t j = 0; j < m_sample.PointCount; ++j) {
    PointData record;
    maker.makePointRecord(j, record, true);
    m_sample.Points.append(std::move(record));
  }

  for (int32_t i = 0; i < m_sample.SeriesCount; ++i) {
    SeriesValueCells& cells = m_sample.Series.edit(i).Values;
    // Replaces whatever cells the record maker may have left, so each series has exactly one per
    // sample point.
    cells.assign(static_cast<std::size_t>(m_sample.PointCount), ChartValueData());
    for (ChartValueData& cell : cells) cell.setSampleValue(random);
  }
  m_sample.Summary.Values.assign(static_cast<std::size_t>(m_sample.PointCount), ChartValueData());
}

void ChartData::rebuildSampleSeries(DefaultRecordMaker& maker, SampleRandom& random) {
  const int32_t count = sampleCountFor(m_own.SeriesCount);
  if (count != m_sample.SeriesCount) {
    const int32_t before = m_sample.Series.size();
    m_sample.Series.resize(count);
    // Only entries added by the resize get cells here, as many as the sample has points at this
    // time.
    for (int32_t k = before; k < count; ++k) {
      SeriesValueCells& cells = m_sample.Series.edit(k).Values;
      cells.resize(static_cast<std::size_t>(m_sample.PointCount));
      for (ChartValueData& cell : cells) cell.setSampleValue(random);
    }
    m_sample.SeriesCount = count;
  }
  // Runs even when the count is unchanged, so that edits to the chart's own records reach the
  // sample. Positions without an own record get a default one.
  for (int32_t k = 0; k < count; ++k) {
    SeriesData& sample = m_sample.Series.edit(k);
    if (k < m_own.SeriesCount && m_own.Series.contains(k)) {
      sample = m_own.Series[k];
      sample.TextGiven = true;
    } else {
      SeriesData fresh;
      maker.makeSeriesRecord(k, fresh, true);
      sample = fresh;
    }
  }
  m_sample.Summary = m_own.Summary;
}

void ChartData::rebuildSamplePoints(DefaultRecordMaker& maker, SampleRandom& random) {
  const int32_t count = sampleCountFor(m_own.PointCount);
  if (count != m_sample.PointCount) {
    m_sample.Points.resize(count);
    // Existing sample values survive a change of the point count; random ones go only into cells
    // added behind them.
    for (int32_t i = 0; i < m_sample.Series.size(); ++i) {
      SeriesValueCells& cells = m_sample.Series.edit(i).Values;
      const std::size_t before = cells.size();
      cells.resize(static_cast<std::size_t>(count));
      for (std::size_t j = before; j < cells.size(); ++j) cells[j].setSampleValue(random);
    }
    m_sample.Summary.Values.resize(static_cast<std::size_t>(count));
    m_sample.PointCount = count;
  }
  // As with the series, every record is refreshed on each call, from the own point at that
  // position or else from a new default.
  for (int32_t k = 0; k < count; ++k) {
    PointData& sample = m_sample.Points.edit(k);
    if (k < m_own.PointCount && m_own.Points.contains(k)) {
      sample = m_own.Points[k];
      sample.setTextGiven(true);
    } else {
      PointData fresh;
      maker.makePointRecord(k, fresh, true);
      sample = fresh;
    }
  }
}

}  // namespace chart
