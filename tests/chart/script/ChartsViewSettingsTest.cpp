// The "ChartsViewSettings" value type: made by a script with New, its one property and list form.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "script/ChartsViewSettingsObject.h"

namespace chart {
namespace {

// Checks the animation setting from two sides: through a script that makes the object with New,
// and through its binary list form. A new object starts at 1, and both tests use this to tell
// ignored input from input that was taken.
class ChartsViewSettingsTest : public test::ValueTypeTest {};

TEST_F(ChartsViewSettingsTest, ScriptsMakeOneWithNewAndSetItsAnimation) {
  struct Case {
    const char* name;
    std::vector<core::Value> args;
  };
  // The first extra argument is 2, so a constructor that used it as the animation would fail the
  // check for 1.
  const Case cases[] = {{"without arguments", {}},
                        {"arguments are ignored", {core::Value(2), core::Value(u"x")}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value settings = driver().create(u"НастройкаОтображенияДиаграмм", c.args);
    EXPECT_EQ(test::itemOf(driver().get(settings, u"Animation")), 1);
    driver().set(settings, u"Анимация", enumValue(u"ChartAnimation", u"DontUse"));
    EXPECT_EQ(test::itemOf(driver().get(settings, u"Animation")), 2);
    EXPECT_THROW(driver().set(settings, u"Animation", enumValue(u"ChartMarkerType", u"Rect")),
                 core::property_type_mismatch);
    EXPECT_THROW(driver().set(settings, u"Animation", core::Value(0)),
                 core::property_type_mismatch);
    // Still 2 after both refusals: an item of another enumeration and a bare number each leave the
    // earlier choice in place.
    EXPECT_EQ(settings.queryObject<IChartsViewSettings>()->getAnimation(), 2);
  }
}

TEST_F(ChartsViewSettingsTest, ListFormRoundTripsAndAcceptsNewerLists) {
  com::ComPtr<IChartsViewSettings> settings = makeChartsViewSettingsObject();
  settings->setAnimation(7);  // outside the enumeration: kept as it is
  const std::vector<uint8_t> bytes = test::saveBytes(settings.get());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartsViewSettings> read = makeChartsViewSettingsObject();
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_EQ(read->getAnimation(), 7);
  }
  com::ComPtr<IChartsViewSettings> read = makeChartsViewSettingsObject();
  // Cutting two bytes off the end leaves the list incomplete, so the load has to fail.
  EXPECT_TRUE(
      FAILED(test::loadBytes(read.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 2))));
  // The starting value 1 remains, not the saved 7, so a failed load changes nothing.
  EXPECT_EQ(read->getAnimation(), 1);
}

}  // namespace
}  // namespace chart
