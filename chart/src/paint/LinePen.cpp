/*
 * Fills a pen from a chart line kind, a width and a scale, bringing the scaled width into int32_t
 * range first.
 */
#include "paint/LinePen.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {

int32_t saturatingTruncate(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

void makeLinePen(int32_t lineKind, int32_t width, uint32_t argb, grphcs::PenSpec& pen,
                 double scale) {
  pen.color = argb;
  int32_t scaled = saturatingTruncate(static_cast<double>(width) * scale);
  // Width 1 at scale 0.5 truncates to 0 and becomes 1 here; the default case runs later, so its 0
  // stands.
  if (scaled == 0) scaled = 1;
  uint32_t dash = grphcs::kDashSolid;
  switch (lineKind) {
    case 1:
      dash = grphcs::kDashSolid;
      break;
    case 2:
      dash = grphcs::kDashDot;
      break;
    case 3:
      dash = grphcs::kDashDash;
      break;
    case 4:
      dash = grphcs::kDashDashDot;
      break;
    case 5:
      dash = grphcs::kDashDashDotDot;
      break;
    default:
      scaled = 0;
      break;
  }
  pen.width = static_cast<float>(scaled);
  pen.dashStyle = dash;
}

}  // namespace chart
