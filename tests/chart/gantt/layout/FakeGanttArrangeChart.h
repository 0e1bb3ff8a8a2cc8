/*
 * Answers the queries of a Gantt layout from public members whose defaults describe a plain chart,
 * so a test sets just the facts it is about. Getters read the members at the time of the call,
 * which lets a test change one between two runs. Facts of a row are looked up by the key of its
 * position, and a row without an entry answers with an empty value. KeptRoutes does the same for
 * link routing by returning a fixed list of routes.
 */
#pragma once
// A chart for the arrange-pass tests: both read interfaces of the Gantt layout over plain
// members that a test sets.
#include <map>
#include <optional>
#include <vector>

#include "gantt/TimeScaleInterfaces.h"
#include "gantt/layout/GanttArrangeSource.h"
#include "gantt/layout/GanttLayoutSource.h"
#include "gantt/layout/GanttLinkRouting.h"

namespace chart::test {

class FakeGanttArrangeChart : public GanttLayoutSource, public GanttArrangeSource {
 public:
  // GanttLayoutSource: what the arrange pass reads answers from the members; the measuring
  // operations of the layout pass are not asked for here.
  core::Rect plotRect() override { return plot; }
  // A factor of 1 and line widths of 1 keep expected coordinates in plain pixels.
  double scaleFactor() override { return 1.0; }
  core::KyLogFont makeFont(grphcs::IGraphics&, const core::Font*) override {
    return core::KyLogFont();
  }
  uint32_t scaleLinesWidth() override { return 1; }
  int32_t verticalScrollBarWidth() override { return 0; }
  int32_t hostMode() override { return 0; }
  bool keepsAllScaleLevels() override { return false; }
  uint32_t linkLinesWidth() override { return 1; }
  int32_t verticalStretch() override { return 0; }
  int32_t showPointsText() override { return 0; }
  int32_t showData() override { return 0; }
  bool hideAutoColumns() override { return false; }
  int32_t textPlacement() override { return 1; }
  int32_t intervalTextRepresentation() override { return intervalTexts; }
  tql::WString plotAreaTitle() override { return title; }
  // Derived from positions, so the count and the list cannot disagree.
  uint32_t rowCount() override { return static_cast<uint32_t>(positions.size()); }
  std::vector<GanttValuePosition> valuePositions() override { return positions; }
  bool isPointStoreHierarchical() override { return false; }
  GanttPointFacts pointFacts(uint32_t) override { return GanttPointFacts(); }
  // A row for which the test stored no text answers with an empty one; find is used so that the
  // lookup adds no entry to the map.
  tql::WString valueText(GanttValuePosition position) override {
    const auto found = valueTexts.find(position.key());
    return found == valueTexts.end() ? tql::WString() : found->second;
  }
  std::vector<GanttIntervalFacts> valueIntervals(GanttValuePosition position) override {
    const auto found = intervals.find(position.key());
    return found == intervals.end() ? std::vector<GanttIntervalFacts>() : found->second;
  }
  std::vector<GanttLinkFacts> intervalLinks(uint64_t) override { return {}; }
  std::vector<GanttLinkFacts> links() override { return {}; }
  // Nothing is cached: a default layout is returned for any position, and setValueLayout drops
  // what it is given.
  GanttValueLayoutCache valueLayout(GanttValuePosition) override { return GanttValueLayoutCache(); }
  void setValueLayout(GanttValuePosition, const GanttValueLayoutCache&) override {}
  std::vector<GanttDataColumnFacts> dataColumns() override { return columns; }
  tql::WString cellText(GanttValuePosition, uint32_t) override { return tql::WString(); }
  bool autoDetectWholeInterval() override { return autoDetect; }
  void wholeInterval(core::Date& begin, core::Date& end) override {
    begin = wholeBegin;
    end = wholeEnd;
  }
  // Writes to the same members that wholeInterval reads, so a changed interval shows in later
  // calls. The flag is ignored.
  void setWholeInterval(core::Date begin, core::Date end, bool) override {
    wholeBegin = begin;
    wholeEnd = end;
  }
  // The displayed interval is the whole interval here; a test cannot set the two apart.
  void displayedInterval(core::Date& begin, core::Date& end) override { wholeInterval(begin, end); }
  int32_t scaleKeeping() override { return 0; }
  // The argument is ignored, so the scale is the same whatever value is passed.
  double modelPixelsPerSecond(int32_t) override { return pixelsPerSecond; }
  // Follows from tracked, so setting or resetting that one member switches the bar and this answer
  // together.
  bool isIntervalTracked() override { return tracked.has_value(); }
  ITimeScale* timeScale() override { return scale; }
  // Counted from levelLabels, so the number matches the labels handed out; a level without an
  // entry has 0.
  uint32_t scaleLevelLabelCount(uint32_t levelIndex) override {
    return static_cast<uint32_t>(levelLabels(levelIndex).size());
  }
  core::Date currentDate() override { return core::Date(); }

  // GanttArrangeSource
  core::Rect visiblePlotRect() override { return plot; }
  int32_t legendPlacement() override { return legend; }
  bool isTransparent() override { return transparent; }
  bool isHorizontalScrollBarShown() override { return horizontalScrollBar; }
  bool isVerticalScrollBarShown() override { return verticalScrollBar; }
  int32_t verticalScrollPosition() override { return scrollPosition; }
  core::Date viewBegin() override { return begin; }
  std::vector<GanttBackgroundFacts> backgroundIntervals() override { return background; }
  std::optional<GanttTrackedBar> trackedBar() override { return tracked; }
  bool showScaleLinesInBody() override { return scaleLinesInBody; }
  bool showRowLines() override { return rowLines; }
  bool showColumnLines() override { return columnLines; }
  int32_t valueTextRepresentation() override { return valueTextPlacement; }
  bool isValueEditable(GanttValuePosition) override { return false; }
  std::vector<ScaleLabelInput> levelLabels(uint32_t index) override {
    const auto found = labels.find(index);
    return found == labels.end() ? std::vector<ScaleLabelInput>() : found->second;
  }

  core::Rect plot{0, 0, 600, 400};
  // With placement 6 the arrange tests expect no separator line, so by default the chart rectangle
  // is the whole plot.
  int32_t legend = 6;
  bool transparent = false;
  bool horizontalScrollBar = false;
  bool verticalScrollBar = false;
  int32_t scrollPosition = 0;
  core::Date begin{2024, 1, 1};
  // 20 pixels a day: the 600 px plot then shows 30 days from begin, and day n starts at pixel 20 *
  // n.
  double pixelsPerSecond = 20.0 / 86400.0;
  bool autoDetect = false;
  core::Date wholeBegin{2024, 1, 1};
  core::Date wholeEnd{2024, 12, 31};
  std::vector<GanttBackgroundFacts> background;
  // Empty means that no bar is being dragged.
  std::optional<GanttTrackedBar> tracked;
  bool scaleLinesInBody = false;
  bool rowLines = true;
  bool columnLines = true;
  int32_t valueTextPlacement = 0;
  int32_t intervalTexts = 1;
  tql::WString title;
  std::vector<GanttValuePosition> positions;
  // The keys of this map and of valueTexts are GanttValuePosition::key() values; those of labels
  // are level indexes.
  std::map<uint64_t, std::vector<GanttIntervalFacts>> intervals;
  std::map<uint64_t, tql::WString> valueTexts;
  std::vector<GanttDataColumnFacts> columns;
  std::map<uint32_t, std::vector<ScaleLabelInput>> labels;
  // Not owned. The test must keep the scale alive for as long as this pointer is set.
  ITimeScale* scale = nullptr;
};

/// A routing that hands out the routes a test gives it, all of them whatever the rows.
struct KeptRoutes : GanttLinkRouting {
  std::vector<LinkRouteInput> routes;
  // Neither clear nor route touches the list, so routes that a test stored remain for a second
  // arrange pass.
  void clear() override {}
  void route(GanttLayoutEngine&) override {}
  std::vector<RoutedRowSegment> horizontalSegments() const override { return {}; }
  // Returns a copy and ignores the row window, so which rows are in view has no effect on the
  // routes a pass receives.
  std::vector<LinkRouteInput> drawableRoutes(const std::optional<LinkRowWindow>&) const override {
    return routes;
  }
};

}  // namespace chart::test
