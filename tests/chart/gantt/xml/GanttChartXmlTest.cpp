// The Gantt chart's XML form: the settings of a chart come back on a new chart, a document may
// hold any of them in any order, and a broken document is refused without a result.
#include <gtest/gtest.h>

#include <string>

#include "chart/xml/XmlTestSupport.h"
#include "gantt/GanttChart.h"
#include "gantt/xml/GanttChartXml.h"
#include "platform/memx/Memx.h"
#include "xml/XmobTypeBinding.h"

namespace chart::test {
namespace {

constexpr XmlBindingSpec kGanttChartBinding{&ids::kTYPE_GanttChart, kChartNamespace, &writeGanttChartXml,
                                           &readGanttChartXml};

class GanttChartXmlTest : public XmlFormTest {
 protected:
  // The module binds "GanttChart" under the chart's script type, which has no class yet; the
  // registry takes the same binding here under the XML type name.
  void SetUp() override {
    XmlFormTest::SetUp();
    XmobTypeBinding* binding = memx_new_nothrow<XmobTypeBinding>(kGanttChartBinding, tql::WString(u"GanttChart"));
    ASSERT_TRUE(binding);
    if (FAILED(registry()->registerBinding(binding))) {
      binding->destroy();
      FAIL() << "the registry refused the Gantt chart binding";
    }
  }

  /// A chart whose every setting of the form differs from a new chart's.
  com::ComPtr<IGanttChart> changedChart() {
    com::ComPtr<IGanttChart> chart = GanttChart::create();
    EXPECT_TRUE(chart);
    chart->setShowEmptyValues(false);
    chart->setScaleKeeping(1);
    chart->setPeriodicVariantUnit(30);
    chart->setPeriodicVariantRepetition(3);
    chart->setAutoDetectWholeInterval(false);
    chart->setWholeInterval(core::Date(2026, 3, 1), core::Date(2026, 5, 15), true);
    chart->setIntervalRepresentation(2);
    return chart;
  }

  static core::Value valueOfChart(IGanttChart* chart) { return valueOf(chart); }

  static std::string settingsOf(const core::Value& value) {
    com::ComPtr<IGanttChart> chart = value.queryObject<IGanttChart>();
    EXPECT_TRUE(chart);
    if (!chart) return {};
    core::Date begin;
    core::Date end;
    chart->getDisplayedInterval(begin, end);
    return std::to_string(chart->getShowEmptyValues()) + " " + std::to_string(chart->getScaleKeeping()) + " " +
           std::to_string(chart->getPeriodicVariantUnit()) + " " +
           std::to_string(chart->getPeriodicVariantRepetition()) + " " +
           std::to_string(chart->getAutoDetectWholeInterval()) + " " + std::to_string(begin.ticks()) + " " +
           std::to_string(end.ticks()) + " " + std::to_string(chart->getIntervalRepresentation());
  }
};

TEST_F(GanttChartXmlTest, AChartReadBackHasTheSameSettingsAndWritesTheSameText) {
  com::ComPtr<IGanttChart> original = changedChart();
  const core::Value value = valueOfChart(original.get());
  const std::string xml = write(value);
  EXPECT_NE(xml.find("<chm:ShowEmptyValues>false</chm:ShowEmptyValues>"), std::string::npos) << xml;
  const core::Value copy = read(xml);
  ASSERT_TRUE(copy.queryObject<IGanttChart>());
  EXPECT_NE(copy.getIValue(), value.getIValue());
  EXPECT_EQ(settingsOf(copy), settingsOf(value));
  EXPECT_NE(settingsOf(copy), settingsOf(valueOfChart(GanttChart::create().get())));
  EXPECT_EQ(write(copy), xml);
  // Two reads give two independent charts.
  const core::Value second = read(xml);
  second.queryObject<IGanttChart>()->setScaleKeeping(3);
  EXPECT_EQ(settingsOf(copy), settingsOf(value));
}

TEST_F(GanttChartXmlTest, AMissingPropertyKeepsTheDefaultOfANewChart) {
  const core::Value copy = read(document("GanttChart", "<chm:ShowEmptyValues>false</chm:ShowEmptyValues>"));
  com::ComPtr<IGanttChart> fresh = GanttChart::create();
  fresh->setShowEmptyValues(false);
  EXPECT_EQ(settingsOf(copy), settingsOf(valueOfChart(fresh.get())));
}

TEST_F(GanttChartXmlTest, ABrokenDocumentIsRefusedAndLeavesTheHeldChartAsItWas) {
  com::ComPtr<IGanttChart> held = changedChart();
  const core::Value value = valueOfChart(held.get());
  const std::string xml = write(value);
  const struct {
    const char* name;
    std::string document;
    int32_t code;
  } cases[] = {
      {"a repetition that is no number",
       document("GanttChart", "<chm:PeriodicVariantRepetition>many</chm:PeriodicVariantRepetition>"), 6},
      {"a flag that is no bool", document("GanttChart", "<chm:AutoDetectWholeInterval>2</chm:AutoDetectWholeInterval>"),
       6},
      {"a property the type does not have", document("GanttChart", "<chm:LinkLinesColor>1</chm:LinkLinesColor>"), 11},
      {"a document cut short", xml.substr(0, xml.size() / 2), 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readErrorCode(c.document), c.code);
    EXPECT_EQ(write(value), xml);
  }
}

}  // namespace
}  // namespace chart::test
