/*
 * Answers layout queries from values a test assigns, without computing any layout. One object
 * serves both the engine interface and the results interface, so code under test can be handed
 * either and reaches the same fields. The getters read the public fields at each call, so a change
 * takes effect at the next query. Nothing passed in is stored: the context and the explicit
 * heights are dropped.
 */
#pragma once
// A layout engine whose results a test sets by hand: the plot rectangle, the row height, the digit width and
// the minimum scale-cell width; every other result is empty.
#include "gantt/layout/GanttLayoutInterfaces.h"
#include "platform/com/ObjectRoot.h"

namespace chart::test {

class FakeGanttLayoutResults : public com::ObjectRoot<FakeGanttLayoutResults>,
                               public LayoutEngine,
                               public GanttLayoutResults {
 public:
  static constexpr com::InterfaceEntry<FakeGanttLayoutResults> kInterfaceMap[] = {
      com::entry<FakeGanttLayoutResults, LayoutEngine>(),
      com::entry<FakeGanttLayoutResults, GanttLayoutResults>()};

  void setContext(IChartObject*, IUnknown*, IChart*, int32_t) override {}

  // The test assigns the fields directly; until then the numbers are 0 and the rectangle is
  // default constructed.
  core::Rect body;
  int32_t rowHeight = 0;
  // Feeds getRowCount alone. With rows set to 5 the count is 5, yet getRows still adds no row.
  uint32_t rows = 0;
  int32_t digitWidth = 0;
  int32_t minScaleCellWidth = 0;

  void getBodyRect(core::Rect& out) override { out = body; }
  // An empty body leaves the caller's argument as it was, so the result is empty only if the
  // caller passed in an empty one. The same holds for the other getters here that have an output
  // parameter and no body.
  void getTimeScaleRect(core::Rect&) override {}
  void getTimeAxisRect(core::Rect&) override {}
  void getVisibleCaptionRect(core::Rect&) override {}
  void getVisibleDataColumnsRect(core::Rect&) override {}
  void getBackgroundIntervalRects(std::vector<BackgroundIntervalRect>&) override {}
  void getOutboundRects(std::optional<core::Rect>&, std::optional<core::Rect>&) override {}
  void getLegendSeparator(std::optional<core::Point>&, std::optional<core::Point>&) override {}
  void getTimeScaleLevels(std::optional<std::vector<TimeScaleLevelLayout>>&) override {}
  // For an integer result the empty braces give 0; for the optional results below they give no
  // value.
  int32_t getMeasuredTopBandHeight() override { return {}; }
  int32_t getTopBandHeight() override { return {}; }
  std::optional<int32_t> getExplicitTopBandHeight() override { return {}; }
  // The value is discarded, so getExplicitTopBandHeight still reports none after this call; the
  // bottom band and the row height behave alike.
  void setExplicitTopBandHeight(std::optional<int32_t>) override {}
  int32_t getMeasuredBottomBandHeight() override { return {}; }
  int32_t getBottomBandHeight() override { return {}; }
  std::optional<int32_t> getExplicitBottomBandHeight() override { return {}; }
  void setExplicitBottomBandHeight(std::optional<int32_t>) override {}
  // Stays 0 even when rowHeight is set; only getRowHeight returns the field.
  int32_t getComputedRowHeight() override { return {}; }
  int32_t getRowHeight() override { return rowHeight; }
  uint32_t getRowCount() override { return rows; }
  std::optional<int32_t> getExplicitRowHeight() override { return {}; }
  void setExplicitRowHeight(std::optional<int32_t>) override {}
  void getCaptionColumn(std::optional<CaptionColumn>&) override {}
  void getDataColumns(std::optional<DataColumnsBlock>&) override {}
  int32_t getCaptionColumnWidth() override { return {}; }
  int32_t getDataColumnsWidth() override { return {}; }
  int32_t getLeftColumnsWidth() override { return {}; }
  int32_t getDigitHeight() override { return {}; }
  int32_t getDigitWidth() override { return digitWidth; }
  int32_t getGridLineWidth() override { return {}; }
  int32_t getLinkLineWidth() override { return {}; }
  void getCornerCell(std::optional<CornerCell>&) override {}
  int32_t getMinScaleCellWidth() override { return minScaleCellWidth; }
  int32_t getBarHeight() override { return {}; }
  core::Size getIconSize() override { return {}; }
  core::Size getExpanderSize() override { return {}; }
  void getRows(std::vector<RowLayout>&) override {}
  int32_t getSelectionFrameWidth() override { return {}; }
  int32_t getBarCornerRadius() override { return {}; }
  int32_t getFocusFrameWidth() override { return {}; }
  void getLinkPaths(std::vector<LinkPath>&) override {}
  void getTrackingRects(std::optional<std::pair<core::Rect, core::Rect>>&) override {}
  void getEmptyScaleBands(std::vector<EmptyScaleBand>&) override {}
  void getAreaSeparators(std::vector<AreaSeparator>&) override {}
};

}  // namespace chart::test
