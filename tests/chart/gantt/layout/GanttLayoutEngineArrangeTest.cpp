// The layout engine's arrange operation over its two sources.
#include <gtest/gtest.h>

#include <memory>

#include "chart/gantt/layout/FakeGanttArrangeChart.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "platform/com/ComPtr.h"

namespace chart::test {
namespace {

/// A routing that keeps one drawable route across the body.
class FixedRouting : public GanttLinkRouting {
 public:
  explicit FixedRouting(core::Date begin) : m_begin(begin) {}
  void clear() override {}
  void route(GanttLayoutEngine&) override {}
  std::vector<RoutedRowSegment> horizontalSegments() const override { return {}; }
  std::vector<LinkRouteInput> drawableRoutes(const std::optional<LinkRowWindow>&) const override {
    LinkRouteInput route;
    // Points are x in ticks and y in pixels. The line runs from one day to four days after m_begin
    // at y 65; the first test expects that y unchanged in the path, while x is turned into pixels.
    route.polylines = {{{m_begin.ticks() + core::Date::kTicksPerDay, 65},
                        {m_begin.ticks() + 4 * core::Date::kTicksPerDay, 65}}};
    return {route};
  }

 private:
  core::Date m_begin;
};

class GanttLayoutEngineArrangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid,
                                              reinterpret_cast<void**>(m_results.put())),
              S_OK);
    // No layout runs in these tests, so the measures are set by hand before arrange. A top band of
    // 20 and two rows of 30 give the body bottom of 80 that the first test expects.
    GanttLayoutFields& f = engine().fields();
    f.gridLineWidth = 1;
    f.gridLineAfter = 1;
    f.rowHeight = 30;
    f.barHeight = 20;
    f.topBandHeight = 20;
  }
  GanttLayoutEngine& engine() { return *static_cast<GanttLayoutEngine*>(m_results.get()); }
  std::unique_ptr<FakeGanttArrangeChart> chart() {
    auto fake = std::make_unique<FakeGanttArrangeChart>();
    fake->positions = {{1, 1}, {1, 2}};
    return fake;
  }

  com::ComPtr<GanttLayoutResults> m_results;
};

TEST_F(GanttLayoutEngineArrangeTest, ArrangePlacesTheChartForTheResults) {
  engine().setSource(chart());
  engine().setArrangeSource(chart());
  // The temporary chart serves just for its begin date, so the route is counted from the same date
  // as in the charts the engine holds.
  engine().setLinkRouting(std::make_unique<FixedRouting>(FakeGanttArrangeChart().begin));
  engine().arrange(nullptr);
  core::Rect body;
  m_results->getBodyRect(body);
  EXPECT_EQ(body, core::Rect(0, 20, 600, 80));
  std::vector<RowLayout> rows;
  m_results->getRows(rows);
  EXPECT_EQ(rows.size(), 2u);
  std::vector<LinkPath> paths;
  m_results->getLinkPaths(paths);
  ASSERT_EQ(paths.size(), 1u);
  // Four days after begin land on x 80, which makes a day 20 pixels wide in a body that starts at
  // x 0.
  EXPECT_EQ(paths[0].pieces[0].segments[0].to, core::Point(80, 65));
}

TEST_F(GanttLayoutEngineArrangeTest, WithoutItsSourcesArrangeOnlyClearsWhatItPlaces) {
  engine().setSource(chart());
  engine().setArrangeSource(chart());
  // This first run fills the body and the rows; without it, finding them empty later would not
  // show that anything was cleared.
  engine().arrange(nullptr);
  engine().setArrangeSource(nullptr);
  engine().arrange(nullptr);
  // Starts non-empty, as rows does with one entry, so a getter that leaves its argument untouched
  // fails the test.
  core::Rect body(1, 1, 2, 2);
  m_results->getBodyRect(body);
  EXPECT_EQ(body, core::Rect());
  std::vector<RowLayout> rows(1);
  m_results->getRows(rows);
  EXPECT_TRUE(rows.empty());
  // What the layout measured stays.
  EXPECT_EQ(m_results->getRowHeight(), 30);
}

}  // namespace
}  // namespace chart::test
