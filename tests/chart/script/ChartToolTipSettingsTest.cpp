// The chart's tooltip settings: the nearest-value rule and the list form.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "platform/com/Creator.h"
#include "script/ChartToolTipSettings.h"

namespace chart {
namespace {

using test::FakeChartSite;

// Checks the tooltip settings object directly, without a script: first how the show mode and the
// linked chart together decide whether nearest-value tracking is off, then how its four settings
// survive saving and loading. The first test describes a chart through a fake site, links it and
// asks the settings for the result. The second loads whole, extended and shortened lists into new
// objects.
com::ComPtr<IChartToolTipSettings> makeSettings() {
  return com::makeObject<ChartToolTipSettings, IChartToolTipSettings>();
}

TEST(ChartToolTipSettingsTest, NearestValueTrackingByModeAndChart) {
  constexpr int32_t kLine = 0;
  constexpr int32_t kColumn = 4;
  constexpr int32_t kBubble = 44;
  struct Case {
    const char* name;
    int32_t mode;
    bool bound;
    int32_t type;
    bool connected;
    bool classic;
    bool off;
  };
  // Modes 1, 2 and 3 decide by themselves, and the unknown mode 9 gives the same result as mode 1.
  // Mode 0 asks the chart: in the classic rows the line chart keeps tracking on while the bubble
  // chart turns it off, although both have connected points, and a column chart turns it off only
  // when classic.
  const Case cases[] = {
      {"nearest value", 1, true, kColumn, false, true, false},
      {"on hover", 2, true, kLine, true, false, true},
      {"never", 3, true, kLine, true, false, true},
      {"unknown mode", 9, true, kColumn, false, true, false},
      {"auto without chart", 0, false, kLine, true, false, true},
      {"auto on a line chart", 0, true, kLine, true, true, false},
      {"auto on a bubble chart, classic", 0, true, kBubble, true, true, true},
      {"auto on a column chart, render model", 0, true, kColumn, false, false, false},
      {"auto on a column chart, classic", 0, true, kColumn, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeChartSite site;
    site.type = c.type;
    site.connectedPoints = c.connected;
    site.classic = c.classic;
    ChartLinkPtr link = ChartLink::create(site);
    com::ComPtr<IChartToolTipSettings> settings = makeSettings();
    // The unbound row skips this call, so its site plays no part and mode 0 has to give its answer
    // without a chart.
    if (c.bound) settings->setChart(link);
    settings->setValuesToolTipShowMode(c.mode);
    EXPECT_EQ(settings->isNearestValueTrackingOff(), c.off);
  }
}

TEST(ChartToolTipSettingsTest, ListFormRoundTripsAndAcceptsNewerLists) {
  com::ComPtr<IChartToolTipSettings> settings = makeSettings();
  // Neighbouring values differ (2, 1, 2, 1), so two adjacent settings swapped during saving or
  // loading would fail the reads below.
  settings->setValuesToolTipShowMode(2);
  settings->setValuesToolTipFillType(1);
  settings->setShowPointsPopupReferenceLine(2);
  settings->setShowValuesPopupReferenceLine(1);
  const std::vector<uint8_t> bytes = test::saveBytes(settings.get());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The second list has extra items at its end. A reader that insists on an exact length would
  // fail on that row.
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartToolTipSettings> read = makeSettings();
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_EQ(read->getValuesToolTipShowMode(), 2);
    EXPECT_EQ(read->getValuesToolTipFillType(), 1);
    EXPECT_EQ(read->getShowPointsPopupReferenceLine(), 2);
    EXPECT_EQ(read->getShowValuesPopupReferenceLine(), 1);
  }
  com::ComPtr<IChartToolTipSettings> read = makeSettings();
  EXPECT_TRUE(
      FAILED(test::loadBytes(read.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 3))));
  // The failed load must leave nothing half read: the show mode is 0, its starting value, and not
  // the 2 that was saved.
  EXPECT_EQ(read->getValuesToolTipShowMode(), 0);
  EXPECT_EQ(read->getShowValuesPopupReferenceLine(), 0);
}

}  // namespace
}  // namespace chart
