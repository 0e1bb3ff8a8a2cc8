#pragma once
// Sample annotations for the gallery: reference bands and lines, and a gauge's quality bands, on a
// chart over its sample data.
#include <cstdint>

#include "engine/ChartTypes.h"

namespace chart {
struct IChart;
}

namespace chartrender {

/// The chart types that get an annotated picture in the gallery.
inline constexpr int32_t kAnnotatedTypes[] = {chart::chartTypeNumber(chart::ChartType::RadarLine),
                                              chart::chartTypeNumber(chart::ChartType::Gauge)};

/// Adds sample annotations to chart of type: on a radar a values band, a points band across the
/// first spoke and a line of each kind; on a gauge three quality bands, a values band and a
/// values line. Other types get nothing.
void addSampleAnnotations(chart::IChart& chart, int32_t type);

}  // namespace chartrender
