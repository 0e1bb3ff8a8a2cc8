// The attribute list as the one source of a new chart's values, and the setters generated from its
// rows: a number that is no item of a row's enumeration is refused as the stream reader refuses it.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ChartEngineTestSupport.h"
#include "ChartStreamTestSupport.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartAttributes.h"

namespace chart {
namespace {

using test::ChartEngineTest;

/// The number a row of type int32_t holds.
int32_t numberOf(ChartAttributeConstRefs attributes, ChartAttributeId id) {
  // Stays 0 when no int32_t row has this id, so a 0 can also mean that the id belongs to a row of
  // another type.
  int32_t out = 0;
  forEachChartAttribute([&](auto row) {
    // Decided at compile time because the walk also passes rows of other types, such as colors and
    // fonts, whose values cannot be assigned to an int32_t.
    if constexpr (std::is_same_v<typename decltype(row)::Type, int32_t>)
      if (row.id == id) out = row.in(attributes);
  });
  return out;
}

/// The first item of the enumeration other than current.
int32_t otherItem(const CLSID& valueType, int32_t current) {
  // Tries 0 to 63 in rising order: with items 0, 1 and 2, a current 0 gives 1 and a current 2
  // gives 0. An item outside that range is not found.
  for (int32_t number = 0; number < 64; ++number)
    if (number != current && isEnumerationItem(valueType, number)) return number;
  // Marks the test as failed but does not stop it; the current number is returned so that the
  // caller can go on.
  ADD_FAILURE() << "no other item";
  return current;
}

class ChartAttributeSetterTest : public ChartEngineTest {};

TEST_F(ChartAttributeSetterTest, ANewChartHoldsTheListsDefaultsForItsVersion) {
  // Versions around every threshold the construction defaults switch on.
  for (int32_t version : {80309, 80310, 80311, 80315, 80316, 80323, 80324}) {
    SCOPED_TRACE(version);
    // Has to come before createChart, since a new chart takes its starting values from the version
    // in force at that moment.
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = createChart();
    const ChartAttributeValues expected = newChartAttributes(version);
    std::vector<std::string_view> differing =
        differingAttributes(body(chart).storedAttributes(), expected.refs());
    // The summary series takes the counter's first identifier.
    EXPECT_EQ(body(chart).storedAttributes().NextSeriesId, 1);
    // Taken out of the comparison because the summary series has already moved the counter on from
    // the list's value; the line above checks it by itself.
    std::erase(differing, std::string_view("NextSeriesId"));
    // The message is built only when the check fails, so front() is never called on an empty list.
    // The same holds for the check on changed further down.
    EXPECT_TRUE(differing.empty()) << "first differing: " << differing.front();
  }
}

// Ties an attribute's id to the chart setter that writes it, so that one loop can test all the
// setters alike.
struct EnumerationSetter {
  ChartAttributeId id;
  /// Calls the chart's setter; true unless it refused. Setters without an answer give true.
  std::function<bool(Chart&, int32_t)> set;
  /// Whether the setter answers whether it refused.
  bool answers = true;
};

std::vector<EnumerationSetter> enumerationSetters() {
  // The setters capture this by value, since they are called after this function has returned.
  const SetOptions quiet = SetOptions::silent();
  using Id = ChartAttributeId;
  return {
      {Id::ChartType, [=](Chart& c, int32_t v) { return c.setChartType(v, quiet); }},
      {Id::LabelType, [=](Chart& c, int32_t v) { return c.setLabelType(v, quiet); }},
      {Id::LabelLocation, [=](Chart& c, int32_t v) { return c.setLabelLocation(v, quiet); }},
      {Id::AutoSeriesSeparation,
       [=](Chart& c, int32_t v) { return c.setAutoSeriesSeparation(v, quiet); }},
      {Id::Orientation, [=](Chart& c, int32_t v) { return c.setOrientation(v, quiet); }},
      {Id::MaxSeries, [=](Chart& c, int32_t v) { return c.setMaxSeries(v, quiet); }},
      {Id::SpaceMode, [=](Chart& c, int32_t v) { return c.setSpaceMode(v, quiet); }},
      {Id::AlignDataTable, [=](Chart& c, int32_t v) { return c.setAlignDataTable(v, quiet); }},
      {Id::RadarChartScaleType,
       [=](Chart& c, int32_t v) { return c.setRadarChartScaleType(v, quiet); }},
      {Id::GaugeChartValueRepresentation,
       [=](Chart& c, int32_t v) { return c.setGaugeChartValueRepresentation(v, quiet); }},
      {Id::GaugeChartValuesScaleLabelsLocation,
       [=](Chart& c, int32_t v) { return c.setGaugeChartValuesScaleLabelsLocation(v, quiet); }},
      {Id::SplineMode, [=](Chart& c, int32_t v) { return c.setSplineMode(v, quiet); }},
      {Id::SemitransparencyMode,
       [=](Chart& c, int32_t v) { return c.setSemitransparencyMode(v, quiet); }},
      {Id::ValuesBySeriesConnection,
       [=](Chart& c, int32_t v) { return c.setValuesBySeriesConnection(v, quiet); }},
      {Id::SeriesOrderInLegend,
       [=](Chart& c, int32_t v) { return c.setSeriesOrderInLegend(v, quiet); }},
      {Id::PointsAxisValuesSource,
       [=](Chart& c, int32_t v) { return c.setPointsAxisValuesSource(v, quiet); }},
      {Id::BubbleSizeValueSource,
       [=](Chart& c, int32_t v) { return c.setBubbleSizeValueSource(v, quiet); }},
      {Id::BubbleSizing, [=](Chart& c, int32_t v) { return c.setBubbleSizing(v, quiet); }},
      {Id::BubbleChartNegativeValuesShowMode,
       [=](Chart& c, int32_t v) { return c.setBubbleChartNegativeValuesShowMode(v, quiet); }},
      {Id::PointsConnection, [=](Chart& c, int32_t v) { return c.setPointsConnection(v, quiet); }},
      {Id::BarChartPointsOrder,
       [=](Chart& c, int32_t v) { return c.setBarChartPointsOrder(v, quiet); }},
      {Id::NonnumericValueUse,
       [=](Chart& c, int32_t v) { return c.setNonnumericValueUse(v, quiet); }},
      {Id::PointsConnectionAcrossSkippedValues,
       [=](Chart& c, int32_t v) { return c.setPointsConnectionAcrossSkippedValues(v, quiet); }},
      {Id::SelectionMode, [](Chart& c, int32_t v) { return c.setSelectionMode(v), true; }, false},
      {Id::ValuesEditMode, [](Chart& c, int32_t v) { return c.setValuesEditMode(v), true; }, false},
  };
}

TEST_F(ChartAttributeSetterTest, EnumerationSettersRefuseNonItemsAndStoreItems) {
  // One pass per setter: a number outside the enumeration must leave every attribute alone, then a
  // real item must be stored and come through the binary stream.
  const std::vector<EnumerationSetter> setters = enumerationSetters();
  // Every attribute that holds an enumeration item has its setter in the table.
  EXPECT_EQ(setters.size(), std::size(kAttributeEnumerations));
  // Outside every enumeration tested; the assertion in the loop confirms that for each one before
  // the number is used.
  constexpr int32_t kNoItem = 1000;
  for (const EnumerationSetter& setter : setters) {
    // The pointer is dereferenced unchecked, so each id in the table has to have an enumeration.
    const CLSID& valueType = *attributeEnumeration(setter.id);
    SCOPED_TRACE(static_cast<int>(setter.id));
    ASSERT_FALSE(isEnumerationItem(valueType, kNoItem));
    // A new chart for each setter, so that what one setter stored cannot show up in the comparison
    // of the next.
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);

    // Holds its own copy of the values; storedAttributes looks at the live chart and would follow
    // any change.
    const ChartAttributeValues before(engine.storedAttributes());
    const bool stored = setter.set(engine, kNoItem);
    // The setters that give no answer report true even after a refusal, so for them the comparison
    // below is the only evidence.
    if (setter.answers) {
      EXPECT_FALSE(stored);
    }
    // Compares all the attributes, not just the one set, so a refused call that changed a
    // neighbouring attribute is caught too.
    const std::vector<std::string_view> changed =
        differingAttributes(before.refs(), engine.storedAttributes());
    EXPECT_TRUE(changed.empty()) << "changed: " << changed.front();

    // Chosen to differ from the current number; otherwise a setter that does nothing would pass.
    const int32_t item = otherItem(valueType, numberOf(engine.storedAttributes(), setter.id));
    EXPECT_TRUE(setter.set(engine, item));
    EXPECT_EQ(numberOf(engine.storedAttributes(), setter.id), item);
    com::ComPtr<IChart> copy = createChart();
    // The reader refuses a number that is no item, so finding the item in the copy shows that
    // setter and reader agree on it.
    test::readChartBytes(body(copy), test::writeChartBytes(engine));
    EXPECT_EQ(numberOf(body(copy).storedAttributes(), setter.id), item);
  }
}

TEST_F(ChartAttributeSetterTest, MainInterfaceSettersRefuseNonItems) {
  // The plain setters share the generated one; the first three have sequences of their own.
  const std::function<void(IChart&, int32_t)> setters[] = {
      [](IChart& c, int32_t v) { c.setChartTypeNotify(v); },
      [](IChart& c, int32_t v) { c.setOrientationNotify(v); },
      [](IChart& c, int32_t v) { c.setAutoSeriesSeparationNotify(v); },
      [](IChart& c, int32_t v) { c.setLabelTypeNotify(v); },
      [](IChart& c, int32_t v) { c.setNonnumericValueUse(v); },
  };
  for (std::size_t i = 0; i < std::size(setters); ++i) {
    SCOPED_TRACE(i);
    com::ComPtr<IChart> chart = createChart();
    const ChartAttributeValues before(body(chart).storedAttributes());
    // These setters return nothing, so a refusal shows only in the unchanged attributes. The
    // number is negative, where the test above uses one that is too large.
    setters[i](*chart, -7);
    EXPECT_TRUE(equalAttributes(before.refs(), body(chart).storedAttributes()));
  }
}

}  // namespace
}  // namespace chart
