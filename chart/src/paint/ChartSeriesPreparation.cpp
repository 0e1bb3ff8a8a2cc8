/*
 * Turns the cells of the series in use into the figures the painters need: the extremes of each
 * series, the set and order of displayed series, the value range behind the scale, and pie slices.
 * preparePointData runs the chain: scan the cells, fold small series into the summary series, fix
 * the display order, then take the data range from what is left on display. The steps share
 * m_extremes, where slot 0 belongs to the summary series (model index -1) and slot i + 1 to model
 * series i. Smoothing feeds back into this, because the curve's spacing depends on the data range
 * and the range in turn depends on the curves. A ScannedExtremesScope lets repeated runs reuse
 * earlier scans as long as the cells stay the same.
 */
#include "paint/ChartCalculator.h"

// Series data preparation: per-series extremes, hidden and folded series with the summary
// series, the display order, the value range of what is displayed, indicator series and pie
// slices.

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartSource.h"
#include "paint/PolyLine.h"
#include "paint/ScatterDataModel.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

using ct = ChartType;

// For these types computeDataRange measures running sums over the series at each point, since a
// single series' extremes say nothing about the height of the stack.
bool isStackedRangeType(ChartType type) {
  switch (type) {
    case ct::StackedArea:
    case ct::StackedColumn:
    case ct::StackedColumn3D:
    case ct::StackedBar:
    case ct::StackedBar3D:
    case ct::StackedLine:
    case ct::NormalizedArea:
    case ct::NormalizedColumn:
    case ct::NormalizedColumn3D:
    case ct::NormalizedBar3D:
    case ct::RadarStackedLine:
    case ct::RadarStackedArea:
    case ct::RadarNormalizedArea:
      return true;
    default:
      return false;
  }
}

// In the non-normalized column and bar types such a series stands outside the stack: it is neither
// summed with the others nor folded into the summary series.
bool isIndicator(const SeriesData& series) { return series.GraphicalRepresentationType == 1; }

/// Widens [min, max] and the absolute pair by one value; the first value sets them.
void widen(SeriesExtremes& range, double sum, bool& first) {
  // A stack of numbers near the end of the double range sums to infinity: the scale then ends
  // at the largest double, as each of those numbers does.
  const double value =
      std::isinf(sum) ? std::copysign(std::numeric_limits<double>::max(), sum) : sum;
  // The magnitudes are tracked apart from the signed bounds because they can come from different
  // values: -5 and 3 give min -5, max 3, smallest magnitude 3 and largest 5.
  const double magnitude = std::fabs(value);
  if (first) {
    range.minValue = range.maxValue = value;
    range.minAbsValue = range.maxAbsValue = magnitude;
    first = false;
    return;
  }
  range.minValue = std::min(range.minValue, value);
  range.maxValue = std::max(range.maxValue, value);
  range.minAbsValue = std::min(range.minAbsValue, magnitude);
  range.maxAbsValue = std::max(range.maxAbsValue, magnitude);
}

/// How many cells ahead the passes over a series' cells ask for memory.
constexpr std::size_t kScanPrefetchDistance = 32;

/// Asks for the memory of the cell some way after cell p of count (p < count) that such a pass
/// reads: a cell of 16 bytes lies on one cache line. The hardware's own prefetching stops at each
/// page boundary.
inline void prefetchCellAhead(const ChartValueData* cells, std::size_t p, std::size_t count) {
  // Clamping to count - 1 keeps the address inside the array near the end; it relies on count
  // being at least 1, which p < count ensures.
  const ChartValueData& ahead = cells[std::min(p + kScanPrefetchDistance, count - 1)];
  __builtin_prefetch(&ahead.NumberCache);
}

/// One pass over a series' cells: widens range by the numbers of every cell (with activePointOnly
/// of the cell at activePoint only), sets hasValues and tells whether a cell holds an object
/// value: the paint then needs no pass of its own over the cells. The scan is bound by memory
/// speed, so it reads each cell once and keeps the rest in registers.
bool scanCells(const ChartValueData* cells, std::size_t count, bool activePointOnly,
               int32_t activePoint, SeriesExtremes& range) {
  // Work goes on in a local copy that is written back once at the end. Since first starts as true,
  // the first number replaces whatever bounds the caller passed in; with no number at all those
  // bounds come back as they were and hasValues is false.
  SeriesExtremes widened = range;
  bool first = true;
  bool holdsObjectValues = false;
  for (std::size_t p = 0; p < count; ++p) {
    prefetchCellAhead(cells, p, count);
    const ChartValueData& cell = cells[p];
    // Checked for every cell, even when just the active point counts towards the range, so the
    // answer holds whatever the chart type or active point is.
    holdsObjectValues |= cell.valueIsObject();
    const bool hasNumber = cell.hasNumber();
    const double number = hasNumber ? cell.NumberCache : 0.0;
    if (hasNumber && (!activePointOnly || static_cast<int32_t>(p) == activePoint))
      widen(widened, number, first);
  }
  widened.hasValues = !first;
  range = widened;
  return holdsObjectValues;
}

}  // namespace

// The order of steps matters: folding compares the extremes of the series, the display order needs
// the folding's result, and the data range walks the display order.
void ChartCalculator::preparePointData() {
  const int32_t seriesCount = m_source.seriesInUse().size();
  // One slot more than there are series, for the summary series at index 0. Pointers handed out
  // earlier by seriesExtremes may dangle after this.
  m_extremes.resize(static_cast<std::size_t>(seriesCount) + 1);
  bool smooths = smoothsSeries();
  for (int32_t i = 0; i < seriesCount; ++i) {
    computeSeriesExtremes(i);
    computeSmoothedSeriesExtremes(i, smooths);
  }
  foldSummarySeries();
  buildDisplayOrder();
  // The summary cells hold their sums only after folding, so its extremes cannot be taken in the
  // loop above.
  if (summarySeriesShown) {
    computeSeriesExtremes(-1);
    computeSmoothedSeriesExtremes(-1, smoothsSeries());
  }
  computeDataRange();
  // Asked again because the answer depends on the displayed series, which folding may have
  // changed. The curves are then rebuilt with the spacing of the new dataMin and dataMax; they
  // start from the cells, not from the earlier curve bounds, so repeating the pass does not add
  // up.
  smooths = smoothsSeries();
  for (int32_t i = 0; i < seriesCount; ++i) computeSmoothedSeriesExtremes(i, smooths);
  if (summarySeriesShown) computeSmoothedSeriesExtremes(-1, smooths);
  const ChartType type = chartTypeOf(props().ChartType);
  // The scatter model folds series by their largest values, so it follows the extremes.
  if (type == ct::Scatter || type == ct::Bubble) m_sink.rebuildScatterRoles();
}

// Accepts -1 for the summary series and returns null for an index outside the slots. The pointer
// is borrowed from m_extremes and lasts until that vector is resized.
const SeriesExtremes* ChartCalculator::seriesExtremes(int32_t modelIndex) const {
  const std::size_t slot = static_cast<std::size_t>(modelIndex + 1);
  if (modelIndex < -1 || slot >= m_extremes.size()) return nullptr;
  return &m_extremes[slot];
}

// Uses the same slot numbering as seriesExtremes. It returns null until computePieSlices has run
// to its end, so slices of an earlier, abandoned calculation are not handed out.
const PieSlice* ChartCalculator::pieSlice(int32_t modelIndex) const {
  const std::size_t slot = static_cast<std::size_t>(modelIndex + 1);
  if (!pieSlicesValid || modelIndex < -1 || slot >= m_slices.size()) return nullptr;
  return &m_slices[slot];
}

ChartCalculator::ScannedExtremesScope::ScannedExtremesScope(ChartCalculator& calculator)
    : m_calculator(calculator) {
  // Scopes may nest; remembered scans stay usable until the outermost one ends.
  ++m_calculator.m_scannedScopes;
}

ChartCalculator::ScannedExtremesScope::~ScannedExtremesScope() {
  if (--m_calculator.m_scannedScopes > 0) return;
  // Only what the entries were scanned from is forgotten.
  std::vector<ScannedExtremes>& entries = m_calculator.m_scanned;
  // The min lets this shrink the list to the current series count but never grow it.
  entries.resize(std::min(entries.size(),
                          static_cast<std::size_t>(m_calculator.m_source.seriesInUse().size())));
  // A null cells pointer marks an entry as unusable. It has to be cleared here, because outside a
  // scope the cells may be freed or rewritten and their address could come to match other data.
  for (ScannedExtremes& scanned : entries) scanned.cells = nullptr;
  m_calculator.m_zeroedSummaryCells = nullptr;
  m_calculator.m_zeroedSummaryCount = 0;
}

// Fills the slot from the raw cells, or from a remembered scan of them. Any smoothing is applied
// later, on top of this result.
void ChartCalculator::computeSeriesExtremes(int32_t modelIndex) {
  SeriesExtremes& range = m_extremes[static_cast<std::size_t>(modelIndex + 1)];
  // The displayed flag is the folding's decision, not a property of the cells, so it has to
  // survive the reset of the slot.
  const bool displayed = range.displayed;
  range = SeriesExtremes();
  range.displayed = displayed;
  const SeriesData& series =
      modelIndex < 0 ? m_source.summaryInUse() : m_source.seriesInUse()[modelIndex];
  const ChartType type = chartTypeOf(props().ChartType);
  // These types show one point at a time, so their extremes come from the cell at the active point
  // alone.
  const bool activePointOnly = type == ct::Pie || type == ct::Pie3D || type == ct::Gauge;
  const int32_t activePoint = m_source.activePointInUse();
  // The summary series is refilled by every folding, so only model series are remembered.
  ScannedExtremes* scanned = nullptr;
  if (m_scannedScopes > 0 && modelIndex >= 0) {
    if (m_scanned.size() <= static_cast<std::size_t>(modelIndex))
      m_scanned.resize(static_cast<std::size_t>(modelIndex) + 1);
    scanned = &m_scanned[static_cast<std::size_t>(modelIndex)];
    // A scan is recognized by address, count, chart type and active point, not by content. Numbers
    // rewritten in place would go unnoticed, so series values must not change while a scope is
    // open.
    if (scanned->cells && scanned->cells == series.Values.data() &&
        scanned->count == series.Values.size() &&
        scanned->chartType == static_cast<int32_t>(type) && scanned->activePoint == activePoint) {
      range = scanned->range;
      range.displayed = displayed;
      return;
    }
  }
  const std::size_t count = series.Values.size();
  // An empty series is not remembered: there is nothing to save, and its data pointer may be null,
  // which marks an unusable entry.
  if (!scanned || count == 0) {
    scanCells(series.Values.data(), count, activePointOnly, activePoint, range);
    return;
  }
  // The scan keeps the range and no copy of the numbers: the paint reads each cell's number once
  // (mapping a series, folding it), and a copy of nine bytes a cell held megabytes beside the
  // cells for that.
  const bool holdsObjectValues =
      scanCells(series.Values.data(), count, activePointOnly, activePoint, range);
  scanned->cells = series.Values.data();
  scanned->count = count;
  scanned->chartType = static_cast<int32_t>(type);
  scanned->activePoint = activePoint;
  // Stored before smoothing touches the slot, so a later hit yields the plain extremes of the
  // cells again.
  scanned->range = range;
  scanned->holdsObjectValues = holdsObjectValues;
}

// False means either that an object value was found or that nothing is known, for instance outside
// a scope or for the summary series; the caller then has to look at the cells itself. Chart type
// and active point are not compared, as the search for object values does not depend on them.
bool ChartCalculator::scannedWithoutObjectValues(int32_t modelIndex,
                                                 const SeriesData& series) const {
  if (m_scannedScopes <= 0 || modelIndex < 0 ||
      static_cast<std::size_t>(modelIndex) >= m_scanned.size())
    return false;
  const ScannedExtremes& scanned = m_scanned[static_cast<std::size_t>(modelIndex)];
  return scanned.cells && scanned.cells == series.Values.data() &&
         scanned.count == series.Values.size() && !scanned.holdsObjectValues;
}

// Decides which series stay on display and adds the others into the summary series. MaxSeries 1
// limits the number of series, 2 folds those below a share of the largest; any other value folds
// nothing. It needs the extremes of all model series to be up to date.
void ChartCalculator::foldSummarySeries() {
  const ChartType type = chartTypeOf(props().ChartType);
  const RecordList<SeriesData>& seriesList = m_source.seriesInUse();
  const int32_t seriesCount = seriesList.size();
  summarySeriesShown = false;
  seriesHidden = false;
  displaySeriesCount = seriesCount;
  const SeriesData& summary = m_source.summaryInUse();
  // In a scan scope only the folding writes the summary cells (the scatter model, which writes
  // them too, serves the types that return here), so cells it left at zero stay so.
  const bool zeroed = summary.Values.data() == m_zeroedSummaryCells &&
                      summary.Values.size() == m_zeroedSummaryCount;
  // Forgotten first and set again once the cells are known to be zero, so that an early return
  // does not leave a claim nobody has checked.
  m_zeroedSummaryCells = nullptr;
  m_zeroedSummaryCount = 0;
  if (type == ct::Stock || type == ct::OpenHighLowClose || type == ct::Scatter ||
      type == ct::Bubble)
    return;

  const core::Value zero(0.0);
  // Every recalculation folds again from zero; a cell that already holds zero (a decimal zero is
  // stored one way only) is left as it is, which spares most cells a write when nothing is folded.
  if (!zeroed)
    for (std::size_t p = 0; p < summary.Values.size(); ++p) {
      prefetchCellAhead(summary.Values.data(), p, summary.Values.size());
      const ChartValueData& cell = summary.Values[p];
      // A cached number of 0 does not prove that the stored value is the decimal zero, so the
      // value itself is compared as well. The cheap tests come first.
      if (!(cell.hasNumber() && cell.NumberCache == 0.0 && cell.getValue() == zero))
        m_sink.setSummaryValue(p, zero);
    }
  if (m_scannedScopes > 0) {
    m_zeroedSummaryCells = summary.Values.data();
    m_zeroedSummaryCount = summary.Values.size();
  }

  int32_t hiddenCount = 0;
  for (int32_t i = 0; i < seriesCount; ++i) {
    const bool hidden = seriesList[i].ShowGraphicalDataRepresentationInChart == 2;
    // Sets the flag afresh for every series, which also undoes the foldings of the previous run.
    m_extremes[static_cast<std::size_t>(i) + 1].displayed = !hidden;
    if (hidden) {
      seriesHidden = true;
      ++hiddenCount;
    }
  }
  const int32_t mode = props().MaxSeries;
  // Hidden series are still counted in displaySeriesCount here; buildDisplayOrder corrects that.
  if (mode != 1 && mode != 2) return;

  const bool columnOrBar = isColumnOrBarNonNormalizedType(type);
  auto skipsForColumns = [&](const SeriesData& series) {
    return columnOrBar && isIndicator(series);
  };
  double largest = 0.0;
  int32_t alwaysShown = 0;
  for (int32_t i = 0; i < seriesCount; ++i) {
    const SeriesData& series = seriesList[i];
    // Hidden series and, for columns and bars, indicators do not set the yardstick for what counts
    // as small.
    if (skipsForColumns(series) || series.ShowGraphicalDataRepresentationInChart == 2) continue;
    largest = std::max(largest, m_extremes[static_cast<std::size_t>(i) + 1].maxAbsValue);
    if (series.ShowGraphicalDataRepresentationInChart == 1) ++alwaysShown;
  }
  dataMaxAbs = largest;

  // Takes series i off the display and adds its numbers to the summary cells. The running total is
  // read back from the cell, so a value set through m_sink must be visible in summary before the
  // next series is folded. Points beyond the shorter of the two series are left out.
  auto foldInto = [&](int32_t i) {
    summarySeriesShown = true;
    // The summary cells are about to hold sums, so the next run must zero them again.
    m_zeroedSummaryCells = nullptr;
    m_zeroedSummaryCount = 0;
    m_extremes[static_cast<std::size_t>(i) + 1].displayed = false;
    const SeriesData& series = seriesList[i];
    const std::size_t count = std::min(series.Values.size(), summary.Values.size());
    for (std::size_t p = 0; p < count; ++p) {
      const ChartValueData& cell = series.Values[p];
      if (!cell.hasNumber()) continue;
      m_sink.setSummaryValue(p, core::Value(summary.Values[p].NumberCache + cell.NumberCache));
    }
  };

  const bool summaryIsIndicator = columnOrBar && isIndicator(summary);
  if (mode == 1) {
    const int32_t maxCount = props().MaxSeriesCount;
    // n counts the series that compete for the limit: hidden ones drop out, and for columns and
    // bars the indicators too. A hidden indicator is subtracted once.
    int32_t n = seriesCount;
    if (columnOrBar) {
      for (int32_t i = 0; i < seriesCount; ++i) {
        const SeriesData& series = seriesList[i];
        if (isIndicator(series) || series.ShowGraphicalDataRepresentationInChart == 2) --n;
      }
    } else {
      n -= hiddenCount;
    }
    if (n <= maxCount) return;
    // Widened and capped: a stored count far below the series count must neither overflow nor
    // loop past the point where every candidate is folded.
    int64_t folds = int64_t{n} - maxCount + alwaysShown + 1 - (summaryIsIndicator ? 1 : 0);
    folds = std::min<int64_t>(folds, int64_t{seriesCount} + 1);
    for (; folds > 0; --folds) {
      // Each round looks for the smallest candidate still on display; foldInto clears its flag, so
      // the next round finds the next one. With equal magnitudes the earlier series goes first.
      // When no candidate is left, smallest stays -1 and the round does nothing.
      int32_t smallest = -1;
      for (int32_t i = 0; i < seriesCount; ++i) {
        const SeriesData& series = seriesList[i];
        const SeriesExtremes& range = m_extremes[static_cast<std::size_t>(i) + 1];
        if (!range.displayed || series.ShowGraphicalDataRepresentationInChart == 1 ||
            skipsForColumns(series))
          continue;
        if (smallest < 0 ||
            range.maxAbsValue < m_extremes[static_cast<std::size_t>(smallest) + 1].maxAbsValue)
          smallest = i;
      }
      if (smallest >= 0) foldInto(smallest);
    }
    // A provisional count that still includes hidden series; buildDisplayOrder replaces it with
    // the real one.
    const int64_t shown = int64_t{seriesCount} + maxCount - n + (summaryIsIndicator ? 1 : 0);
    displaySeriesCount =
        static_cast<int32_t>(std::clamp<int64_t>(shown, 0, int64_t{seriesCount} + 1));
    return;
  }

  // With 5 percent and a largest magnitude of 200 the threshold is 10: a series reaching 8 is
  // folded, one reaching exactly 10 stays. If all values are 0 the threshold is 0 and nothing is
  // folded.
  const double threshold = props().MaxSeriesPercent * largest / 100.0;
  for (int32_t i = 0; i < seriesCount; ++i) {
    const SeriesData& series = seriesList[i];
    if (skipsForColumns(series)) continue;
    SeriesExtremes& range = m_extremes[static_cast<std::size_t>(i) + 1];
    // 0 leaves the choice to the threshold, 1 keeps the series whatever its size, 2 hides it
    // without adding it to the summary.
    const int32_t shown = series.ShowGraphicalDataRepresentationInChart;
    if (shown == 0 && threshold > range.maxAbsValue) {
      --displaySeriesCount;
      foldInto(i);
    } else if (shown == 2) {
      range.displayed = false;
      --displaySeriesCount;
    }
  }
  if (summarySeriesShown) ++displaySeriesCount;
}

// Lists the model indices in the order they are displayed. With series 0 to 4, where 1 is hidden
// and 3 is folded, the result is 0, 2, 4, -1 and displaySeriesCount becomes 4. When nothing is
// hidden or folded the list stays empty and the count is left at the full number of series.
void ChartCalculator::buildDisplayOrder() {
  if (!summarySeriesShown && !seriesHidden) {
    displayOrder.clear();
    return;
  }
  // The size is just the folding's estimate: the loop overwrites the entries, appends if there are
  // too few, and the resize below cuts off any surplus.
  displayOrder.assign(static_cast<std::size_t>(std::max(displaySeriesCount, 0)), -1);
  std::size_t j = 0;
  const int32_t seriesCount = m_source.seriesInUse().size();
  for (int32_t i = 0; i < seriesCount; ++i) {
    if (!m_extremes[static_cast<std::size_t>(i) + 1].displayed) continue;
    if (j < displayOrder.size())
      displayOrder[j] = i;
    else
      displayOrder.push_back(i);
    ++j;
  }
  if (summarySeriesShown) {
    // The summary series always comes last, as -1.
    displayOrder.resize(j + 1);
    displayOrder[j] = -1;
  } else {
    displayOrder.resize(j);
  }
  // From here on the count agrees with the list, which the loops over display positions rely on.
  displaySeriesCount = static_cast<int32_t>(displayOrder.size());
}

// Takes the range from the active series for stock types, from running sums for stacked types, and
// from the union of the displayed series' extremes otherwise. Without any displayed series the
// range stays 0 to 0.
void ChartCalculator::computeDataRange() {
  dataMin = dataMax = dataMinAbs = dataMaxAbs = 0.0;
  const ChartType type = chartTypeOf(props().ChartType);
  const RecordList<SeriesData>& seriesList = m_source.seriesInUse();
  SeriesExtremes range;
  bool first = true;

  if (type == ct::Stock || type == ct::OpenHighLowClose) {
    const int32_t active = m_source.activeSeriesInUse();
    if (active < 0 || active >= displaySeriesCount || active >= seriesList.size()) return;
    range = m_extremes[static_cast<std::size_t>(active) + 1];
    first = false;
    if (hostVersion < kVersion8_3_11) {
      // Older hosts applied no axis limits to these types.
      dataMin = range.minValue;
      dataMax = range.maxValue;
      dataMinAbs = range.minAbsValue;
      dataMaxAbs = range.maxAbsValue;
      return;
    }
  } else if (isStackedRangeType(type)) {
    // From 8.3.12 on, values above and below the base value build two separate stacks. Columns and
    // bars also grow from the base itself rather than from 0, which is what shifted stands for.
    const bool relative = !isNormalizedOrDonutType(type) && hostVersion >= kVersion8_3_12;
    const bool shifted = relative && isColumnOrBarType(type);
    const double base = m_source.baseValue().toDouble();
    const int32_t points = m_source.dataSetPointCount();
    const int32_t nonnumeric = props().NonnumericValueUse;
    for (int32_t p = 0; p < points; ++p) {
      double up = shifted ? base : 0.0;
      double down = up;
      for (int32_t i = 0; i < displaySeriesCount; ++i) {
        const int32_t model = toModelSeriesIndex(i);
        if (model >= seriesList.size()) continue;
        const SeriesData& series = model < 0 ? m_source.summaryInUse() : seriesList[model];
        const bool present = p < static_cast<int32_t>(series.Values.size()) &&
                             series.Values[static_cast<std::size_t>(p)].hasNumber();
        const double v = present ? series.Values[static_cast<std::size_t>(p)].NumberCache : 0.0;
        double s;
        if (isIndicator(series) && (isColumnOrBarNonNormalizedType(type) ||
                                    (!present && nonnumeric != 0 && nonnumeric != 1))) {
          // The series contributes its own value and leaves the running sums alone, so the series
          // after it stack as if it were not there.
          s = v;
        } else if (!relative) {
          // With a single stack a negative value lowers the sum, and just up is used.
          up += v;
          s = up;
        } else if (v > base) {
          // With base 10 and column values 15, 4 and 12, up goes from 10 to 15, down from 10 to 4,
          // then up to 17, so the range is 4 to 17.
          up += shifted ? v - base : v;
          s = up;
        } else {
          down += shifted ? v - base : v;
          s = down;
        }
        // Every partial sum counts, not just the last: in a single stack 5 followed by -3 ends at
        // 2, yet the stack reaches 5.
        widen(range, s, first);
      }
    }
    // Runs after the plain sums because the curve's spacing is derived from their range.
    if (!first && smoothsSeries()) widenBySmoothedStacks(range);
    // A minimum this close to 0, on either side, becomes exactly 0, so a tiny remainder of the
    // summing does not push the scale's lower end off zero.
    if (type == ct::StackedArea && !first && std::fabs(range.minValue) < 1.1920928955078125e-7)
      range.minValue = 0.0;
  } else {
    for (int32_t i = 0; i < displaySeriesCount; ++i) {
      const int32_t model = toModelSeriesIndex(i);
      const SeriesExtremes* series = seriesExtremes(model);
      if (!series) continue;
      if (first) {
        range = *series;
        first = false;
        continue;
      }
      range.minValue = std::min(range.minValue, series->minValue);
      range.maxValue = std::max(range.maxValue, series->maxValue);
      range.minAbsValue = std::min(range.minAbsValue, series->minAbsValue);
      range.maxAbsValue = std::max(range.maxAbsValue, series->maxAbsValue);
    }
  }
  if (!first) {
    dataMin = range.minValue;
    dataMax = range.maxValue;
    dataMinAbs = range.minAbsValue;
    dataMaxAbs = range.maxAbsValue;
  }
  applyAxisLimits();
}

// Takes over bounds set on the values axis. A fixed bound goes to scaleMax or scaleMin with its
// flag, while dataMax and dataMin keep describing the data; scaleMax and scaleMin are not touched
// when their flag stays false.
void ChartCalculator::applyAxisLimits() {
  scaleMaxFixed = scaleMinFixed = false;
  if (typeRendererSupportsFeature(chartTypeOf(props().ChartType)) != TypeAnswer::Yes) return;
  ChartAxisView axis = m_source.valuesAxis();
  if (!axis) return;
  core::Numeric bound;
  // Method 1 uses the bound as given; method 2 only when it widens the data range.
  if (axis->getMaxNumeric(bound)) {
    const int32_t method = axis->getMaxValueDetectionMethod();
    // With method 2 and data up to 80, a bound of 100 is taken; with data up to 120 it is ignored.
    if (method == 1 || (method == 2 && bound.toDouble() > dataMax)) {
      scaleMax = bound;
      scaleMaxFixed = true;
      dataMaxAbs = std::fabs(bound.toDouble());
    }
  }
  if (axis->getMinNumeric(bound)) {
    const int32_t method = axis->getMinValueDetectionMethod();
    if (method == 1 || (method == 2 && bound.toDouble() < dataMin)) {
      scaleMin = bound;
      scaleMinFixed = true;
      dataMinAbs = std::fabs(bound.toDouble());
    }
  }
}

// The result depends on the displayed series and the plot rectangle, so it has to be asked again
// after either changes.
bool ChartCalculator::smoothsSeries() const {
  const ChartType type = chartTypeOf(props().ChartType);
  bool hasIndicator = false;
  if (isColumnOrBarNonNormalizedType(type))
    for (int32_t i = 0; i < displaySeriesCount && !hasIndicator; ++i) {
      const SeriesData* series = m_source.renderSeries(toModelSeriesIndex(i));
      hasIndicator = series && isIndicator(*series);
    }
  // A type the renderer decides for is not smoothed here: no renderer of this build smooths.
  return typeSupportsSplines(type, hasIndicator) == TypeAnswer::Yes && props().SplineMode != 0 &&
         static_cast<uint32_t>(props().SplineStrain) < 100 && m_source.dataSetPointCount() > 2 &&
         plotRect.width() > 0 && plotRect.height() > 0;
}

// Gives the distance between neighbouring points in value units, so the curve has the proportions
// it has in the plot. A range of 0 to 100 in a plot of 400 by 200 with 5 points gives 100 * 400 /
// 200 / 4 = 50. Call it only when smoothsSeries holds, as it divides by the height and by the
// point count less one.
double ChartCalculator::smoothingSpacing(double low, double high) const {
  const double dx =
      (high - low) * plotRect.width() / plotRect.height() / (m_source.dataSetPointCount() - 1);
  return std::isfinite(dx) ? dx : 0.0;
}

bool ChartCalculator::smoothedBounds(PolyLine& line, double& low, double& high) const {
  const bool flat = chartTypeOf(props().ChartType) == ct::StackedArea;
  // A strain of 25 gives 0.75 as the second factor; for a stacked area both factors are 0.
  const double factors[] = {0.0,
                            flat ? 0.0 : 1.0 - static_cast<uint32_t>(props().SplineStrain) / 100.0};
  line.setSmoothing(factors);
  line.computeBounds();
  // Both outputs are written even when the result is false, so the caller must not use them then.
  low = line.minY();
  high = line.maxY();
  // A curve through huge values may overflow; the points' own extremes then stand.
  return std::isfinite(low) && std::isfinite(high);
}

// Replaces the bounds of one slot with those of the smoothed curve, which can swing beyond its
// points. Nothing happens when smoothing is off or the index is out of range.
void ChartCalculator::computeSmoothedSeriesExtremes(int32_t modelIndex, bool smooths) {
  const std::size_t slot = static_cast<std::size_t>(modelIndex + 1);
  if (!smooths || modelIndex < -1 || slot >= m_extremes.size() ||
      modelIndex >= m_source.seriesInUse().size())
    return;
  const SeriesData& series =
      modelIndex < 0 ? m_source.summaryInUse() : m_source.seriesInUse()[modelIndex];
  const int32_t points = m_source.dataSetPointCount();
  const double dx = smoothingSpacing(dataMin, dataMax);
  PolyLine line;
  for (int32_t p = 0; p < points && static_cast<std::size_t>(p) < series.Values.size(); ++p) {
    const ChartValueData& cell = series.Values[static_cast<std::size_t>(p)];
    // A cell without a number is skipped, but the next point keeps its own position p * dx, so the
    // gap stays in the curve.
    if (cell.hasNumber()) line.append(PointD(p * dx, cell.NumberCache), true);
  }
  SeriesExtremes& range = m_extremes[slot];
  if (line.size() == 0) {
    range.hasValues = false;
    return;
  }
  double low = 0.0;
  double high = 0.0;
  if (!smoothedBounds(line, low, high)) return;
  range.minValue = low;
  range.maxValue = high;
  range.minAbsValue = std::fabs(low);
  range.maxAbsValue = std::fabs(high);
}

// Widens the range by the curve through the running sums after each displayed series, since a
// curve may rise above or dip below the sums it passes through.
void ChartCalculator::widenBySmoothedStacks(SeriesExtremes& range) const {
  const ChartType type = chartTypeOf(props().ChartType);
  const RecordList<SeriesData>& seriesList = m_source.seriesInUse();
  const int32_t points = m_source.dataSetPointCount();
  const std::size_t n = static_cast<std::size_t>(points);
  const double dx = smoothingSpacing(range.minValue, range.maxValue);
  // From 8.3.12 on positive and negative values stack apart, as the stacked painters draw them.
  const bool apart = hostVersion >= kVersion8_3_12;
  PolyLine line;
  // The line gets all its points once; later just their heights are replaced for each series.
  for (int32_t p = 0; p < points; ++p) line.append(PointD(p * dx, 0.0), true);
  std::vector<double> positive(n, 0.0);
  std::vector<double> negative(n, 0.0);
  std::vector<double> common(n, 0.0);
  auto widenBy = [&range](double low, double high, double lowAbs, double highAbs) {
    range.minValue = std::min(range.minValue, low);
    range.maxValue = std::max(range.maxValue, high);
    range.minAbsValue = std::min(range.minAbsValue, lowAbs);
    range.maxAbsValue = std::max(range.maxAbsValue, highAbs);
  };
  for (int32_t i = 0; i < displaySeriesCount; ++i) {
    const int32_t model = toModelSeriesIndex(i);
    if (model >= seriesList.size()) continue;
    const SeriesData& series = model < 0 ? m_source.summaryInUse() : seriesList[model];
    // An indicator is not part of the stack, so its own extremes from m_extremes are used and the
    // sums stay as they are.
    if (isIndicator(series) && isColumnOrBarNonNormalizedType(type)) {
      if (const SeriesExtremes* own = seriesExtremes(model))
        widenBy(own->minValue, own->maxValue, own->minAbsValue, own->maxAbsValue);
      continue;
    }
    for (std::size_t p = 0; p < n; ++p) {
      const bool present = p < series.Values.size() && series.Values[p].hasNumber();
      const double v = present ? series.Values[p].NumberCache : 0.0;
      // With 5, -3 and 2 at one point, separate stacks give 5, -3 and 7, a common one 5, 2 and 4.
      // A missing number counts as 0 and so repeats the positive sum.
      double& sum = !apart ? common[p] : (v >= 0.0 ? positive[p] : negative[p]);
      sum += v;
      line.setPoint(p, PointD(static_cast<double>(p) * dx, sum));
    }
    double low = 0.0;
    double high = 0.0;
    // A curve that overflowed is left out; the plain sums are already in the range.
    if (!smoothedBounds(line, low, high)) continue;
    widenBy(low, high, std::min(std::fabs(low), std::fabs(high)),
            std::max(std::fabs(low), std::fabs(high)));
  }
}

// Collects model indices in display order, with -1 for a summary series shown as an indicator. It
// reads the display order, so it belongs after preparePointData.
void ChartCalculator::collectIndicatorSeries() {
  indicatorSeries.clear();
  if (!isColumnOrBarNonNormalizedType(chartTypeOf(props().ChartType))) return;
  for (int32_t i = 0; i < displaySeriesCount; ++i) {
    const int32_t model = toModelSeriesIndex(i);
    const SeriesData* series = m_source.renderSeries(model);
    if (series && isIndicator(*series)) indicatorSeries.push_back(model);
  }
}

void ChartCalculator::computePieSlices() {
  // Stays false on every early return and is set at the very end, which is what pieSlice tests.
  pieSlicesValid = false;
  pieHasSeparatedSlice = false;
  const ChartType type = chartTypeOf(props().ChartType);
  const bool donut = type == ct::Donut || type == ct::Donut3D;
  if (type != ct::Pie && type != ct::Pie3D && !donut) return;
  const int32_t points = m_source.dataSetPointCount();
  // A donut takes its slices from the last point, a pie from the active one.
  const int32_t point = donut ? points - 1 : m_source.activePointInUse();
  if (m_source.seriesInUse().size() < 1 || points < 1 || point < 0 || points < point + 1) return;
  const bool skipZero = donut || hostVersion >= kVersion8_3_15;

  auto valueOf = [&](int32_t display, bool& hasNumber) {
    const ChartValueData* cell = getPointRecord(display, point);
    hasNumber = cell && cell->hasNumber();
    return hasNumber ? cell->NumberCache : 0.0;
  };
  double total = 0.0;
  int32_t largest = -1;
  int32_t smallest = -1;
  double largestValue = 0.0;
  double smallestValue = 1.7976931348623157e+308;
  for (int32_t i = 0; i < displaySeriesCount; ++i) {
    bool hasNumber = false;
    const double v = valueOf(i, hasNumber);
    // Magnitudes are summed, so -30 and 70 make slices of 30 and 70 percent. Largest and smallest
    // are still chosen by signed value, and the earlier series wins a tie.
    total += std::fabs(v);
    if (largest < 0 || v > largestValue) {
      largest = i;
      largestValue = v;
    }
    // A slice of value 0 has no width, so it is passed over when looking for the smallest one to
    // separate.
    if (skipZero && v == 0.0) continue;
    if (v < smallestValue) {
      smallest = i;
      smallestValue = v;
    }
  }
  if (largest < 0) largest = 0;
  if (smallest < 0) smallest = 0;
  // A donut whose values sum to 0 gets no slices either: its shares would divide by zero.
  if (total == 0.0 || displaySeriesCount < 1) return;

  // Starts from default slices, so series that are folded or hidden keep no angles or labels from
  // an earlier calculation.
  m_slices.assign(static_cast<std::size_t>(m_source.seriesInUse().size()) + 1, PieSlice());
  const int32_t separation = props().AutoSeriesSeparation;
  const tql::WString language = m_source.currentLanguage();
  const RecordList<PointData>& pointRecords = m_source.pointsInUse();
  const tql::WString pointText =
      pointRecords.contains(point) ? pointRecords[point].getText(language.view()) : tql::WString();
  double start = 0.0;
  for (int32_t i = 0; i < displaySeriesCount; ++i) {
    bool hasNumber = false;
    const double a = std::fabs(valueOf(i, hasNumber));
    // For a large value the division comes first, because 1e307 * 100 would already overflow; for
    // a small one multiplying first keeps the quotient from becoming needlessly tiny.
    const double percent = a > 1.0 ? (a / total) * 100.0 : (a * 100.0) / total;
    // Percent to radians: 100 percent is a full turn of 2 * pi, so 25 percent spans pi / 2.
    const double end = start + percent * M_PI / 50.0;
    const int32_t model = toModelSeriesIndex(i);
    const SeriesData* series = m_source.renderSeries(model);
    const std::size_t slot = static_cast<std::size_t>(model + 1);
    if (series && slot < m_slices.size()) {
      PieSlice& slice = m_slices[slot];
      slice.sliceStart = start;
      slice.sliceEnd = end;
      slice.slicePercent = percent;
      slice.sliceLabel =
          m_source.valueLabelText(model, props().LabelType, series->getText(language.view()),
                                  pointText, core::Numeric(a), core::Numeric(percent));
      bool separated = false;
      // 0 follows each series' own setting, 1 separates all slices, 2 the largest and 3 the
      // smallest, both compared by display position.
      switch (separation) {
        case 0:
          separated = series->Separate;
          break;
        case 1:
          separated = true;
          break;
        case 2:
          separated = i == largest;
          break;
        case 3:
          separated = i == smallest;
          break;
        default:
          separated = slice.sliceSeparated;
          break;
      }
      slice.sliceSeparated = separated;
      if (separated) pieHasSeparatedSlice = true;
    }
    // Advances even when no slice was stored, so the following slices keep their proper angles.
    start = end;
  }
  pieSlicesValid = true;
}

}  // namespace chart
