// The list forms of Gantt points, series and their stores: round trips, the older forms, and
// damaged streams, which are refused and leave the store as it was.
#include <gtest/gtest.h>

#include <functional>

#include "GanttItemTestSupport.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {
namespace {

using test::GanttItemTest;

// The lowest byte of a colour value is red, the next one green.
const core::Color kRed(0x0000FFu);
const core::Color kGreen(0x00FF00u);

core::KyPicture samplePicture() {
  core::KyPicture picture;
  picture.setData({1, 2, 3, 4}, core::kPictureFormatPng);
  return picture;
}

/// Bytes written by write into a fresh storage.
std::vector<uint8_t> written(
    const std::function<void(core::IOutPersistenceStorage&, core::ListOutStream&)>& write) {
  // The callback gets the storage as well as its list stream, because items write themselves to
  // the storage while plain values go to the stream. Both end up in the same bytes, in the order
  // of the calls.
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  write(*storage, *storage->getListStream());
  return storage->takeBytes();
}

// Calls fromStream directly, so a test can read into a single item as well as into a whole store.
void readInto(IUnknown* object, std::vector<uint8_t> bytes) {
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  com::queryInterface<BinarySerializable>(object)->fromStream(storage.get(), 0);
}

// Sets a different attribute on each of several points, writes the store, reads it into an empty
// one and compares. Points a, a1 and the unnamed third get the ids 1, 2 and 3.
TEST_F(GanttItemTest, APointStoreReadBackIsTheStoreThatWasWritten) {
  com::ComPtr<IChartItem> a = m_points->addItem(0);
  com::ComPtr<IChartItem> a1 = m_points->addItem(a->getId());
  m_points->addItem(0);
  a->setValue(core::GenericValue(core::Value(u"alpha")));
  a->setColorPriority(true);
  a1->setColor(kRed);
  pointOf(a1.get())->setTextColor(kGreen);
  pointOf(a1.get())->setPicture(samplePicture());
  pointOf(a1.get())->setFont(core::Font(core::FontKind::Style, -31));
  m_points->setExpanded(a->getId(), true, false);
  m_points->setAutoText(false);
  m_points->setCollapsedSubstituteMode(true);
  const std::vector<uint8_t> bytes = test::saveBytes(m_points.get());

  com::ComPtr<IChartItemStore> copy = com::makeObject<GanttChartPointStore, IChartItemStore>();
  ASSERT_EQ(test::loadBytes(copy.get(), bytes), S_OK);
  // Equal bytes from the copy cover every written field at once, including those that the getters
  // below do not ask for.
  EXPECT_EQ(test::saveBytes(copy.get()), bytes);
  com::ComPtr<IChartItem> b1 = copy->getItem(a1->getId());
  ASSERT_TRUE(b1);
  EXPECT_EQ(b1->getColor(), kRed);
  EXPECT_EQ(pointOf(b1.get())->getTextColor(), kGreen);
  EXPECT_EQ(pointOf(b1.get())->getPicture(), samplePicture());
  EXPECT_EQ(b1->getLevel(), 1u);
  EXPECT_TRUE(copy->getItem(a->getId())->getColorPriority());
  EXPECT_FALSE(copy->isAutoText());
  EXPECT_TRUE(copy->isCollapsedSubstituteMode());
  // The next id survives the stream too: after 1, 2 and 3 comes 4.
  EXPECT_EQ(copy->addItem(0)->getId(), 4u);
}

TEST_F(GanttItemTest, ASeriesStoreRoundTripKeepsHatchFlagsAndColours) {
  com::ComPtr<IChartItem> series = m_series->addItem(0);
  // Only one of the two flags is set, so that flags swapped in the stream would be noticed.
  seriesOf(series.get())->setOverlappedIntervalsHatch(true);
  seriesOf(series.get())->setBetweenIntervalsHatchColor(kRed);
  const std::vector<uint8_t> bytes = test::saveBytes(m_series.get());
  com::ComPtr<IChartItemStore> copy = com::makeObject<GanttChartSeriesStore, IChartItemStore>();
  ASSERT_EQ(test::loadBytes(copy.get(), bytes), S_OK);
  com::ComPtr<IChartItem> read = copy->getItem(series->getId());
  EXPECT_TRUE(seriesOf(read.get())->getOverlappedIntervalsHatch());
  EXPECT_FALSE(seriesOf(read.get())->getBetweenIntervalsHatch());
  EXPECT_EQ(seriesOf(read.get())->getBetweenIntervalsHatchColor(), kRed);
}

TEST_F(GanttItemTest, IdsOfTwoToTheThirtyFirstAndAboveSurviveTheStream) {
  // 2^31 is the first id that turns negative when taken for a signed 32-bit number, so a signed
  // step in writing, reading or counting would lose it or break the next id.
  com::queryInterface<ChartItemStoreAccess>(m_points.get())->setNextId(0x80000000u);
  const uint32_t id = m_points->addItem(0)->getId();
  ASSERT_EQ(id, 0x80000000u);
  com::ComPtr<IChartItemStore> copy = com::makeObject<GanttChartPointStore, IChartItemStore>();
  ASSERT_EQ(test::loadBytes(copy.get(), test::saveBytes(m_points.get())), S_OK);
  EXPECT_TRUE(copy->getItem(id));
  EXPECT_EQ(copy->addItem(0)->getId(), 0x80000001u);
}

// Builds the version 1 form by hand: the version, the item part common to chart items, then the
// two hatch flags and the hatch colour.
TEST_F(GanttItemTest, AVersionOneSeriesListCarriesItsHatchSettingsAfterTheItemList) {
  com::ComPtr<IChartItem> source = m_series->addItem(0);
  const std::vector<uint8_t> bytes =
      written([&](core::IOutPersistenceStorage& storage, core::ListOutStream& stream) {
        stream.putBeginOfList();
        stream.put(int32_t{1});
        // The qualified call skips the series' own override and writes only the part of the
        // ChartItem base.
        static_cast<GanttChartSeries*>(source.get())->ChartItem::toStream(&storage, 0);
        stream.put(true);
        stream.put(true);
        core::to_stream(stream, kRed);
        stream.putEndOfList();
      });
  com::ComPtr<IChartItem> series = com::makeObject<GanttChartSeries, IChartItem>();
  // The item part refers to its colour by an index into the store's table, so the series must be
  // attached to the store that source belongs to before it is read.
  series->setStore(m_series.get());
  readInto(series.get(), bytes);
  EXPECT_TRUE(seriesOf(series.get())->getOverlappedIntervalsHatch());
  EXPECT_TRUE(seriesOf(series.get())->getBetweenIntervalsHatch());
  EXPECT_EQ(seriesOf(series.get())->getBetweenIntervalsHatchColor(), kRed);
  EXPECT_EQ(series->getColor(), source->getColor());
  // The series was attached by hand and not added, so it is detached by hand as well.
  series->setStore(nullptr);
}

/// A point store list {outer, body} with a root and one top-level point (id 1) holding colour
/// index 1; body version bodyVersion; pairs, when given, is written as the two-colour table.
std::vector<uint8_t> pointStoreList(int32_t outer, int32_t bodyVersion,
                                    const ChartItemColors* pairs) {
  // The inner list holds its version, a flag, the number of items, each id followed by its item,
  // the colour table if there is one, and the flags its version has.
  return written([&](core::IOutPersistenceStorage& storage, core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(outer);
    stream.putBeginOfList();
    stream.put(bodyVersion);
    stream.put(false);
    stream.put(uint32_t{2});
    for (uint32_t id : {0u, 1u}) {
      stream.put(id);
      com::ComPtr<IChartItem> item = com::makeObject<GanttChartPoint, IChartItem>();
      item->setId(id);
      // The root, id 0, has point 1 as its first and last child; the point has no children. These
      // links have to agree with the ids written before the items.
      item->setFirstChildId(id == 0 ? 1 : 0);
      item->setLastChildId(id == 0 ? 1 : 0);
      item->setLevel(id == 0 ? ChartItem::kRootLevel : 0);
      // With a table the root uses record 0 and the point record 1; without one both refer to
      // record 0.
      com::queryInterface<ChartItemColorRef>(item.get())->setColorId(pairs ? id : 0);
      com::queryInterface<BinarySerializable>(item.get())->toStream(&storage, 0);
    }
    // The table follows the items, so a reader meets colour indexes before the records they point
    // to.
    if (pairs) pairs->toStream(stream);
    // The trailing flags grew with the version: version 0 has none, version 1 the first, version 2
    // and later both.
    if (bodyVersion >= 1) stream.put(false);
    if (bodyVersion >= 2) stream.put(true);
    stream.putEndOfList();
    stream.putEndOfList();
  });
}

TEST_F(GanttItemTest, AnOlderPointStoreWithTwoColourRecordsGetsAutomaticBackAndTextColours) {
  // Record 0 is the default pair for the root, record 1 the red and green pair that point 1 refers
  // to.
  ChartItemColors pairs;
  pairs.intern(ChartItemColorPair{});
  pairs.intern(ChartItemColorPair{kRed, kGreen});
  readInto(m_points.get(), pointStoreList(0, 3, &pairs));
  com::ComPtr<IChartItem> point = m_points->getItem(1);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->getColor(), kRed);
  EXPECT_EQ(point->getSecondColor(), kGreen);
  EXPECT_TRUE(pointOf(point.get())->getBackColor().isAutomatic());
  EXPECT_TRUE(pointOf(point.get())->getTextColor().isAutomatic());
  // Each old pair became one record of four colours, so two pairs give two records and the indexes
  // in the items stay valid.
  EXPECT_EQ(pointColors().colorCount(), 2u);
  EXPECT_FALSE(m_points->isAutoText());
}

TEST_F(GanttItemTest, ABodyOfVersionZeroLeavesTheStoreFlagsAsTheyWere) {
  // Both flags are set before reading. A version 0 body carries neither, so any change afterwards
  // would come from the reader itself.
  m_points->setAutoText(false);
  m_points->setCollapsedSubstituteMode(true);
  readInto(m_points.get(), pointStoreList(1, 0, nullptr));
  EXPECT_TRUE(m_points->getItem(1));
  EXPECT_FALSE(m_points->isAutoText());
  EXPECT_TRUE(m_points->isCollapsedSubstituteMode());
}

TEST_F(GanttItemTest, ABodyWithoutItemsGivesAStoreWithAFreshRoot) {
  // This point must be gone after the read, and its id free again.
  m_points->addItem(0);
  const std::vector<uint8_t> bytes =
      written([](core::IOutPersistenceStorage&, core::ListOutStream& stream) {
        stream.putBeginOfList();
        stream.put(int32_t{1});
        stream.putBeginOfList();
        stream.put(int32_t{2});
        stream.put(false);
        // Zero items means that not even the root is in the stream, so the store has to make one
        // itself. The addItem below depends on that root and gets id 1.
        stream.put(uint32_t{0});
        stream.put(true);
        stream.put(false);
        stream.putEndOfList();
        stream.putEndOfList();
      });
  readInto(m_points.get(), bytes);
  EXPECT_TRUE(m_points->isEmpty());
  EXPECT_EQ(m_points->addItem(0)->getId(), 1u);
}

// Three kinds of damage, each read into a store that already holds good content. The load has to
// fail, and the store must afterwards write exactly the bytes it was loaded from.
TEST_F(GanttItemTest, DamagedStoreListsAreRefusedAndLeaveTheStoreAsItWas) {
  com::ComPtr<IChartItem> point = m_points->addItem(0);
  point->setColor(kRed);
  const std::vector<uint8_t> good = test::saveBytes(m_points.get());

  std::vector<uint8_t> truncated(good.begin(),
                                 good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  // Only the last byte is missing, so the fault shows after the items have been read. A reader
  // that changed the store while reading would be caught by this case.
  std::vector<uint8_t> outerUnclosed(good.begin(), good.end() - 1);
  // Index 99 has no record in the table; the list is well formed but the point's colour cannot be
  // resolved. The good bytes were saved before this.
  com::queryInterface<ChartItemColorRef>(point.get())->setColorId(99);
  const std::vector<uint8_t> foreignColor = test::saveBytes(m_points.get());
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {{"truncated", truncated},
               {"outer list unclosed", outerUnclosed},
               {"colour index", foreignColor}};

  com::ComPtr<IChartItemStore> target = com::makeObject<GanttChartPointStore, IChartItemStore>();
  // One target serves all the cases, so content damaged by one of them could not hide from the
  // comparison.
  ASSERT_EQ(test::loadBytes(target.get(), good), S_OK);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(test::loadBytes(target.get(), c.bytes), S_OK);
    EXPECT_EQ(test::saveBytes(target.get()), good);
  }
}

}  // namespace
}  // namespace chart
