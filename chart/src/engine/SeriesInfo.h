#pragma once
// The records that the chart fills for hosts and the designer with the attributes of one series
// or one point (IChart::getSeriesInfo, IChart::getPointInfo).
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// A copy of one series' attributes; Indicator says whether the series is drawn as a line.
struct SeriesInfo {
  core::LocalWString Text;
  bool Separate = false;
  bool Indicator = false;
  core::Color Color;
  bool ColorPriority = false;
  int32_t Marker = 0;
  core::KyLine Line;
  int32_t ShowGraphicalDataRepresentationInChartLegend = 0;
  int32_t ShowGraphicalDataRepresentationInChart = 0;
  int64_t Id = 0;
  core::Value Details;
  int32_t StackType = 0;
  int32_t GraphicalRepresentationType = 0;
  int32_t UsedValueAxis = 0;
  tql::WString StackGroup;
  core::LocalWString LabelValueFormat;
  core::LocalWString LabelPercentFormat;
  core::LocalWString DataTableFormat;
  int32_t ValuesEditMode = 0;
};

/// A copy of one point's attributes.
struct PointInfo {
  core::LocalWString Text;
  core::Color Color;
  bool ColorPriority = false;
  core::Value Details;
};

}  // namespace chart
