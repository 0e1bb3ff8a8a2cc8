#pragma once
// What the Gantt layout pass reads of its chart: the chart engine's plot rectangle, scale and
// fonts, and the Gantt chart's settings, rows, intervals, links, columns and time scale.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct ITimeScale;

/// One position of the row walk: a (series, point) pair.
struct GanttValuePosition {
  uint32_t seriesId = 0;
  uint32_t pointId = 0;

  /// The row key: point id in the high 32 bits, series id in the low ones.
  uint64_t key() const { return (uint64_t{pointId} << 32) | seriesId; }
  friend bool operator==(const GanttValuePosition&, const GanttValuePosition&) = default;
};

/// What the caption column shows of a point.
struct GanttPointFacts {
  /// The item's text in the current language, or its value as text.
  tql::WString presentation;
  int32_t level = 0;
  bool hasPicture = false;
  bool hasVisibleChildren = false;
  /// The item's own font; absent for the plain automatic font.
  std::optional<core::Font> font;
};

/// An interval of a value as the layout reads it.
struct GanttIntervalFacts {
  uint64_t id = 0;
  core::Date begin;
  core::Date end;
  /// The text in the current language.
  tql::WString text;
  bool isValid = false;
};

/// A link: BeginEnd 0, BeginBegin 1, EndBegin 2, EndEnd 3.
struct GanttLinkFacts {
  uint64_t firstIntervalId = 0;
  uint64_t secondIntervalId = 0;
  int32_t linkType = 0;
};

/// A data column: its id, its Title in the current language and its Name, and whether its value
/// type is exactly Number.
struct GanttDataColumnFacts {
  uint64_t id = 0;
  tql::WString title;
  tql::WString name;
  bool isNumeric = false;
};

/// The cache that the layout keeps in each value object.
struct GanttValueLayoutCache {
  uint64_t firstIntervalId = 0;
  uint64_t lastIntervalId = 0;
  core::Date lastEnd;
  bool endLinked = false;

  friend bool operator==(const GanttValueLayoutCache&, const GanttValueLayoutCache&) = default;
};

/// The layout's view of its chart. Enumerations come as their stored codes: VerticalStretch
/// (None 0, StretchRows 1, StretchRowsAndData 2), ShowInGanttChart (Auto 0, Show 1, DontShow 2),
/// TextPlacement resolved (Cut 1, Wrap 2), IntervalTextRepresentation resolved (Show 1,
/// DontShow 2), ScaleKeeping (Fixed 0, Period 1, AllData 2, Auto 3), time units as the time
/// scale's codes.
class GanttLayoutSource {
 public:
  virtual ~GanttLayoutSource() = default;

  // The chart engine.
  virtual core::Rect plotRect() = 0;
  virtual double scaleFactor() = 0;
  /// The graphics font of font for target, not turned; null: the plot area font.
  virtual core::KyLogFont makeFont(grphcs::IGraphics& target, const core::Font* font) = 0;
  virtual uint32_t scaleLinesWidth() = 0;
  virtual int32_t verticalScrollBarWidth() = 0;
  /// The application's host mode; 1, 2, 4 and 8 select the compact text margins.
  virtual int32_t hostMode() = 0;
  /// The host extension keeps every time-scale level displayed; false without one.
  virtual bool keepsAllScaleLevels() = 0;

  // The Gantt chart's settings.
  virtual uint32_t linkLinesWidth() = 0;
  virtual int32_t verticalStretch() = 0;
  virtual int32_t showPointsText() = 0;
  virtual int32_t showData() = 0;
  virtual bool hideAutoColumns() = 0;
  virtual int32_t textPlacement() = 0;
  virtual int32_t intervalTextRepresentation() = 0;
  virtual tql::WString plotAreaTitle() = 0;

  // Rows, points, values, intervals and links.
  virtual uint32_t rowCount() = 0;
  /// The positions of the row walk, in row order.
  virtual std::vector<GanttValuePosition> valuePositions() = 0;
  virtual bool isPointStoreHierarchical() = 0;
  virtual GanttPointFacts pointFacts(uint32_t pointId) = 0;
  /// The value's text in the current language.
  virtual tql::WString valueText(GanttValuePosition position) = 0;
  /// The intervals of the value, in the order the value keeps them.
  virtual std::vector<GanttIntervalFacts> valueIntervals(GanttValuePosition position) = 0;
  /// The links attached to the interval, as first or as second interval.
  virtual std::vector<GanttLinkFacts> intervalLinks(uint64_t intervalId) = 0;
  /// Every link of the chart in the order of their ids.
  virtual std::vector<GanttLinkFacts> links() = 0;
  virtual GanttValueLayoutCache valueLayout(GanttValuePosition position) = 0;
  virtual void setValueLayout(GanttValuePosition position, const GanttValueLayoutCache& cache) = 0;

  // Data columns.
  virtual std::vector<GanttDataColumnFacts> dataColumns() = 0;
  /// The text of the value's cell in the data column of that index.
  virtual tql::WString cellText(GanttValuePosition position, uint32_t columnIndex) = 0;

  // The whole interval and the time axis.
  virtual bool autoDetectWholeInterval() = 0;
  virtual void wholeInterval(core::Date& begin, core::Date& end) = 0;
  virtual void setWholeInterval(core::Date begin, core::Date end, bool forced) = 0;
  virtual void displayedInterval(core::Date& begin, core::Date& end) = 0;
  virtual int32_t scaleKeeping() = 0;
  /// The scale that the chart's ScaleKeeping mode gives for a body of width pixels.
  virtual double modelPixelsPerSecond(int32_t width) = 0;
  virtual bool isIntervalTracked() = 0;
  /// The chart's time scale, borrowed; null when it has none.
  virtual ITimeScale* timeScale() = 0;
  /// The number of explicit labels of the time scale's level of that index.
  virtual uint32_t scaleLevelLabelCount(uint32_t levelIndex) = 0;
  virtual core::Date currentDate() = 0;
};

}  // namespace chart
