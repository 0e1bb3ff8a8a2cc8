#pragma once
// The side columns that the Gantt layout pass measures: the point caption column and the data
// columns block. The arrange pass places their rows and cells vertically in place.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// One caption row of a point. Until the arrange pass moves them, the boxes are in absolute x
/// and relative to the row's top (y 0).
struct PointCaptionRow {
  uint32_t pointId = 0;
  core::Rect rowRect;
  core::Rect innerRect;
  std::optional<core::Rect> expander;
  std::optional<core::Rect> icon;
  std::optional<core::Rect> text;
  std::optional<core::Point> bottomLineStart;
  std::optional<core::Point> bottomLineEnd;
  std::optional<core::Point> rightLineStart;
  std::optional<core::Point> rightLineEnd;
  /// The first line of the point's text.
  tql::WString caption;

  friend bool operator==(const PointCaptionRow&, const PointCaptionRow&) = default;
};

/// The caption column: its rectangle (top and bottom 0 until arranged) and one row per point in
/// the order of the row walk.
struct CaptionColumn {
  core::Rect rect;
  std::vector<PointCaptionRow> rows;

  friend bool operator==(const CaptionColumn&, const CaptionColumn&) = default;
};

/// One header or value cell of the data columns. A header has both ids 0.
struct DataCell {
  static constexpr uint64_t kNoColumn = ~uint64_t{0};

  uint32_t seriesId = 0;
  uint32_t pointId = 0;
  uint64_t columnId = kNoColumn;
  core::Rect cellRect;
  core::Rect innerRect;
  std::optional<core::Rect> text;
  std::optional<core::Point> bottomLineStart;
  std::optional<core::Point> bottomLineEnd;
  std::optional<core::Point> rightLineStart;
  std::optional<core::Point> rightLineEnd;
  /// The column takes numbers only.
  bool numeric = false;
  tql::WString cellText;

  friend bool operator==(const DataCell&, const DataCell&) = default;
};

/// The data columns block: headers by column index, cells by row key (point id << 32 | series
/// id), the cells of one row in column order.
struct DataColumnsBlock {
  core::Rect rect;
  std::map<uint32_t, DataCell> headers;
  std::multimap<uint64_t, DataCell> cells;

  friend bool operator==(const DataColumnsBlock&, const DataColumnsBlock&) = default;
};

}  // namespace chart
