#pragma once
// What the stream reader stages from a chart's binary form and the chart commits as a whole once
// the read succeeded (Chart_stream.cpp): the items in stream order, the attribute values they
// carry, the staged sub-object states and what the fix-ups after the last item need.
#include <array>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/ChartAttributes.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "engine/SeriesValueCells.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Numeric.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Value.h"

namespace chart {

namespace stream_item {

/// The frame settings of a header list older than version 11.
struct LegacyFrame {
  bool hostFlag = false;
  bool transparent = false;
  core::Color borderColor;
  core::KyBorder border;
};
/// The identifier counters: the stream carries them once and they are applied before and after
/// the records, the first time as read, the second time as the records left them.
struct NextIds {
  int64_t series = 0;
  int64_t points = 0;
};
/// An attribute item: its value is the row's in ChartStreamContent::attributes.
struct Attribute {
  ChartAttributeId id;
};
/// The stored series (or point) count, applied quietly.
struct Count {
  bool series = true;
  int32_t count = 0;
};
/// A series record (index -1: the summary series) with the items of version version: details from
/// version 20, value and colour priority from version 22. Only the fields the stream carries are
/// held, not a whole series record: every series stages one, and the chart's series take the
/// other fields from a default record at the commit.
struct SeriesRecord {
  int32_t index = 0;
  int32_t version = 0;
  int64_t id = 0;
  core::Color color{0u};
  core::KyLine line;
  int32_t marker = kMarkerAuto;
  core::LocalWString text;
  bool textGiven = false;
  bool separate = false;
  int32_t graphicalRepresentationType = 0;
  core::Value details;
  core::Value value;
  bool colorPriority = false;
};
/// A point record; late holds the items versions 19 to 22 added.
struct PointRecord {
  int32_t index = 0;
  int32_t version = 0;
  int64_t id = 0;
  PointData record;
  PointData late;
};
/// Whether the title (legend) is shown.
struct ShowArea {
  int32_t area = 0;
  bool shown = false;
};
struct BaseValue {
  core::Numeric value;
};
/// The values axis' bounds and their automatic flags.
struct ValueBounds {
  bool autoMax = false;
  core::Numeric max;
  bool autoMin = false;
  core::Numeric min;
};
struct AreasPlaced {
  bool placed = true;
};
/// An area's coordinates in the stream's order (coordinates 1, 3, 2, 4).
struct AreaCoordinates {
  int32_t area = 0;
  std::array<core::Numeric, 4> coordinates;
};
struct AreaCoordinatesGiven {
  int32_t area = 0;
  bool given = false;
};
struct AreaPlacement {
  int32_t area = 0;
  int32_t mode = 0;
};
/// The placements a stream without them implies.
struct DefaultAreaPlacements {};
struct ResetStamp {
  uint32_t stamp = 0;
};
/// The trend-line collections that replace the chart's.
struct Trendlines {
  std::vector<com::ComPtr<ITrendlines>> collections;
};
/// The show flags of the series records in stream order (index -1: the summary series): one item
/// for all, as every record has them.
struct SeriesShowFlags {
  struct Flags {
    int32_t index = 0;
    int32_t inLegend = 0;
    int32_t inChart = 0;
  };
  std::vector<Flags> records;
};
/// The exact colours of the point records, by index: one item for all, as every point has one.
struct LatePointColors {
  std::vector<core::Color> colors;
};
/// The exact late items of the series records of version version, in stream order: one item for
/// all, so that the records' small items do not each take the room of the largest item. A record
/// holds those items only (the formats from version 72, the edit mode from version 73).
struct LateSeries {
  struct Record {
    int32_t index = 0;
    core::Color color{0u};
    int32_t marker = kMarkerAuto;
    int32_t stackType = 0;
    int32_t graphicalRepresentationType = 0;
    int32_t usedValueAxis = 0;
    int32_t valuesEditMode = 0;
    tql::WString stackGroup;
    core::LocalWString labelValueFormat;
    core::LocalWString labelPercentFormat;
    core::LocalWString dataTableFormat;
  };
  int32_t version = 0;
  std::vector<Record> records;
};
/// The staged value cells take the place of the own cells.
struct ValueCells {};

}  // namespace stream_item

using ChartStreamItem =
    std::variant<stream_item::LegacyFrame, stream_item::NextIds, stream_item::Attribute,
                 stream_item::Count, stream_item::SeriesRecord, stream_item::PointRecord,
                 stream_item::ShowArea, stream_item::BaseValue, stream_item::ValueBounds,
                 stream_item::AreasPlaced, stream_item::AreaCoordinates,
                 stream_item::AreaCoordinatesGiven, stream_item::AreaPlacement,
                 stream_item::DefaultAreaPlacements, stream_item::ResetStamp,
                 stream_item::Trendlines, stream_item::SeriesShowFlags,
                 stream_item::LatePointColors, stream_item::LateSeries, stream_item::ValueCells>;

/// A read chart that nothing has taken yet; the chart applies it in this order: the host
/// extension's list (the one step that may still fail), the items, the sub-objects' states, the
/// fix-ups.
struct ChartStreamContent {
  int32_t version = 0;
  /// The compatibility version at reading time, which the fix-ups follow.
  int32_t compatibility = 0;
  std::vector<ChartStreamItem> items;
  /// The values of the attribute items.
  ChartAttributeValues attributes;
  /// The host extension's list, a copy of the stream at its place; null when the stream has none
  /// or the chart has no host extension.
  com::ComPtr<core::MemoryInStorage> hostData;
  /// Each sub-object loaded into a scratch copy takes the copy's state.
  std::vector<std::function<void()>> subObjectSteps;
  /// The value cells of each series (seriesCount lists of pointCount), for ValueCells: a list
  /// takes the place of the series' cells whole, so the read cells are the only ones made.
  std::vector<SeriesValueCells> cells;
  int32_t cellSeriesCount = 0;
  int32_t cellPointCount = 0;
};

}  // namespace chart
