// The "ChartSeries" script object: its properties and their checks, the design flag, the
// summary series, a series that is gone, and the chart's cache of series objects.
#include <gtest/gtest.h>

#include "chart/script/ItemScriptTestSupport.h"
#include "platform/core/ScriptInterfaces.h"
#include "script/items/ChartSeriesObject.h"

namespace chart {
namespace {

using test::expectChartError;
using test::itemNumber;
using test::recordIn;
using test::utf8;

// Drives a chart's series object through a script driver, using both its Russian and its English
// property names, and checks the chart's own series record and change log as well as the values
// read back. The fixture starts with two series and three points and an empty change log. Both
// helpers look the series up in the chart on each call, so they show the state at that moment and
// need a chart that is still held. Later tests take an object first and then delete its series or
// release the chart, because the object has to report the loss itself.
class ChartSeriesObjectTest : public test::ItemScriptTest {
 protected:
  void SetUp() override {
    ItemScriptTest::SetUp();
    makeData(2, 3);
  }
  // Returns a copy of the record, so a result taken before a write keeps the old state for
  // comparison.
  SeriesData own(int32_t index) { return test::ownSeries(chartBody(), index); }
  bool seriesChangeRecorded(int32_t index) {
    // The log is keyed by series identifier, so the index is turned into an identifier at the time
    // of the call. After an insertion or deletion the same index may mean another series.
    return changeLog().changedSeriesIds().count(own(index).Id) == 1;
  }
};

TEST_F(ChartSeriesObjectTest, ChartHandsOutOneObjectPerSeries) {
  core::Value first = seriesObject(1);
  ASSERT_TRUE(first.isObject());
  EXPECT_EQ(first.getIValue(), seriesObject(1).getIValue());
  // Taken before the insertion below, which moves this series from index 1 to index 2 but leaves
  // its identifier alone.
  const int64_t id = own(1).Id;
  chartBody().insertSeries(0, SetOptions::silent(), nullptr);
  // An object remembered by position would fail here: index 2 must now give the object first
  // handed out for index 1.
  EXPECT_EQ(first.getIValue(), seriesObject(2).getIValue());
  com::ComPtr<ChartSeriesBinding> binding = first.queryObject<ChartSeriesBinding>();
  ASSERT_TRUE(binding);
  EXPECT_EQ(binding->getSeriesId(), id);
  EXPECT_EQ(utf8(driver().typeName(first, 1)), "СерияДиаграммы");
  // Two series and the inserted one fill indexes 0 to 2, so 3 is the first index past the end and
  // yields no object.
  EXPECT_FALSE(seriesObject(3).isObject());
}

TEST_F(ChartSeriesObjectTest, PropertiesWriteTheRecordAndLeaveAChangeRecord) {
  const core::Color green(0x00FF00u);
  const core::KyLine dashed(2, 3);
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
    // Each row checks only its own field of the stored record. The lambdas hold green and dashed
    // by reference, so both must be declared before the table and outlive it.
    std::function<bool(const SeriesData&)> stored;
  };
  const Case cases[] = {
      {"colour", u"Цвет", colorValue(green), [&](const SeriesData& s) { return s.Color == green; }},
      {"line", u"Line", lineValue(dashed), [&](const SeriesData& s) { return s.Line == dashed; }},
      {"marker", u"Маркер", enumValue(u"ChartMarkerType", u"Circle"),
       [](const SeriesData& s) { return s.Marker == 2; }},
      {"separate", u"Separate", core::Value(true), [](const SeriesData& s) { return s.Separate; }},
      {"colour priority", u"ПриоритетЦвета", core::Value(true),
       [](const SeriesData& s) { return s.ColorPriority; }},
      {"details", u"Details", core::Value(u"d"),
       [](const SeriesData& s) { return s.Details.equals(core::Value(u"d")); }},
      {"value", u"Значение", core::Value(42),
       [](const SeriesData& s) { return s.Value.equals(core::Value(42)); }},
      {"stack group", u"StackGroup", core::Value(u"g1"),
       [](const SeriesData& s) { return utf8(s.StackGroup) == "g1"; }},
      {"stack type", u"ТипНакопления", enumValue(u"ChartSeriesStackType", u"Stacked"),
       [&](const SeriesData& s) {
         // The expected number is looked up from the enumeration itself, so the row does not
         // depend on how its items are numbered.
         return s.StackType == itemNumber(enumValue(u"ChartSeriesStackType", u"Stacked"));
       }},
      {"used axis", u"UsedValueAxis", enumValue(u"UsedChartValuesAxis", u"Additional"),
       [&](const SeriesData& s) {
         return s.UsedValueAxis == itemNumber(enumValue(u"UsedChartValuesAxis", u"Additional"));
       }},
  };
  // One object serves all rows and the writes add up; the reads after the loop rely on what the
  // rows left behind.
  core::Value series = seriesObject(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a reset for each row, the record left by the first write to series 0 would also
    // satisfy the check for every later row.
    changeLog().resetChanges();
    driver().set(series, c.property, c.value);
    EXPECT_TRUE(c.stored(own(0)));
    EXPECT_TRUE(seriesChangeRecorded(0));
  }
  // Read back under the other language's name: the colour was written as "Цвет" and is read as
  // "Color", which shows that both names reach one field.
  EXPECT_EQ((recordIn<core::Color, core::IColorValue>(driver().get(series, u"Color"))), green);
  EXPECT_EQ((recordIn<core::KyLine, core::ILineValue>(driver().get(series, u"Линия"))), dashed);
  EXPECT_EQ(itemNumber(driver().get(series, u"Marker")), 2);
  EXPECT_TRUE(driver().get(series, u"Value").equals(core::Value(42)));
}

TEST_F(ChartSeriesObjectTest, TextIsPerLanguageAndMarksTheTitleGiven) {
  core::Value series = seriesObject(0);
  setLanguage(u"ru");
  driver().set(series, u"Текст", core::Value(u"Выручка"));
  EXPECT_TRUE(own(0).TextGiven);
  setLanguage(u"en");
  driver().set(series, u"Text", core::Value(u"Revenue"));
  // The write made under "en" must not replace the Russian text, since each language has its own
  // entry in one string.
  EXPECT_EQ(utf8(own(0).Text.getString(u"ru")), "Выручка");
  setLanguage(u"de");
  // No German text was written, so the getter gives an empty string and does not fall back to the
  // Russian or English one.
  EXPECT_EQ(utf8(driver().get(series, u"Text").getString()), "");
  setLanguage(u"ru");
  EXPECT_EQ(utf8(driver().get(series, u"Text").getString()), "Выручка");
}

TEST_F(ChartSeriesObjectTest, IndicatorStandsForTheLineRepresentation) {
  core::Value series = seriesObject(1);
  driver().set(series, u"Indicator", core::Value(true));
  // The flag has no storage of its own in this check: setting it to true shows up as
  // representation type 1.
  EXPECT_EQ(own(1).GraphicalRepresentationType, 1);
  driver().set(series, u"GraphicalRepresentationType",
               enumValue(u"ChartSeriesGraphicalRepresentationType", u"Step"));
  // Choosing Step moves the type away from the line, so the flag reads false without having been
  // written.
  EXPECT_FALSE(driver().get(series, u"Индикатор").getBoolean());
  driver().set(series, u"Indicator", core::Value(false));
  // Clearing the flag writes type 0 even though the type was Step just before, so the earlier
  // choice is not kept.
  EXPECT_EQ(own(1).GraphicalRepresentationType, 0);
}

TEST_F(ChartSeriesObjectTest, DesignFlagGuardsWritesAboveVersion80309) {
  // The flag stays off for the whole test. Only the version changes, so the version alone decides
  // whether the Text write is refused.
  chartBody().setSeriesDesign(false);
  core::Value series = seriesObject(0);
  // 80310 is the first version above the limit. The same Text write is refused here and accepted
  // at 80309 below.
  setCompatibilityVersion(80310);
  expectChartError([&] { driver().set(series, u"Text", core::Value(u"x")); },
                   "IDS_CHART_SERIESDESIGNOFF");
  // The design check comes before the type check.
  expectChartError([&] { driver().set(series, u"Color", core::Value(5)); },
                   "IDS_CHART_SERIESDESIGNOFF");
  // These two writes pass with the flag off and the version still at 80310: the guard does not
  // cover every property.
  driver().set(series, u"StackType", enumValue(u"ChartSeriesStackType", u"Stacked"));
  driver().set(series, u"ValuesEditMode", enumValue(u"ChartValuesEditMode", u"DontUse"));
  setCompatibilityVersion(80309);
  driver().set(series, u"Text", core::Value(u"x"));
  EXPECT_EQ(utf8(driver().get(series, u"Text").getString()), "x");
}

TEST_F(ChartSeriesObjectTest, WrongKindsAreRefusedAndChangeNothing) {
  core::Value series = seriesObject(0);
  const core::Color before = own(0).Color;
  changeLog().resetChanges();
  EXPECT_THROW(driver().set(series, u"Color", core::Value(5)), core::property_type_mismatch);
  // The value is an enumeration item, but of a different enumeration. Comparing item numbers alone
  // would let it through, so the type has to be checked.
  EXPECT_THROW(driver().set(series, u"Marker", enumValue(u"ChartSeriesStackType", u"Stacked")),
               core::property_type_mismatch);
  EXPECT_THROW(driver().set(series, u"ShowGraphicalDataRepresentationInChart", core::Value(true)),
               core::property_type_mismatch);
  EXPECT_EQ(own(0).Color, before);
  // A refused write must leave no change record either, so the kind has to be checked before
  // anything is logged.
  EXPECT_FALSE(changeLog().hasIncrementalChanges());
}

TEST_F(ChartSeriesObjectTest, SummarySeriesObjectReadsAndWritesTheSummary) {
  core::Value summary = seriesObject(Chart::kSummarySeries);
  ASSERT_TRUE(summary.isObject());
  EXPECT_TRUE(driver().get(summary, u"СводнаяСерия").getBoolean());
  EXPECT_FALSE(driver().get(seriesObject(0), u"SummarySeries").getBoolean());
  driver().set(summary, u"Separate", core::Value(true));
  // The write must land in the summary's own record, which is reached by the same special index as
  // the object.
  EXPECT_TRUE(test::ownSeries(chartBody(), Chart::kSummarySeries).Separate);
}

TEST_F(ChartSeriesObjectTest, DeletedSeriesAndGoneChartReportTheSeries) {
  core::Value series = seriesObject(1);
  // The script still holds the object after its series is deleted, so the object has to find out
  // at each access that the series has gone.
  chartBody().deleteSeries(1, SetOptions::silent());
  expectChartError([&] { driver().get(series, u"Color"); }, "IDS_CHART_BADSERIES");
  expectChartError([&] { driver().get(series, u"SummarySeries"); }, "IDS_CHART_BADSERIES");
  // Fetched while the chart is still held; series 0 was not deleted, so the errors after the
  // release come from the missing chart alone.
  core::Value kept = seriesObject(0);
  releaseChart();
  expectChartError([&] { driver().get(kept, u"Text"); }, "IDS_CHART_BADSERIES");
  // The number 5 is also the wrong kind for a colour, yet the missing series is what gets
  // reported: that check comes before the type check.
  expectChartError([&] { driver().set(kept, u"Color", core::Value(5)); }, "IDS_CHART_BADSERIES");
}

TEST_F(ChartSeriesObjectTest, TrendlinesAreOneCollectionPerSeriesEvenOnceTheSeriesIsGone) {
  core::Value series = seriesObject(1);
  core::Value first = driver().get(series, u"Trendlines");
  ASSERT_TRUE(first.isObject());
  EXPECT_EQ(first.getIValue(), driver().get(series, u"ЛинииТренда").getIValue());
  // The chart files the collection under the series identifier, and two reads under two names
  // leave a single entry.
  EXPECT_EQ(chartBody().trendlines().count(own(1).Id), 1u);
  chartBody().deleteSeries(1, SetOptions::silent());
  // Unlike Color, this property still answers after the deletion. The collection was already made
  // by the reads above.
  EXPECT_TRUE(driver().get(series, u"Trendlines").isObject());
}

TEST_F(ChartSeriesObjectTest, PureDoesNothing) {
  core::Value series = seriesObject(0);
  changeLog().resetChanges();
  EXPECT_TRUE(driver().call(series, u"Пустой").isUndefined());
  EXPECT_FALSE(changeLog().hasIncrementalChanges());
}

TEST_F(ChartSeriesObjectTest, SeriesMadeByItsTypeIsUnbound) {
  // Made by type name and not handed out by the chart, so nothing has bound it to a series; it
  // reports the same error as a deleted one.
  core::Value series = driver().create(u"ChartSeries");
  expectChartError([&] { driver().get(series, u"Text"); }, "IDS_CHART_BADSERIES");
  com::ComPtr<core::IType> type = process().createObjectAs<core::IType>(ids::kTYPE_ChartSeries);
  ASSERT_TRUE(type);
  // The pointer already holds a reference, yet AddRef and Release both answer 1, so the returned
  // number does not follow the references taken.
  EXPECT_EQ(type->AddRef(), 1u);
  EXPECT_EQ(type->Release(), 1u);
  // Starts as a non-null pointer so that the last check proves the refused call cleared it.
  void* out = reinterpret_cast<void*>(1);
  // A non-null outer object asks for COM aggregation, which this type refuses.
  EXPECT_EQ(createChartSeriesTypeInstance(type.get(), IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace chart
