// A chart's four reference collections in the chart's binary form and in a chart copy.
#include "ReferenceTestSupport.h"
#include "engine/ChartStreamTestSupport.h"

namespace chart::test {
namespace {

using ReferenceChartStreamTest = ReferenceTest;

// Holds all four collections through their common interface. The pointers are owning, so a
// collection taken from here can be used after the chart itself is gone.
struct ChartCollections {
  com::ComPtr<IReferenceItemCollection> valuesLines, valuesBands, pointsLines, pointsBands;
};

// The initializers follow the order in which the members are declared. All four have the same
// type, so the compiler would not notice two of them being swapped.
ChartCollections collectionsOf(IChart& chart) {
  return {com::queryInterface<IReferenceItemCollection>(chart.getValuesReferenceLines()),
          com::queryInterface<IReferenceItemCollection>(chart.getValuesReferenceBands()),
          com::queryInterface<IReferenceItemCollection>(chart.getPointsReferenceLines()),
          com::queryInterface<IReferenceItemCollection>(chart.getPointsReferenceBands())};
}

// Checks that the content is equal but belongs to the second chart: each collection points back to
// that chart, and each item to its own collection. Axis kind is 0 for values and 1 for points. The
// source needs at least one points line whose value is a point index.
void expectSameReferences(IChart& expected, IChart& actual) {
  ChartCollections a = collectionsOf(expected);
  ChartCollections b = collectionsOf(actual);
  struct Pair {
    const char* name;
    IReferenceItemCollection* expected;
    IReferenceItemCollection* actual;
    int32_t axisKind;
  };
  const Pair pairs[] = {{"values lines", a.valuesLines.get(), b.valuesLines.get(), 0},
                        {"values bands", a.valuesBands.get(), b.valuesBands.get(), 0},
                        {"points lines", a.pointsLines.get(), b.pointsLines.get(), 1},
                        {"points bands", a.pointsBands.get(), b.pointsBands.get(), 1}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    // A fatal check leaves only this helper and not the calling test. It is here because the lines
    // below use both pointers without asking again.
    ASSERT_TRUE(p.expected && p.actual);
    EXPECT_EQ(p.actual->count(), p.expected->count());
    EXPECT_TRUE(com::queryInterface<ValueComparison>(p.actual)->isEqualTo(p.expected, nullptr,
                                                                          core::LocaleKeySet()));
    EXPECT_EQ(p.actual->chart(), &actual);
    for (uint32_t i = 0; i < p.actual->count(); ++i) {
      EXPECT_EQ(p.actual->item(static_cast<int32_t>(i))->owner(), p.actual);
      EXPECT_EQ(p.actual->item(static_cast<int32_t>(i))->axisKind(), p.axisKind);
    }
  }
  com::ComPtr<IReferenceLine> pointLine =
      com::queryInterface<IReferenceLine>(b.pointsLines->item(0));
  EXPECT_TRUE(pointLine->valueIsPoint());
}

TEST_F(ReferenceChartStreamTest, TheFourCollectionsRoundTripThroughTheChartsBinaryForm) {
  com::ComPtr<IChart> source = createChart();
  test::ChartBuilder(body(source)).data(2, 3);
  fillReferenceItems(*source);
  const std::vector<uint8_t> bytes = writeChartBytes(body(source));

  com::ComPtr<IChart> target = createChart();
  // Items the target had before are replaced.
  collectionsOf(*target).valuesLines->add();
  collectionsOf(*target).pointsBands->add();
  collectionsOf(*target).pointsBands->add();
  collectionsOf(*target).pointsBands->add();
  readChartBytes(body(target), bytes);
  expectSameReferences(*source, *target);
  // Saving the loaded chart must give the same bytes again, which also covers data that the
  // comparison of the collections does not look at.
  EXPECT_EQ(writeChartBytes(body(target)), bytes);
}

TEST_F(ReferenceChartStreamTest, ADamagedChartStreamLeavesTheCollectionsAsTheyWere) {
  com::ComPtr<IChart> source = createChart();
  fillReferenceItems(*source);
  const std::vector<uint8_t> bytes = writeChartBytes(body(source));

  com::ComPtr<IChart> target = createChart();
  com::ComPtr<IReferenceLine> kept =
      com::queryInterface<IReferenceLine>(collectionsOf(*target).valuesLines->add());
  // The value 42 and the pointer mark this line. After the failed read the collection must still
  // hold the same object, not an equal one made anew.
  kept->setValue(core::GenericValue(42));
  const std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 40);
  EXPECT_THROW(readChartBytes(body(target), truncated), core::Exception);
  ChartCollections c = collectionsOf(*target);
  ASSERT_EQ(c.valuesLines->count(), 1u);
  EXPECT_EQ(c.valuesLines->item(0), com::queryInterface<IReferenceItem>(kept.get()).get());
  // The counts are unsigned, so a sum of zero means that each of the three collections is empty
  // and nothing from the damaged stream got in.
  EXPECT_EQ(c.valuesBands->count() + c.pointsLines->count() + c.pointsBands->count(), 0u);
}

TEST_F(ReferenceChartStreamTest, ACopiedChartHasEqualCollectionsOfItsOwn) {
  com::ComPtr<IChart> source = createChart();
  test::ChartBuilder(body(source)).data(2, 3);
  fillReferenceItems(*source);
  com::ComPtr<IChart> target = createChart();
  collectionsOf(*target).valuesBands->add();
  target->copyFrom(source.get());
  expectSameReferences(*source, *target);
  // Equal content is not enough for a copy. The items must be separate objects, or a change in one
  // chart would show up in the other.
  EXPECT_NE(collectionsOf(*target).valuesLines->item(0),
            collectionsOf(*source).valuesLines->item(0));
}

// A collection and its line are held beyond the block in which the chart lives. The collection
// then reports a null chart, while the line still takes values from the model and from a script.
TEST_F(ReferenceChartStreamTest, CollectionsAScriptKeepsOutliveTheirChart) {
  com::ComPtr<IReferenceItemCollection> lines;
  com::ComPtr<IReferenceItem> line;
  {
    com::ComPtr<IChart> chart = createChart();
    lines = collectionsOf(*chart).valuesLines;
    line = com::ComPtr<IReferenceItem>(lines->add());
  }
  EXPECT_EQ(lines->chart(), nullptr);
  // Nothing of the chart is reached any more.
  com::queryInterface<IReferenceLine>(line.get())->setValue(core::GenericValue(0));
  driver().set(valueOf(line.get()), u"Value", core::Value(5));
  // The line has the script's 5, which replaced the 0 set before it. The presentation puts a
  // separator after each item, even after the last one.
  EXPECT_EQ(utf8(lines->presentation()), "5; ");
}

}  // namespace
}  // namespace chart::test
