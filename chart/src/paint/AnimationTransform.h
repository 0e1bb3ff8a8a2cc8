#pragma once
// What the entrance animation answers for one drawn item.
#include <cstdint>

namespace chart {

/// How far one series item or point has come in the chart's entrance animation. The default
/// stands for an item that is not animated: drawn as if no animation ran.
struct AnimationTransform {
  /// Item progress of the first phase; -1 while the item has not started.
  double progress = 1.0;
  /// Item progress of the second phase.
  double progress2 = 1.0;
  /// Effect 0 (fade).
  double opacity = 1.0;
  /// Effects 1, 3 and 4: the factor each drives.
  double factor1 = 1.0;
  double factor3 = 1.0;
  double factor4 = 1.0;
  /// Effect 2 (slide), pixels.
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  /// The effect that filled this transform.
  int32_t effect = 0;
  /// The item is drawn at all.
  bool visible = true;
};

}  // namespace chart
