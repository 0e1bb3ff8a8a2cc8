/*
 * Sorts the series of a scatter or bubble chart into roles (points axis, plotted values, bubble
 * sizes, legend entries) and answers for the numbers behind them. rebuild reads the chart's
 * properties and has to run before the getters: it fills the role lists, folds small series into
 * the summary and then caches the axis values taken from points. Value and size series are paired
 * by position in two parallel lists, so folding and sorting touch both. Values come out either as
 * exact decimals or, for speed, as cached doubles.
 */
#include "paint/ScatterDataModel.h"

#include "engine/ChartProperties.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "platform/core/Date.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr int32_t kNoSeries = -2;
constexpr int32_t kSummary = -1;
constexpr int32_t kShowAuto = 0;
constexpr int32_t kShow = 1;
constexpr int32_t kDontShow = 2;
constexpr int32_t kSkipNonnumeric = 2;
constexpr int32_t kSizeNone = 0;
constexpr int32_t kSizeCommonSeries = 1;
constexpr int32_t kSizeNextSeries = 2;
constexpr int64_t kTicksPerDay = 864000000;

/// The number of a value, or false when it reads as none.
bool numberOf(const core::Value& value, core::Numeric& out) {
  if (value.isNumeric()) {
    out = value.getNumeric();
    return true;
  }
  return false;
}

/// Days after origin plus 1, in exact decimals.
core::Numeric dayNumber(const core::Date& date, const core::Date& origin) {
  // The origin itself is day 1: 432000000 ticks later is half of kTicksPerDay and gives 1.5.
  // Dividing decimals keeps the time of day as a fraction, which dividing the integers would drop.
  const int64_t ticks = static_cast<int64_t>(date.ticks() - origin.ticks());
  return core::Numeric(ticks) / core::Numeric(kTicksPerDay) + core::Numeric(1);
}

}  // namespace

// Both series numbers hold only until the first rebuild, which works them out again from the
// properties.
ScatterDataModel::ScatterDataModel(const ChartSource& source, const ChartCalculator& calculation,
                                   ChartCalculationSink& sink, int32_t axisSeries,
                                   int32_t commonSizeSeries)
    : m_source(source),
      m_calculation(calculation),
      m_sink(sink),
      m_axisSeries(axisSeries),
      m_commonSizeSeries(commonSizeSeries) {}

ScatterDataModel::~ScatterDataModel() = default;

uint32_t ScatterDataModel::AddRef() { return static_cast<uint32_t>(++m_count); }

uint32_t ScatterDataModel::Release() {
  const int32_t count = --m_count;
  if (count == 0) delete this;
  return static_cast<uint32_t>(count);
}

int32_t ScatterDataModel::getPointCount() const { return m_source.pointsInUse().size(); }

void ScatterDataModel::rebuild() {
  const ChartProperties& props = m_source.properties();
  const RecordList<SeriesData>& series = m_source.seriesInUse();
  const int32_t n = series.size();
  m_valueSeries.clear();
  m_legendSeries.clear();
  m_sizeSeries.clear();
  m_valueSeries.reserve(static_cast<std::size_t>(n));
  m_legendSeries.reserve(static_cast<std::size_t>(n));
  m_sizeSeries.reserve(static_cast<std::size_t>(n / 2));
  // Reset before the properties are read, since some branches below set nothing: a points-axis
  // source other than 0, 1 or 2 leaves kNoSeries, and getPointsAxisValue then gives zero for every
  // point.
  m_axisSeries = kNoSeries;
  m_commonSizeSeries = kNoSeries;
  m_axisFromPoints = false;
  int32_t step = 1;
  const ChartType type = chartTypeOf(props.ChartType);
  auto inRange = [n](int32_t s) { return s >= 0 && s < n; };
  if (type == ChartType::Bubble) {
    // With sizes in the next series, the walk below takes every second series: four series and an
    // axis made from points give value series 0 and 2 with sizes 1 and 3.
    m_bubbleSizeSource = props.BubbleSizeValueSource;
    if (m_bubbleSizeSource == kSizeCommonSeries)
      m_commonSizeSeries =
          inRange(props.BubbleSizeCommonSeries) ? props.BubbleSizeCommonSeries : kNoSeries;
    else if (m_bubbleSizeSource == kSizeNextSeries)
      step = 2;
  }
  switch (props.PointsAxisValuesSource) {
    case 0:
      // A series becomes the axis here just when enough others remain to plot: a Scatter with two
      // series uses one as the axis, a Scatter with one takes the axis from its points. An axis
      // series out of range falls back to series 0.
      if ((type == ChartType::Bubble && n > 2) || (type == ChartType::Scatter && n > 1))
        m_axisSeries = inRange(props.PointsAxisSeries) ? props.PointsAxisSeries : 0;
      else
        m_axisFromPoints = true;
      break;
    case 1:
      m_axisSeries = inRange(props.PointsAxisSeries) ? props.PointsAxisSeries : 0;
      break;
    case 2:
      m_axisFromPoints = true;
      break;
    default:
      break;
  }
  for (int32_t s = 0; s < n; s += step) {
    if (s == m_axisSeries || s == m_commonSizeSeries) continue;
    const int32_t inChart = series[s].ShowGraphicalDataRepresentationInChart;
    const int32_t inLegend = series[s].ShowGraphicalDataRepresentationInChartLegend;
    if (inChart != kDontShow) {
      m_valueSeries.push_back(s);
      // Each value series drawn is sized by the series after it; the partner of a series left
      // out of the plot is left out too, so that later series keep their own sizes.
      if (step == 2 && s + 1 < n) m_sizeSeries.push_back(s + 1);
    }
    if (inLegend == kShow || (inLegend == kShowAuto && inChart != kDontShow))
      m_legendSeries.push_back(s);
  }
  applyMaxSeries();
  if (m_axisFromPoints) {
    const int32_t points = getPointCount();
    m_pointAxisValues.assign(static_cast<std::size_t>(points), core::Numeric());
    m_pointAxisNumbers.assign(static_cast<std::size_t>(points), 0.0);
    m_pointAxisMissing.assign(static_cast<std::size_t>(points), false);
    for (int32_t j = 0; j < points; ++j) {
      bool missing = false;
      const std::size_t k = static_cast<std::size_t>(j);
      // fresh is true so that the value is worked out, not read from the very arrays being filled.
      // The double beside each decimal lets getPointsAxisNumber answer without converting.
      m_pointAxisValues[k] = getPointsAxisValue(j, missing, true);
      m_pointAxisNumbers[k] = m_pointAxisValues[k].toDouble();
      m_pointAxisMissing[k] = missing;
    }
  }
}

double ScatterDataModel::largestValue(int32_t series) const {
  const SeriesExtremes* extremes = m_calculation.seriesExtremes(series);
  return extremes ? extremes->maxValue : 0.0;
}

void ScatterDataModel::applyMaxSeries() {
  const ChartProperties& props = m_source.properties();
  if (props.MaxSeries != 1 && props.MaxSeries != 2) return;
  // Runs before the early return below, so totals left by an earlier rebuild are gone even when no
  // series is folded.
  resetSummarySeries();
  bool folded = false;
  if (props.MaxSeries == 1) {
    const int32_t m = props.MaxSeriesCount;
    if (m >= getValueSeriesCount()) return;
    // A copy, because folding erases from m_valueSeries during the walk. The smallest maxima come
    // first, and the stable sort leaves ties in their list order.
    std::vector<int32_t> order = m_valueSeries;
    std::stable_sort(order.begin(), order.end(),
                     [this](int32_t a, int32_t b) { return largestValue(a) < largestValue(b); });
    // Stops one short of the limit to leave room for the summary: six series with a limit of 4
    // fold down to three, and the summary makes four. Series set to kShow refuse to fold, so more
    // than the limit can remain.
    for (int32_t s : order) {
      // Widened: any stored count is allowed, the lowest int included.
      if (int64_t{getValueSeriesCount()} <= int64_t{m} - 1) break;
      if (foldSeriesIntoSummary(s)) folded = true;
    }
  } else {
    double top = 2.2250738585072014e-308;
    for (int32_t s : m_valueSeries) top = std::max(top, largestValue(s));
    // With a largest value of 200 and 5 percent the threshold is 10: a series peaking at 9 is
    // folded, one peaking at exactly 10 stays.
    const double threshold = props.MaxSeriesPercent / 100.0 * top;
    const std::vector<int32_t> candidates = m_valueSeries;
    for (int32_t s : candidates)
      if (largestValue(s) < threshold && foldSeriesIntoSummary(s)) folded = true;
  }
  if (folded) appendSummarySeries();
}

void ScatterDataModel::resetSummarySeries() {
  const SeriesData& summary = m_source.summaryInUse();
  for (std::size_t j = 0; j < summary.Values.size(); ++j)
    m_sink.setSummaryValue(j, core::Value(0.0));
  m_summarySizes.assign(summary.Values.size(), core::Numeric());
}

bool ScatterDataModel::foldSeriesIntoSummary(int32_t series) {
  int32_t position = 0;
  if (!findValueSeries(series, position)) return false;
  const SeriesData* record = m_source.renderSeries(series);
  if (!record || record->ShowGraphicalDataRepresentationInChart == kShow) return false;
  const SeriesData& summary = m_source.summaryInUse();
  const bool bubble = chartTypeOf(m_source.properties().ChartType) == ChartType::Bubble;
  // Adds the series to the summary point by point; missing cells add nothing. This comes before
  // the erasing below, as getValue and getBubbleSize still look the series up by its position.
  for (std::size_t j = 0; j < summary.Values.size(); ++j) {
    bool isBase = false;
    bool missing = false;
    const core::Numeric v = getValue(position, static_cast<int32_t>(j), isBase, missing, false);
    if (!missing) {
      core::Numeric before;
      // The running total is read back from the summary record, so it counts on what
      // setSummaryValue wrote for the series folded before, and on resetSummarySeries having
      // zeroed it.
      numberOf(summary.Values[j].getValue(), before);
      m_sink.setSummaryValue(j, core::Value(before + v));
    }
    if (bubble && j < m_summarySizes.size()) {
      bool isDefault = false;
      bool sizeMissing = false;
      const core::Numeric size =
          getBubbleSize(position, static_cast<int32_t>(j), isDefault, sizeMissing, nullptr);
      if (!sizeMissing) m_summarySizes[j] += size;
    }
  }
  // Both entries go at the same position, or later value series would take a neighbour's size.
  m_valueSeries.erase(m_valueSeries.begin() + position);
  if (m_sizeSeries.size() > static_cast<std::size_t>(position))
    m_sizeSeries.erase(m_sizeSeries.begin() + position);
  // An automatic legend entry leaves with the plotted series; one set to kShow stays although its
  // values are now in the summary.
  if (record->ShowGraphicalDataRepresentationInChartLegend == kShowAuto)
    m_legendSeries.erase(std::remove(m_legendSeries.begin(), m_legendSeries.end(), series),
                         m_legendSeries.end());
  return true;
}

void ScatterDataModel::appendSummarySeries() {
  m_valueSeries.push_back(kSummary);
  m_sizeSeries.push_back(kSummary);
  if (m_source.summaryInUse().ShowGraphicalDataRepresentationInChartLegend != kDontShow)
    m_legendSeries.push_back(kSummary);
}

// positionOrSeries is a position in m_valueSeries or, with bySeries, a series number taken as it
// is. A position out of range is missing but no base value, while a non-number skipped by the
// settings reports both.
core::Numeric ScatterDataModel::getValue(int32_t positionOrSeries, int32_t point, bool& isBase,
                                         bool& missing, bool bySeries) const {
  int32_t series = positionOrSeries;
  if (!bySeries) {
    if (positionOrSeries < 0 || positionOrSeries >= getValueSeriesCount()) {
      missing = true;
      isBase = false;
      return core::Numeric();
    }
    series = m_valueSeries[static_cast<std::size_t>(positionOrSeries)];
  }
  const SeriesData* record = m_source.renderSeries(series);
  core::Numeric number;
  const bool inData =
      record && point >= 0 && static_cast<std::size_t>(point) < record->Values.size();
  if (!inData || !numberOf(record->Values[static_cast<std::size_t>(point)].getValue(), number)) {
    if (m_source.properties().NonnumericValueUse == kSkipNonnumeric) {
      missing = true;
      isBase = true;
      return core::Numeric();
    }
    // When not skipped, a text or absent cell counts as zero and can then be the base value as
    // well: with a base of 0 and HideBaseValue it comes back with isBase true.
    number = core::Numeric();
  }
  missing = false;
  // Compared with a tiny tolerance, so with a base of 0 a value of 1e-17 counts as the base and
  // 0.001 does not.
  isBase = m_source.properties().HideBaseValue &&
           (number - m_source.baseValue()).abs() < core::Numeric(2.220446049250313e-16);
  return number;
}

core::Numeric ScatterDataModel::getBubbleSize(int32_t position, int32_t point, bool& isDefault,
                                              bool& missing, int32_t* sizeSeries) const {
  missing = false;
  auto readCell = [&](int32_t series) {
    const SeriesData* record = m_source.renderSeries(series);
    core::Numeric number;
    if (record && point >= 0 && static_cast<std::size_t>(point) < record->Values.size() &&
        numberOf(record->Values[static_cast<std::size_t>(point)].getValue(), number))
      return number;
    missing = m_source.properties().NonnumericValueUse == kSkipNonnumeric;
    return core::Numeric();
  };
  // Tried in the order common series, next series, default size. A common source without a valid
  // series and a value series without a partner both fall through to DefaultBubbleSize, reported
  // by isDefault.
  if (m_bubbleSizeSource == kSizeCommonSeries && m_commonSizeSeries != kNoSeries) {
    isDefault = false;
    if (sizeSeries) *sizeSeries = m_commonSizeSeries;
    return readCell(m_commonSizeSeries);
  }
  if (m_bubbleSizeSource == kSizeNextSeries && position >= 0 &&
      static_cast<std::size_t>(position) < m_sizeSeries.size()) {
    isDefault = false;
    const int32_t series = m_sizeSeries[static_cast<std::size_t>(position)];
    if (sizeSeries) *sizeSeries = series;
    if (series == kSummary) {
      if (point >= 0 && static_cast<std::size_t>(point) < m_summarySizes.size())
        return m_summarySizes[static_cast<std::size_t>(point)];
      return core::Numeric();
    }
    return readCell(series);
  }
  if (m_bubbleSizeSource == kSizeNone || m_bubbleSizeSource == kSizeCommonSeries ||
      m_bubbleSizeSource == kSizeNextSeries) {
    isDefault = true;
    if (sizeSeries) *sizeSeries = kNoSeries;
    return core::Numeric(m_source.properties().DefaultBubbleSize);
  }
  return core::Numeric();
}

// fresh works the value out anew and matters just for an axis made from points. Without it the
// arrays filled by rebuild answer, and a point outside them is missing whatever the nonnumeric
// setting says.
core::Numeric ScatterDataModel::getPointsAxisValue(int32_t point, bool& missing, bool fresh) const {
  missing = false;
  const bool skip = m_source.properties().NonnumericValueUse == kSkipNonnumeric;
  if (!m_axisFromPoints) {
    if (m_axisSeries == kNoSeries) return core::Numeric();
    const SeriesData* record = m_source.renderSeries(m_axisSeries);
    core::Numeric number;
    if (record && point >= 0 && static_cast<std::size_t>(point) < record->Values.size() &&
        numberOf(record->Values[static_cast<std::size_t>(point)].getValue(), number))
      return number;
    missing = skip;
    return core::Numeric();
  }
  if (!fresh) {
    if (point < 0 || static_cast<std::size_t>(point) >= m_pointAxisValues.size()) {
      missing = true;
      return core::Numeric();
    }
    missing = m_pointAxisMissing[static_cast<std::size_t>(point)];
    return m_pointAxisValues[static_cast<std::size_t>(point)];
  }
  // Points without date or number titles are spaced evenly and numbered from 1: point 0 gives 1,
  // point 4 gives 5.
  if (!m_calculation.pointTitlesAreDates && !m_calculation.pointTitlesAreNumbers)
    return core::Numeric(point) + 1;
  core::Numeric number;
  if (m_calculation.getPointAxisNumeric(point, number)) return number;
  missing = skip;
  return core::Numeric();
}

namespace {

/// The cached number of series' cell at point when the cell holds a number.
const ChartValueData* numberCell(const SeriesData* record, int32_t point) {
  if (!record || point < 0 || static_cast<std::size_t>(point) >= record->Values.size())
    return nullptr;
  const ChartValueData& cell = record->Values[static_cast<std::size_t>(point)];
  return cell.hasNumber() && cell.valueIsNumeric() ? &cell : nullptr;
}

}  // namespace

double ScatterDataModel::getValueNumber(int32_t position, int32_t point, bool& isBase,
                                        bool& missing) const {
  // The base value test compares decimals.
  if (!m_source.properties().HideBaseValue && position >= 0 && position < getValueSeriesCount()) {
    if (const ChartValueData* cell = numberCell(
            m_source.renderSeries(m_valueSeries[static_cast<std::size_t>(position)]), point)) {
      isBase = false;
      missing = false;
      return cell->NumberCache;
    }
  }
  return getValue(position, point, isBase, missing, false).toDouble();
}

double ScatterDataModel::getPointsAxisNumber(int32_t point, bool& missing) const {
  // An axis from points is answered from the cache alone, so a change of the points shows here
  // after the next rebuild.
  if (m_axisFromPoints) {
    if (point < 0 || static_cast<std::size_t>(point) >= m_pointAxisNumbers.size()) {
      missing = true;
      return 0.0;
    }
    missing = m_pointAxisMissing[static_cast<std::size_t>(point)];
    return m_pointAxisNumbers[static_cast<std::size_t>(point)];
  }
  if (m_axisSeries != kNoSeries) {
    if (const ChartValueData* cell = numberCell(m_source.renderSeries(m_axisSeries), point)) {
      missing = false;
      return cell->NumberCache;
    }
  }
  return getPointsAxisValue(point, missing, false).toDouble();
}

// False, with out untouched, comes just from a titled axis whose point index the chart lacks. A
// missing series cell goes out as zero, because the missing flag is dropped here.
bool ScatterDataModel::getPointsAxisValueAsValue(int32_t point, core::GenericValue& out) const {
  if (!m_axisFromPoints) {
    bool missing = false;
    out = core::Value(getPointsAxisValue(point, missing, false));
    return true;
  }
  // The zero-based index goes out here: point 0 gives 0, where getPointsAxisValue gives 1.
  if (!m_calculation.pointTitlesAreDates && !m_calculation.pointTitlesAreNumbers) {
    out = core::Value(core::Numeric(point));
    return true;
  }
  const RecordList<PointData>& points = m_source.pointsInUse();
  if (!points.contains(point)) return false;
  const core::Value& value = points[point].getValue();
  if (m_calculation.pointTitlesAreDates) {
    out = core::Value(value.isDate() ? value.getDate() : core::Date());
    return true;
  }
  core::Numeric number;
  numberOf(value, number);
  out = core::Value(number);
  return true;
}

bool ScatterDataModel::findValueSeries(int32_t series, int32_t& position) const {
  const auto found = std::find(m_valueSeries.begin(), m_valueSeries.end(), series);
  if (found == m_valueSeries.end()) return false;
  position = static_cast<int32_t>(found - m_valueSeries.begin());
  return true;
}

bool ScatterDataModel::isValueSeries(int32_t series) const {
  return std::find(m_valueSeries.begin(), m_valueSeries.end(), series) != m_valueSeries.end();
}

bool ScatterDataModel::pointsAxisIsDate() const {
  return m_axisFromPoints && m_calculation.pointTitlesAreDates;
}

bool ScatterDataModel::pointsAxisIsNumber() const {
  // An axis taken from a series counts as numeric whatever its cells hold, so just an axis from
  // points can be a date axis or a categorical one.
  return !m_axisFromPoints || m_calculation.pointTitlesAreNumbers;
}

bool ScatterDataModel::getPointsAxisSeries(int32_t& series) const {
  if (m_axisFromPoints) return false;
  series = m_axisSeries;
  return true;
}

void ScatterDataModel::getBubbleSizeSeries(std::vector<int32_t>& out) const {
  out.clear();
  if (m_bubbleSizeSource == kSizeCommonSeries) {
    if (m_commonSizeSeries != kNoSeries) out.push_back(m_commonSizeSeries);
  } else if (m_bubbleSizeSource == kSizeNextSeries) {
    // May hold kSummary after folding, so callers must expect -1 among the series numbers.
    out = m_sizeSeries;
  }
}

void ScatterDataModel::getSeriesText(tql::WString& out, int32_t series) const {
  out = tql::WString();
  if (series < -1 || series >= m_source.seriesInUse().size()) return;
  if (const SeriesData* record = m_source.renderSeries(series))
    out = record->getText(m_source.currentLanguage().view());
}

void ScatterDataModel::getPointsAxisSeriesText(tql::WString& out) const {
  out = tql::WString();
  if (!m_axisFromPoints) getSeriesText(out, m_axisSeries);
}

// A date bound wins over a numeric one and is put on the day scale of the earliest point date:
// three days after it gives 4. Without either bound, or without an axis, out is zero.
void ScatterDataModel::axisBound(bool maximum, core::Numeric& out) const {
  out = core::Numeric();
  ChartAxisView axis = m_source.pointsAxis();
  if (!axis) return;
  core::Date date;
  if (maximum ? axis->getMaxDate(date) : axis->getMinDate(date)) {
    out = dayNumber(date, m_calculation.earliestPointDate);
    return;
  }
  core::Numeric number;
  if (maximum ? axis->getMaxNumeric(number) : axis->getMinNumeric(number)) out = number;
}

void ScatterDataModel::getPointsAxisMinimum(core::Numeric& out) const { axisBound(false, out); }
void ScatterDataModel::getPointsAxisMaximum(core::Numeric& out) const { axisBound(true, out); }

// With series 0 to 3, 1 hovered and 2 selected, the order becomes 0, 3, 2, 1. Selection is looked
// up by the record's Id, not by index; a series without a record, or a chart without a selection
// object, counts as unselected.
void ScatterDataModel::sortSeriesBySelection(int32_t hoveredSeries) {
  const ChartSelectedObjects* selection = m_source.selectedObjects();
  auto idOf = [&](int32_t series, int64_t& id) {
    const SeriesData* record = m_source.renderSeries(series);
    if (record) id = record->Id;
    return record != nullptr;
  };
  auto selected = [&](int32_t series) {
    int64_t id = 0;
    return selection && idOf(series, id) && selection->containsSeries(id);
  };
  auto involved = [&](int32_t series) {
    int64_t id = 0;
    return selection && idOf(series, id) && selection->involvesSeries(id);
  };
  // a before b: the hovered series last, then selected series after the others, then series
  // with selected values after those without, else by index.
  auto before = [&](int32_t a, int32_t b) {
    if (a == hoveredSeries) return false;
    if (b == hoveredSeries) return true;
    const bool aSelected = selected(a);
    const bool bSelected = selected(b);
    if (aSelected != bSelected) return !aSelected;
    if (!aSelected) {
      const bool aInvolved = involved(a);
      const bool bInvolved = involved(b);
      if (aInvolved != bInvolved) return !aInvolved;
    }
    return a < b;
  };
  std::sort(m_valueSeries.begin(), m_valueSeries.end(), before);
  // The other size sources do not pair by position, so they need no reordering.
  if (m_bubbleSizeSource != kSizeNextSeries) return;
  // A size series follows its value series; the summary's entry stands for the summary.
  auto owner = [](int32_t size) { return size == kSummary ? kSummary : size - 1; };
  // Sorted by the owning value series, the sizes follow the order of the values, which
  // getBubbleSize's lookup by position needs: with 2 selected and 0 hovered, values 4, 2, 0 get
  // sizes 5, 3, 1.
  std::sort(m_sizeSeries.begin(), m_sizeSeries.end(), [&](int32_t a, int32_t b) {
    const int32_t va = owner(a);
    const int32_t vb = owner(b);
    if (va == vb) return a < b;
    return before(va, vb);
  });
}

}  // namespace chart
