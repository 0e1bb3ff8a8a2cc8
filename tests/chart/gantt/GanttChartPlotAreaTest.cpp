// The Gantt chart's plot area as scripts see it: the chart plot area's rows it keeps, its own
// eight rows reaching the Gantt chart, and the type errors that leave the chart as it was.
#include <gtest/gtest.h>

#include <string>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "gantt/GanttChart.h"
#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {
namespace {

// Reads and writes the plot area through its script properties and compares the result with the
// chart's own getters. The area is fetched from the chart again for each access, while m_owner is
// what keeps the chart alive. The parameterised fixture sets the compatibility version before it
// creates the chart, since the version decides how many rows come before the Gantt chart's own
// eight. The last test gives up the chart but keeps the area, to see that the area then answers
// with an error.
class GanttChartPlotAreaTest : public ItemStoreTest {
 protected:
  void SetUp() override {
    ItemStoreTest::SetUp();
    m_owner = GanttChart::create();
    ASSERT_TRUE(m_owner);
  }
  // The chart is released while the environment set up by the base fixture still exists.
  void TearDown() override {
    m_owner = nullptr;
    ItemStoreTest::TearDown();
  }

  // The owner is held by its interface; the cast gives access to the class's own getters and
  // setters, against which the script properties are checked.
  GanttChart& chart() { return *static_cast<GanttChart*>(m_owner.get()); }
  com::ComPtr<core::IContext> area() { return chart().getAreaContext(ChartObjectBase::kPlotArea); }
  tql::WString language() {
    xmob::IXmobFactory* factory = chart().getXmobFactory();
    return factory ? factory->languageCode() : tql::WString();
  }
  // Goes through the script driver by property name, so the lookup of the name is tested along
  // with the value. Either the English or the Russian name may be given.
  core::Value get(const char16_t* name) { return driver().get(objectValue(area()), name); }
  void set(const char16_t* name, const core::Value& value) {
    driver().set(objectValue(area()), name, value);
  }

  com::ComPtr<IGanttChart> m_owner;
};

// Pairs a compatibility version with the number of chart plot area rows visible under it. That
// number is also the index of the first of the eight own rows.
struct VersionCase {
  int32_t version;
  int32_t chartRows;
};

/// The type computes its visible rows once per process, so each version gets a process of its own.
class GanttChartPlotAreaVersionTest : public GanttChartPlotAreaTest,
                                      public ::testing::WithParamInterface<VersionCase> {
 protected:
  // Calls the base of the parent fixture and not the parent's own SetUp, which would create the
  // chart before the version is set, and the visible rows would then be computed for the wrong
  // one.
  void SetUp() override {
    ItemStoreTest::SetUp();
    setCompatibilityVersion(GetParam().version);
    m_owner = GanttChart::create();
    ASSERT_TRUE(m_owner);
  }
};

TEST_P(GanttChartPlotAreaVersionTest, OwnRowsFollowTheVisibleChartPlotAreaRows) {
  const VersionCase& c = GetParam();
  com::ComPtr<core::IContext> plot = area();
  ASSERT_TRUE(plot && plot->getIContextDef());
  core::IContextDef& definition = *plot->getIContextDef();
  // With 17 chart rows the own rows take indexes 17 to 24 and the count is 25; with 13 they take
  // 13 to 20 and the count is 21. A row shown or hidden ahead of them moves all eight.
  EXPECT_EQ(definition.getNProps(), c.chartRows + 8);
  EXPECT_EQ(plot->findProp(u"TimeScale"), c.chartRows);
  EXPECT_EQ(plot->findProp(u"РазмещениеТекста"), c.chartRows + 7);
  for (const char16_t* shown : {u"Transparent", u"ScaleLines", u"Placement"})
    EXPECT_GE(plot->findProp(shown), 0);
  // A hidden row cannot be found by its name at all; it is not merely read-only.
  for (const char16_t* hidden :
       {u"ValueScaleFormat", u"LabelsOrientation", u"ShowScale", u"ShowDataTable"})
    EXPECT_EQ(plot->findProp(hidden), -1);
  EXPECT_EQ(plot->findProp(u"PointsScale") >= 0, c.version <= 80319);
  // Only the time scale is read-only; names exist in English and Russian only.
  EXPECT_FALSE(definition.isPropWritable(c.chartRows));
  for (int32_t row = 1; row < 8; ++row)
    EXPECT_TRUE(definition.isPropWritable(c.chartRows + row)) << row;
  EXPECT_EQ(definition.getPropName(c.chartRows + 1, 2), nullptr);
  // This index is one past the last row, and it gives no name instead of failing.
  EXPECT_EQ(definition.getPropName(c.chartRows + 8, 0), nullptr);
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(plot.get());
  ASSERT_TRUE(value);
  EXPECT_EQ(value->getTypeCLSID(), ids::kTYPE_GanttChartPlotArea);
}

// The first two versions lie on either side of the change from 17 rows to 13, and the third shows
// that the smaller number still holds later.
INSTANTIATE_TEST_SUITE_P(Versions, GanttChartPlotAreaVersionTest,
                         ::testing::Values(VersionCase{80319, 17}, VersionCase{80320, 13},
                                           VersionCase{80324, 13}));

TEST_F(GanttChartPlotAreaTest, OwnRowsReadAndWriteTheGanttChart) {
  // The time scale is the chart's own object, the same each time.
  const core::Value scale = get(u"TimeScale");
  EXPECT_EQ(scale.queryObject<ITimeScale>().get(), chart().getTimeScale());
  // Both names lead to the same object, not just to equal ones.
  EXPECT_EQ(get(u"ШкалаВремени").getIValue(), scale.getIValue());
  com::ComPtr<core::IContext> plot = area();
  // Writing the read-only row is answered with false and does not throw, unlike a value of the
  // wrong type for a writable row.
  EXPECT_FALSE(plot->setPropVal(plot->findProp(u"TimeScale"), core::GenericValue(scale)));

  // Colours come as new values each time, with equal colours.
  set(u"OutboundWholeIntervalColor", colorValue(core::Color(0x123456u)));
  EXPECT_EQ(chart().getOutboundWholeIntervalColor(), core::Color(0x123456u));
  const core::Value first = get(u"OutboundWholeIntervalColor");
  const core::Value second = get(u"OutboundWholeIntervalColor");
  // The two reads must be distinct objects, so the colours themselves have to be taken out before
  // they can be compared.
  EXPECT_NE(first.getIValue(), second.getIValue());
  const auto colorOf = [](const core::Value& value) {
    return recordOf<core::Color, core::IColorValue>(value);
  };
  EXPECT_EQ(colorOf(first), colorOf(second));
  set(u"ЦветЛинийСвязей", colorValue(core::Color(0x00AA00u)));
  EXPECT_EQ(chart().getLinkLinesColor(), core::Color(0x00AA00u));
  EXPECT_EQ(colorOf(get(u"LinkLinesColor")), core::Color(0x00AA00u));

  set(u"LinkLines", lineValue(core::KyLine(2, 3)));
  EXPECT_EQ(chart().getLinkLines(), core::KyLine(2, 3));
  const core::KyLine read = recordOf<core::KyLine, core::ILineValue>(get(u"LinkLines"));
  EXPECT_EQ(read, core::KyLine(2, 3));

  // A never-set placement reads as item 0, whatever the version makes of it.
  EXPECT_EQ(itemOf(get(u"TextPlacement")), 0);
  const core::Value wrap = enumValue(u"GanttChartTextPlacementType", u"Wrap");
  set(u"TextPlacement", wrap);
  EXPECT_EQ(chart().getTextPlacement(false), itemOf(wrap));
  EXPECT_EQ(itemOf(get(u"TextPlacement")), itemOf(wrap));
  // Both rows use the same enumeration, so one value serves for the two. The checks after the loop
  // look at the chart itself, which shows that each row reached its own setting.
  for (const char16_t* row : {u"ShowPointsText", u"ShowData"}) {
    SCOPED_TRACE(utf8(row));
    const core::Value dont = enumValue(u"ShowInGanttChart", u"DontShow");
    set(row, dont);
    EXPECT_EQ(itemOf(get(row)), itemOf(dont));
  }
  EXPECT_EQ(chart().getShowPointsText(), itemOf(enumValue(u"ShowInGanttChart", u"DontShow")));
  EXPECT_EQ(chart().getShowData(), itemOf(enumValue(u"ShowInGanttChart", u"DontShow")));
}

TEST_F(GanttChartPlotAreaTest, WritingTheTitleReplacesOnlyTheCurrentLanguage) {
  const tql::WString current = language();
  // Picks a language that is sure to differ from the current one: "fr" when the current one is
  // "de", and "de" in every other case.
  const std::u16string_view other = current == u"de" ? u"fr" : u"de";
  // The title starts with a text in both languages, so a write that replaced the whole string
  // would lose "Plan" and be noticed.
  core::LocalWString title(other, u"Plan");
  title.setString(current.view(), u"old");
  chart().setPlotAreaTitle(title);
  EXPECT_EQ(utf8(get(u"Title").getString()), "old");
  set(u"Заголовок", core::Value(tql::WString(u"Schedule")));
  EXPECT_EQ(utf8(chart().getPlotAreaTitle()->getString(current.view())), "Schedule");
  EXPECT_EQ(utf8(chart().getPlotAreaTitle()->getString(other)), "Plan");
}

// Each value is valid for some other row or enumeration but not for the one it is written to. An
// enumeration item is refused as well when it belongs to a different enumeration, even though both
// are items with a number.
TEST_F(GanttChartPlotAreaTest, AValueOfTheWrongTypeIsRefusedAndChangesNothing) {
  chart().setShowData(1);
  chart().setTextPlacement(1);
  chart().setLinkLines(core::KyLine(1, 1));
  // The colour is taken as it stands, and the other three are set to known values first, so a
  // partial write to any of the four would show at the end.
  const core::Color outbound = chart().getOutboundWholeIntervalColor();
  struct Case {
    const char16_t* row;
    core::Value value;
  } const cases[] = {
      {u"ShowData", enumValue(u"GanttChartTextPlacementType", u"Wrap")},
      {u"TextPlacement", core::Value(core::Numeric(2))},
      {u"LinkLines", colorValue(core::Color(0xFF0000u))},
      {u"OutboundWholeIntervalColor", lineValue(core::KyLine(2, 2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.row));
    com::ComPtr<core::IContext> plot = area();
    EXPECT_THROW(plot->setPropVal(plot->findProp(c.row), core::GenericValue(c.value)),
                 core::property_type_mismatch);
  }
  EXPECT_EQ(chart().getShowData(), 1);
  EXPECT_EQ(chart().getTextPlacement(false), 1);
  EXPECT_EQ(chart().getLinkLines(), core::KyLine(1, 1));
  EXPECT_EQ(chart().getOutboundWholeIntervalColor(), outbound);
}

TEST_F(GanttChartPlotAreaTest, TheChartsPlotAreaPropertyAnswersTheAreaThatFailsOnceTheChartIsGone) {
  com::ComPtr<core::IContext> context;
  {
    // The chart value lives only in this block. If it lasted longer it would hold a reference to
    // the chart, and clearing m_owner below would not destroy it.
    const core::Value chartValue = objectValue(com::queryInterface<core::IValue>(m_owner.get()));
    context = driver().get(chartValue, u"PlotArea").queryObject<core::IContext>();
  }
  ASSERT_TRUE(context);
  EXPECT_EQ(context.get(), area().get());
  // The indexes are looked up while the chart is still there, so the calls made afterwards test
  // reading and writing alone. One row is a chart plot area row and the other is one of the eight
  // own rows, so both kinds are covered.
  const int32_t transparent = context->findProp(u"Transparent");
  const int32_t timeScale = context->findProp(u"TimeScale");
  m_owner = nullptr;
  for (int32_t row : {transparent, timeScale}) {
    SCOPED_TRACE(row);
    core::GenericValue value;
    expectChartError([&] { context->getPropVal(row, value); }, "IDS_DELETEDITEMEXC");
    // The time scale is read-only and its write would normally return false; with the chart gone,
    // the error is raised for it too.
    expectChartError([&] { context->setPropVal(row, core::GenericValue(core::Value(true))); },
                     "IDS_DELETEDITEMEXC");
  }
}

}  // namespace
}  // namespace chart::test
