#pragma once
// The objects the seed corpora are written from, and the chart every delta is applied to.
#include <cstdint>

#include "platform/com/ComPtr.h"

namespace chart {
struct IChart;
}

namespace chartfuzz {

/// Three series of four points with numbers, texts and a title, of chart type type.
void buildSampleChart(chart::IChart& chart, int32_t type);
/// Two series of five points whose cells hold values of every kind, titled in two languages.
void buildMixedValues(chart::IChart& chart);
/// The chart the delta target applies its inputs to: the sample chart of type 0.
void buildDeltaBase(chart::IChart& chart);
/// A Gantt chart with points, series, intervals, a value, links, a background interval, a data
/// column, time-scale levels and settings away from their defaults.
com::ComPtr<IUnknown> fullGanttChart();
/// A dendrogram of four leaves joined at three distances.
com::ComPtr<IUnknown> fullDendrogram();
/// A pivot chart with every setting of its own away from the default.
com::ComPtr<IUnknown> fullPivotChart();

}  // namespace chartfuzz
