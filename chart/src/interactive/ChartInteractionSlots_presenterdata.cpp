#include "interactive/ChartInteractionSlots.h"

// What the classic presenter reads of the chart besides its paint: the legend entries with their
// samples, and the points whose own colour takes precedence over their series'.

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartServiceTables.h"
#include "paint/ValueColors.h"
#include "painters/ChartLegendPainter.h"

namespace chart {

namespace {

constexpr int32_t kMarkerSquare = 1;
constexpr int32_t kMarkerCircle = 2;
constexpr int32_t kMarkerAutomatic = 4;
constexpr int32_t kMarkerAutomaticStored = 5;

}  // namespace

void ChartInteractionSlots::getLegendEntries(std::vector<LegendEntry>& out) {
  using enum ChartType;
  const ChartType type = chartTypeOf(getChartType());
  const ChartCalculator& calculation = currentCalculator();
  if (isScatterOrBubbleType(type)) {
    // Scatter and Bubble series are described by their data model, as their legend shows them.
    const ChartLegendPainter legend(paintContext(nullptr, false));
    for (int32_t s = 0; s < dataSets().inUse().Series.size(); ++s) {
      LegendEntry entry;
      if (legend.getSeriesSampleStyle(s, entry)) out.push_back(entry);
    }
    return;
  }
  const int32_t count = calculation.displaySeriesCount > 0 ? calculation.displaySeriesCount
                                                           : dataSets().inUse().Series.size();
  out.reserve(out.size() + static_cast<std::size_t>(std::max(count, 0)));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t k = calculation.toModelSeriesIndex(i);
    const SeriesData* record = getRenderSeries(k);
    if (!record) continue;
    LegendEntry entry;
    entry.index = k;
    entry.color = calculation.result().seriesDrawColor(k);
    entry.lineSample = type != Stock && type != OpenHighLowClose && isLineSeries(k);
    entry.markerKind = kMarkerSquare;
    if (type == Bubble) {
      entry.markerKind = kMarkerCircle;
    } else if (type == Step) {
      entry.markerKind = 0;
    } else if (entry.lineSample) {
      // An automatic marker follows the series' place in the legend, not its model index.
      const bool automatic =
          record->Marker == kMarkerAutomatic || record->Marker == kMarkerAutomaticStored;
      entry.markerKind = automatic ? ChartServiceTables::cycleCode(i) : record->Marker;
    }
    out.push_back(entry);
  }
}

void ChartInteractionSlots::getPriorityPointColors(
    std::vector<std::pair<int32_t, core::Color>>& out) {
  if (!isTypeInColumnBarGraphScatterSet(chartTypeOf(getChartType()))) return;
  const ValueColors colors(paintContext(nullptr, false));
  for (int32_t j = 0; j < dataSets().inUse().Points.size(); ++j)
    if (dataSets().inUse().Points[j].getColorPriority())
      out.emplace_back(j, core::Color(core::argbToColorRef(colors.pointOwnColor(j)) & 0x00FFFFFFu));
}

}  // namespace chart
