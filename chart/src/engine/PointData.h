#pragma once
// The record of one point.
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// A plain value type: copy and assignment copy every field.
class PointData {
 public:
  /// Working values that the calculator writes; never persisted. The double leads, so that the
  /// two ints share its alignment and not a padding each.
  struct CalculationResults {
    double number = 0.0;
    int32_t first = 0;
    int32_t second = 0;
  };

  /// Text in that language (the platform's choice with fallback); when it is empty, Value as text.
  tql::WString getText(std::u16string_view language) const;

  int64_t Id = 0;
  core::Value Details;
  core::LocalWString Text;
  bool TextGiven = false;
  core::Color Color;
  core::KyLine Line;
  int32_t Marker = 4;
  /// The point's counterpart of a series' Separate, kept while transposed.
  bool SeparateWhenSeries = false;
  /// The point's counterpart of a series drawn as a line, kept while transposed.
  bool IndicatorWhenSeries = false;
  // Beside the other flags: at the end it took a padded word of its own in every point.
  bool ColorPriority = false;
  CalculationResults Calculated;
  core::Value Value;
};

}  // namespace chart
