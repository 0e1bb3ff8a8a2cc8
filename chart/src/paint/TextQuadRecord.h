#pragma once
// The record of one drawn text (a scale label, a legend text) that hit tests and label collision
// tests read: its four corners and the item it stands for.
#include <cstdint>

namespace chart {

/// Item kinds a text region stands for.
inline constexpr int32_t kTextRegionSeries = 0;
inline constexpr int32_t kTextRegionPoint = 1;

/// A plain value. Corners run round the (possibly turned) text box from its top-left corner.
struct TextQuadRecord {
  double cornerX[4] = {0.0, 0.0, 0.0, 0.0};
  double cornerY[4] = {0.0, 0.0, 0.0, 0.0};
  int32_t itemIndex = -2;
  int32_t secondIndex = -1;
  int32_t itemKind = 7;
  /// For scale labels: the text did not fit its box and was cut.
  bool flag = true;
};

}  // namespace chart
