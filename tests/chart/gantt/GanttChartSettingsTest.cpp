// The Gantt chart's main-interface settings and copying one chart into another.
#include <gtest/gtest.h>

#include <vector>

#include "GanttChartTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttColorSet.h"
#include "gantt/TimeScaleInterfaces.h"

namespace chart {
namespace {

// Tests the chart's settings, its links and assign() on charts handed out by make() of the base
// fixture. A test fills one chart through its public setters and reads it back, or assigns it to a
// second chart and compares the two. The helpers below file intervals under the cell key of a
// point and a series, and flatten the link index so that it can be compared in one step.
class GanttChartSettingsTest : public test::GanttChartsTest {
 protected:
  /// One point and one series; the key of their cell.
  static uint64_t addCell(GanttChart& chart) {
    const uint32_t point = chart.getPointStore()->addItem(0)->getId();
    // The key joins the two ids with the point first, and both come from the own stores, not from
    // the sample set the chart starts with.
    return key(point, chart.getSeriesStore()->addItem(0)->getId());
  }
  static IGanttChartInterval* addInterval(GanttChart& chart, uint64_t cell, uint64_t id) {
    // The last argument is false because the caller picks the id; with true the chart hands out
    // the next one. An id of 0 leaves the interval unnumbered.
    IGanttChartInterval* interval = chart.addInterval(cell, false, false);
    interval->setId(id);
    return interval;
  }
  /// Each link of the own index once, as (begin, end, type).
  static std::vector<std::vector<uint64_t>> linksOf(GanttChart& chart) {
    std::vector<std::vector<uint64_t>> out;
    // The index files a link under its begin and again under its end, so keeping the entry whose
    // key is the begin gives one row per link. This needs links whose two ends differ.
    for (const auto& [id, link] : *chart.getLinks())
      if (id == link->getBegin())
        out.push_back(
            {link->getBegin(), link->getEnd(), static_cast<uint64_t>(link->getLinkType())});
    return out;
  }
};

TEST_F(GanttChartSettingsTest, UnsetTextSettingsResolveByTheCompatibilityVersion) {
  const struct {
    // The two versions are neighbours, so the cases pin the exact switch: 80322 gives placement 1
    // and interval text 2, and 80323 gives 2 and 1.
    int32_t version;
    int32_t placement;
    int32_t intervalText;
  } cases[] = {{80322, 1, 2}, {80323, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    setCompatibilityVersion(c.version);
    GanttChart& chart = make();
    // With false the getter gives the stored value, where 0 stands for unset; with true it
    // resolves an unset value by the version. Once 3 is stored, the version no longer matters.
    EXPECT_EQ(chart.getTextPlacement(false), 0);
    EXPECT_EQ(chart.getIntervalTextRepresentation(false), 0);
    EXPECT_EQ(chart.getTextPlacement(true), c.placement);
    EXPECT_EQ(chart.getIntervalTextRepresentation(true), c.intervalText);
    chart.setTextPlacement(3);
    chart.setIntervalTextRepresentation(3);
    EXPECT_EQ(chart.getTextPlacement(true), 3);
    EXPECT_EQ(chart.getIntervalTextRepresentation(true), 3);
  }
}

TEST_F(GanttChartSettingsTest, NewChartHasTheDefaultSettings) {
  GanttChart& chart = make();
  EXPECT_TRUE(chart.getVerticalScroll());
  EXPECT_EQ(chart.getVerticalStretch(), 0);
  EXPECT_TRUE(chart.getPointRowLines());
  EXPECT_FALSE(chart.getPointColumnLine());
  EXPECT_FALSE(chart.getHostOption3());
  EXPECT_TRUE(chart.getHostOption4());
  EXPECT_FALSE(chart.isLoaded());
  EXPECT_EQ(chart.getColorSet().get(), chart.colorSet());
  EXPECT_NE(chart.getBackgroundIntervalList(), nullptr);
  EXPECT_EQ(chart.getActiveDataColumns(), chart.getSampleDataColumns());
  // The own column set must be a different object, or the check above would hold without showing
  // which set is active.
  EXPECT_NE(chart.getDataColumns(), chart.getSampleDataColumns());
  EXPECT_NE(chart.getLayoutEngine(), nullptr);
}

TEST_F(GanttChartSettingsTest, PlainWholeIntervalSettersNeitherClampNorCaptureTheAnchor) {
  GanttChart& chart = make();
  chart.setAutoDetectWholeInterval(false);
  // Taken after automatic detection is off, so that only the two setters below could move it.
  const core::Date anchor = chart.scrollAnchor();
  // An extreme begin, 328,500 days from tick zero, so that a clamp in the setter would show.
  const core::Date early = core::Date::fromTicks(core::Date::kTicksPerDay * 365 * 900);
  chart.setBeginOfWholeInterval(early);
  chart.setEndOfWholeInterval(core::Date(2030, 1, 1));
  EXPECT_EQ(chart.getBeginOfWholeInterval(), early);
  EXPECT_EQ(chart.getEndOfWholeInterval(), core::Date(2030, 1, 1));
  EXPECT_EQ(chart.scrollAnchor(), anchor);
}

TEST_F(GanttChartSettingsTest, LinksCountOnlyWhileTheOwnDataIsShownAndAutoTextActsOnTheOwnStores) {
  GanttChart& chart = make();
  // A new chart shows the sample set, which is what makes hasLinks() false although a link has
  // just been filed.
  ASSERT_EQ(chart.getActivePointStore(), chart.getSamplePointStore());
  chart.addLink(1, 2, false, 0);
  EXPECT_FALSE(chart.hasLinks());
  chart.setAutoPointText(false);
  chart.setAutoSeriesText(false);
  EXPECT_FALSE(chart.getPointStore()->isAutoText());
  EXPECT_FALSE(chart.getSeriesStore()->isAutoText());
  EXPECT_TRUE(chart.getSamplePointStore()->isAutoText());
  addCell(chart);
  // The own stores are checked as the active ones after this call, now that they hold a point and
  // a series. The link added earlier then counts without being added again.
  chart.recalculate();
  ASSERT_EQ(chart.getActivePointStore(), chart.getPointStore());
  EXPECT_TRUE(chart.hasLinks());
}

TEST_F(GanttChartSettingsTest, AssignCopiesTheDataAndSettingsButNotTheCellWidth) {
  GanttChart& source = make();
  const uint64_t cell = addCell(source);
  addInterval(source, cell, 5)->setBegin(core::Date(2024, 3, 1));
  // 9 is the highest id in the source, so the copy numbers the interval without id as 10 and its
  // next new one as 11.
  addInterval(source, cell, 9);
  addInterval(source, cell, 0);  // gets the next id in the copy
  // The value is made through the chart that an interval names.
  source.getIntervalRange(cell, false)
      .first->second->getChart()
      ->getValueObject(cell, false, true)
      ->setText(core::LocalWString(u"en", u"value"));
  // Only the unit 20 reaches the copy. The width 5.0 stays behind, and the copy is expected to
  // answer with 3.0.
  source.setFixedScale(5.0, 20);
  source.setScaleKeeping(0);
  source.setShowPointsText(1);
  source.setTextPlacement(2);
  source.setPlotAreaTitle(core::LocalWString(u"en", u"plan"));
  source.setLinkLinesColor(core::Color(0x112233));
  source.getTimeScale()->addLevel()->setUnit(50);
  source.getBackgroundIntervals()->addInterval(core::Date(2024, 1, 1), core::Date(2024, 1, 5));

  GanttChart& copy = make();
  copy.assign(&source);
  EXPECT_EQ(copy.getPointStore()->getChildIdAt(0, 0), source.getPointStore()->getChildIdAt(0, 0));
  std::vector<uint64_t> ids;
  auto [first, last] = copy.getIntervalRange(cell, false);
  for (auto it = first; it != last; ++it) ids.push_back(it->second->getId());
  // The order within the cell is kept, and the number for the unnumbered interval follows the
  // highest id copied, not its position.
  EXPECT_EQ(ids, (std::vector<uint64_t>{5, 9, 10}));
  EXPECT_EQ(first->second->getBegin(), core::Date(2024, 3, 1));
  EXPECT_EQ(copy.addInterval(cell, false, true)->getId(), 11u);
  ASSERT_TRUE(copy.getValues()->count(cell));
  EXPECT_EQ(copy.getValues()->at(cell)->getText(u"en"), tql::WString(u"value"));
  double width = 0;
  int32_t unit = 0;
  copy.getFixedScale(width, unit);
  EXPECT_EQ(width, 3.0);
  EXPECT_EQ(unit, 20);
  EXPECT_EQ(copy.getScaleKeeping(), 0);
  // Unlike a chart read from a stream, a copied chart has no scroll anchor waiting to be applied.
  EXPECT_FALSE(copy.isScrollAnchorPending());
  EXPECT_EQ(copy.getShowPointsText(), 1);
  EXPECT_EQ(copy.getTextPlacement(false), 2);
  EXPECT_EQ(copy.getPlotAreaTitleText(u"en"), tql::WString(u"plan"));
  EXPECT_EQ(copy.getLinkLinesColor(), core::Color(0x112233));
  // One level that a new scale has, plus the one added to the source.
  EXPECT_EQ(copy.getTimeScale()->levelCount(), 2u);
  EXPECT_EQ(copy.getBackgroundIntervals()->maxDuration(),
            source.getBackgroundIntervals()->maxDuration());
  EXPECT_EQ(com::queryInterface<IntervalList>(copy.getBackgroundIntervals())->count(), 1u);
}

TEST_F(GanttChartSettingsTest, AssignMakesEachLinkOnceAndEqualLinksOne) {
  GanttChart& source = make();
  source.addLink(1, 2, false, 0);
  source.addLink(2, 3, false, 0);
  source.addLink(3, 4, false, 1);
  // Begin, end and type match the first link; the colour marks which of the two the copy ends up
  // with.
  source.addLink(1, 2, false, 0)->setColor(core::Color(0xFF0000));  // equal to the first
  GanttChart& copy = make();
  // This link must be gone afterwards, as assign() replaces the links of the target instead of
  // adding to them.
  copy.addLink(7, 8, false, 0);
  copy.assign(&source);
  EXPECT_EQ(linksOf(copy), (std::vector<std::vector<uint64_t>>{{1, 2, 0}, {2, 3, 0}, {3, 4, 1}}));
  core::Color color;
  // Link 1 to 2 is the only one touching interval 1, so the first entry is the merged link, and it
  // carries the colour of the later duplicate.
  copy.getLinkRange(1).first->second->getColor(color);
  EXPECT_EQ(color, core::Color(0xFF0000));
}

TEST_F(GanttChartSettingsTest, AssignFromItselfOrFromNothingChangesNothing) {
  GanttChart& chart = make();
  const uint64_t cell = addCell(chart);
  addInterval(chart, cell, 4);
  // An assign that emptied the target before reading the source would lose the interval here, as
  // both are the same chart.
  chart.assign(&chart);
  chart.assign(nullptr);
  EXPECT_EQ(chart.getIntervalCount(cell, false), 1u);
  EXPECT_EQ(chart.getIntervalRange(cell, false).first->second->getId(), 4u);
}

}  // namespace
}  // namespace chart
