#pragma once
// The drawn regions of a Gantt chart as it hands them to its host: shared records with closed
// outlines, one per drawn bar and one per drawn row or row header.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"

namespace chart {

/// A drawn bar (key, id and outline set), or a tagged element (tag and second outline set).
struct GanttExportedInterval {
  uint64_t valueKey = 0;
  uint64_t intervalId = 0;
  std::vector<core::Point> outline;
  int32_t tag = 0;
  std::vector<core::Point> secondOutline;
};

/// A drawn row (kind 0: the halves of its value key) or point header (kind 1: the point id, and
/// kGanttNoItemId for the series).
struct GanttExportedRow {
  std::vector<core::Point> outline;
  uint32_t seriesId = 0;
  uint32_t pointId = 0;
  uint32_t kind = 0;
};

/// The id a row record gives for the half it does not name.
inline constexpr uint32_t kGanttNoItemId = 0xFFFFFFFEu;

}  // namespace chart
