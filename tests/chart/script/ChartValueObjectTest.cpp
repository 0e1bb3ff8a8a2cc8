// The "ChartValue" script object: the value cell of a series at a point, its demo-value rule,
// the summary series, the edit lock, tool tips, edit mode, and an object held after its chart
// has gone.
#include <gtest/gtest.h>

#include "chart/script/ItemScriptTestSupport.h"
#include "platform/core/FormattedString.h"

namespace chart {
namespace {

using test::expectChartError;
using test::itemNumber;
using test::utf8;

// Exercises the value cell where a series and a point meet, writing through a script and checking
// the chart's stored cell and change log. Objects are requested by point and then series, while
// the helpers here take series and then point, so the indexes swap places between a write and its
// check. The tests cover replacing the demo values, the limits on writing a value, tool tip forms,
// and objects that outlive their cell or chart.
class ChartValueObjectTest : public test::ItemScriptTest {
 protected:
  void SetUp() override {
    ItemScriptTest::SetUp();
    makeData(2, 3);
  }
  // Gives a copy, so call it again after each write. A point index past the end throws from at().
  ChartValueData cell(int32_t series, int32_t point) {
    return test::ownSeries(chartBody(), series).Values.at(static_cast<std::size_t>(point));
  }
  bool valueChangeRecorded(int32_t series, int32_t point) {
    const int64_t seriesId = test::ownSeries(chartBody(), series).Id;
    const int64_t pointId = test::ownPoint(chartBody(), point).Id;
    // The log holds pairs of identifiers, series first, so both indexes are translated before the
    // lookup.
    return changeLog().changedValueCells().count({seriesId, pointId}) == 1;
  }
};

TEST_F(ChartValueObjectTest, ChartCachesOneObjectPerCell) {
  core::Value value = valueObject(1, 0);
  ASSERT_TRUE(value.isObject());
  EXPECT_EQ(value.getIValue(), valueObject(1, 0).getIValue());
  EXPECT_NE(value.getIValue(), valueObject(0, 0).getIValue());
  com::ComPtr<ChartValueBinding> binding = value.queryObject<ChartValueBinding>();
  ASSERT_TRUE(binding);
  int64_t seriesId = 0;
  int64_t pointId = 0;
  // The series identifier comes out first, although the object was requested with the point first:
  // point 1 of series 0.
  binding->getIds(&seriesId, &pointId);
  EXPECT_EQ(seriesId, test::ownSeries(chartBody(), 0).Id);
  EXPECT_EQ(pointId, test::ownPoint(chartBody(), 1).Id);
  // Three points fill indexes 0 to 2, so point 3 has no cell and no object is made.
  EXPECT_FALSE(valueObject(3, 0).isObject());
}

TEST_F(ChartValueObjectTest, FirstValueReplacesTheDemoValues) {
  chartBody().setValuesPristine(true);
  // This 9 plays the part of a demo value in another cell. It is stored directly, with the
  // pristine flag still set.
  chartBody().storeValue(1, 2, core::Value(9));
  core::Value value = valueObject(0, 0);
  driver().set(value, u"Значение", core::Value(5));
  EXPECT_TRUE(cell(0, 0).getValue().equals(core::Value(5)));
  // The first script write clears the other cells: the 9 in series 1, point 2 becomes 0 while the
  // written cell holds 5.
  EXPECT_TRUE(cell(1, 2).getValue().equals(core::Value(0)));
  EXPECT_FALSE(chartBody().getValuesPristine());
  EXPECT_TRUE(chartBody().changeLog().hasAllDataChanged()) << "every cell changed";
  // Emptied so that the next write has to show up as a change of its own cell.
  chartBody().changeLog().resetChanges();
  chartBody().storeValue(1, 2, core::Value(9));
  driver().set(value, u"Value", core::Value(6));
  EXPECT_TRUE(valueChangeRecorded(0, 0));
  // The flag is now off, so the second write changes only its target and the 9 stored again stays.
  EXPECT_TRUE(cell(1, 2).getValue().equals(core::Value(9)));
  EXPECT_TRUE(driver().get(value, u"Value").equals(core::Value(6)));
}

TEST_F(ChartValueObjectTest, SummaryCellTakesDetailsButNoValue) {
  // The summary cell is requested by identifiers, with the point's first, and not by indexes as in
  // valueObject.
  com::ComPtr<IUnknown> out;
  chartBody().getOrCreateValueObject(out, test::ownPoint(chartBody(), 1).Id,
                                     Chart::kSummarySeriesId);
  core::Value value(com::queryInterface<core::IValue>(out.get()));
  ASSERT_TRUE(value.isObject());
  // Refused as a wrong kind of property value, not with a chart error, while Details on the same
  // cell is accepted.
  EXPECT_THROW(driver().set(value, u"Value", core::Value(1)), core::property_type_mismatch);
  driver().set(value, u"Details", core::Value(u"all"));
  EXPECT_TRUE(test::ownSeries(chartBody(), Chart::kSummarySeries)
                  .Values.at(1)
                  .getDetails()
                  .equals(core::Value(u"all")));
  core::Value series = driver().get(value, u"Серия");
  EXPECT_TRUE(driver().get(series, u"SummarySeries").getBoolean());
  // The cell leads back to the very point object the chart hands out, not to a second one for the
  // same point.
  EXPECT_EQ(driver().get(value, u"Point").getIValue(), pointObject(1).getIValue());
}

TEST_F(ChartValueObjectTest, EditLockRefusesOnlyTheValue) {
  chartBody().setValuesNotStored(true);
  core::Value value = valueObject(1, 1);
  expectChartError([&] { driver().set(value, u"Value", core::Value(3)); }, "IDS_CHART_BADMODE");
  // The lock stays on for these writes; it stops Value only.
  driver().set(value, u"Details", core::Value(4));
  driver().set(value, u"ToolTip", core::Value(u"tip"));
  driver().set(value, u"EditMode", enumValue(u"ChartValuesEditMode", u"DontUse"));
  EXPECT_EQ(cell(1, 1).getEditMode(), 2);
  EXPECT_TRUE(cell(1, 1).getDetails().equals(core::Value(4)));
  chartBody().setValuesNotStored(false);
}

TEST_F(ChartValueObjectTest, ToolTipKeepsWhetherItIsFormatted) {
  // Point 0 of series 1, which is why the checks below read cell(1, 0).
  core::Value value = valueObject(0, 1);
  setLanguage(u"ru");
  driver().set(value, u"Подсказка", core::Value(u"plain"));
  EXPECT_FALSE(cell(1, 0).getToolTip().getFormatted());
  EXPECT_EQ(utf8(cell(1, 0).getToolTip().getString(u"#")), "plain");
  // The stored flag decides what a read returns: a plain tip comes back as a string, a formatted
  // one as an object that keeps its markup.
  EXPECT_TRUE(driver().get(value, u"ToolTip").isString());

  core::FormattedString markup(core::LocalWString(u"#", tql::WString(u"<b>bold</b>")), true);
  driver().set(value, u"ToolTip",
               core::Value(core::makeFormattedStringValue(markup).as<core::IValue>()));
  EXPECT_TRUE(cell(1, 0).getToolTip().getFormatted());
  core::Value read = driver().get(value, u"ToolTip");
  com::ComPtr<core::IFormattedStringValue> formatted =
      read.queryObject<core::IFormattedStringValue>();
  ASSERT_TRUE(formatted);
  core::FormattedString back;
  formatted->get(back);
  EXPECT_TRUE(back.getFormatted());
  EXPECT_EQ(utf8(back.getString(u"#")), "<b>bold</b>");

  // An object without a string form leaves an empty tool tip.
  driver().set(value, u"ToolTip", colorValue(core::Color(0x010203u)));
  EXPECT_TRUE(cell(1, 0).getToolTip().getString(u"#").empty());
}

TEST_F(ChartValueObjectTest, EditModeTakesOnlyItsEnumeration) {
  core::Value value = valueObject(2, 1);
  // Caught by hand because the parameter number inside the error is checked as well as its type.
  try {
    driver().set(value, u"РежимРедактирования", core::Value(1));
    ADD_FAILURE() << "a number was taken";
  } catch (const core::parameter_type_mismatch& error) {
    EXPECT_EQ(error.parameter(), 0);
  }
  driver().set(value, u"EditMode", enumValue(u"ChartValuesEditMode", u"Use"));
  EXPECT_EQ(itemNumber(driver().get(value, u"EditMode")), 1);
}

TEST_F(ChartValueObjectTest, ValueReportsAGoneCellOrChartWithoutTouchingIt) {
  core::Value value = valueObject(1, 1);
  // Fetched before the deletion, so the second check also runs on an object that was handed out
  // while its cell existed.
  core::Value again = valueObject(1, 1);
  chartBody().deletePoint(1, SetOptions::silent());
  expectChartError([&] { driver().get(value, u"Value"); }, "IDS_CHART_BADVALUE");
  // Series 1 itself still exists, but the cell went with its point, so even the way to the series
  // is refused.
  expectChartError([&] { driver().get(again, u"Series"); }, "IDS_CHART_BADVALUE");
  // This cell was not touched by the deletion of point 1, so the errors below come from the
  // chart's release alone.
  core::Value held = valueObject(0, 0);
  releaseChart();
  expectChartError([&] { driver().get(held, u"Value"); }, "IDS_CHART_BADVALUE");
  expectChartError([&] { driver().set(held, u"Details", core::Value(1)); }, "IDS_CHART_BADVALUE");
  expectChartError([&] { driver().get(held, u"Point"); }, "IDS_CHART_BADVALUE");
}

}  // namespace
}  // namespace chart
