#pragma once
// The rectangles a Gantt paint drew, in drawing order, for mouse handling and tooltips. Paints
// with region recording append; the chart empties the lists (the level regions excepted, which
// every time-scale pass empties itself).
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct GanttIntervalRegion {
  core::Rect rect;
  uint64_t intervalId = 0;
  uint64_t valueId = 0;
};

struct GanttValueRegion {
  core::Rect rect;
  uint64_t valueId = 0;
};

struct GanttTextRegion {
  core::Rect rect;
  tql::WString text;
};

/// The list holds a reference to the label.
struct GanttLabelRegion {
  core::Rect rect;
  com::ComPtr<IUnknown> label;
};

struct GanttLevelRegion {
  core::Rect rect;
  int32_t levelIndex = 0;
};

/// An expand mark or a point text of the caption column.
struct GanttPointRegion {
  core::Rect rect;
  uint32_t pointId = 0;
  bool isActive = true;
};

struct GanttCellRegion {
  core::Rect rect;
  uint64_t columnKey = 0;
  uint64_t valueId = 0;
};

struct GanttDrawnRegions {
  std::vector<GanttIntervalRegion> intervals;
  std::vector<GanttValueRegion> values;
  std::vector<GanttTextRegion> texts;
  std::vector<GanttLabelRegion> labels;
  std::vector<GanttLevelRegion> levels;
  std::vector<GanttPointRegion> expandMarks;
  std::vector<GanttPointRegion> pointTexts;
  std::vector<GanttCellRegion> cells;

  /// Empties every list but the level regions.
  void clear() {
    intervals.clear();
    values.clear();
    texts.clear();
    labels.clear();
    expandMarks.clear();
    pointTexts.clear();
    cells.clear();
  }
};

}  // namespace chart
