#pragma once
// What a point view tells the host about the series it draws, for the host's own overlays.
#include <cstdint>

#include "platform/tql/BasicString.h"

namespace chart {

/// One drawn series: its index in the chart (-2 when it has none), the marker it draws, the
/// fill colour (ARGB), the identifiers of its value and point scales (-1 for none), the stack it
/// is drawn in, its shape code (1 connected points, 4 columns and slices) and whether it is shown.
struct SeriesDescription {
  int32_t seriesIndex = -2;
  int32_t markerKind = 0;
  bool hasMarker = false;
  uint32_t colour = 0xFF000000u;
  int32_t valueScale = -1;
  int32_t pointScale = -1;
  tql::WString stackName;
  int32_t stackMode = 1;
  int32_t shapeCode = 0;
  bool shown = true;
};

}  // namespace chart
