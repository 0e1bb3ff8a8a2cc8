#include "paint/ChartCalculator.h"

#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "module/ColorShading.h"
#include "module/ProcessServices.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/Value.h"
#include "platform/grphcs/IGraphics.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

namespace ct = chart_type;

bool isColumnOrBarOwnType(int32_t type) { return type >= ct::Column && type <= ct::StackedBar3D; }

bool isStackedRangeType(int32_t type) {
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

bool isIndicator(const SeriesData& series) { return series.GraphicalRepresentationType == 1; }

/// Widens [min, max] and the absolute pair by one value; the first value sets them.
void widen(SeriesExtremes& range, double value, bool& first) {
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

/// Reads as the platform's parsing decides; a failed conversion is an answer, not an error.
template <class Read>
bool reads(Read read) {
  try {
    read();
    return true;
  } catch (const core::Exception&) {
    return false;
  }
}

}  // namespace

ChartCalculator::ChartCalculator(Chart* owner) : chart(owner), hostVersion(compatibilityVersion()) {}

bool ChartCalculator::isOwnCalculator() const { return chart && &chart->m_calculator == this; }

void ChartCalculator::recalculate(grphcs::IGraphics* target) {
  if (!chart) return;
  if (!chart->isClassicRendering()) return;
  if (chart->m_RefreshSuspended) return;
  if (isOwnCalculator()) {
    const core::Rect& bounds = chart->m_AreasLayout.bounds();
    if (bounds.right == bounds.left || bounds.bottom == bounds.top) return;
  }
  // A recalculation measures text, so it never runs without a target; one made here lives for
  // this call only.
  com::ComPtr<grphcs::IGraphics> measuring;
  if (!target) {
    measuring = createGraphics(1, 1, 0);
    if (!measuring) return;
  }
  hostVersion = compatibilityVersion();
  runPass();
  chart->m_LayoutPassPending = true;
}

void ChartCalculator::runPass() {
  const int32_t type = chart->m_props.ChartType;
  baseValue = chart->isTypeOutsideStackedNormalizedPieRadarSet() ? chart->getBaseValue() : core::Numeric();
  if (hostVersion > 80310) {
    categoryColumns = (type >= 4 && type <= 11) || type == 14 || type == 15 || type == 16 || type == 19 ||
                      (type >= 21 && type <= 25) || (type >= 28 && type <= 32);
    columns3D = type == 6 || type == 7 || type == 10 || type == 11 || type == 29 || type == 31;
  }
  const int32_t seriesCount = chart->m_seriesInUse->size();
  m_extremes.assign(static_cast<std::size_t>(seriesCount) + 1, SeriesExtremes());
  for (int32_t i = 0; i < seriesCount; ++i) computeSeriesExtremes(i);
  foldSummarySeries();
  buildDisplayOrder();
  if (summarySeriesShown) computeSeriesExtremes(-1);
  computeDataRange();
  classifyPointValues();
  computeRadarAngles();
  computeGaugeAngles();
  resolveSeriesColors();
}

const SeriesExtremes* ChartCalculator::seriesExtremes(int32_t modelIndex) const {
  const std::size_t slot = static_cast<std::size_t>(modelIndex + 1);
  if (modelIndex < -1 || slot >= m_extremes.size()) return nullptr;
  return &m_extremes[slot];
}

int32_t ChartCalculator::toModelSeriesIndex(int32_t displayIndex) const {
  if (displayIndex == -1) return -1;
  if (!summarySeriesShown && !seriesHidden) return displayIndex;
  if (displayIndex < 0 || static_cast<std::size_t>(displayIndex) >= displayOrder.size()) return -1;
  return displayOrder[static_cast<std::size_t>(displayIndex)];
}

void ChartCalculator::computeSeriesExtremes(int32_t modelIndex) {
  SeriesExtremes& range = m_extremes[static_cast<std::size_t>(modelIndex + 1)];
  const bool displayed = range.displayed;
  range = SeriesExtremes();
  range.displayed = displayed;
  const SeriesData& series = modelIndex < 0 ? *chart->m_summaryInUse : (*chart->m_seriesInUse)[modelIndex];
  const int32_t type = chart->m_props.ChartType;
  const bool activePointOnly = type == ct::Pie || type == ct::Pie3D || type == ct::Gauge;
  const int32_t activePoint = *chart->m_activePointInUse;
  bool first = true;
  for (std::size_t p = 0; p < series.Values.size(); ++p) {
    if (activePointOnly && static_cast<int32_t>(p) != activePoint) continue;
    const ChartValueData& cell = series.Values[p];
    if (cell.HasNumber) widen(range, cell.NumberCache, first);
  }
  range.hasValues = !first;
}

void ChartCalculator::foldSummarySeries() {
  const int32_t type = chart->m_props.ChartType;
  const int32_t seriesCount = chart->m_seriesInUse->size();
  summarySeriesShown = false;
  seriesHidden = false;
  displaySeriesCount = seriesCount;
  if (type == ct::Stock || type == ct::OpenHighLowClose || type == ct::Scatter || type == ct::Bubble) return;

  SeriesData& summary = *chart->m_summaryInUse;
  for (ChartValueData& cell : summary.Values) cell.setValue(core::Value(0.0));

  int32_t hiddenCount = 0;
  for (int32_t i = 0; i < seriesCount; ++i) {
    const bool hidden = (*chart->m_seriesInUse)[i].ShowGraphicalDataRepresentationInChart == 2;
    m_extremes[static_cast<std::size_t>(i) + 1].displayed = !hidden;
    if (hidden) {
      seriesHidden = true;
      ++hiddenCount;
    }
  }
  const int32_t mode = chart->m_props.MaxSeries;
  if (mode != 1 && mode != 2) return;

  const bool columnOrBar = isColumnOrBarOwnType(type);
  auto skipsForColumns = [&](const SeriesData& series) { return columnOrBar && isIndicator(series); };
  double largest = 0.0;
  int32_t alwaysShown = 0;
  for (int32_t i = 0; i < seriesCount; ++i) {
    const SeriesData& series = (*chart->m_seriesInUse)[i];
    if (skipsForColumns(series) || series.ShowGraphicalDataRepresentationInChart == 2) continue;
    largest = std::max(largest, m_extremes[static_cast<std::size_t>(i) + 1].maxAbsValue);
    if (series.ShowGraphicalDataRepresentationInChart == 1) ++alwaysShown;
  }
  dataMaxAbs = largest;

  auto foldInto = [&](int32_t i) {
    summarySeriesShown = true;
    m_extremes[static_cast<std::size_t>(i) + 1].displayed = false;
    const SeriesData& series = (*chart->m_seriesInUse)[i];
    const std::size_t count = std::min(series.Values.size(), summary.Values.size());
    for (std::size_t p = 0; p < count; ++p) {
      const ChartValueData& cell = series.Values[p];
      if (!cell.HasNumber) continue;
      ChartValueData& total = summary.Values[p];
      total.setValue(core::Value(total.NumberCache + cell.NumberCache));
    }
  };

  const bool summaryIsIndicator = columnOrBar && isIndicator(summary);
  if (mode == 1) {
    const int32_t maxCount = chart->m_props.MaxSeriesCount;
    int32_t n = seriesCount;
    if (columnOrBar) {
      for (int32_t i = 0; i < seriesCount; ++i) {
        const SeriesData& series = (*chart->m_seriesInUse)[i];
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
      int32_t smallest = -1;
      for (int32_t i = 0; i < seriesCount; ++i) {
        const SeriesData& series = (*chart->m_seriesInUse)[i];
        const SeriesExtremes& range = m_extremes[static_cast<std::size_t>(i) + 1];
        if (!range.displayed || series.ShowGraphicalDataRepresentationInChart == 1 || skipsForColumns(series))
          continue;
        if (smallest < 0 || range.maxAbsValue < m_extremes[static_cast<std::size_t>(smallest) + 1].maxAbsValue)
          smallest = i;
      }
      if (smallest >= 0) foldInto(smallest);
    }
    const int64_t shown = int64_t{seriesCount} + maxCount - n + (summaryIsIndicator ? 1 : 0);
    displaySeriesCount = static_cast<int32_t>(std::clamp<int64_t>(shown, 0, int64_t{seriesCount} + 1));
    return;
  }

  const double threshold = chart->m_props.MaxSeriesPercent * largest / 100.0;
  for (int32_t i = 0; i < seriesCount; ++i) {
    const SeriesData& series = (*chart->m_seriesInUse)[i];
    if (skipsForColumns(series)) continue;
    SeriesExtremes& range = m_extremes[static_cast<std::size_t>(i) + 1];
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

void ChartCalculator::buildDisplayOrder() {
  if (!summarySeriesShown && !seriesHidden) {
    displayOrder.clear();
    return;
  }
  displayOrder.assign(static_cast<std::size_t>(std::max(displaySeriesCount, 0)), -1);
  std::size_t j = 0;
  const int32_t seriesCount = chart->m_seriesInUse->size();
  for (int32_t i = 0; i < seriesCount; ++i) {
    if (!m_extremes[static_cast<std::size_t>(i) + 1].displayed) continue;
    if (j < displayOrder.size())
      displayOrder[j] = i;
    else
      displayOrder.push_back(i);
    ++j;
  }
  if (summarySeriesShown) {
    displayOrder.resize(j + 1);
    displayOrder[j] = -1;
  } else {
    displayOrder.resize(j);
  }
  displaySeriesCount = static_cast<int32_t>(displayOrder.size());
}

void ChartCalculator::computeDataRange() {
  dataMin = dataMax = dataMinAbs = dataMaxAbs = 0.0;
  const int32_t type = chart->m_props.ChartType;
  SeriesExtremes range;
  bool first = true;

  if (type == ct::Stock || type == ct::OpenHighLowClose) {
    const int32_t active = *chart->m_activeSeriesInUse;
    if (active < 0 || active >= displaySeriesCount || active >= chart->m_seriesInUse->size()) return;
    range = m_extremes[static_cast<std::size_t>(active) + 1];
    first = false;
  } else if (isStackedRangeType(type)) {
    const bool relative = !isNormalizedOrDonutType(type) && hostVersion > 80311;
    const bool shifted = relative && isColumnOrBarType(type);
    const double base = chart->getBaseValue().toDouble();
    const int32_t points = *chart->m_pointCountInUse;
    const int32_t nonnumeric = chart->m_props.NonnumericValueUse;
    for (int32_t p = 0; p < points; ++p) {
      double up = shifted ? base : 0.0;
      double down = up;
      for (int32_t i = 0; i < displaySeriesCount; ++i) {
        const int32_t model = toModelSeriesIndex(i);
        if (model >= chart->m_seriesInUse->size()) continue;
        const SeriesData& series = model < 0 ? *chart->m_summaryInUse : (*chart->m_seriesInUse)[model];
        const bool present = p < static_cast<int32_t>(series.Values.size()) &&
                             series.Values[static_cast<std::size_t>(p)].HasNumber;
        const double v = present ? series.Values[static_cast<std::size_t>(p)].NumberCache : 0.0;
        double s;
        if (isIndicator(series) && (isColumnOrBarOwnType(type) || (!present && nonnumeric != 0 && nonnumeric != 1))) {
          s = v;
        } else if (!relative) {
          up += v;
          s = up;
        } else if (v > base) {
          up += shifted ? v - base : v;
          s = up;
        } else {
          down += shifted ? v - base : v;
          s = down;
        }
        widen(range, s, first);
      }
    }
    if (type == ct::StackedArea && !first && std::fabs(range.minValue) < 1.1920928955078125e-7) range.minValue = 0.0;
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
  if (first) return;
  dataMin = range.minValue;
  dataMax = range.maxValue;
  dataMinAbs = range.minAbsValue;
  dataMaxAbs = range.maxAbsValue;
}

void ChartCalculator::classifyPointValues() {
  hasEarliestPointDate = false;
  pointTitlesAreDates = false;
  pointTitlesAreNumbers = false;
  if (!chart) return;
  const RecordList<PointData>& points = *chart->m_pointsInUse;
  const int32_t count = std::min(points.size(), 200);
  if (count <= 0) return;
  pointTitlesAreDates = true;
  pointTitlesAreNumbers = true;
  const int32_t type = chart->m_props.ChartType;
  const int32_t step = (type == ct::Stock || type == ct::OpenHighLowClose) ? 4 : 1;
  const tql::WString language = chart->currentLanguage();
  for (int32_t j = 0; j < count && (pointTitlesAreDates || pointTitlesAreNumbers); j += step) {
    const core::Value title(points[j].getText(language.view()));
    if (pointTitlesAreDates) {
      core::Date date;
      if (reads([&] { date = title.getDate(); })) {
        if (!hasEarliestPointDate || date < earliestPointDate) earliestPointDate = date;
        hasEarliestPointDate = true;
      } else {
        pointTitlesAreDates = false;
      }
    }
    if (pointTitlesAreNumbers && !reads([&] { title.getNumeric(); })) pointTitlesAreNumbers = false;
  }
}

void ChartCalculator::computeRadarAngles() {
  radarAngles = false;
  const int32_t points = *chart->m_pointCountInUse;
  if (!isRadarType(chart->m_props.ChartType) || chart->m_seriesInUse->size() < 1 || points < 3) return;
  radarAngles = true;
  radarAngleStep = 6.283185307179586 / points;
}

void ChartCalculator::computeGaugeAngles() {
  gaugeAngles = false;
  const ChartProperties& props = chart->m_props;
  const int64_t points = *chart->m_pointCountInUse;
  const uint32_t begin = static_cast<uint32_t>(props.BeginGaugeAngle);
  const uint32_t end = static_cast<uint32_t>(props.EndGaugeAngle);
  if (props.ChartType != ct::Gauge || chart->m_seriesInUse->size() < 1 ||
      points < static_cast<int64_t>(*chart->m_activePointInUse) + 1 || !(begin < end))
    return;
  gaugeAngles = true;
  gaugeBeginAngle = begin * M_PI * 2 / 360;
  gaugeEndAngle = end * M_PI * 2 / 360;
}

void ChartCalculator::resolveSeriesColors() {
  const int32_t type = chart->m_props.ChartType;
  int32_t count = chart->m_seriesInUse->size();
  // A value series and its bubble-size series share one palette colour.
  const bool halved = type == ct::Bubble && chart->m_props.BubbleSizeValueSource == 2;
  if (halved) count /= 2;
  for (int32_t i = 0; i < chart->m_seriesInUse->size(); ++i) {
    SeriesData& series = chart->m_seriesInUse->edit(i);
    uint32_t packed = 0;
    if (series.Color.isAutomatic()) {
      core::Color color;
      if (!chart->paletteColor(halved ? i / 2 : i, count, chart->isLineSeries(i), color)) continue;
      resolveStyleColor(packed, color, chart->getStyle(), core::kInvalidKyStyleEntryId);
    } else {
      resolveStyleColor(packed, series.Color, chart->getStyle(), core::kInvalidKyStyleEntryId);
    }
    series.DrawColor = packed | 0xFF000000u;
  }
  SeriesData& summary = *chart->m_summaryInUse;
  if (!summary.Color.isAutomatic()) {
    uint32_t packed = 0;
    resolveStyleColor(packed, summary.Color, chart->getStyle(), core::kInvalidKyStyleEntryId);
    summary.DrawColor = packed | 0xFF000000u;
  }
}

}  // namespace chart
