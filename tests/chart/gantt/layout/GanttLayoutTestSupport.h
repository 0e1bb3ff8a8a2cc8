/*
 * Runs the real layout engine on made-up chart data, so a test can set a value, lay out and read
 * the results without building a chart. The fixture creates the engine, hands it the source and
 * the routing, and keeps plain pointers to both for the test to adjust. During layout the engine
 * pulls its input from the source and calls the routing, which notes the engine's row height at
 * that moment. Settings must therefore be in place before layout(), and the list of runs grows
 * over repeated layouts until the test clears it.
 */
#pragma once
// A Gantt chart as the layout reads it, set up field by field, and a link routing that records
// what it was run with.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gantt/layout/GanttLayoutEngine.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart::test {

/// Every setting starts as a new chart has it; positions, intervals, links and columns are given
/// by the test. The plot font is a fixed font whose digit the recording target measures.
struct FakeLayoutSource : GanttLayoutSource {
  core::Rect plot{0, 0, 600, 300};
  double scale = 1.0;
  int32_t fontHeight = -11;
  uint32_t scaleLines = 1;
  uint32_t linkLines = 1;
  int32_t scrollBarWidth = 0;
  int32_t mode = 1;
  bool keepAllLevels = false;
  int32_t stretch = 0;
  int32_t pointsText = 2;
  int32_t data = 2;
  bool hideAuto = false;
  int32_t placement = 1;
  int32_t intervalText = 1;
  tql::WString title;
  // One entry per row: rowCount() is the size of this list, so the count and the positions always
  // agree.
  std::vector<GanttValuePosition> positions;
  bool hierarchical = false;
  std::map<uint32_t, GanttPointFacts> points;
  std::map<uint64_t, tql::WString> valueTexts;
  std::map<uint64_t, std::vector<GanttIntervalFacts>> intervals;
  std::vector<GanttLinkFacts> allLinks;
  // Written by setValueLayout() and read back by valueLayout(), so what one layout stores is still
  // there for the next one and for the test's own checks.
  std::map<uint64_t, GanttValueLayoutCache> caches;
  std::vector<GanttDataColumnFacts> columns;
  std::map<std::pair<uint64_t, uint32_t>, tql::WString> cells;
  bool autoDetect = false;
  core::Date wholeBegin, wholeEnd;
  // Counts the calls of setWholeInterval(), which lets a test tell an interval that was written
  // again with the same dates from one that was left alone.
  int32_t setWholeCalls = 0;
  int32_t keeping = 2;
  double modelScale = 0.01;
  bool tracked = false;
  ITimeScale* scaleModel = nullptr;
  core::Date today;

  core::Rect plotRect() override { return plot; }
  double scaleFactor() override { return scale; }
  core::KyLogFont makeFont(grphcs::IGraphics&, const core::Font* font) override {
    core::KyLogFont logFont = font ? font->logFont() : core::KyLogFont();
    // The height applies just to the default font; a font passed in keeps its own.
    if (!font) logFont.lfHeight = fontHeight;
    return logFont;
  }
  uint32_t scaleLinesWidth() override { return scaleLines; }
  int32_t verticalScrollBarWidth() override { return scrollBarWidth; }
  int32_t hostMode() override { return mode; }
  bool keepsAllScaleLevels() override { return keepAllLevels; }
  uint32_t linkLinesWidth() override { return linkLines; }
  int32_t verticalStretch() override { return stretch; }
  int32_t showPointsText() override { return pointsText; }
  int32_t showData() override { return data; }
  bool hideAutoColumns() override { return hideAuto; }
  int32_t textPlacement() override { return placement; }
  int32_t intervalTextRepresentation() override { return intervalText; }
  tql::WString plotAreaTitle() override { return title; }
  uint32_t rowCount() override { return static_cast<uint32_t>(positions.size()); }
  std::vector<GanttValuePosition> valuePositions() override { return positions; }
  bool isPointStoreHierarchical() override { return hierarchical; }
  // Indexing the map adds a default entry for an unknown id, so a point the test never described
  // yields default facts instead of an error. The other map-backed getters here behave the same
  // way.
  GanttPointFacts pointFacts(uint32_t pointId) override { return points[pointId]; }
  tql::WString valueText(GanttValuePosition position) override {
    return valueTexts[position.key()];
  }
  std::vector<GanttIntervalFacts> valueIntervals(GanttValuePosition position) override {
    return intervals[position.key()];
  }
  // Finds links at either end: with links 10 to 20 and 20 to 30, interval 20 gets both and
  // interval 10 just the first. A link from an interval to itself is listed once.
  std::vector<GanttLinkFacts> intervalLinks(uint64_t intervalId) override {
    std::vector<GanttLinkFacts> found;
    for (const GanttLinkFacts& link : allLinks)
      if (link.firstIntervalId == intervalId || link.secondIntervalId == intervalId)
        found.push_back(link);
    return found;
  }
  std::vector<GanttLinkFacts> links() override { return allLinks; }
  GanttValueLayoutCache valueLayout(GanttValuePosition position) override {
    return caches[position.key()];
  }
  void setValueLayout(GanttValuePosition position, const GanttValueLayoutCache& cache) override {
    caches[position.key()] = cache;
  }
  std::vector<GanttDataColumnFacts> dataColumns() override { return columns; }
  tql::WString cellText(GanttValuePosition position, uint32_t column) override {
    return cells[{position.key(), column}];
  }
  bool autoDetectWholeInterval() override { return autoDetect; }
  void wholeInterval(core::Date& begin, core::Date& end) override {
    begin = wholeBegin;
    end = wholeEnd;
  }
  // Overwrites the dates the test gave, so later calls of wholeInterval() and displayedInterval()
  // answer with the new ones. The last argument is ignored.
  void setWholeInterval(core::Date begin, core::Date end, bool) override {
    ++setWholeCalls;
    wholeBegin = begin;
    wholeEnd = end;
  }
  // The displayed interval is always the whole one; a test can't set them apart.
  void displayedInterval(core::Date& begin, core::Date& end) override { wholeInterval(begin, end); }
  int32_t scaleKeeping() override { return keeping; }
  double modelPixelsPerSecond(int32_t) override { return modelScale; }
  bool isIntervalTracked() override { return tracked; }
  ITimeScale* timeScale() override { return scaleModel; }
  uint32_t scaleLevelLabelCount(uint32_t) override { return 0; }
  core::Date currentDate() override { return today; }
};

/// What the engine looked like at each routing run.
struct RoutingRun {
  int32_t rowHeight = 0;
  bool rowHeightFinal = false;
};

/// Records every run and hands out the segments the test gives it.
struct RecordingRouting : GanttLinkRouting {
  // Not owned, and must be set before the first route() call, which uses it unchecked. The fixture
  // points it at its own list.
  std::vector<RoutingRun>* runs = nullptr;
  std::vector<RoutedRowSegment> segments;

  // Keeps the segments on purpose: they are the test's input, and must still be there when the
  // engine asks for them after a clear.
  void clear() override {}
  void route(GanttLayoutEngine& engine) override {
    // The values are copied because the engine changes them between runs: with two links per row,
    // the first run notes 55 and not final, the second 27 and final.
    runs->push_back({engine.fields().rowHeight, engine.fields().rowHeightFinal});
  }
  // The same segments are returned whatever the row height is, so a test has to choose their y
  // values for the provisional rows.
  std::vector<RoutedRowSegment> horizontalSegments() const override { return segments; }
};

/// An engine over a FakeLayoutSource with a RecordingRouting, laid out on a recording target.
/// Base is the test's fixture base (a plain test, or one with a process).
template <class Base>
class GanttLayoutFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ASSERT_EQ(createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid,
                                              reinterpret_cast<void**>(m_results.put())),
              S_OK);
    auto source = std::make_unique<FakeLayoutSource>();
    // Taken before the move, which leaves the unique_ptr empty. The engine owns the source from
    // then on, so this pointer must not be used once the engine has let go of it; the same holds
    // for m_routing.
    m_source = source.get();
    engine().setSource(std::move(source));
    auto routing = std::make_unique<RecordingRouting>();
    routing->runs = &m_runs;
    m_routing = routing.get();
    engine().setLinkRouting(std::move(routing));
    m_target = grphcs::RecordingGraphics::create(core::Size(100, 100));
  }
  void TearDown() override {
    // The engine and the target are released before the base is torn down, so a base that runs a
    // process still has it while they are destroyed.
    m_results = nullptr;
    m_target = nullptr;
    Base::TearDown();
  }

  GanttLayoutResults& results() { return *m_results; }
  GanttLayoutEngine& engine() { return *static_cast<GanttLayoutEngine*>(m_results.get()); }
  // Read-only for checks; a test that wants to change a field goes through engine().fields(). It
  // is a reference, so it shows the values after the latest layout.
  const GanttLayoutFields& fields() { return engine().fields(); }
  FakeLayoutSource& source() { return *m_source; }
  RecordingRouting& routing() { return *m_routing; }
  std::vector<RoutingRun>& runs() { return m_runs; }
  grphcs::IGraphics* target() { return m_target.get(); }
  void layout() { engine().layout(m_target.get()); }
  /// The width of text in the plot font on the recording target.
  int32_t textWidth(const tql::WString& text) {
    core::Rect box;
    // Measures with the font the engine holds at this moment, so call it after layout().
    m_target->measureText(text.c_str(), static_cast<int32_t>(text.size()), 0, 0, fields().plotFont,
                          0, &box);
    return box.right - box.left;
  }

  /// rows positions of one series, one point each.
  void giveRows(uint32_t rows) {
    // Appends to the positions already there and starts again at point 1, so a second call without
    // clearing them repeats the same positions. With 3 rows the points are 1, 2 and 3.
    for (uint32_t i = 0; i < rows; ++i) source().positions.push_back({1, i + 1});
  }

 private:
  com::ComPtr<GanttLayoutResults> m_results;
  FakeLayoutSource* m_source = nullptr;
  RecordingRouting* m_routing = nullptr;
  std::vector<RoutingRun> m_runs;
  com::ComPtr<grphcs::IGraphics> m_target;
};

}  // namespace chart::test
