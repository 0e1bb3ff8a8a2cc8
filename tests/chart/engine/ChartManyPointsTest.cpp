// Setting many points and values at once: the records of points made in one run are the records
// made one at a time, and neither the records nor the values set under suspension ask the host
// for its version once an item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SetOptions.h"
#include "module/ChartUpdateGuard.h"
#include "platform/core/Value.h"

namespace chart::test {
namespace {

constexpr int32_t kPoints = 40;

class ChartManyPointsTest : public ChartEngineTest {
 protected:
  // A total that keeps growing, so tests take the difference between two readings.
  int64_t versionQueries() { return process().appEnvironment().versionQueryCount(); }

  // Compares the points in use index by index, so it serves for a chart's own points and for its
  // sample mirrors alike. The size assertion leaves this helper only, not the test that called it,
  // and keeps the loop from reading past the shorter list.
  void expectSameRecords(Chart& batched, Chart& single) {
    const tql::WString language = batched.currentLanguage();
    ASSERT_EQ(batched.pointsInUse().size(), single.pointsInUse().size());
    for (int32_t j = 0; j < batched.pointsInUse().size(); ++j) {
      SCOPED_TRACE(j);
      const PointData& a = batched.pointsInUse()[j];
      const PointData& b = single.pointsInUse()[j];
      EXPECT_EQ(a.Id, b.Id);
      EXPECT_TRUE(a.Text == b.Text);
      EXPECT_EQ(a.Text.isGenerated(), b.Text.isGenerated());
      EXPECT_EQ(utf8(a.getText(language)), utf8(b.getText(language)));
      EXPECT_EQ(a.getTextGiven(), b.getTextGiven());
      EXPECT_EQ(a.getColor(), b.getColor());
      EXPECT_EQ(a.getLine(), b.getLine());
      EXPECT_EQ(a.getMarker(), b.getMarker());
    }
  }
};

TEST_F(ChartManyPointsTest, PointsMadeInOneRunAreThePointsMadeOneAtATime) {
  struct Case {
    const char* name;
    int32_t version;
    bool autoText;
  };
  // Below 8.3.10 a new point takes its colour from the palette and a marker by its position.
  for (const Case& c :
       {Case{"current", kVersion8_3_24, true}, Case{"no titles", kVersion8_3_24, false},
        Case{"8.3.5", kVersion8_3_5, true}}) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> batched = createChart();
    com::ComPtr<IChart> single = createChart();
    // Both charts are emptied first, so each point compared later was made by the route under
    // test: one call for all forty, or forty single inserts.
    for (const com::ComPtr<IChart>& chart : {batched, single}) {
      chart->setAutoPointText(c.autoText);
      chart->setPointCountNotify(0);
    }
    batched->setPointCountNotify(kPoints);
    for (int32_t j = 0; j < kPoints; ++j)
      body(single).insertPoint(j, SetOptions::silent(), nullptr);
    // Only the batched chart is checked against a literal title; the single one is covered by the
    // comparison that follows.
    if (c.autoText) {
      EXPECT_TRUE(body(batched).pointsInUse()[kPoints - 1].Text.isGenerated());
      EXPECT_EQ(
          utf8(body(batched).pointsInUse()[kPoints - 1].getText(body(batched).currentLanguage())),
          "Point " + std::to_string(kPoints));
    }
    expectSameRecords(body(batched), body(single));
    // Their sample mirrors too.
    setDesignMode(true);
    // Asks that both charts answer alike, whichever answer that is.
    ASSERT_EQ(showSampleData(body(batched), true), showSampleData(body(single), true));
    expectSameRecords(body(batched), body(single));
    // Design mode outlasts a round of the loop, so it is switched off before the next case creates
    // its charts.
    setDesignMode(false);
    showSampleData(body(batched), false);
    showSampleData(body(single), false);
  }
}

TEST_F(ChartManyPointsTest, SettingPointsAndValuesAsksTheHostForItsVersionNotOnceAnItem) {
  // Far above the limit of 10, so a single query per item, 1000 in all, could not slip under it.
  constexpr int32_t kMany = 1000;
  for (int32_t version : {kVersion8_3_15, kVersion8_3_24}) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = createChart();
    chart->setSeriesCountNotify(1);
    int64_t before = versionQueries();
    chart->setPointCountNotify(kMany);
    EXPECT_LT(versionQueries() - before, 10);
    before = versionQueries();
    {
      // Suspends the chart's updates for this block. The count is read before the guard ends, so
      // queries made as it lets go are not included.
      ChartUpdateGuard<IChart> guard(chart.get());
      // The point comes first and the series second here, while getValueAt below takes the series
      // first.
      for (int32_t j = 0; j < kMany; ++j)
        chart->setValueNotify(j, 0, core::Value(core::Numeric(j)), core::Value(), tql::WString(),
                              false);
      EXPECT_LT(versionQueries() - before, 10);
    }
    // Read after the guard has ended, at both ends of the run, to show that the values set under
    // suspension were really stored.
    for (int32_t j : {0, 1, kMany - 1}) {
      core::GenericValue value;
      ASSERT_TRUE(chart->getValueAt(0, j, value));
      EXPECT_EQ(value.getNumeric(), core::Numeric(j));
    }
  }
}

}  // namespace
}  // namespace chart::test
