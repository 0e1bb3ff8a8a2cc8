/*
 * Puts a bar's optional edges in order and counts its distinct ports; an extent whose own edge is
 * absent reads 0 even when the other is set.
 */
#include "gantt/router/BarRecord.h"

namespace chart {

uint64_t BarRecord::left() const {
  // With begin 9 and end 4 the left is 4; with only end 4 it is 0.
  if (!begin) return 0;
  if (!end) return *begin;
  return *end < *begin ? *end : *begin;
}

uint64_t BarRecord::right() const {
  if (!end) return 0;
  if (!begin) return *end;
  return *begin > *end ? *begin : *end;
}

int32_t BarRecord::upper() const {
  if (!top) return 0;
  if (!bottom) return *top;
  return *bottom < *top ? *bottom : *top;
}

int32_t BarRecord::lower() const {
  if (!bottom) return 0;
  if (!top) return *bottom;
  return *top > *bottom ? *top : *bottom;
}

int BarRecord::portCount(const std::optional<RoutePoint>& in,
                         const std::optional<RoutePoint>& out) {
  if (!in && !out) return 0;
  if (in && out && *in != *out) return 2;
  return 1;
}

}  // namespace chart
