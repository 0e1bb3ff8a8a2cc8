#pragma once
// The records that the Gantt arrange pass places for the plot view: time-scale strips and
// cells, the corner cell, rows with their bars and overlaps, link paths and the rectangles of
// background intervals and empty bands.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Date.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// One cell of a time-scale level: a label's cell or a period's cell.
struct ScaleCell {
  int32_t levelIndex = 0;
  core::Rect cell;
  core::Rect inner;
  std::optional<core::Rect> textRect;
  std::optional<core::Point> lineStart;
  std::optional<core::Point> lineEnd;
  std::optional<core::Point> bodyLineStart;
  std::optional<core::Point> bodyLineEnd;
  /// Periodic cells only: the period's start lies outside every label cell.
  bool textShown = false;
  /// Periodic cells only: the strip's right edge cuts the period short.
  bool cutByEdge = false;
  tql::WString text;
  core::Date periodStart;
  /// Label cells only: the label object.
  com::ComPtr<IUnknown> label;
};

/// The strip of one displayed level of the time scale.
struct TimeScaleLevelLayout {
  int32_t levelIndex = 0;
  core::Rect band;
  core::Point lineStart;
  core::Point lineEnd;
  std::vector<ScaleCell> labelCells;
  std::vector<ScaleCell> periodicCells;
  std::vector<core::Rect> gapFills;
};

/// Where the caption column meets the time-scale band.
struct CornerCell {
  core::Rect cell;
  std::optional<core::Rect> inner;
  std::optional<core::Rect> textRect;
  core::Point bandLineStart;
  core::Point bandLineEnd;
  core::Point columnLineStart;
  core::Point columnLineEnd;
  tql::WString title;
};

/// A rounded corner of an outline, drawn after a segment: its square, start and sweep in degrees.
struct OutlineArc {
  core::Rect square;
  int32_t startAngle = 0;
  int32_t sweepAngle = 0;
};

/// A straight piece of an outline or a link path.
struct LineSegment {
  core::Point from;
  core::Point to;
};

/// A rectangle with rounded corners as straight pieces and arcs.
struct BarOutline {
  std::vector<LineSegment> segments;
  std::map<int32_t, OutlineArc> arcs;
  bool roundRight = false;
  bool roundLeft = false;
};

/// The bar of one interval in its row.
struct BarLayout {
  core::Rect fullRect;
  core::Rect visibleRect;
  std::optional<core::Rect> textRect;
  uint64_t rowId = 0;
  uint64_t intervalId = 0;
  tql::WString text;
  BarOutline outline;
};

/// A part of a row where bars overlap, with the ids of the intervals overlapping there.
struct OverlapLayout {
  core::Rect rect;
  uint64_t rowId = 0;
  std::set<uint64_t> intervalIds;
  BarOutline outline;
};

/// One visible row: (point id << 32 | series id) with its bars, overlaps and value text.
struct RowLayout {
  core::Rect rowRect;
  core::Rect inner;
  std::vector<core::Rect> selectionFrame;
  std::optional<core::Rect> valueTextRect;
  uint64_t rowId = 0;
  std::vector<BarLayout> bars;
  std::vector<OverlapLayout> overlaps;
  std::optional<core::Point> lineStart;
  std::optional<core::Point> lineEnd;
  tql::WString valueText;
};

/// The arrowhead at the start of a link piece; direction 0 when the line leaves the tip towards
/// smaller x, 1 towards larger x.
struct LinkArrow {
  core::Point tip;
  int32_t length = 0;
  int32_t direction = 0;
};

/// One polyline of a link path with its rounded corners.
struct LinkPiece {
  std::vector<LineSegment> segments;
  std::map<int32_t, OutlineArc> arcs;
  std::optional<LinkArrow> arrow;
};

/// The drawn form of one routed link group and the link objects it draws.
struct LinkPath {
  std::vector<LinkPiece> pieces;
  std::vector<com::ComPtr<IUnknown>> links;
};

/// A background interval's rectangle on the body.
struct BackgroundIntervalRect {
  core::Rect rect;
  com::ComPtr<IUnknown> interval;
};

/// A band of the time scale without levels in it.
struct EmptyScaleBand {
  core::Rect band;
  core::Rect inner;
  core::Point lineStart;
  core::Point lineEnd;
};

/// A strip between the plot and an area beside it: the rectangle a pointer grabs it by, the
/// rectangle cleared when it is drawn and its line.
struct AreaSeparator {
  core::Rect grabRect;
  core::Rect backgroundRect;
  core::Point lineStart;
  core::Point lineEnd;
};

}  // namespace chart
