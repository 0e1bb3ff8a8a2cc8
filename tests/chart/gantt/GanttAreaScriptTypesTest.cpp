// The Gantt chart's title and legend areas: script objects made by the chart that front the
// rows of its chart's own areas, and that refuse every use once the chart is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "gantt/GanttChart.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"

namespace chart::test {
namespace {

using GanttAreaScriptTypesTest = ItemStoreTest;

// The position in the result equals the property number. A null name becomes a placeholder,
// because a string view cannot be built from null and skipping it would shift the later positions.
std::vector<std::string> propertyNames(core::IContextDef& definition, int32_t language) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < definition.getNProps(); ++i) {
    const char16_t* name = definition.getPropName(i, language);
    names.push_back(name ? tql::toUtf8(std::u16string_view(name)) : "<none>");
  }
  return names;
}

// Looks in language 0 and returns the first match, or -1, which the caller has to rule out before
// using the result as a property number.
int32_t indexOf(core::IContextDef& definition, const std::string& name) {
  const std::vector<std::string> names = propertyNames(definition, 0);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int32_t>(i);
  return -1;
}

// Each area is compared with the general chart type it fronts: same names, same order, in
// languages 0 and 1, but with a type id of its own.
TEST_F(GanttAreaScriptTypesTest, TitleAndLegendAreasShowEveryRowOfTheChartsAreas) {
  struct Case {
    int32_t area;
    GUID chartType;
    GUID type;
    const char* typeName;
  };
  com::ComPtr<IGanttChart> owner = GanttChart::create();
  ASSERT_TRUE(owner);
  // getAreaContext is reached through the concrete class; the reference is good only while owner
  // holds the chart.
  GanttChart& chart = *static_cast<GanttChart*>(owner.get());
  for (const Case& c : {Case{ChartObjectBase::kTitleArea, ids::kTYPE_ChartTitleArea,
                             ids::kTYPE_GanttChartTitleArea, "GanttChartTitleArea"},
                        Case{ChartObjectBase::kLegendArea, ids::kTYPE_ChartLegendArea,
                             ids::kTYPE_GanttChartLegendArea, "GanttChartLegendArea"}}) {
    SCOPED_TRACE(c.typeName);
    com::ComPtr<core::IContext> area = chart.getAreaContext(c.area);
    ASSERT_TRUE(area && area->getIContextDef());
    // A second request must return the same object, not an equal new one.
    EXPECT_EQ(chart.getAreaContext(c.area), area);
    com::ComPtr<core::IContextDef> base = createContextByClsid(c.chartType);
    ASSERT_TRUE(base);
    for (int32_t language : {0, 1})
      EXPECT_EQ(propertyNames(*area->getIContextDef(), language), propertyNames(*base, language));
    com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(area.get());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->getTypeCLSID(), c.type);
    // The type is registered under its script name.
    com::ComPtr<core::IContextDef> type = createContextByClsid(c.type);
    ASSERT_TRUE(type);
    EXPECT_EQ(propertyNames(*type, 0), propertyNames(*base, 0));
    // Names exist for languages 0 and 1; asking for language 2 gives null and not a fallback name.
    EXPECT_EQ(type->getPropName(0, 2), nullptr);
  }
}

// Writes through the script object are read back from the chart and through the script object
// again, which shows that the area passes values on to the chart. The second half then takes the
// chart away.
TEST_F(GanttAreaScriptTypesTest, AreaRowsReachTheChartAndFailOnceTheChartIsReleased) {
  com::ComPtr<IGanttChart> owner = GanttChart::create();
  ASSERT_TRUE(owner);
  GanttChart& chart = *static_cast<GanttChart*>(owner.get());
  com::ComPtr<core::IContext> title = chart.getAreaContext(ChartObjectBase::kTitleArea);
  com::ComPtr<core::IContext> legend = chart.getAreaContext(ChartObjectBase::kLegendArea);
  ASSERT_TRUE(title && legend);

  // Property 0 of the title area is the title text.
  ASSERT_TRUE(title->setPropVal(0, core::GenericValue(core::Value(u"Plan"))));
  EXPECT_EQ(utf8(chart.chartInterface()->getTitleText()), "Plan");
  core::GenericValue text;
  ASSERT_TRUE(title->getPropVal(0, text));
  EXPECT_EQ(utf8(text.getString()), "Plan");

  const int32_t transparent = indexOf(*legend->getIContextDef(), "Transparent");
  ASSERT_GE(transparent, 0);
  // Writing the opposite of the current value makes the check meaningful whatever the default is.
  const bool before = chart.chartInterface()->getLegendAreaTransparent();
  ASSERT_TRUE(legend->setPropVal(transparent, core::GenericValue(core::Value(!before))));
  EXPECT_EQ(chart.chartInterface()->getLegendAreaTransparent(), !before);
  core::GenericValue flag;
  ASSERT_TRUE(legend->getPropVal(transparent, flag));
  EXPECT_EQ(flag.getBoolean(), !before);

  // Drops the test's reference to the chart while title and legend are still held. The areas must
  // not keep the chart alive, or the errors expected below would not come. The chart reference
  // must not be used from here on.
  owner = nullptr;
  for (core::IContext* area : {title.get(), legend.get()}) {
    core::GenericValue value;
    // Reading and writing are checked separately, since each has to notice on its own that the
    // chart is gone.
    expectChartError([&] { area->getPropVal(0, value); }, "IDS_DELETEDITEMEXC");
    expectChartError([&] { area->setPropVal(0, core::GenericValue(core::Value(u"x"))); },
                     "IDS_DELETEDITEMEXC");
  }
}

}  // namespace
}  // namespace chart::test
