// The "ChartAxis" value type: its properties as scripts see them, its owner's change log, its
// presentation, list form, equality and copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/script/ValueTypeTestSupport.h"
#include "script/ChartAxisObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {
namespace {

using test::FakeChartSite;
using test::utf8;

class ChartAxisTest : public test::ValueTypeTest {
 protected:
  core::Value newAxis() { return driver().create(u"ChartAxis"); }
  // Reaches the calls that tests make outside the script properties, such as setting the owner or
  // refreshing it.
  static com::ComPtr<IChartAxis> axisOf(const core::Value& value) {
    return value.queryObject<IChartAxis>();
  }
  core::Value method(std::u16string_view item) {
    return enumValue(u"ChartBoundaryDetectionMethod", item);
  }
};

TEST_F(ChartAxisTest, PropertiesReadBackByEitherName) {
  const core::Date date(2024, 3, 15);
  struct Case {
    const char* name;
    std::u16string_view setName;
    std::u16string_view getName;
    core::Value value;
  };
  // The bounds accept both numbers and dates, so the maximum is tried with each. Three of the rows
  // use one name to write and another to read or write in Russian.
  const Case cases[] = {
      {"base value in English, read in Russian", u"BaseValue", u"БазовоеЗначение", core::Value(12)},
      {"maximum as a number", u"MaxValue", u"MaxValue",
       core::Value(core::Numeric::fromString("99.5"))},
      {"maximum as a date", u"МаксимальноеЗначение", u"MaxValue", core::Value(date)},
      {"minimum in Russian", u"МинимальноеЗначение", u"MinValue", core::Value(-3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value axis = newAxis();
    driver().set(axis, c.setName, c.value);
    EXPECT_TRUE(driver().get(axis, c.getName).equals(c.value));
  }

  core::Value axis = newAxis();
  driver().set(axis, u"MaxValueDetectionMethod", method(u"UseValue"));
  driver().set(axis, u"СпособОпределенияМинимальногоЗначения", method(u"UseValueWithLimitations"));
  // The names are crossed between writing and reading here too. UseValue is item 1 and
  // UseValueWithLimitations item 2; different items for the two bounds reveal a mix-up of minimum
  // and maximum.
  EXPECT_EQ(test::itemOf(driver().get(axis, u"СпособОпределенияМаксимальногоЗначения")), 1);
  EXPECT_EQ(test::itemOf(driver().get(axis, u"MinValueDetectionMethod")), 2);
}

TEST_F(ChartAxisTest, WrongValuesRaiseTypeMismatchAndChangeNothing) {
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
  };
  // There is no conversion on the way in: the text "5" is not taken as a number, nor the number 1
  // as an enumeration item.
  const Case cases[] = {
      {"base value from a text", u"BaseValue", core::Value(u"ten")},
      {"maximum from a boolean", u"MaxValue", core::Value(true)},
      {"minimum from a text", u"MinValue", core::Value(u"5")},
      {"detection from another enumeration", u"MaxValueDetectionMethod",
       enumValue(u"ChartAnimation", u"Use")},
      {"detection from a number", u"MinValueDetectionMethod", core::Value(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeChartSite site;
    ChartLinkPtr link = ChartLink::create(site);
    core::Value axis = newAxis();
    // The axis is tied to an owner first, because without one a wrongly reported change would go
    // uncounted.
    axisOf(axis)->setOwnerChart(link);
    // Comparing the saved bytes covers the whole stored state at once, so a refused write that
    // touched some other property fails too.
    const std::vector<uint8_t> before = test::saveBytes(axis.getIValue());
    EXPECT_THROW(driver().set(axis, c.property, c.value), core::property_type_mismatch);
    EXPECT_EQ(test::saveBytes(axis.getIValue()), before);
    EXPECT_EQ(site.propertiesChanged, 0);
  }
}

TEST_F(ChartAxisTest, OwnerRecordsEveryScriptWriteWhileItLives) {
  FakeChartSite site;
  ChartLinkPtr link = ChartLink::create(site);
  core::Value axis = newAxis();
  axisOf(axis)->setOwnerChart(link);
  driver().set(axis, u"BaseValue", core::Value(1));
  driver().set(axis, u"MinValue", core::Value(0));
  driver().set(axis, u"MinValueDetectionMethod", method(u"UseValue"));
  // One report for each of the three writes, and no recalculation: that is left to refreshOwner(),
  // which asks for it separately.
  EXPECT_EQ(site.propertiesChanged, 3);
  EXPECT_EQ(site.recalculated, 0);
  axisOf(axis)->refreshOwner();
  EXPECT_EQ(site.recalculated, 1);
  EXPECT_TRUE(site.lastRefresh);

  // The chart goes; the script still holds the axis, which now reports to nobody.
  link->clear();
  // Clearing the link is enough to detach the axis. Writes still change the axis itself, while
  // both counters stay where they were.
  EXPECT_EQ(axisOf(axis)->getOwnerChart(), nullptr);
  driver().set(axis, u"BaseValue", core::Value(2));
  axisOf(axis)->refreshOwner();
  EXPECT_EQ(site.propertiesChanged, 3);
  EXPECT_EQ(site.recalculated, 1);
  EXPECT_EQ(axisOf(axis)->getBaseValue(), core::Numeric(2));
}

TEST_F(ChartAxisTest, PresentationNamesEachBoundByItsMethod) {
  struct Case {
    const char* name;
    int32_t minMethod;
    int32_t maxMethod;
    core::Value min;
    core::Value max;
    const char* text;
  };
  // Method 0 reads as automatic and 1 as an equals sign. Method 2 gives "<" for the minimum but
  // ">" for the maximum. Any other number, such as 7, leaves just the bound's name, with no value
  // after it.
  const Case cases[] = {
      {"new axis", 0, 0, core::Value(0), core::Value(0),
       "Base value = 0; Minimum - automatic; Maximum - automatic"},
      {"given values", 1, 1, core::Value(core::Numeric::fromString("-2.5")), core::Value(10),
       "Base value = 0; Minimum = -2.5; Maximum = 10"},
      {"limits", 2, 2, core::Value(1), core::Value(0), "Base value = 0; Minimum < 1; Maximum > 0"},
      {"date bound", 1, 0, core::Value(core::Date(2023, 1, 2, 3, 4, 5)), core::Value(0),
       "Base value = 0; Minimum = 02.01.2023 03:04:05; Maximum - automatic"},
      {"unknown method", 7, 0, core::Value(1), core::Value(0),
       "Base value = 0; Minimum; Maximum - automatic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartAxis> axis = makeChartAxisObject();
    axis->setMinValueDetectionMethod(c.minMethod);
    axis->setMaxValueDetectionMethod(c.maxMethod);
    axis->setMinValue(core::GenericValue(c.min));
    axis->setMaxValue(core::GenericValue(c.max));
    EXPECT_EQ(utf8(axis->getPresentation()), c.text);
    // The text a script gets from the value must match the presentation, so the two ways of asking
    // cannot drift apart.
    EXPECT_EQ(utf8(axis.as<core::IValue>()->getString()), c.text);
  }
}

TEST_F(ChartAxisTest, ListFormRoundTripsAndAcceptsNewerLists) {
  com::ComPtr<IChartAxis> axis = makeChartAxisObject();
  axis->setBaseValue(core::Numeric::fromString("0.25"));
  axis->setMinValue(core::GenericValue(core::Value(core::Date(2020, 5, 6))));
  axis->setMaxValue(core::GenericValue(core::Value(40)));
  axis->setMaxValueDetectionMethod(2);
  axis->setMinValueDetectionMethod(1);
  const std::vector<uint8_t> bytes = test::saveBytes(axis.get());
  {
    // The minimum's method is the list's last number: one outside the enumeration, which would
    // not write as XML, makes the stream damaged.
    const uint8_t last[] = {0x02, 1, 0, 0, 0, 0x0D};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(last), std::end(last));
    // Guards the write below: if the pattern were missing, the index would lie past the end of the
    // copy.
    ASSERT_NE(at, bytes.end());
    std::vector<uint8_t> odd = bytes;
    // Only the 1 inside the found pattern is replaced, by 5, so a refusal can be due to nothing
    // else in the stream.
    odd[static_cast<std::size_t>(at - bytes.begin()) + 1] = 5;
    com::ComPtr<IChartAxis> read = makeChartAxisObject();
    EXPECT_NE(test::loadBytes(read.get(), odd), S_OK);
    // After the failed load the axis must equal a newly made one, although the damage lies at the
    // end and the earlier items were readable.
    EXPECT_TRUE(read.as<ValueComparison>()->isEqualTo(makeChartAxisObject().get(), nullptr, {}));
  }

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Items appended after the known ones must be skipped, so that lists from a newer writer still
  // load with the same result.
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartAxis> read = makeChartAxisObject();
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_TRUE(read.as<ValueComparison>()->isEqualTo(axis.get(), nullptr, {}));
    core::Date date;
    // The bound has to come back as a date, not merely as an equal number.
    EXPECT_TRUE(read->getMinDate(date));
    EXPECT_EQ(date, core::Date(2020, 5, 6));
    EXPECT_EQ(read->getMinValueDetectionMethod(), 1);
  }
}

TEST_F(ChartAxisTest, DamagedListLeavesTheAxisAsItWas) {
  com::ComPtr<IChartAxis> source = makeChartAxisObject();
  source->setBaseValue(core::Numeric(7));
  std::vector<uint8_t> bytes = test::saveBytes(source.get());
  // Cutting off the last four bytes leaves a list that starts well and breaks off at its end.
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 4);

  com::ComPtr<IChartAxis> axis = makeChartAxisObject();
  // The target holds 3 and the source 7, so a base value copied before the damage was noticed
  // would change the bytes compared below.
  axis->setBaseValue(core::Numeric(3));
  const std::vector<uint8_t> before = test::saveBytes(axis.get());
  EXPECT_TRUE(FAILED(test::loadBytes(axis.get(), cut)));
  EXPECT_TRUE(FAILED(test::loadBytes(axis.get(), {})));
  EXPECT_EQ(test::saveBytes(axis.get()), before);
}

TEST_F(ChartAxisTest, EqualityCountsTheBoundsInUseOnly) {
  com::ComPtr<IChartAxis> first = makeChartAxisObject();
  com::ComPtr<IChartAxis> second = makeChartAxisObject();
  // The date stays stored in first, unused once the bound is a number again.
  first->setMaxValue(core::GenericValue(core::Value(core::Date(2021, 1, 1))));
  first->setMaxValue(core::GenericValue(core::Value(5)));
  // Numbers are compared by value: 5 and 5.0 are equal however they were written.
  second->setMaxValue(core::GenericValue(core::Value(core::Numeric::fromString("5.0"))));
  auto equal = [](const com::ComPtr<IChartAxis>& a, const com::ComPtr<IChartAxis>& b) {
    return a.as<ValueComparison>()->isEqualTo(b.get(), nullptr, {});
  };
  EXPECT_TRUE(equal(first, second));
  second->setMinValue(core::GenericValue(core::Value(core::Date(2021, 1, 1))));
  EXPECT_FALSE(equal(first, second));
  // An object of another type is simply unequal; the comparison must return false and not fail.
  EXPECT_FALSE(first.as<ValueComparison>()->isEqualTo(core::makeColorValue(core::Color()).get(),
                                                      nullptr, {}));

  com::ComPtr<IChartAxis> copy =
      com::queryInterface<IChartAxis>(second.as<core::ValueCopy>()->copy().get());
  ASSERT_TRUE(copy);
  // The copy is a separate object with equal contents, so later changes to one do not show in the
  // other.
  EXPECT_NE(copy.get(), second.get());
  EXPECT_TRUE(equal(copy, second));
  EXPECT_EQ(copy->getOwnerChart(), nullptr);
}

TEST_F(ChartAxisTest, DefaultUntilAPropertyDiffersFromANewAxis) {
  com::ComPtr<IChartAxis> axis = makeChartAxisObject();
  EXPECT_TRUE(axis->isDefault());
  axis->setMinValue(core::GenericValue(core::Value(4)));
  EXPECT_FALSE(axis->isDefault());
  // Being default is judged from the present values, not from whether a setter was called: going
  // back to 0 makes the axis default again.
  axis->setMinValue(core::GenericValue(core::Value(0)));
  EXPECT_TRUE(axis->isDefault());
  // A detection method counts by itself, even though the maximum it applies to was not changed.
  axis->setMaxValueDetectionMethod(1);
  EXPECT_FALSE(axis->isDefault());
}

TEST_F(ChartAxisTest, ExplicitBoundsNeedMatchingKindsInOrder) {
  const core::Value date(core::Date(2020, 1, 1));
  struct Case {
    const char* name;
    int32_t minMethod;
    int32_t maxMethod;
    core::Value min;
    core::Value max;
    bool datesAllowed;
    bool numeric;
    bool expected;
  };
  // At least one bound must have a method other than automatic, and a bound left automatic is
  // ignored, whatever it holds. Two bounds in use must be of one kind and strictly ascending: 5
  // and 10 pass, 10 and 10 do not, nor does a date with 10.
  const Case cases[] = {
      {"both automatic", 0, 0, core::Value(1), core::Value(2), true, true, false},
      {"no flags", 1, 1, core::Value(1), core::Value(2), false, false, false},
      {"equal bounds", 1, 1, core::Value(10), core::Value(10), true, true, false},
      {"bounds in order", 1, 1, core::Value(5), core::Value(10), true, true, true},
      {"minimum is a date", 1, 1, date, core::Value(10), true, true, false},
      {"only the minimum, a number", 1, 0, core::Value(5), date, true, true, true},
      {"only the maximum, a date on a date axis", 0, 2, core::Value(5), date, true, false, true},
      {"dates in order", 1, 1, date, core::Value(core::Date(2020, 1, 2)), true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartAxis> axis = makeChartAxisObject();
    axis->setMinValueDetectionMethod(c.minMethod);
    axis->setMaxValueDetectionMethod(c.maxMethod);
    axis->setMinValue(core::GenericValue(c.min));
    axis->setMaxValue(core::GenericValue(c.max));
    EXPECT_EQ(axis->hasExplicitBounds(c.datesAllowed, c.numeric), c.expected);
  }
}

}  // namespace
}  // namespace chart
