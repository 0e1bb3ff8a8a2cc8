// The "ChartPoint" script object: its properties, the points-design flag, a point that is gone.
#include <gtest/gtest.h>

#include "chart/script/ItemScriptTestSupport.h"

namespace chart {
namespace {

using test::expectChartError;
using test::recordIn;
using test::utf8;

// Drives script objects for chart points through the script driver and checks the effect on the
// chart's own record, not just on what the script reads back. The set-up fills the chart with
// data. Each test then takes a point object by index, writes or reads it by property name, and
// looks at the point record, the change log or the raised chart error. Property names are given in
// either of two languages and reach the same value.
class ChartPointObjectTest : public test::ItemScriptTest {
 protected:
  void SetUp() override {
    ItemScriptTest::SetUp();
    makeData(2, 3);
  }
  PointData own(int32_t index) { return test::ownPoint(chartBody(), index); }
  // The change log keys points by Id, not by index, so the index is translated through the current
  // record first.
  bool pointChangeRecorded(int32_t index) {
    return changeLog().changedPointIds().count(own(index).Id) == 1;
  }
};

TEST_F(ChartPointObjectTest, PropertiesWriteTheRecordAndLeaveAChangeRecord) {
  const core::Color blue(0x0000FFu);
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
    std::function<bool(const PointData&)> stored;
    bool repaints;
  };
  const Case cases[] = {
      {"text", u"Текст", core::Value(u"Q1"),
       [](const PointData& p) { return p.getTextGiven() && utf8(p.Text.getString(u"en")) == "Q1"; },
       true},
      {"colour", u"Color", colorValue(blue),
       [&](const PointData& p) { return p.getColor() == blue; }, true},
      {"colour priority", u"ПриоритетЦвета", core::Value(true),
       [](const PointData& p) { return p.getColorPriority(); }, true},
      {"details", u"Расшифровка", core::Value(7),
       [](const PointData& p) { return p.getDetails().equals(core::Value(7)); }, false},
      {"undefined value", u"Value", core::Value(),
       [](const PointData& p) { return p.getValue().isUndefined(); }, false},
  };
  core::Value point = pointObject(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row; otherwise the change record left by the first row would satisfy the
    // check in the later ones.
    changeLog().resetChanges();
    const uint64_t recalculations = chartBody().recalculationRequests();
    driver().set(point, c.property, c.value);
    EXPECT_TRUE(c.stored(own(2)));
    EXPECT_TRUE(pointChangeRecorded(2));
    // Only the rows that must not repaint are checked: details and an undefined value leave the
    // request counter where it was.
    if (!c.repaints) {
      EXPECT_EQ(chartBody().recalculationRequests(), recalculations);
    }
  }
  EXPECT_EQ(utf8(driver().get(point, u"Text").getString()), "Q1");
  EXPECT_EQ((recordIn<core::Color, core::IColorValue>(driver().get(point, u"Цвет"))), blue);
  EXPECT_TRUE(driver().get(point, u"Details").equals(core::Value(7)));
}

TEST_F(ChartPointObjectTest, PointsDesignGuardsWritesAboveVersion80309) {
  chartBody().setPointsDesign(false);
  core::Value point = pointObject(0);
  setCompatibilityVersion(80310);
  expectChartError([&] { driver().set(point, u"Text", core::Value(u"x")); },
                   "IDS_CHART_POINTSDESIGNOFF");
  // The limit is exclusive: with the design off, 80310 raises the error while 80309 still lets the
  // same write through.
  setCompatibilityVersion(80309);
  driver().set(point, u"Text", core::Value(u"x"));
  EXPECT_EQ(utf8(driver().get(point, u"Text").getString()), "x");
}

TEST_F(ChartPointObjectTest, WrongKindIsRefused) {
  core::Value point = pointObject(0);
  const core::Color before = own(0).getColor();
  EXPECT_THROW(driver().set(point, u"Color", core::Value(u"red")), core::property_type_mismatch);
  EXPECT_EQ(own(0).getColor(), before);
}

TEST_F(ChartPointObjectTest, DeletedPointReportsThePoint) {
  core::Value point = pointObject(1);
  // Asking twice for the same point yields the same object, not a second wrapper.
  EXPECT_EQ(point.getIValue(), pointObject(1).getIValue());
  // The object was taken before the deletion, so the error must come from the object noticing that
  // its point has gone. The last check shows that a neighbouring point still answers.
  chartBody().deletePoint(1, SetOptions::silent());
  expectChartError([&] { driver().get(point, u"Text"); }, "IDS_CHART_BADPOINT");
  expectChartError([&] { driver().set(point, u"Value", core::Value(1)); }, "IDS_CHART_BADPOINT");
  EXPECT_TRUE(driver().call(pointObject(0), u"Pure").isUndefined());
}

}  // namespace
}  // namespace chart
