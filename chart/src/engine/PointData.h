#pragma once
// The record of one point.
#include <cstdint>

#include "engine/PointTitle.h"
#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// A plain value type: copy and assignment copy every field.
class PointData {
 public:
  /// Text in that language (the platform's choice with fallback); when it is empty, Value as text.
  tql::WString getText(std::u16string_view language) const;

  int64_t Id = 0;
  core::Value Details;
  /// A generated default title keeps only its parts while TextGiven is false.
  PointTitle Text;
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
  core::Value Value;
};

}  // namespace chart
