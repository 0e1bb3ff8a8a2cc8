// The methods of the "Chart" script object and its count and item properties: argument checks,
// what reaches the chart, and the records left in its change log.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ChartService.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/script/ChartObjectTestSupport.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/core/FormattedString.h"
#include "platform/core/Picture.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/RecordValues.h"
#include "platform/host/TestProcess.h"

namespace chart {
namespace {

using test::utf8;

// Drives the chart through its script names, in English and in Russian, then looks at the Chart
// underneath, which chartOf gives, to see what was stored and logged. The change log gathers over
// calls, so a test that reads it calls resetChanges just before the step it examines. Script calls
// name a cell by point and then series, while the Chart's own accessors take series and then
// point. Refusals are told apart by exception type; errors that carry a text of the component go
// through expectChartError.
class ChartObjectMethodsTest : public test::ChartObjectFixture {
 protected:
  /// A chart with points and series made through its count properties.
  core::Value chartWith(int32_t points, int32_t series) {
    // Both counts are set as a script would set them, so the new chart already has entries in its
    // change log. A test that reads the log has to reset it first.
    core::Value chart = newChart();
    driver().set(chart, u"PointCount", core::Value(points));
    driver().set(chart, u"SeriesCount", core::Value(series));
    return chart;
  }
  /// Runs action and expects the component's error with the text of key.
  static void expectChartError(const std::function<void()>& action, const char* key) {
    // Handlers are tried in order, so the type mismatch is caught ahead of the general one and
    // reported under its own message. Any other core::Exception must match both the text loaded
    // for key and category 6, so a value mismatch does not pass for the expected error.
    try {
      action();
      ADD_FAILURE() << "no error for " << key;
    } catch (const core::property_type_mismatch&) {
      ADD_FAILURE() << "type mismatch instead of " << key;
    } catch (const core::Exception& error) {
      EXPECT_EQ(utf8(error.message()), utf8(loadChartString(key)));
      EXPECT_TRUE(error.hasCategory(6));
    }
  }
};

TEST_F(ChartObjectMethodsTest, SetValueStoresTheCellAndRecordsIt) {
  core::Value chart = chartWith(3, 2);
  Chart& body = chartOf(chart);
  // The first value ends the sample values: every cell changes, and the log asks for all data.
  body.resetChanges();
  driver().call(chart, u"SetValue", {core::Value(0), core::Value(0), core::Value(1)});
  EXPECT_TRUE(body.changeLog().hasAllDataChanged());
  body.resetChanges();
  // Point 2, series 1: the two indexes differ on purpose. With 3 points and 2 series the cell is
  // read back below as (1, 2), so a mix-up of the two orders would show.
  driver().call(chart, u"SetValue",
                {core::Value(2), core::Value(1), core::Value(42), core::Value(u"details")});
  core::GenericValue stored;
  ASSERT_TRUE(body.getValueAt(1, 2, stored));
  EXPECT_TRUE(stored.equals(core::Value(42)));
  core::GenericValue details;
  ASSERT_TRUE(body.getValueDetails(1, 2, details));
  EXPECT_TRUE(details.equals(core::Value(u"details")));
  core::FormattedString toolTip;
  // The call gave no tool tip, yet the cell still answers with one: empty and not formatted.
  ASSERT_TRUE(body.getValueToolTip(1, 2, toolTip));
  EXPECT_FALSE(toolTip.getFormatted());
  EXPECT_TRUE(toolTip.getString(u"#").empty());
  // The log identifies a cell by the ids of its series and point, not by their indexes.
  const ValueCellId cell{body.getSeriesIdAt(1), body.getPointIdAt(2)};
  EXPECT_EQ(body.changeLog().changedValueCells().count(cell), 1u);
}

TEST_F(ChartObjectMethodsTest, SetValueTakesAFormattedToolTipAsFormatted) {
  core::Value chart = chartWith(1, 1);
  Chart& body = chartOf(chart);
  core::FormattedString text(core::LocalWString(u"en", tql::WString(u"<b>peak</b>")), true);
  core::Value toolTip = objectValue(core::makeFormattedStringValue(text));
  // An undefined value fills the details position, so that the tool tip lands in the fifth one.
  // The formatted flag and the markup must both survive: the text comes back with its tags, not
  // stripped or escaped.
  driver().call(chart, u"УстановитьЗначение",
                {core::Value(0), core::Value(0), core::Value(1), core::Value(), toolTip});
  core::FormattedString stored;
  ASSERT_TRUE(body.getValueToolTip(0, 0, stored));
  EXPECT_TRUE(stored.getFormatted());
  EXPECT_EQ(utf8(stored.getString(u"#")), "<b>peak</b>");
}

TEST_F(ChartObjectMethodsTest, SetValueRefusesBadCellsAndLeavesTheChartUnchanged) {
  core::Value chart = chartWith(3, 2);
  core::Value other = chartWith(3, 2);
  // An object of the right type that belongs to another chart. Its refusal as a bad value, not as
  // a bad type, shows that ownership is checked.
  core::Value foreignPoint = driver().call(other, u"SetPoint", {core::Value(u"elsewhere")});
  core::Value summary = driver().get(chart, u"SummarySeries");
  // Value stands for an argument of a usable type that names no ordinary cell here; Parameter for
  // an argument whose type cannot name a point or series at all. With 3 points and 2 series the
  // valid indexes are 0 to 2 and 0 to 1, so 3 and 2 are the first ones past the end.
  enum class Error { Value, Parameter };
  struct Case {
    const char* name;
    core::Value point;
    core::Value series;
    Error error;
  };
  const Case cases[] = {
      {"point index at the count", core::Value(3), core::Value(0), Error::Value},
      {"negative point index", core::Value(-1), core::Value(0), Error::Value},
      {"summary series by index", core::Value(0), core::Value(-1), Error::Value},
      {"series index at the count", core::Value(0), core::Value(2), Error::Value},
      {"summary series object", core::Value(0), summary, Error::Value},
      {"point of another chart", foreignPoint, core::Value(0), Error::Value},
      {"point as a text", core::Value(u"first"), core::Value(0), Error::Parameter},
      {"series as a boolean", core::Value(0), core::Value(true), Error::Parameter},
  };
  Chart& body = chartOf(chart);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Guards the table itself: if SetPoint had given nothing for the foreign point, the case would
    // test an undefined argument instead of the one it names.
    ASSERT_TRUE(c.point.isObject() || !c.point.isUndefined());
    body.resetChanges();
    // 99 is the marker that the loops below search for in all six cells, so a value written to the
    // wrong cell is found too, not only one written to the cell asked for.
    auto call = [&] { driver().call(chart, u"SetValue", {c.point, c.series, core::Value(99)}); };
    if (c.error == Error::Value)
      EXPECT_THROW(call(), core::property_value_mismatch);
    else
      EXPECT_THROW(call(), core::parameter_type_mismatch);
    EXPECT_TRUE(body.changeLog().changedValueCells().empty());
    for (int32_t series = 0; series < 2; ++series) {
      for (int32_t point = 0; point < 3; ++point) {
        core::GenericValue stored;
        // The answer of getValueAt is not looked at: a cell without a value is as good as one with
        // another value, as long as it does not hold 99.
        body.getValueAt(series, point, stored);
        EXPECT_FALSE(stored.equals(core::Value(99)));
      }
    }
  }
}

TEST_F(ChartObjectMethodsTest, ItemObjectsOfThisChartNameTheirCells) {
  core::Value chart = newChart();
  // The chart starts without items, so these become point 0 and series 0. The cell written through
  // the objects can then be read by index.
  core::Value point = driver().call(chart, u"SetPoint", {core::Value(u"March")});
  core::Value series = driver().call(chart, u"SetSeries", {core::Value(u"Sales")});
  driver().call(chart, u"SetValue", {point, series, core::Value(7)});
  core::GenericValue stored;
  ASSERT_TRUE(chartOf(chart).getValueAt(0, 0, stored));
  EXPECT_TRUE(stored.equals(core::Value(7)));
  core::Value cell = driver().call(chart, u"GetValue", {point, series});
  EXPECT_TRUE(driver().get(cell, u"Value").equals(core::Value(7)));
  // The only point has index 0, so index 1 is already outside.
  EXPECT_THROW(driver().call(chart, u"GetValue", {core::Value(1), core::Value(0)}),
               core::property_value_mismatch);
}

TEST_F(ChartObjectMethodsTest, GetValueWithoutAResultSlotOnlyChecks) {
  core::Value chart = chartWith(2, 2);
  // The context is called directly in order to pass a null result. Such a call succeeds for a cell
  // that exists and still throws for point 5 of 2, so the argument check does not depend on the
  // result being wanted.
  com::ComPtr<core::IContext> context = chart.queryObject<core::IContext>();
  const int32_t method = context->findMethod(u"GetValue");
  core::GenericValue point(core::Value(1));
  core::GenericValue series(core::Value(1));
  EXPECT_TRUE(context->call(method, nullptr, {&point, &series}));
  core::GenericValue outside(core::Value(5));
  EXPECT_THROW(context->call(method, nullptr, {&outside, &series}), core::property_value_mismatch);
}

TEST_F(ChartObjectMethodsTest, ValueEditLockRefusesDataChanges) {
  core::Value chart = chartWith(2, 2);
  Chart& body = chartOf(chart);
  // Set only after chartWith has made the items, because the count properties are themselves
  // refused in this mode.
  body.setValuesNotStored(true);
  expectChartError(
      [&] {
        driver().call(chart, u"SetValue", {core::Value(0), core::Value(0), core::Value(5)});
      },
      "IDS_CHART_BADMODE");
  expectChartError([&] { driver().set(chart, u"PointCount", core::Value(4)); },
                   "IDS_CHART_BADMODE");
  // One refused write would add points and the other would remove a series. The counts of 2 and 2
  // checked at the end show that neither took partial effect.
  expectChartError([&] { driver().set(chart, u"КоличествоСерий", core::Value(1)); },
                   "IDS_CHART_BADMODE");
  // The arguments are checked first.
  EXPECT_THROW(driver().call(chart, u"SetValue", {core::Value(9), core::Value(0), core::Value(5)}),
               core::property_value_mismatch);
  EXPECT_EQ(body.getStoredPointCount(), 2);
  EXPECT_EQ(body.getStoredSeriesCount(), 2);
}

TEST_F(ChartObjectMethodsTest, SetSeriesAndSetPointFindOrAppendByValue) {
  struct Case {
    const char* name;
    std::u16string_view method;
    std::u16string_view count;
    bool series;
  };
  const Case cases[] = {{"series", u"SetSeries", u"SeriesCount", true},
                        {"points", u"УстановитьТочку", u"PointCount", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Enough data in the other direction that the change log keeps its details.
    core::Value chart = c.series ? chartWith(5, 0) : chartWith(0, 5);
    Chart& body = chartOf(chart);
    body.resetChanges();
    core::Value first = driver().call(chart, c.method, {core::Value(u"A")});
    core::Value again = driver().call(chart, c.method, {core::Value(u"A")});
    // COM gives an object one IUnknown pointer, so equal pointers mean that the second call
    // returned the same script object and not another wrapper for the item.
    EXPECT_EQ(first.queryObject<IUnknown>(), again.queryObject<IUnknown>());
    EXPECT_TRUE(driver().get(chart, c.count).equals(core::Value(1)));
    driver().call(chart, c.method, {core::Value(u"B")});
    EXPECT_TRUE(driver().get(chart, c.count).equals(core::Value(2)));
    const auto& records = c.series ? body.changeLog().seriesCollectionChanges()
                                   : body.changeLog().pointCollectionChanges();
    // Three calls leave two records, since the repeated "A" found its item and added nothing.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, CollectionChangeRecord::kAdded);
    // firstRefId names the item that the new one follows. "A" is the first, so it has -1; "B"
    // follows "A" and carries its id.
    EXPECT_EQ(records[0].firstRefId, -1);
    EXPECT_EQ(records[1].firstRefId, records[0].itemId);
    const int64_t second = c.series ? body.getSeriesIdAt(1) : body.getPointIdAt(1);
    const auto& changed =
        c.series ? body.changeLog().changedSeriesIds() : body.changeLog().changedPointIds();
    EXPECT_EQ(changed.count(second), 1u);
  }
}

TEST_F(ChartObjectMethodsTest, SetSeriesWithoutAResultSlotAddsNothing) {
  core::Value chart = newChart();
  com::ComPtr<core::IContext> context = chart.queryObject<core::IContext>();
  core::GenericValue value(core::Value(u"X"));
  // With no result slot the call reports success but does not append, unlike the same method
  // called with one.
  EXPECT_TRUE(context->call(context->findMethod(u"SetSeries"), nullptr, {&value}));
  EXPECT_EQ(chartOf(chart).getStoredSeriesCount(), 0);
}

TEST_F(ChartObjectMethodsTest, ClearAndTranspose) {
  core::Value chart = chartWith(3, 2);
  Chart& body = chartOf(chart);
  // While AutoTransposition is on, Transpose does nothing: the 3 by 2 chart keeps its 3 points and
  // the log is not told that the data changed. Once it is off, the same call swaps the counts to 2
  // points and 3 series.
  driver().set(chart, u"AutoTransposition", core::Value(true));
  body.resetChanges();
  driver().call(chart, u"Transpose");
  EXPECT_EQ(body.getStoredPointCount(), 3);
  EXPECT_FALSE(body.changeLog().hasAllDataChanged());

  driver().set(chart, u"AutoTransposition", core::Value(false));
  body.resetChanges();
  driver().call(chart, u"Транспонировать");
  EXPECT_EQ(body.getStoredPointCount(), 2);
  EXPECT_EQ(body.getStoredSeriesCount(), 3);
  EXPECT_TRUE(body.changeLog().hasAllDataChanged());

  body.resetChanges();
  driver().call(chart, u"Clear");
  EXPECT_EQ(body.getStoredPointCount(), 0);
  EXPECT_EQ(body.getStoredSeriesCount(), 0);
  EXPECT_TRUE(body.changeLog().hasAllDataChanged());
}

TEST_F(ChartObjectMethodsTest, PaletteMethods) {
  core::Value chart = newChart();
  com::ComPtr<core::IPlatformArray> colors = createPlatformArray();
  ASSERT_TRUE(colors);
  colors->insertAt(0, colorValue(core::Color(0xFF0000u)));
  colors->insertAt(1, colorValue(core::Color(0x0000FFu)));
  Chart& body = chartOf(chart);
  body.resetChanges();
  driver().call(chart, u"SetPalette", {objectValue(colors)});
  EXPECT_TRUE(body.changeLog().havePropertiesChanged());
  // SetPalette does more than store the colours: ColorPalette reads as item 12 afterwards.
  EXPECT_EQ(test::itemNumberOf(driver().get(chart, u"ColorPalette")), 12);
  core::Value palette = driver().call(chart, u"ПолучитьПалитру");
  com::ComPtr<core::IPlatformArray> read = palette.queryObject<core::IPlatformArray>();
  ASSERT_TRUE(read);
  ASSERT_EQ(read->getCount(), 2);
  // Comparing the second colour checks the order as well as the content.
  EXPECT_TRUE(test::sameValue(read->getAt(1), colorValue(core::Color(0x0000FFu))));

  // The two methods refuse the same wrong argument with different exception types, and callers may
  // tell them apart.
  EXPECT_THROW(driver().call(chart, u"SetPalette", {core::Value(3)}), core::property_type_mismatch);
  EXPECT_THROW(driver().call(chart, u"FillSeriesColors", {core::Value(3)}),
               core::parameter_type_mismatch);
}

TEST_F(ChartObjectMethodsTest, FillSeriesColorsMarksEverySeriesChanged) {
  // Five points give the log enough data to keep its details, so that each series can be looked up
  // by its id.
  core::Value chart = chartWith(5, 3);
  Chart& body = chartOf(chart);
  body.resetChanges();
  driver().call(chart, u"ЗаполнитьЦветаСерий", {core::Value()});
  for (int32_t series = 0; series < 3; ++series) {
    SCOPED_TRACE(series);
    EXPECT_EQ(body.changeLog().changedSeriesIds().count(body.getSeriesIdAt(series)), 1u);
  }
}

TEST_F(ChartObjectMethodsTest, GetPictureChecksItsSizesAndKeepsTheZoom) {
  // The chart's own painting and the render model each render the picture.
  for (const int32_t version : test::kRouteVersions) {
    SCOPED_TRACE(version);
    // The version is set before newChart, so that the chart is both made and painted under it.
    setCompatibilityVersion(version);
    core::Value chart = newChart();
    Chart& body = chartOf(chart);
    EXPECT_THROW(driver().call(chart, u"GetPicture", {core::Value(-1)}),
                 core::parameter_value_mismatch);
    EXPECT_THROW(driver().call(chart, u"GetPicture", {core::Value(10), core::Value(-5)}),
                 core::parameter_value_mismatch);
    EXPECT_THROW(
        driver().call(chart, u"GetPicture", {core::Value(10), core::Value(10), core::Value(1)}),
        core::property_type_mismatch);
    // A zoom set beforehand must read 150 again after the picture is made, whatever the painting
    // does with it meanwhile.
    body.setZoom(150, false);
    const core::Value result = driver().call(chart, u"ПолучитьКартинку");
    EXPECT_EQ(body.getZoom(), 150);
    com::ComPtr<core::IPictureValue> value = result.queryObject<core::IPictureValue>();
    ASSERT_TRUE(value) << "GetPicture gave no picture value";
    core::KyPicture picture;
    value->get(picture);
    EXPECT_EQ(picture.kind(), core::PictureKind::Data);
    EXPECT_FALSE(picture.data().empty());
  }
}

TEST_F(ChartObjectMethodsTest, PointCountRecordsTheShapeChange) {
  core::Value chart = newChart();
  Chart& body = chartOf(chart);

  body.resetChanges();
  // There are no series yet, and the change is logged as one of all data, without a record for
  // each point. The series added next make a 10 by 10 chart, where the later changes are small
  // enough to be recorded one by one.
  driver().set(chart, u"PointCount", core::Value(10));
  EXPECT_TRUE(body.changeLog().hasAllDataChanged());
  EXPECT_TRUE(body.changeLog().pointCollectionChanges().empty());
  driver().set(chart, u"SeriesCount", core::Value(10));

  // The ids are taken before the count shrinks, because points 8 and 9 can no longer be asked for
  // theirs afterwards.
  const int64_t id8 = body.getPointIdAt(8);
  const int64_t id9 = body.getPointIdAt(9);
  body.resetChanges();
  driver().set(chart, u"КоличествоТочек", core::Value(8));
  // Going from 10 to 8 removes points from the end, so point 9 is recorded before point 8.
  const std::vector<CollectionChangeRecord> deleted = {
      {CollectionChangeRecord::kDeleted, id9, 0, 0}, {CollectionChangeRecord::kDeleted, id8, 0, 0}};
  EXPECT_EQ(body.changeLog().pointCollectionChanges(), deleted);

  body.resetChanges();
  driver().set(chart, u"PointCount", core::Value(10));
  // Going from 8 back to 10 appends in ascending order, each record naming its predecessor: point
  // 8 follows 7, and point 9 follows 8, which was itself just added.
  const std::vector<CollectionChangeRecord> added = {
      {CollectionChangeRecord::kAdded, body.getPointIdAt(8), body.getPointIdAt(7), 0},
      {CollectionChangeRecord::kAdded, body.getPointIdAt(9), body.getPointIdAt(8), 0}};
  EXPECT_EQ(body.changeLog().pointCollectionChanges(), added);

  body.resetChanges();
  driver().set(chart, u"PointCount", core::Value(10));
  // Writing the count that the chart already has leaves no flag at all in the log.
  EXPECT_EQ(body.changeLog().changeFlags(), 0u);

  body.resetChanges();
  driver().set(chart, u"PointCount", core::Value(0));
  EXPECT_TRUE(body.changeLog().hasAllDataChanged());
  EXPECT_EQ(body.getStoredPointCount(), 0);

  EXPECT_THROW(driver().set(chart, u"PointCount", core::Value(-1)), core::property_value_mismatch);
  // Only a core::Exception of some kind is asked for here, and the series must stay at 10.
  EXPECT_THROW(driver().set(chart, u"SeriesCount", core::Value(2000000)), core::Exception);
  EXPECT_EQ(body.getStoredSeriesCount(), 10);
}

TEST_F(ChartObjectMethodsTest, ItemRowsTakeItemsOfThisChartOnly) {
  core::Value chart = chartWith(2, 2);
  core::Value other = chartWith(2, 2);
  core::Value summary = driver().get(chart, u"SummarySeries");
  core::Value firstSeries = driver().call(chart, u"SetSeries", {core::Value()});
  // The summary series of another chart: the same kind of item that ActiveSeries accepts from its
  // own chart, so only its owner can be the reason for refusing it.
  core::Value foreign = driver().get(other, u"SummarySeries");

  driver().set(chart, u"ActiveSeries", summary);
  EXPECT_EQ(driver().get(chart, u"ActiveSeries").queryObject<IUnknown>(),
            summary.queryObject<IUnknown>());
  // The chart keeps the summary series as index -1. PointsAxisSeries does not accept it, so the
  // rule differs from property to property.
  EXPECT_EQ(chartOf(chart).getActiveSeries(), -1);
  EXPECT_THROW(driver().set(chart, u"PointsAxisSeries", summary), core::property_value_mismatch);
  EXPECT_THROW(driver().set(chart, u"ActiveSeries", foreign), core::property_value_mismatch);

  driver().set(chart, u"BubbleSizeCommonSeries", firstSeries);
  EXPECT_EQ(driver().get(chart, u"ОбщаяСерияРазмераПузырька").queryObject<IUnknown>(),
            firstSeries.queryObject<IUnknown>());
  // An undefined value clears the property. The chart then holds -2, distinct from the -1 that
  // stands for the summary series.
  driver().set(chart, u"BubbleSizeCommonSeries", core::Value());
  EXPECT_TRUE(driver().get(chart, u"BubbleSizeCommonSeries").isUndefined());
  EXPECT_EQ(chartOf(chart).getBubbleSizeCommonSeries(), -2);
}

TEST_F(ChartObjectMethodsTest, DataSourceIsRefusedOnTheClientOfNewerVersions) {
  core::Value chart = newChart();
  ChartService* service = getRuntimeEnvironment();
  ASSERT_TRUE(service);
  service->setFlag(true);
  // Even an undefined value is refused here, the very value that is accepted below, so the refusal
  // does not come from the value.
  expectChartError([&] { driver().set(chart, u"DataSource", core::Value()); },
                   "IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT");
  // The chart made before the switch is used again, which shows that the version is consulted when
  // the property is written, not when the chart is created.
  setCompatibilityVersion(80317);
  Chart& body = chartOf(chart);
  body.resetChanges();
  driver().set(chart, u"ИсточникДанных", core::Value());
  EXPECT_TRUE(body.changeLog().havePropertiesChanged());
  EXPECT_TRUE(body.changeLog().hasAllDataChanged());
  EXPECT_THROW(driver().set(chart, u"DataSource", core::Value(4)), core::property_type_mismatch);
  // The flag belongs to the service and not to the chart, so it would outlast this chart if it
  // were left on.
  service->setFlag(false);
}

}  // namespace
}  // namespace chart
