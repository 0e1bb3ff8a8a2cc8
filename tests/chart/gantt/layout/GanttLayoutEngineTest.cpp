// The Gantt layout engine object: its creators, its two interfaces, the results of a new
// engine, the copies its getters hand out and the rule of the explicit-height setters.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/GanttChart.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ids/GanttIds.h"

namespace chart::test {
namespace {

// A failed creation is reported with EXPECT, because ASSERT can't be used in a function that
// returns a value. The caller may then get a null pointer.
com::ComPtr<GanttLayoutResults> makeEngine() {
  com::ComPtr<GanttLayoutResults> results;
  EXPECT_EQ(createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid,
                                            reinterpret_cast<void**>(results.put())),
            S_OK);
  return results;
}

// The cast is unchecked, so results must come from the engine's creator. The reference holds no
// count of its own and is good as long as the caller's ComPtr keeps the object.
GanttLayoutEngine& engineOf(GanttLayoutResults* results) {
  return *static_cast<GanttLayoutEngine*>(results);
}

TEST(GanttLayoutEngineTest, ANewEngineReportsNothing) {
  com::ComPtr<GanttLayoutResults> results = makeEngine();
  ASSERT_TRUE(results);
  // Each out-argument in this test starts with a value a new engine should not report, so the
  // checks also prove that the getter overwrites what the caller passed in.
  core::Rect rect(1, 2, 3, 4);
  results->getBodyRect(rect);
  EXPECT_EQ(rect, core::Rect());
  std::optional<CaptionColumn> caption = CaptionColumn{};
  results->getCaptionColumn(caption);
  EXPECT_FALSE(caption);
  std::optional<core::Rect> before = core::Rect(), after = core::Rect();
  results->getOutboundRects(before, after);
  EXPECT_FALSE(before || after);
  std::optional<std::pair<core::Rect, core::Rect>> tracking = std::pair<core::Rect, core::Rect>();
  results->getTrackingRects(tracking);
  EXPECT_FALSE(tracking);
  std::vector<RowLayout> rows(2);
  results->getRows(rows);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(results->getLeftColumnsWidth(), 0);
  EXPECT_EQ(results->getRowHeight(), 0);
  EXPECT_EQ(results->getRowCount(), 0u);
  EXPECT_EQ(results->getIconSize(), core::Size(0, 0));
  EXPECT_FALSE(results->getExplicitRowHeight());
  EXPECT_FALSE(engineOf(results.get()).fields().rowHeightFinal);
}

// The rule has three outcomes: -1 or an absent value clears the height, -5 leaves the former one
// in place, and 0 or 12 is stored. Zero is thus a real explicit height and differs from having
// none.
TEST(GanttLayoutEngineTest, ExplicitHeightSettersClearIgnoreOrStore) {
  struct Case {
    const char* name;
    std::optional<int32_t> before;
    std::optional<int32_t> argument;
    std::optional<int32_t> after;
  };
  const Case cases[] = {{"minus five keeps", 30, -5, 30},
                        {"minus one clears", 30, -1, std::nullopt},
                        {"absent clears", 30, std::nullopt, std::nullopt},
                        {"zero is stored", 30, 0, 0},
                        {"a height is stored", std::nullopt, 12, 12}};
  using Getter = std::optional<int32_t> (GanttLayoutResults::*)();
  using Setter = void (GanttLayoutResults::*)(std::optional<int32_t>);
  // Pairing each getter with its setter runs the same five cases over the three heights, so they
  // can't drift apart in how they treat a special value.
  const std::pair<Getter, Setter> accessors[] = {
      {&GanttLayoutResults::getExplicitTopBandHeight,
       &GanttLayoutResults::setExplicitTopBandHeight},
      {&GanttLayoutResults::getExplicitBottomBandHeight,
       &GanttLayoutResults::setExplicitBottomBandHeight},
      {&GanttLayoutResults::getExplicitRowHeight, &GanttLayoutResults::setExplicitRowHeight}};
  for (const auto& [get, set] : accessors) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // A new engine for each case keeps a height stored by one case from showing up in the next.
      // The setter is then called twice: first for the starting value, then for the argument under
      // test.
      com::ComPtr<GanttLayoutResults> results = makeEngine();
      (results.get()->*set)(c.before);
      (results.get()->*set)(c.argument);
      EXPECT_EQ((results.get()->*get)(), c.after);
    }
  }
}

TEST(GanttLayoutEngineTest, GettersCopyTheEngineFields) {
  com::ComPtr<GanttLayoutResults> results = makeEngine();
  GanttLayoutFields& fields = engineOf(results.get()).fields();
  // One number stands for both sides of a square: 16 is read back as the size 16 by 16.
  fields.iconSize = 16;
  fields.expanderSize = 10;
  // The widths come from the rectangles, not from their right edges: 110 - 10 gives 100 for the
  // captions, 150 - 110 gives 40 for the data, and the left columns are the sum, 140.
  fields.captionColumn = CaptionColumn{core::Rect(10, 0, 110, 0), {PointCaptionRow{}}};
  fields.dataColumns = DataColumnsBlock{core::Rect(110, 0, 150, 0), {}, {}};
  fields.backgroundIntervalRects.resize(1);

  EXPECT_EQ(results->getIconSize(), core::Size(16, 16));
  EXPECT_EQ(results->getExpanderSize(), core::Size(10, 10));
  EXPECT_EQ(results->getCaptionColumnWidth(), 100);
  EXPECT_EQ(results->getDataColumnsWidth(), 40);
  EXPECT_EQ(results->getLeftColumnsWidth(), 140);
  std::optional<CaptionColumn> caption;
  results->getCaptionColumn(caption);
  EXPECT_EQ(caption, fields.captionColumn);
  // A caller's longer list ends up as long as the engine's.
  std::vector<BackgroundIntervalRect> rects(3);
  results->getBackgroundIntervalRects(rects);
  EXPECT_EQ(rects.size(), 1u);
}

TEST(GanttLayoutEngineTest, CreatorsCheckTheirArguments) {
  EXPECT_EQ(createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid, nullptr), E_POINTER);
  com::ComPtr<GanttLayoutResults> outer = makeEngine();
  // With an outer object the request is for IUnknown, the one interface COM allows when an object
  // is aggregated, so the null out-pointer is the only thing wrong with the call.
  EXPECT_EQ(createGanttLayoutEngineInstance(outer.get(), IUnknown::iid, nullptr), E_POINTER);
  // A non-null start value shows that the failing call itself sets the pointer to null, as COM
  // callers expect after E_NOINTERFACE.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(createGanttLayoutEngineInstance(nullptr, ids::kIID_IGanttColorSet, &out),
            E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

TEST(GanttLayoutEngineTest, BothInterfacesAreOneObject) {
  com::ComPtr<GanttLayoutResults> results = makeEngine();
  com::ComPtr<ChartLayoutEngine> engine = com::queryInterface<ChartLayoutEngine>(results.get());
  ASSERT_TRUE(engine);
  com::ComPtr<LayoutEngine> base = com::queryInterface<LayoutEngine>(results.get());
  // Both sides are compared as LayoutEngine pointers, since pointers to different bases of one
  // object may hold different addresses.
  EXPECT_EQ(static_cast<LayoutEngine*>(engine.get()), base.get());
  EXPECT_EQ(com::queryInterface<GanttLayoutResults>(engine.get()).get(), results.get());
}

using GanttLayoutEngineClassTest = ValueTypeTest;

// Goes through the process's object creation instead of calling the creator function directly, so
// it also covers the registration of the class id.
TEST_F(GanttLayoutEngineClassTest, TheProcessMakesOneByItsClassId) {
  com::ComPtr<GanttLayoutResults> results =
      process().createObjectAs<GanttLayoutResults>(ids::kCLSID_GanttLayoutEngine);
  ASSERT_TRUE(results);
  EXPECT_EQ(results->getBarHeight(), 0);
}

TEST_F(GanttLayoutEngineClassTest, AGanttChartIsBoundToAnEngineOfItsOwn) {
  com::ComPtr<IGanttChart> chart = GanttChart::create();
  ASSERT_TRUE(chart);
  // A plain reference into the chart; the ComPtr above must outlive it.
  GanttChart& object = *static_cast<GanttChart*>(chart.get());
  com::ComPtr<GanttLayoutResults> results =
      com::queryInterface<GanttLayoutResults>(object.getLayoutEngine());
  ASSERT_TRUE(results);
  const GanttLayoutEngine& engine = *static_cast<GanttLayoutEngine*>(results.get());
  // The links back to the chart are compared at the interface type each one is held as, so the
  // casts pick the matching base of the same object.
  EXPECT_EQ(engine.ganttChart(), static_cast<IUnknown*>(chart.get()));
  EXPECT_NE(engine.chart(), nullptr);
  EXPECT_EQ(engine.chartObject(), static_cast<IChartObject*>(&object));
}

}  // namespace
}  // namespace chart::test
