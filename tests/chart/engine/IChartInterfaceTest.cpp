// Operations of the chart's main interface reached through the interface itself, from its first
// operations to its last; those the chart refuses say so instead of answering.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "module/ChartException.h"
#include "paint/ChartHitRegion.h"

namespace chart::test {
namespace {

using IChartInterfaceTest = ChartEngineTest;

// The name goes into the failure trace; the check gets the chart as IChart, so each call goes
// through the interface and not the engine class.
struct InterfaceCase {
  const char* name;
  std::function<void(IChart&)> check;
};

// The cases share one chart and run in the order of the table, so what a case sets, such as the
// source key, is still set for the cases after it.
TEST_F(IChartInterfaceTest, ASampleOfOperationsAnswersThroughTheInterface) {
  const InterfaceCase cases[] = {
      {"getCustomModel", [](IChart& c) { EXPECT_EQ(c.getCustomModel(), nullptr); }},
      {"getChartType", [](IChart& c) { EXPECT_EQ(c.getChartType(), 4); }},
      {"getLabelDelimiter", [](IChart& c) { EXPECT_EQ(utf8(c.getLabelDelimiter()), ", "); }},
      {"getStoredSeriesCount and its twin",
       [](IChart& c) {
         EXPECT_EQ(c.getStoredSeriesCount(), 0);
         EXPECT_EQ(c.getStoredSeriesCount2(), c.getStoredSeriesCount());
       }},
      {"getShowTitle", [](IChart& c) { EXPECT_TRUE(c.getShowTitle()); }},
      {"getEffectiveScaleColor of an automatic scale colour",
       [](IChart& c) {
         // The stored colour stays automatic; only the effective getter resolves it to the
         // default.
         EXPECT_TRUE(c.getScaleColor().isAutomatic());
         EXPECT_EQ(c.getEffectiveScaleColor(), c.getDefaultScaleColor());
         EXPECT_EQ(c.getDefaultGridColor(), core::Color(0xDDDDDDu));
       }},
      {"getSplineStrain", [](IChart& c) { EXPECT_EQ(c.getSplineStrain(), 95); }},
      {"formatLabelValue",
       [](IChart& c) {
         tql::WString text;
         // An empty format falls back to plain number text, so zero gives "0".
         c.formatLabelValue(core::LocalWString(), core::Numeric(0), text);
         EXPECT_EQ(utf8(text), "0");
       }},
      {"getSeriesIdAt and findSeriesIndexById of the summary",
       [](IChart& c) {
         // Index -1 addresses the summary series, which exists even though no series is stored;
         // its id is 1.
         EXPECT_EQ(c.getSeriesIdAt(-1), 1);
         // Starts at a value that is not the answer, so the -1 below proves that the lookup wrote
         // it.
         int32_t index = 5;
         EXPECT_TRUE(c.findSeriesIndexById(1, index));
         EXPECT_EQ(index, -1);
         // Ids of series and points are looked up apart: 1 names the summary series but no point.
         EXPECT_FALSE(c.findPointIndexById(1, index));
       }},
      {"getSummaryRenderSeries",
       [](IChart& c) { EXPECT_EQ(c.getRenderSeries(-1), c.getSummaryRenderSeries()); }},
      {"getRenderSeries out of range", [](IChart& c) { EXPECT_EQ(c.getRenderSeries(0), nullptr); }},
      {"invalidateViewNoArgs twins run",
       [](IChart& c) {
         c.invalidateViewNoArgs();
         c.invalidateViewNoArgs2();
         c.invalidateViewNoArgs3();
       }},
      {"reset stamp", [](IChart& c) { EXPECT_LT(c.getResetStamp(), 10000000u); }},
      {"getChartSourceKey",
       [](IChart& c) {
         c.setChartSourceKey(tql::String("templates/sales"));
         EXPECT_EQ(c.getChartSourceKey(), tql::String("templates/sales"));
       }},
      {"ensureUniqueSeriesIds",
       [](IChart& c) {
         c.ensureUniqueSeriesIds();
         // With no stored series there is nothing to renumber, so the next id is still 1.
         EXPECT_EQ(c.getNextSeriesId(), 1);
       }},
      {"getValueAt outside the data",
       [](IChart& c) {
         core::GenericValue value;
         // A position outside the data is answered with false and an empty value, not with an
         // exception.
         EXPECT_FALSE(c.getValueAt(0, 0, value));
         EXPECT_TRUE(value.isEmpty());
       }},
      {"isBarPointsTopToBottom", [](IChart& c) { EXPECT_TRUE(c.isBarPointsTopToBottom()); }},
      {"isPointsConnectionOn", [](IChart& c) { EXPECT_TRUE(c.isPointsConnectionOn()); }},
      {"deletingDestructor is refused",
       [](IChart& c) { EXPECT_EQ(c.deletingDestructor(), E_NOTIMPL); }},
      {"createPlotAreaFont without a target",
       [](IChart& c) {
         core::KyLogFont font;
         // The missing target is reported by result code, so the caller must look at the return
         // value.
         EXPECT_EQ(c.createPlotAreaFont(nullptr, false, font), E_POINTER);
       }},
      {"zeroQuery", [](IChart& c) { EXPECT_EQ(c.zeroQuery(), 0); }},
  };
  com::ComPtr<IChart> chart = createChart();
  for (const InterfaceCase& c : cases) {
    // Names the case in each failure message; a failed EXPECT does not stop the loop, so the later
    // cases still run.
    SCOPED_TRACE(c.name);
    c.check(*chart);
  }
}

}  // namespace
}  // namespace chart::test
