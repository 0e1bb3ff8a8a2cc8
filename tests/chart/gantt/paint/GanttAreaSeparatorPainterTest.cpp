/*
 * Checks the strips that separate the areas of a Gantt plot, by painting them into a recording
 * target and reading its log. The fixture puts two separators straight into the layout engine's
 * fields, so no layout run is needed. Each test sets the fake source, draws through logOf() and
 * compares the text with a golden file, with single log entries or with the log of the whole plot.
 */
#include "gantt/paint/GanttAreaSeparatorPainter.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/gantt/paint/FakeGanttPaintSource.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "common/GoldenFile.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "gantt/paint/GanttPlotPainter.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart::test {
namespace {

/// A layout with two separators: a vertical strip right of the caption column and a
/// horizontal one under the time-scale band.
class GanttAreaSeparatorPainterTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    // If creation fails, the assertion ends SetUp here and the test body is skipped, so engine()
    // is not reached with a null pointer.
    ASSERT_EQ(
        createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid, m_results.putVoid()),
        S_OK);
    // Each entry holds an outer rectangle, the strip that gets filled and the two ends of its
    // line. The first strip fills x 78 to 82 inside an outer 76 to 84, with the line in the middle
    // at 80.
    engine().fields().areaSeparators = {{core::Rect(76, 0, 84, 200), core::Rect(78, 0, 82, 200),
                                         core::Point(80, 0), core::Point(80, 200)},
                                        {core::Rect(0, 46, 600, 54), core::Rect(0, 48, 600, 52),
                                         core::Point(0, 50), core::Point(600, 50)}};
  }
  void TearDown() override {
    // The layout is released while the base fixture is still set up.
    m_results = nullptr;
    ValueTypeTest::TearDown();
  }

  // The downcast holds because SetUp creates the object with the engine's own factory function.
  GanttLayoutEngine& engine() { return *static_cast<GanttLayoutEngine*>(m_results.get()); }

  template <class Draw>
  std::string logOf(Draw draw, bool monochrome) {
    // Every call draws on a new target, so a log contains one draw only and two logs can be
    // compared as text.
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(600, 200));
    GanttPaintPass pass{*target, *m_results, m_source,         monochrome,
                        false,   m_regions,  core::KyLogFont()};
    draw(pass);
    return grphcs::RecordingGraphics::from(target.get())->logText();
  }

  FakeGanttPaintSource m_source;
  GanttDrawnRegions m_regions;
  com::ComPtr<GanttLayoutResults> m_results;
};

TEST_F(GanttAreaSeparatorPainterTest, EachStripIsClearedThenCrossedByItsLineInListOrder) {
  // The golden file fixes the order of fills and lines, which the substring searches of the next
  // test cannot see.
  m_source.scaleLine = core::KyLine(1, 2);
  EXPECT_TRUE(
      golden::matchesGolden("gantt_plot", "area_separators.txt",
                            logOf([](GanttPaintPass& pass) { paintAreaSeparators(pass); }, false)));
}

TEST_F(GanttAreaSeparatorPainterTest, ColoursFollowMonochromeScaleColorAndLineKind) {
  // Roles of the fake are 0xFF0000rr: 02 the scale lines, 05 the scale background.
  struct Case {
    const char* name;
    bool monochrome;
    core::KyLine lines;
    std::optional<uint32_t> scaleColor;
    const char* fill;
    const char* pen;  // null: no line at all
  } const cases[] = {
      {"automatic ScaleColor takes the scale-lines role",
       false,
       {1, 1},
       std::nullopt,
       "solid(#FF000005)",
       "#FF000002"},
      {"own ScaleColor", false, {1, 1}, 0xFF336699u, "solid(#FF000005)", "#FF336699"},
      {"monochrome: white strips, black lines",
       true,
       {1, 1},
       0xFF336699u,
       "solid(#FFFFFFFF)",
       "#FF000000"},
      {"ScaleLines None still clears the strips",
       false,
       {0, 1},
       std::nullopt,
       "solid(#FF000005)",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_source.scaleLine = c.lines;
    m_source.ownScaleColor = c.scaleColor;
    const std::string log =
        logOf([](GanttPaintPass& pass) { paintAreaSeparators(pass); }, c.monochrome);
    // The expected rectangle is the inner strip, 78 to 82; a fill of the outer 76 to 84 would not
    // match.
    EXPECT_NE(log.find(std::string("fillRectangle ") + c.fill + " rect(78,0,82,200)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(std::string("fillRectangle ") + c.fill + " rect(0,48,600,52)"),
              std::string::npos)
        << log;
    // A line kind of 0 must leave no drawLine entry at all, so the whole log is searched instead
    // of one pen.
    if (c.pen)
      EXPECT_NE(log.find(std::string("drawLine pen(") + c.pen), std::string::npos) << log;
    else
      EXPECT_EQ(log.find("drawLine"), std::string::npos) << log;
  }
}

TEST_F(GanttAreaSeparatorPainterTest, TheyAreThePlotsLastPassAndAbsentWithoutSeparators) {
  const std::string plot = logOf([](GanttPaintPass& pass) { paintGanttPlot(pass); }, false);
  const std::string own = logOf([](GanttPaintPass& pass) { paintAreaSeparators(pass); }, false);
  // An empty log would be a suffix of any text, so the comparison below would prove nothing
  // without this check.
  ASSERT_FALSE(own.empty());
  // The sizes are unsigned: a plot log shorter than the separators' log would wrap the subtraction
  // and make substr throw.
  ASSERT_GE(plot.size(), own.size());
  // Equality with the tail of the plot log shows both that the pass is part of the plot and that
  // nothing is drawn after it.
  EXPECT_EQ(plot.substr(plot.size() - own.size()), own);
  engine().fields().areaSeparators.clear();
  EXPECT_EQ(logOf([](GanttPaintPass& pass) { paintAreaSeparators(pass); }, false), "");
}

}  // namespace
}  // namespace chart::test
