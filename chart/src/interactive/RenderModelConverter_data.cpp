// The data arrays, stack mode and stack group of each series view.
#include "interactive/RenderModelConverter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "interactive/RenderModelConverterSource.h"
#include "paint/ChartSource.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Numeric.h"
#include "platform/tql/StringUtil.h"
#include "render_model/SeriesView.h"

namespace chart {

namespace {

/// UsedChartValuesAxis: 2 Additional.
constexpr int32_t kAdditionalAxis = 2;
/// NonnumericValueUse: 2 Skip.
constexpr int32_t kSkipNonnumeric = 2;
constexpr double kLargest = std::numeric_limits<double>::max();

/// The cell's number: its Value when that is a number, else the number an object value answered
/// (the cell's cache); none otherwise.
std::optional<core::Numeric> cellNumber(const ChartValueData& cell) {
  if (cell.valueIsNumeric()) return cell.getValue().getNumeric();
  if (cell.hasNumber()) return core::Numeric(cell.NumberCache);
  return std::nullopt;
}

/// The stack mode of StackType 0 (Auto) by chart type.
int32_t automaticStackMode(ChartType type) {
  using enum ChartType;
  switch (type) {
    case NormalizedArea:
    case NormalizedColumn:
    case NormalizedColumn3D:
    case NormalizedBar:
    case NormalizedBar3D:
    case RadarNormalizedArea:
    case Donut:
    case Donut3D:
      return SeriesView::Normalized;
    default:
      return isStackedType(type) ? SeriesView::Stacked : SeriesView::NotStacked;
  }
}

}  // namespace

tql::WString RenderModelConverter::makeAutoStackName(int64_t start) {
  // Distinct numbers give distinct names: a generated name is taken exactly when its number is.
  for (uint64_t n = static_cast<uint64_t>(start);; ++n) {
    if (m_autoStackNumbers.contains(n)) continue;
    // Prefix and digits in one text of its own size: a chart of many series keeps a name each.
    const tql::WString digits = core::string_i64to(static_cast<int64_t>(n), 16);
    char16_t text[std::size(kAutoStackPrefix) + 24];
    const std::size_t prefix = std::size(kAutoStackPrefix) - 1;
    std::copy_n(kAutoStackPrefix, prefix, text);
    std::copy_n(digits.data(), digits.size(), text + prefix);
    const tql::WString candidate(text, prefix + digits.size());
    if (!m_stackGroupNames.empty() && m_stackGroupNames.count(candidate) != 0) continue;
    m_autoStackNumbers.insert(n, 0);
    return candidate;
  }
}

void RenderModelConverter::fillSeriesData(SeriesView& view, const SeriesData& series) {
  core::Numeric base;
  if (series.UsedValueAxis == kAdditionalAxis) {
    m_usesAdditionalAxis = true;
    m_additionalAxisSeries.insert(series.Id);
    base = m_chart.additionalAxisBaseValue();
  } else {
    base = m_source.baseValue();
  }

  // A sector stands for the size of its value: a negative value takes the room of its magnitude,
  // as the chart's own painting gives it.
  const bool magnitudes = isPieOrDonutType(chartTypeOf(chartType()));
  view.setShowsMagnitudes(magnitudes);
  const std::optional<int32_t> active = activePoint();
  view.setFirstCell(active.value_or(0));
  std::size_t count = series.Values.size();
  if (count != 0 && active) count = 1;
  ValueColumn values(count);
  const bool skip = props().NonnumericValueUse == kSkipNonnumeric;
  const bool hideBase = props().HideBaseValue;
  const bool baseIsZero = core::Numeric::compare(core::Numeric(), base) == 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t cellIndex = active ? static_cast<std::size_t>(*active) : k;
    if (cellIndex >= series.Values.size()) continue;
    const ChartValueData& cell = series.Values[cellIndex];
    // The double the cell keeps of its number, where it is the number's own: not where the base
    // is hidden (compared exactly), nor beyond the double range (kept as the largest double).
    if (!hideBase && cell.hasNumber() && std::fabs(cell.NumberCache) < kLargest) {
      values[k] = cell.NumberCache;
    } else if (const std::optional<core::Numeric> number = cellNumber(cell)) {
      if (!(hideBase && core::Numeric::compare(*number, base) == 0)) values[k] = number->toDouble();
    } else if (!skip && !(hideBase && baseIsZero)) {
      values[k] = 0.0;
    }
    if (magnitudes && values[k]) values[k] = std::fabs(*values[k]);
  }
  // The positions run 1 to n: the view answers them without holding them.
  view.setCountedValues(std::move(values));

  int32_t mode = SeriesView::NotStacked;
  if (series.StackType >= SeriesView::NotStacked && series.StackType <= SeriesView::Normalized)
    mode = series.StackType;
  else if (series.StackType == 0)
    mode = automaticStackMode(chartTypeOf(chartType()));
  view.setStackMode(mode);
  if (view.stackMode() == SeriesView::NotStacked)
    view.setStackName(makeAutoStackName(series.Id));
  else if (series.StackGroup.empty())
    view.setStackName(m_autoStackName);
  else
    view.setStackName(series.StackGroup);

  const auto found = m_source.trendlines().find(series.Id);
  com::ComPtr<ITrendlines> trendlines = found == m_source.trendlines().end()
                                            ? com::ComPtr<ITrendlines>()
                                            : com::queryInterface<ITrendlines>(found->second.get());
  view.setTrendlines(std::move(trendlines));
  view.updateTrendData();
}

}  // namespace chart
