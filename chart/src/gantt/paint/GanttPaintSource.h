#pragma once
// What the Gantt plot painters read of the chart beyond the layout results: colours resolved to
// opaque packed 0xFFRRGGBB, line styles, the selection and hover state. The painters never see the
// chart object itself, so tests and the chart hand in the same narrow view.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "gantt/paint/GanttDragOverlay.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"
#include "platform/grphcs/IGraphics.h"

namespace grphcs {
class BrushBase;
struct IGraphics;
}

namespace chart {

/// The roles of the Gantt colour set that the painters use.
enum class GanttColorRole : int32_t {
  OutboundWholeInterval = 0,
  LegendSeparator = 1,
  ScaleLines = 2,
  RowLines = 3,
  PointLines = 4,
  ScaleBackground = 5,
  ScaleText = 6,
  Selection = 7,
  CurrentValue = 8,
  IntervalOutline = 9,
  LinkLines = 10,
  ExpanderCircle = 11,
  ExpanderSign = 12,
};

/// The colours of one level of the time scale; an absent colour is the level's default or
/// automatic one, which the painter replaces by the pass colour or a role.
struct GanttLevelColors {
  core::KyLine pointLines{0, 1};
  std::optional<uint32_t> lineColor;
  std::optional<uint32_t> backColor;
  std::optional<uint32_t> textColor;
};

/// The colours of one explicit label of a level; absent: automatic.
struct GanttLabelColors {
  std::optional<uint32_t> lineColor;
  std::optional<uint32_t> textColor;
};

/// The colours of one shown value, already chosen between the value, its series and its point.
struct GanttValueColors {
  uint32_t barColor = 0xFF000000u;
  uint32_t secondColor = 0xFF000000u;
  /// The value's own text and background colours; absent when automatic.
  std::optional<uint32_t> textColor;
  std::optional<uint32_t> backColor;
  /// The series draws overlaps as dotted hatching.
  bool hatchesOverlaps = false;
};

/// The colours of one interval; absent: automatic (the bar colour, or a contrasting text).
struct GanttIntervalColors {
  std::optional<uint32_t> color;
  std::optional<uint32_t> textColor;
};

/// The colours of one point row of the caption column and the data table.
struct GanttPointColors {
  std::optional<uint32_t> backColor;
  std::optional<uint32_t> textColor;
  bool isExpanded = false;
  /// The point's own font made for the target; absent: the plot-area font.
  std::optional<core::KyLogFont> font;
};

/// A point's picture made drawable: a target holding the image, and the image's size.
struct GanttPointPicture {
  com::ComPtr<grphcs::IGraphics> image;
  core::Size size;
};

/// Read-only; every colour comes resolved. A lookup that answers nothing means the item does not
/// exist, and the painters skip it.
class GanttPaintSource {
 public:
  virtual ~GanttPaintSource() = default;

  virtual uint32_t roleColor(GanttColorRole role) = 0;
  /// The chart's hatch brush for a colour in monochrome output (chosen by its darkness).
  virtual void monochromeBrush(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush) = 0;
  /// A text colour of the colour's hue that stands out on it (contrast ratio 4.5).
  virtual uint32_t contrastingTextColor(uint32_t background) = 0;
  virtual core::KyLine scaleLines() = 0;
  /// Absent when the chart's ScaleColor is automatic.
  virtual std::optional<uint32_t> scaleColor() = 0;
  virtual core::KyLine linkLines() = 0;
  virtual double scaleFactor() = 0;
  virtual bool hasOutline() = 0;
  virtual int32_t intervalRepresentation() = 0;
  /// The chart's TextPlacement resolved for the compatibility version: true for Wrap.
  virtual bool wrapsTexts() = 0;
  /// The eased progress of the entrance animation while it runs, absent otherwise.
  virtual std::optional<double> revealProgress() = 0;

  virtual bool isTimeScaleTransparent() = 0;
  /// Absent when the time scale's colour is its default.
  virtual std::optional<uint32_t> timeScaleBackColor() = 0;
  virtual std::optional<uint32_t> timeScaleTextColor() = 0;
  virtual std::optional<GanttLevelColors> levelColors(int32_t levelIndex) = 0;
  virtual std::optional<GanttLabelColors> labelColors(IUnknown* label) = 0;
  /// The host's designer shows selection frames: the levels are recorded for it.
  virtual bool isDesignSelectionShown() = 0;
  /// Design selection is shown, the plot area is selected and the level is the scale's current
  /// one: it is shaded.
  virtual bool isCurrentLevelShaded(int32_t levelIndex) = 0;

  virtual std::optional<GanttValueColors> valueColors(uint64_t valueId) = 0;
  virtual std::optional<GanttIntervalColors> intervalColors(uint64_t valueId,
                                                            uint64_t intervalId) = 0;
  /// A point's own colours and font; the font is made for target, as the layout made it.
  virtual std::optional<GanttPointColors> pointColors(uint32_t pointId,
                                                      grphcs::IGraphics& target) = 0;
  /// The point's Picture as the process's picture service prepares it; absent when the point
  /// has none, or the service is missing or cannot prepare it.
  virtual std::optional<GanttPointPicture> pointPicture(uint32_t pointId) = 0;
  virtual std::optional<uint32_t> backgroundIntervalColor(IUnknown* interval) = 0;
  /// Absent: the link is automatic and takes the LinkLines role.
  virtual std::optional<uint32_t> linkColor(IUnknown* link) = 0;

  virtual bool isValueSelected(uint64_t valueId) = 0;
  virtual int32_t selectionHighlightMode() = 0;
  virtual uint64_t currentValueId() = 0;
  virtual bool showsCurrentCells() = 0;
  virtual uint64_t hoveredIntervalId() = 0;
  virtual const std::set<uint64_t>& selectedIntervalIds() = 0;
  virtual bool showsSelection() = 0;

  /// The host paints the feedback of the interval being dragged; nothing when it cannot.
  virtual void paintTracking(grphcs::IGraphics& target, const GanttDragOverlay& overlay) = 0;
};

}  // namespace chart
