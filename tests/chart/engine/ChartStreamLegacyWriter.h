#pragma once
// A writer of older main-list versions for the stream tests: it puts exactly the items that a
// writer of version v put, in their order, with the content of LegacyChart. A version above the
// current one stands for a newer writer: its main list carries items after the current ones.
#include <cstdint>
#include <vector>

#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Value.h"

namespace chart::test {

struct LegacyChart {
  int32_t version = 74;
  int32_t headerVersion = 11;
  bool headerTransparent = false;
  bool seriesDesign = true;
  bool pointsDesign = true;
  int32_t seriesCount = 2;
  int32_t pointCount = 3;
  int64_t nextSeriesId = 20;
  int64_t nextPointId = 30;
  /// The identifiers the records carry, by record; 100 + i and 200 + j where these are empty.
  std::vector<int64_t> seriesIds;
  std::vector<int64_t> pointIds;
  int32_t chartType = 3;
  core::Color scaleColor{0xA9A9A9u};
  int32_t activeSeries = 1;
  int32_t paletteKind = 0;
  int32_t legendPlacement = 5;
  bool showLegend = true;
  /// The values scale's grid lines of versions 25 to 58.
  bool valuesGridLines = true;
  bool valuesNotStored = false;
  /// Values are written in the component's value form, as for a reader's mode 1; streams of
  /// version 41 carry that form whatever this says.
  bool componentValueForm = false;
  double cellBase = 1.0;
};

/// The header list and the main list of spec.version.
std::vector<uint8_t> writeLegacyChartStream(const LegacyChart& spec);

}  // namespace chart::test
