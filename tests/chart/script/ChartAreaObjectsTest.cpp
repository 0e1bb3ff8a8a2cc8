// The title, legend and plot area script objects: their properties by English and Russian name,
// the checks of their values, the coordinate rules, the scale rows of the plot area, and the
// report of a chart that is gone.
#include <gtest/gtest.h>

#include <array>

#include "chart/script/ItemScriptTestSupport.h"
#include "engine/IChartScale.h"
#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {
namespace {

using test::expectChartError;
using test::itemNumber;
using test::recordIn;
using test::utf8;

class ChartAreaObjectsTest : public test::ItemScriptTest {};

// Each row writes by the Russian name and reads by the English one, so a pair of names that led to
// different properties would show up.
TEST_F(ChartAreaObjectsTest, TitleAreaPropertiesReachTheChartByEitherName) {
  const core::Color red(0xFF0000u);
  const core::Font font = core::Font::logical(tql::WString(u"Title"), 14);
  const core::KyBorder border(2, 3);
  struct Case {
    const char* name;
    std::u16string_view english;
    std::u16string_view russian;
    core::Value value;
    // Asks the chart itself, not the script object, so a value that stopped at the script object
    // would fail. The lambdas hold the locals above by reference and must not outlive this test.
    std::function<bool(Chart&)> stored;
  };
  const Case cases[] = {
      {"transparent", u"Transparent", u"ПрозрачныйФон", core::Value(true),
       [](Chart& c) { return c.getTitleAreaTransparent(); }},
      {"back colour", u"BackColor", u"ЦветФона", colorValue(red),
       [&](Chart& c) { return c.getTitleAreaBackColor() == red; }},
      {"text colour", u"TextColor", u"ЦветТекста", colorValue(red),
       [&](Chart& c) { return c.getTitleAreaTextColor() == red; }},
      {"border colour", u"BorderColor", u"ЦветРамки", colorValue(red),
       [&](Chart& c) { return c.getTitleAreaBorderColor() == red; }},
      {"font", u"Font", u"Шрифт", fontValue(font),
       [&](Chart& c) { return c.getTitleAreaFont() == font; }},
      {"border", u"Border", u"Рамка", borderValue(border),
       [&](Chart& c) { return c.getTitleAreaBorder() == border; }},
      {"placement", u"Placement", u"Расположение",
       enumValue(u"ChartTitleAreaPlacement", u"UseCoordinates"),
       [&](Chart& c) {
         // The chart keeps a placement as a plain number, so the enumeration value is reduced to
         // its item number before comparing.
         return c.getTitleAreaPlacement() ==
                itemNumber(enumValue(u"ChartTitleAreaPlacement", u"UseCoordinates"));
       }},
  };
  core::Value area = titleArea();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each row, since a mark left by the previous write would make the check below pass
    // by itself.
    changeLog().resetChanges();
    driver().set(area, c.russian, c.value);
    EXPECT_TRUE(c.stored(chartBody()));
    EXPECT_TRUE(changeLog().havePropertiesChanged());
    EXPECT_NO_THROW(driver().get(area, c.english));
  }
  // The loop only proves that reading does not throw. These two compare the contents, once by the
  // English and once by the Russian name.
  EXPECT_EQ((recordIn<core::Color, core::IColorValue>(driver().get(area, u"BackColor"))), red);
  EXPECT_EQ((recordIn<core::Font, core::IFontValue>(driver().get(area, u"Шрифт"))), font);
}

TEST_F(ChartAreaObjectsTest, TitleTextKeepsOnlyTheCurrentLanguage) {
  core::LocalWString title(u"en", tql::WString(u"Sales"));
  title.setString(u"ru", tql::WString(u"Продажи"));
  chartBody().setTitleText(title, SetOptions::silent());
  core::Value area = titleArea();
  // The current language picks both the string that is read and the one key under which a write is
  // stored.
  setLanguage(u"ru");
  EXPECT_EQ(utf8(driver().get(area, u"Текст").getString()), "Продажи");
  driver().set(area, u"Text", core::Value(u"Выручка"));
  const core::LocalWString* stored = chartBody().getTitleTextRef();
  ASSERT_TRUE(stored);
  EXPECT_EQ(utf8(stored->getString(u"ru")), "Выручка");
  // The write replaces the whole localized title instead of merging into it: only the Russian text
  // remains and "Sales" is gone.
  EXPECT_TRUE(stored->getString(u"en").empty());
}

TEST_F(ChartAreaObjectsTest, ColourReadsAreFreshObjectsNotLinkedToTheChart) {
  core::Value area = legendArea();
  driver().set(area, u"BackColor", colorValue(core::Color(0x112233u)));
  core::Value first = driver().get(area, u"BackColor");
  core::Value second = driver().get(area, u"ЦветФона");
  // Two reads give two objects, so scripts cannot compare such colours by identity or change the
  // chart through one they hold.
  EXPECT_NE(first.getIValue(), second.getIValue());
  driver().set(area, u"BackColor", colorValue(core::Color(0x445566u)));
  // The first object still has 0x112233 although the chart has moved on to 0x445566.
  EXPECT_EQ((recordIn<core::Color, core::IColorValue>(first)), core::Color(0x112233u));
  EXPECT_EQ(chartBody().getLegendAreaBackColor(), core::Color(0x445566u));
}

TEST_F(ChartAreaObjectsTest, CoordinatesAreEdgesAndOneMinusMargins) {
  struct Case {
    const char* name;
    core::Value (ChartAreaObjectsTest::*area)();
    // The getters fill their arguments in the order left, right, top, bottom. All four have one
    // type, so a swapped pair would compile unnoticed.
    void (Chart::*coordinates)(core::Numeric&, core::Numeric&, core::Numeric&, core::Numeric&);
    bool (Chart::*given)();
  };
  const Case cases[] = {
      {"title", &ChartAreaObjectsTest::titleArea, &Chart::getTitleAreaCoordinates,
       &Chart::getTitleAreaCoordinatesSet},
      {"legend", &ChartAreaObjectsTest::legendArea, &Chart::getLegendAreaCoordinates,
       &Chart::getLegendAreaCoordinatesSet},
      {"plot", &ChartAreaObjectsTest::plotArea, &Chart::getPlotAreaCoordinates,
       &Chart::getPlotAreaCoordinatesSet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value area = (this->*c.area)();
    core::Numeric left, right, top, bottom;
    (chartBody().*c.coordinates)(left, right, top, bottom);
    const core::Numeric oldTop = top;
    const core::Numeric oldBottom = bottom;
    // Scripts see Right as a position, while the chart stores the margin from the far edge: 1 -
    // 0.8 = 0.2. Left is stored as given, and -0.5 shows that it is not clamped to the range from
    // 0 to 1.
    driver().set(area, u"Право", core::Value(core::Numeric::fromString("0.8")));
    driver().set(area, u"Left", core::Value(core::Numeric::fromString("-0.5")));
    (chartBody().*c.coordinates)(left, right, top, bottom);
    EXPECT_EQ(right, core::Numeric::fromString("0.2"));
    EXPECT_EQ(left, core::Numeric::fromString("-0.5"));
    // Writing one edge must carry the other three over unchanged, as the chart holds the four
    // together.
    EXPECT_EQ(top, oldTop);
    EXPECT_EQ(bottom, oldBottom);
    EXPECT_TRUE((chartBody().*c.given)());
    EXPECT_TRUE(driver().get(area, u"Right").equals(core::Value(core::Numeric::fromString("0.8"))));
    // Bottom was never written here, yet reads back by the same rule as Right: one minus the
    // stored margin.
    EXPECT_TRUE(driver().get(area, u"Низ").equals(core::Value(core::Numeric(1) - oldBottom)));
  }
}

TEST_F(ChartAreaObjectsTest, OlderVersionsSeeCoordinatesThroughADouble) {
  // Twenty significant digits, more than a double can hold, so a pass through a double changes the
  // value and the two versions can be told apart.
  const core::Numeric precise = core::Numeric::fromString("0.12345678901234567891");
  struct Case {
    const char* name;
    int32_t version;
    core::Numeric expected;
  };
  // The two rows sit on either side of the boundary: 80310 still rounds through a double and 80311
  // is the first to keep the exact number.
  const Case cases[] = {{"80310", 80310, core::Numeric(precise.toDouble())},
                        {"80311", 80311, precise}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    core::Value area = plotArea();
    driver().set(area, u"Top", core::Value(precise));
    EXPECT_TRUE(driver().get(area, u"Верх").equals(core::Value(c.expected)));
  }
}

TEST_F(ChartAreaObjectsTest, ValuesOfTheWrongKindAreRefusedAndLeaveTheLogAlone) {
  struct Case {
    const char* name;
    core::Value (ChartAreaObjectsTest::*area)();
    std::u16string_view property;
    core::Value value;
  };
  // Each value is close to an acceptable one: the number 1 for a boolean, or an item of a
  // different enumeration. Enumeration items must be told apart by their type, not only by their
  // number.
  const Case cases[] = {
      {"string to Left", &ChartAreaObjectsTest::titleArea, u"Left", core::Value(u"left")},
      {"number to Font", &ChartAreaObjectsTest::legendArea, u"Font", core::Value(5)},
      {"legend placement to the title", &ChartAreaObjectsTest::titleArea, u"Placement",
       enumValue(u"ChartLegendPlacement", u"Top")},
      {"number to Transparent", &ChartAreaObjectsTest::plotArea, u"Transparent", core::Value(1)},
      {"orientation to the radar scale type", &ChartAreaObjectsTest::plotArea,
       u"RadarChartScaleType", enumValue(u"ChartLabelsOrientation", u"Vertical")},
      {"radar type to the orientation", &ChartAreaObjectsTest::plotArea, u"LabelsOrientation",
       enumValue(u"RadarChartScaleType", u"Circle")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value area = (this->*c.area)();
    // Reset after the area is obtained, so the mark can come only from the refused write. The
    // value has to be checked before the change is logged.
    changeLog().resetChanges();
    EXPECT_THROW(driver().set(area, c.property, c.value), core::property_type_mismatch);
    EXPECT_FALSE(changeLog().havePropertiesChanged());
  }
}

TEST_F(ChartAreaObjectsTest, PlacementWritesReachTheirOwnAreaOnly) {
  struct Case {
    const char* name;
    core::Value (ChartAreaObjectsTest::*area)();
    core::Value value;
  };
  const Case cases[] = {
      {"title", &ChartAreaObjectsTest::titleArea,
       enumValue(u"ChartTitleAreaPlacement", u"LeftBottom")},
      {"legend", &ChartAreaObjectsTest::legendArea, enumValue(u"ChartLegendPlacement", u"Left")},
      {"plot", &ChartAreaObjectsTest::plotArea,
       enumValue(u"ChartPlotAreaPlacement", u"EmptySpace")},
  };
  // Takes the three placements together, so a write that landed in a neighbouring area is seen as
  // well as one that was lost.
  auto placements = [&] {
    Chart& chart = chartBody();
    return std::array<int32_t, 3>{chart.getTitleAreaPlacement(), chart.getLegendAreaPlacement(),
                                  chart.getPlotAreaPlacement()};
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // Read again for each row because the rows share one chart and the earlier writes stay in
    // force.
    std::array<int32_t, 3> expected = placements();
    // If the area already had this placement, the row would pass without the write doing anything.
    ASSERT_NE(expected[i], itemNumber(c.value));
    expected[i] = itemNumber(c.value);
    driver().set((this->*c.area)(), u"Placement", c.value);
    EXPECT_EQ(placements(), expected);
  }
}

TEST_F(ChartAreaObjectsTest, SameValueWriteStillMarksPropertiesChanged) {
  core::Value area = legendArea();
  // Writing back the present value still counts as a change: the setter marks the log without
  // comparing old and new.
  const bool transparent = chartBody().getLegendAreaTransparent();
  changeLog().resetChanges();
  driver().set(area, u"Transparent", core::Value(transparent));
  EXPECT_TRUE(changeLog().havePropertiesChanged());
  EXPECT_EQ(chartBody().getLegendAreaTransparent(), transparent);
}

TEST_F(ChartAreaObjectsTest, LegendScrollingOnlyStoresTheFlag) {
  core::Value area = legendArea();
  // The count is compared before and after, because the flag must be stored without asking the
  // chart for a recalculation.
  const uint64_t recalculations = chartBody().recalculationRequests();
  driver().set(area, u"Прокрутка", core::Value(true));
  EXPECT_TRUE(chartBody().getLegendAreaScrolling());
  EXPECT_TRUE(driver().get(area, u"Scrolling").getBoolean());
  EXPECT_EQ(chartBody().recalculationRequests(), recalculations);
}

TEST_F(ChartAreaObjectsTest, AreasReportAGoneChartBeforeLookingAtTheValue) {
  core::Value title = titleArea();
  core::Value legend = legendArea();
  core::Value plot = plotArea();
  releaseChart();
  for (const core::Value* area : {&title, &legend, &plot}) {
    expectChartError([&] { driver().get(*area, u"Transparent"); }, "IDS_CHART_BADCHART");
    // The text would be a type mismatch for Left on a living chart. Getting the chart error
    // instead proves that the chart is looked up before the value is examined.
    expectChartError([&] { driver().set(*area, u"Left", core::Value(u"not a number")); },
                     "IDS_CHART_BADCHART");
  }
}

TEST_F(ChartAreaObjectsTest, AreaMadeByItsTypeIsUnbound) {
  // Creating by type name succeeds and the object knows its type, but it has no chart, so using a
  // property gives the same error as a chart that is gone.
  core::Value area = driver().create(u"ОбластьЛегендыДиаграммы");
  EXPECT_EQ(utf8(driver().typeName(area)), "ChartLegendArea");
  expectChartError([&] { driver().get(area, u"Placement"); }, "IDS_CHART_BADCHART");
}

TEST_F(ChartAreaObjectsTest, PlotAreaScaleFlagsFollowTheScalesAndTheVersion) {
  core::Value area = plotArea();
  // The scale interfaces are used directly because the modes have more states than a script
  // boolean can express.
  com::ComPtr<IChartScale> valuesScale =
      com::queryInterface<IChartScale>(chartBody().getValuesScale());
  com::ComPtr<IChartScale> pointsScale =
      com::queryInterface<IChartScale>(chartBody().getPointsScale());
  ASSERT_TRUE(valuesScale && pointsScale);

  // Mode 2 is neither of the modes the boolean writes. Version 80310 reports it as true, while
  // from 80311 on the property reads as Undefined.
  valuesScale->setGridLinesShowMode(2);
  setCompatibilityVersion(80310);
  EXPECT_TRUE(driver().get(area, u"ShowScaleValueLines").getBoolean());
  setCompatibilityVersion(80311);
  EXPECT_TRUE(driver().get(area, u"ОтображатьЛинииЗначенийШкалы").isUndefined());
  driver().set(area, u"ShowScaleValueLines", core::Value(true));
  // The numbers run against intuition: true is stored as 0 and false as 1.
  EXPECT_EQ(valuesScale->getGridLinesShowMode(), 0);
  driver().set(area, u"ShowScaleValueLines", core::Value(false));
  EXPECT_EQ(valuesScale->getGridLinesShowMode(), 1);
  EXPECT_FALSE(driver().get(area, u"ShowScaleValueLines").getBoolean());

  // Location 2 reads as true, but writing true stores 0, so reading the flag and writing it back
  // does not preserve location 2.
  pointsScale->setScaleLabelLocation(2);
  EXPECT_TRUE(driver().get(area, u"ShowPointsScaleLabels").getBoolean());
  driver().set(area, u"ОтображатьПодписиШкалыТочек", core::Value(false));
  EXPECT_EQ(pointsScale->getScaleLabelLocation(), 1);
  driver().set(area, u"ShowPointsScaleLabels", core::Value(true));
  EXPECT_EQ(pointsScale->getScaleLabelLocation(), 0);

  driver().set(area, u"LabelsOrientation", enumValue(u"ChartLabelsOrientation", u"CustomAngle"));
  EXPECT_EQ(pointsScale->getLabelOrientation(), 3);
  // VerticalLabels is a boolean view of the orientation: a custom angle, 3, reads as false.
  // Writing true stores 1 and writing false stores 0, so either write discards the custom angle.
  EXPECT_FALSE(driver().get(area, u"VerticalLabels").getBoolean());
  driver().set(area, u"ВертикальныеМетки", core::Value(true));
  EXPECT_EQ(pointsScale->getLabelOrientation(), 1);
  driver().set(area, u"VerticalLabels", core::Value(false));
  EXPECT_EQ(pointsScale->getLabelOrientation(), 0);
}

TEST_F(ChartAreaObjectsTest, PlotAreaHandsOutTheChartsOwnScales) {
  core::Value area = plotArea();
  core::Value first = driver().get(area, u"ValuesScale");
  core::Value second = driver().get(area, u"ШкалаЗначений");
  ASSERT_TRUE(first.isObject());
  // Unlike colours, scales are not copied: both names return the same object, and it is the one
  // the chart uses, so changes made through it take effect there.
  EXPECT_EQ(first.getIValue(), second.getIValue());
  com::ComPtr<IChartScale> scale = first.queryObject<IChartScale>();
  ASSERT_TRUE(scale);
  EXPECT_EQ(first.getIValue(),
            com::queryInterface<core::IValue>(chartBody().getValuesScale()).get());
  setLanguage(u"ru");
  driver().set(area, u"ValueScaleFormat", core::Value(u"ЧДЦ=2"));
  EXPECT_EQ(utf8(scale->getLabelFormat().getString(u"ru")), "ЧДЦ=2");
  // The format is stored for the current language only, leaving the English one empty.
  EXPECT_TRUE(scale->getLabelFormat().getString(u"en").empty());
  // The property is read-only, so even assigning the scale it already holds must throw.
  EXPECT_THROW(driver().set(area, u"ValuesScale", first), core::Exception);
}

TEST_F(ChartAreaObjectsTest, AlignDataTableRefusesItemsThreeAndFour) {
  core::Value area = plotArea();
  for (int32_t item = 0; item <= 4; ++item) {
    SCOPED_TRACE(item);
    com::ComPtr<core::IEnumValFactory> manager =
        process().createObjectAs<core::IEnumValFactory>(ids::kCLSID_AlignmentManager);
    ASSERT_TRUE(manager);
    core::Value value = manager->getValue(item);
    // Numbers for which the enumeration has no item come back undefined and are skipped.
    if (value.isUndefined()) continue;
    changeLog().resetChanges();
    // Items 3 and 4 belong to the right enumeration but do not suit this property, hence a value
    // mismatch and not a type mismatch. The refusal leaves both the stored alignment and the
    // change log as they were.
    if (item == 3 || item == 4) {
      const int32_t before = chartBody().getAlignDataTable();
      EXPECT_THROW(driver().set(area, u"AlignDataTable", value), core::property_value_mismatch);
      EXPECT_EQ(chartBody().getAlignDataTable(), before);
      EXPECT_FALSE(changeLog().havePropertiesChanged());
    } else {
      driver().set(area, u"ВыравниваниеВТаблицеДанных", value);
      EXPECT_EQ(chartBody().getAlignDataTable(), item);
      EXPECT_EQ(itemNumber(driver().get(area, u"AlignDataTable")), item);
    }
  }
}

TEST_F(ChartAreaObjectsTest, PlotAreaAliasesAnswerNameLanguagesTwoAndThree) {
  com::ComPtr<core::IType> type = process().createObjectAs<core::IType>(ids::kTYPE_ChartPlotArea);
  ASSERT_TRUE(type);
  com::ComPtr<core::IContextDef> definition = type.as<core::IContextDef>();
  ASSERT_TRUE(definition);
  struct Case {
    int32_t row;
    int32_t language;
    const char* name;
  };
  // Language 0 gives the English name and 1 the Russian one, while 2 and 3 give further names for
  // the same row. Row 6 is ShowScale in language 0 and has an alias in language 3. Rows are
  // positions, so inserting a property moves the numbers used here.
  const Case cases[] = {{6, 3, "ОтображатьШкалу"}, {14, 3, "ЦветШкалы"},
                        {15, 3, "ЛинииШкалы"},     {20, 2, "FormatDataTable"},
                        {6, 0, "ShowScale"},       {22, 1, "ЦветПоверхности"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char16_t* name = definition->getPropName(c.row, c.language);
    ASSERT_TRUE(name);
    EXPECT_EQ(utf8(tql::WString(name)), c.name);
  }
  // A row without an alias answers with a null pointer, not with an empty string, so callers have
  // to test for it.
  EXPECT_EQ(definition->getPropName(0, 2), nullptr);
  EXPECT_EQ(definition->getNProps(), 33);
  EXPECT_FALSE(definition->isPropWritable(28));
  EXPECT_EQ(utf8(type->getString()), utf8(loadChartString("IDS_TYPE_PRESENTATION_PLOTAREA")));
}

}  // namespace
}  // namespace chart
