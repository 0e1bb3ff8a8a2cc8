#pragma once
// The arrangement of a Gantt chart's time-scale band: one strip per displayed level with its
// separator line, label cells, period cells and gap fills, and the corner cell beside it.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gantt/layout/GanttArrangeRecords.h"
#include "gantt/layout/GanttTimeAxis.h"

namespace chart {

/// Where the time scale stands (TimeScalePosition); Left and Right have no band layout of their own.
enum class ScaleLocation : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

/// A label of a level as the band needs it: its date, its text in the current language and the
/// label object itself.
struct ScaleLabelInput {
  core::Date date;
  tql::WString text;
  com::ComPtr<IUnknown> label;
};

/// What the band reads of one displayed level.
struct ScaleLevelInput {
  int32_t levelIndex = 0;
  int32_t unit = 0;
  int32_t repetition = 1;
  bool showPeriodicalLabels = false;
  std::vector<ScaleLabelInput> labels;  ///< In date order.
};

/// The metrics the layout pass measured and the frame the arrange pass set.
struct ScaleArrangeFrame {
  core::Rect timeScaleRect;
  core::Rect bodyRect;
  int32_t location = 0;
  GanttTimeAxis axis;
  core::Date viewEnd;
  bool showScaleLinesInBody = false;
  int32_t gridLineWidth = 0;
  int32_t gridLineBefore = 0;
  int32_t gridLineAfter = 0;
  int32_t digitWidth = 0;
  int32_t minScaleCellWidth = 0;
  core::Rect scaleLabelMargin;
};

/// The texts of a level's periods: the date pattern for a room of n digit widths, and a date
/// formatted with a pattern.
struct ScalePeriodTexts {
  std::function<tql::WString(int32_t room)> pattern;
  std::function<tql::WString(core::Date date, const tql::WString& pattern)> format;
};

/// Lays out the levels of one band. Stateless beyond the frame it is given.
class GanttScaleArrangement {
 public:
  explicit GanttScaleArrangement(const ScaleArrangeFrame& frame) : m_frame(frame) {}

  /// The strips of count displayed levels, outermost first: each trunc(height / count) high, the
  /// last one taking the remainder. Top and Bottom stack from the band's outer edge; other
  /// locations give strips of top and bottom 0. No strips for count 0 or below.
  static std::vector<core::Rect> strips(const core::Rect& timeScaleRect, int32_t location,
                                        int32_t count);

  /// The record of one level in its strip: separator line, label cells, period cells (texts not
  /// yet made) and, without period cells, the gap fills.
  TimeScaleLevelLayout arrangeLevel(const ScaleLevelInput& level, const core::Rect& band) const;

  /// Gives every period cell of layout its text, with the pattern chosen for the narrowest text
  /// rectangle of the periods the strip's edge does not cut short (of the cut one when it is the
  /// only one); when that room gives no pattern, the cells' inner rectangles give the room and
  /// become the text rectangles. Nothing when no period cell has a text rectangle.
  void assignPeriodTexts(TimeScaleLevelLayout& layout, const ScalePeriodTexts& texts) const;

  /// The corner cell over the caption column's horizontal extent; title is the plot area's title.
  static CornerCell cornerCell(const core::Rect& captionRect, const ScaleArrangeFrame& frame,
                               const core::Rect& titleMargin, const tql::WString& title);

 private:
  std::vector<ScaleCell> labelCells(const ScaleLevelInput& level, const core::Rect& band) const;
  std::vector<ScaleCell> periodicCells(const ScaleLevelInput& level, const core::Rect& band,
                                       const std::vector<ScaleCell>& labels) const;
  std::vector<core::Rect> gapFills(const std::vector<ScaleCell>& labels) const;
  /// inner and textRect of a cell from left to right in band; inside adds the left border line.
  void fillCellInterior(ScaleCell& cell, int32_t left, int32_t right, bool inside,
                        const core::Rect& band) const;
  /// The first x at which cells step; a scale with no room stops after one cell.
  int32_t minCellWidth() const;

  ScaleArrangeFrame m_frame;
};

}  // namespace chart
