#pragma once
// The plain settings of a Gantt chart: stored and returned by its main interface, copied by its
// assign, written into its binary form.
#include <cstdint>

#include "platform/core/LocalWString.h"

namespace chart {

/// Fields that the main interface stores without a check, a recalculation or a notice. A
/// TextPlacement or IntervalTextRepresentation of 0 is left to the compatibility version.
struct GanttChartSettings {
  int32_t showPointsText = 0;
  int32_t showData = 0;
  bool hostOption1 = false;
  bool hostOption2 = false;
  int32_t textPlacement = 0;
  int32_t intervalTextRepresentation = 0;
  bool hostOption3 = false;
  bool pointRowLines = true;
  bool hostOption4 = true;
  bool pointColumnLine = false;
  int32_t verticalStretch = 0;
  bool verticalScroll = true;
  int32_t valueTextRepresentation = 0;
  core::LocalWString plotAreaTitle;
  bool loadedFromStream = false;
  bool keepHorizontalPosition = false;
};

}  // namespace chart
