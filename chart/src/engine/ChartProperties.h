#pragma once
// The attributes and settings of a chart, with the values a new chart engine object starts with
// (final construction then applies the defaults of the compatibility version). The fields come
// from the attribute list (engine/ChartAttributeList.h).
#include <cstdint>
#include <optional>

#include "engine/ChartAttributeList.h"
#include "engine/ChartTypes.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Field names are the attributes' own; the rows at the chart (At Chart) are members of Chart, those
/// of the data (At Data) fields of its own data set.
struct ChartProperties {
#define CHART_PROPERTY_FIELD_Props(Type, Name, Default) Type Name = Default;
#define CHART_PROPERTY_FIELD_Chart(Type, Name, Default)
#define CHART_PROPERTY_FIELD_Data(Type, Name, Default)
#define CHART_PROPERTY_FIELD(Name, At, Type, Default, ...) \
  CHART_PROPERTY_FIELD_##At(Type, Name, Default)
  CHART_ATTRIBUTES(CHART_PROPERTY_FIELD)
#undef CHART_PROPERTY_FIELD
#undef CHART_PROPERTY_FIELD_Chart
#undef CHART_PROPERTY_FIELD_Data
#undef CHART_PROPERTY_FIELD_Props

  /// The funnel renderers' depth proportions: constants of the renderers without a property, not
  /// stored, copied or compared.
  double FunnelDepthLimit = 0.2;
  double FunnelDepthRatio = 0.5;
};

}  // namespace chart
