#pragma once
// What the pivot chart keeps between measuring, drawing and interaction with its horizontal scale
// and field areas: the measured band heights, the cell table of the scale, the regions a
// recording paint drew and the drop marker of a field drag.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// HorizontalScaleLabelsOrientation items.
enum class PivotLabelsOrientation : int32_t {
  AllLevelsHorizontal = 0,
  AllLevelsVertical = 1,
  TopLevelsVertical = 2
};

/// Field-button kinds of FieldButtonRegion.
constexpr uint8_t kSeriesFieldArea = 0;
constexpr uint8_t kPointsFieldArea = 1;

/// Area codes of drag origins and drop targets.
enum class PivotDropArea : int32_t {
  Outside = 0,
  SourceList = 1,
  Data = 2,
  Points = 3,
  Series = 4
};

/// One cell of the scale table: row r stands for tree level r + 1 (row 0 the outermost labels,
/// drawn lowest), one column per shown point.
struct PivotScaleCell {
  /// The cell's item begins in this column: a left border, and its label starts here.
  bool startsItem = false;
  /// Last column only: the item does not continue past the shown points.
  bool closesRight = false;
  /// The row is the item's own level (label and bottom border); clear in the rows between a
  /// shallow leaf and the plot.
  bool ownLevel = false;
  uint32_t itemId = 0;
};

struct ScaleCellRegion {
  core::Rect rect;
  uint32_t itemId = 0;
};

struct ScaleLabelRegion {
  core::Rect rect;
  tql::WString text;
};

struct FieldButtonRegion {
  core::Rect rect;
  /// kPointsFieldArea or kSeriesFieldArea.
  uint8_t kind = kSeriesFieldArea;
  /// The button shows the area's placeholder text instead of a field.
  bool placeholder = false;
  /// The button's index in its area, from 0.
  int32_t index = 0;
  tql::WString text;
};

/// The regions a recording paint drew, in drawing order, and the plot region of the drop test.
struct PivotDrawnRegions {
  std::vector<ScaleCellRegion> cells;
  std::vector<ScaleLabelRegion> labels;
  std::vector<FieldButtonRegion> buttons;
  core::Rect plot;

  bool empty() const { return cells.empty() && labels.empty() && buttons.empty(); }
};

/// Per tree level (1 the top), per row span, the widest label in device pixels.
using PivotLabelWidths = std::map<int32_t, std::map<int32_t, int32_t>>;

/// The band heights that measuring offers the host and the row heights the drawing uses for the
/// two vertical modes; row maps are keyed by row index (row r stands for tree level r + 1).
struct PivotScaleMeasure {
  /// Measures a band of levelCount rows of labels lineHeight high (rows lineHeight + 2), with a
  /// points field row of fieldRow pixels (0: not shown) under it, and writes the three candidate
  /// band heights. Columns narrower than 1.2 line heights force horizontal labels. An unknown
  /// orientation leaves compact and full as the caller passed them.
  void measure(int32_t levelCount, int32_t lineHeight, const PivotLabelWidths& labelWidths,
               int32_t orientation, int32_t topLevelCount, double columnWidth, int32_t fieldRow,
               int32_t& allHorizontal, int32_t& compact, int32_t& full);

  int32_t horizontalBandHeight = 0;
  int32_t fullVerticalBandHeight = 0;
  int32_t compactVerticalBandHeight = 0;
  std::map<int32_t, int32_t> fullRowHeights;
  std::map<int32_t, int32_t> compactRowHeights;
  int32_t effectiveLabelsOrientation = 0;
};

/// The marker shown while a field is dragged over the chart: a rectangle or a line.
struct PivotDropMarker {
  bool shown = false;
  bool isRect = false;
  core::Rect rect;
  core::Point from;
  core::Point to;

  friend bool operator==(const PivotDropMarker&, const PivotDropMarker&) = default;
};

}  // namespace chart
