// The sub-objects part alone, without a chart: what it holds, what a replacement hands back, the
// selection's own interface, the marks of points and the trend-line map.
#include "engine/ChartSubObjects.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "common/CountedObject.h"
#include "interactive/ChartSelectedObjectsSet.h"
#include "platform/com/Creator.h"

namespace chart {
namespace {

using test::CountedObject;

// These tests fill and empty the slots of ChartSubObjects with CountedObject instances, whose
// reference counts show who holds what at each step. A filled slot or mark holds one reference of
// its own. Replacing an object moves the old one out to the caller in a smart pointer, so its
// count falls only when that pointer goes away.
TEST(ChartSubObjectsTest, StartsEmptyAndAnswersNullOutsideItsSlots) {
  const ChartSubObjects part;
  // The bound is inclusive on purpose: the last index is one past the final slot and must answer
  // null as well.
  for (std::size_t i = 0; i <= ChartSubObjects::kScaleCount; ++i) EXPECT_EQ(part.scale(i), nullptr);
  EXPECT_EQ(part.valuesAxis(), nullptr);
  EXPECT_EQ(part.palette(), nullptr);
  EXPECT_EQ(part.references(SubObjectReferences::OverlayValueLines), nullptr);
  EXPECT_EQ(part.selectedObjectsSet(), nullptr);
  EXPECT_TRUE(part.markedPointBands().empty());
  EXPECT_TRUE(part.trendlines().empty());
  // A scale beyond the four is not taken: the caller keeps it.
  ChartSubObjects writable;
  EXPECT_EQ(writable.replaceScale(ChartSubObjects::kScaleCount, nullptr), nullptr);
}

TEST(ChartSubObjectsTest, AReplacementHoldsTheNewObjectAndHandsBackTheOld) {
  // The order matters: kinds[k] is paired with first[k] throughout, which makes first[3] the
  // object of PointsBands.
  const SubObjectReferences kinds[] = {
      SubObjectReferences::ValuesLines,       SubObjectReferences::ValuesBands,
      SubObjectReferences::PointsLines,       SubObjectReferences::PointsBands,
      SubObjectReferences::OverlayPointBands, SubObjectReferences::OverlayPointLines,
      SubObjectReferences::OverlayValueLines,
  };
  ChartSubObjects part;
  CountedObject first[std::size(kinds)];
  CountedObject second;
  for (std::size_t k = 0; k < std::size(kinds); ++k) {
    SCOPED_TRACE(static_cast<int>(k));
    // The slot was empty, so null comes back and the one reference counted next is the slot's.
    EXPECT_EQ(part.replaceReferences(kinds[k], com::ComPtr<IUnknown>(&first[k])), nullptr);
    EXPECT_EQ(first[k].references(), 1);
  }
  // Each kind has a slot of its own.
  for (std::size_t k = 0; k < std::size(kinds); ++k)
    EXPECT_EQ(part.references(kinds[k]), &first[k]);
  {
    // The inner block limits the life of old, which holds the last reference to first[3]; the
    // count can reach 0 only after the block ends.
    com::ComPtr<IUnknown> old =
        part.replaceReferences(SubObjectReferences::PointsBands, com::ComPtr<IUnknown>(&second));
    EXPECT_EQ(old.get(), &first[3]);
    EXPECT_EQ(part.references(SubObjectReferences::PointsBands), &second);
  }
  EXPECT_EQ(first[3].references(), 0) << "the part lets go of what it handed back";
  EXPECT_EQ(part.replaceGaugeQualityBands(com::ComPtr<IUnknown>(&second)), nullptr);
  EXPECT_EQ(part.replaceCommonSettings(com::ComPtr<IUnknown>(&second)), nullptr);
  // One reference each for the PointsBands slot, the gauge quality bands and the common settings.
  EXPECT_EQ(second.references(), 3);
  // Null empties the slot. The returned pointer is a temporary that ends with this statement,
  // which brings the count from 3 down to 2.
  EXPECT_EQ(part.replaceCommonSettings(nullptr).get(), &second);
  EXPECT_EQ(second.references(), 2);
}

// Any object can be the selection, but the typed access answers null unless that object really is
// a selection set.
TEST(ChartSubObjectsTest, TheSelectionAnswersItsSetOnlyWhenItIsOne) {
  ChartSubObjects part;
  CountedObject plain;
  part.setSelectedObjects(com::ComPtr<IUnknown>(&plain));
  EXPECT_EQ(part.selectedObjects(), &plain);
  EXPECT_EQ(part.selectedObjectsSet(), nullptr);
  com::ComPtr<ChartSelectedObjects> set =
      com::makeObject<ChartSelectedObjectsSet, ChartSelectedObjects>();
  part.setSelectedObjects(com::ComPtr<IUnknown>(set.get()));
  // Setting a new selection released the earlier one.
  EXPECT_EQ(plain.references(), 0);
  ASSERT_EQ(part.selectedObjectsSet(), set.get());
  // Added through the part and looked up through the test's own pointer, which proves that both
  // reach the same object.
  part.selectedObjectsSet()->addPoint(7);
  EXPECT_TRUE(set->containsPoint(7));
}

TEST(ChartSubObjectsTest, MarksOfPointsKeepEveryItemUntilCleared) {
  ChartSubObjects part;
  CountedObject band;
  CountedObject line;
  part.markPointBand(2, &band);
  // The same mark again is kept as a second entry with a reference of its own, hence the count of
  // 2 below.
  part.markPointBand(2, &band);
  part.markPointBand(5, nullptr);
  part.markPointLine(1, &line);
  ASSERT_EQ(part.markedPointBands().size(), 2u) << "a null item marks nothing";
  EXPECT_EQ(part.markedPointBands().count(2), 2u);
  EXPECT_EQ(band.references(), 2);
  part.clearMarkedPointBands();
  EXPECT_TRUE(part.markedPointBands().empty());
  EXPECT_EQ(part.markedPointLines().size(), 1u) << "the line marks stay";
  part.markPointBand(3, &band);
  // Clears bands and lines together, unlike the call above, which left the line mark in place.
  part.clearPointMarks();
  EXPECT_TRUE(part.markedPointBands().empty());
  EXPECT_TRUE(part.markedPointLines().empty());
  EXPECT_EQ(band.references() + line.references(), 0);
}

TEST(ChartSubObjectsTest, TheTrendlineMapIsWrittenThroughItsEditView) {
  ChartSubObjects part;
  CountedObject collection;
  part.editTrendlines()[12] = com::ComPtr<IUnknown>(&collection);
  // Fatal, because at() below raises for a key that is not there.
  ASSERT_EQ(part.trendlines().count(12), 1u);
  EXPECT_EQ(part.trendlines().at(12).get(), &collection);
  // Erasing the entry drops the map's reference, the only one there was.
  part.editTrendlines().erase(12);
  EXPECT_EQ(collection.references(), 0);
}

}  // namespace
}  // namespace chart
