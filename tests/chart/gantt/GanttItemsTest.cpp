// Gantt points and series in their stores: colour records shared through the stores' colour
// tables, attaching and copying, automatic texts and the tree.
#include <gtest/gtest.h>

#include "GanttItemTestSupport.h"

namespace chart {
namespace {

using test::GanttItemTest;

const core::Color kRed(0x0000FFu);
const core::Color kGreen(0x00FF00u);
const core::Color kBlue(0xFF0000u);

// An item holds only the index of a record with all four colours. Setting one colour therefore
// looks up or adds a whole record, and does not edit the one in use.
TEST_F(GanttItemTest, PointsWithEqualColoursShareOneRecordAndAChangeMovesOnlyOne) {
  com::ComPtr<IChartItem> a = m_points->addItem(0);
  com::ComPtr<IChartItem> b = m_points->addItem(0);
  // The colours are set one at a time, so each point passes through several records before both
  // arrive at the same one.
  for (IChartItem* item : {a.get(), b.get()}) {
    item->setColor(kRed);
    item->setSecondColor(kGreen);
    pointOf(item)->setBackColor(kBlue);
    pointOf(item)->setTextColor(kGreen);
  }
  EXPECT_EQ(colorIndex(a.get()), colorIndex(b.get()));
  const uint32_t count = pointColors().colorCount();

  pointOf(a.get())->setTextColor(kRed);
  EXPECT_NE(colorIndex(a.get()), colorIndex(b.get()));
  // The change adds exactly one record: the old one stays for b, which still uses it.
  EXPECT_EQ(pointColors().colorCount(), count + 1);
  EXPECT_EQ(pointOf(a.get())->getTextColor(), kRed);
  EXPECT_EQ(pointOf(b.get())->getTextColor(), kGreen);
  EXPECT_EQ(b->getColor(), kRed);
  EXPECT_EQ(pointOf(b.get())->getBackColor(), kBlue);
}

// A colour index means something only in the table of its own store. On a move the point has to
// take its colours along and enter them in the new table, or the old index would point at some
// other record or at none.
TEST_F(GanttItemTest, APointKeepsItsFourColoursWhenItMovesToAnotherStore) {
  com::ComPtr<IChartItem> point = m_points->addItem(0);
  point->setColor(kRed);
  point->setSecondColor(kGreen);
  pointOf(point.get())->setBackColor(kBlue);
  pointOf(point.get())->setTextColor(kGreen);
  com::ComPtr<IChartItemStore> other = com::makeObject<GanttChartPointStore, IChartItemStore>();
  point->setStore(other.get());
  EXPECT_EQ(point->getColor(), kRed);
  EXPECT_EQ(point->getSecondColor(), kGreen);
  EXPECT_EQ(pointOf(point.get())->getBackColor(), kBlue);
  EXPECT_EQ(pointOf(point.get())->getTextColor(), kGreen);
  point->setStore(nullptr);
}

TEST_F(GanttItemTest, NewItemsStartWithTheirDocumentedAttributes) {
  com::ComPtr<IChartItem> fresh = com::makeObject<GanttChartPoint, IChartItem>();
  // Attached directly instead of through addItem, so what is read here is what the point itself
  // starts with.
  fresh->setStore(m_points.get());
  EXPECT_TRUE(pointOf(fresh.get())->getBackColor().isAutomatic());
  EXPECT_TRUE(pointOf(fresh.get())->getTextColor().isAutomatic());
  EXPECT_TRUE(pointOf(fresh.get())->getFont().isAutomatic());
  EXPECT_TRUE(pointOf(fresh.get())->getPicture().isEmpty());
  fresh->setStore(nullptr);

  com::ComPtr<IChartItem> series = m_series->addItem(0);
  EXPECT_FALSE(seriesOf(series.get())->getOverlappedIntervalsHatch());
  EXPECT_FALSE(seriesOf(series.get())->getBetweenIntervalsHatch());
  EXPECT_EQ(seriesOf(series.get())->getBetweenIntervalsHatchColor().kind(),
            core::ColorKind::Absolute);
  EXPECT_EQ(series->getLevel(), 0u);
  // Level counts from 0 for top-level items, so the child of a level 0 series is at level 1.
  EXPECT_EQ(m_series->addItem(series->getId())->getLevel(), 1u);
}

// Shows where each attribute lives: colours in the store's table, font, picture and hatch flags in
// the item.
TEST_F(GanttItemTest, WithoutAStoreColoursReadAsDefaultAndIgnoreWritesButTheRestWorks) {
  com::ComPtr<IChartItem> point = com::makeObject<GanttChartPoint, IChartItem>();
  pointOf(point.get())->setBackColor(kRed);
  point->setColor(kRed);
  // Without a table the writes above had nowhere to go, so the default colour comes back and no
  // error is raised.
  EXPECT_EQ(pointOf(point.get())->getBackColor(), core::Color());
  EXPECT_EQ(point->getColor(), core::Color());
  const core::Font font(core::FontKind::Style, -31);
  pointOf(point.get())->setFont(font);
  EXPECT_EQ(pointOf(point.get())->getFont(), font);

  com::ComPtr<IChartItem> series = com::makeObject<GanttChartSeries, IChartItem>();
  seriesOf(series.get())->setBetweenIntervalsHatch(true);
  EXPECT_TRUE(seriesOf(series.get())->getBetweenIntervalsHatch());
  // The hatch setting is one bit of the item's flags, so it needs no store and shows in getFlags.
  EXPECT_EQ(series->getFlags() & GanttChartSeries::kBetweenIntervalsHatchFlag,
            GanttChartSeries::kBetweenIntervalsHatchFlag);
}

TEST_F(GanttItemTest, APointCopiesOnlyFromAnotherPoint) {
  com::ComPtr<IChartItem> source = m_points->addItem(0);
  pointOf(source.get())->setFont(core::Font(core::FontKind::Style, -31));
  source->setText(core::LocalWString(u"en", tql::WString(u"A")));
  com::ComPtr<IChartItem> copy = com::makeObject<GanttChartPoint, IChartItem>();
  // The copy has no store, so assign takes over the id and the bare colour index.
  copy->assign(source.get());
  EXPECT_EQ(copy->getId(), source->getId());
  EXPECT_EQ(pointOf(copy.get())->getFont(), pointOf(source.get())->getFont());
  // Indexes are compared and not colours, because without a store the copy would read every colour
  // as the default.
  EXPECT_EQ(colorIndex(copy.get()), colorIndex(source.get()));

  com::ComPtr<IChartItem> untouched = com::makeObject<GanttChartPoint, IChartItem>();
  // A series is not a point, so assign leaves the target alone and its id stays 0.
  untouched->assign(m_series->addItem(0).get());
  EXPECT_EQ(untouched->getId(), 0u);
}

// Covers the ways to a plain look, by setters and by copying, and the copy in the other direction.
// A point that skipped default values when copying would keep its old font or picture.
TEST_F(GanttItemTest, APointsFontAndPictureGoBackToTheDefaultsWhenSetOrCopiedSo) {
  const core::Font font(core::FontKind::Style, -31);
  core::KyPicture picture;
  picture.setData({1, 2}, core::kPictureFormatPng);
  auto dressed = [&] {
    com::ComPtr<IChartItem> point = m_points->addItem(0);
    pointOf(point.get())->setFont(font);
    pointOf(point.get())->setPicture(picture);
    return point;
  };
  auto expectLook = [&](IChartItem* point, const core::Font& wantedFont,
                        const core::KyPicture& wantedPicture) {
    EXPECT_EQ(pointOf(point)->getFont(), wantedFont);
    EXPECT_EQ(pointOf(point)->getPicture(), wantedPicture);
  };
  expectLook(m_points->addItem(0).get(), core::Font(), core::KyPicture());
  expectLook(dressed().get(), font, picture);

  com::ComPtr<IChartItem> reset = dressed();
  pointOf(reset.get())->setFont(core::Font());
  pointOf(reset.get())->setPicture(core::KyPicture());
  expectLook(reset.get(), core::Font(), core::KyPicture());

  com::ComPtr<IChartItem> plainCopy = dressed();
  // The source has neither font nor picture, and the target must lose the ones it had.
  plainCopy->assign(m_points->addItem(0).get());
  expectLook(plainCopy.get(), core::Font(), core::KyPicture());

  // The other direction: a plain point takes over the font and picture of a dressed one.
  com::ComPtr<IChartItem> dressedCopy = m_points->addItem(0);
  dressedCopy->assign(dressed().get());
  expectLook(dressedCopy.get(), font, picture);
}

TEST_F(GanttItemTest, CompactingDropsUnusedRecordsAndRenumbersInOrderOfFirstUse) {
  com::ComPtr<IChartItem> a = m_points->addItem(0);
  com::ComPtr<IChartItem> b = m_points->addItem(0);
  a->setColor(kRed);
  b->setColor(kGreen);
  // Going to blue and back to red leaves the blue record unused. The fresh, red, green and blue
  // records make at least four, which is why more than three are expected before compacting.
  a->setColor(kBlue);
  a->setColor(kRed);
  ASSERT_GT(pointColors().colorCount(), 3u);
  m_points->compactColors();
  // The root (id 0) comes first with the fresh record, then a and b.
  EXPECT_EQ(pointColors().colorCount(), 3u);
  // Compacting renumbers the records, so the indexes held by the items must be rewritten with
  // them; the colours read afterwards show that both still fit together.
  EXPECT_EQ(colorIndex(a.get()), 1u);
  EXPECT_EQ(colorIndex(b.get()), 2u);
  EXPECT_EQ(a->getColor(), kRed);
  EXPECT_EQ(b->getColor(), kGreen);
}

TEST_F(GanttItemTest, RecordsThatDifferInTheLastColourAreDifferentAndClearingRestartsAtZero) {
  GanttItemColors first;
  GanttItemColors second;
  // Only the last of the four colours differs, so a comparison that stopped before it would give
  // both the same index.
  second.textColor = kRed;
  const uint32_t i = pointColors().internColors(first);
  const uint32_t j = pointColors().internColors(second);
  EXPECT_NE(i, j);
  EXPECT_EQ(pointColors().internColors(second), j);
  pointColors().clearColors();
  // The same colours had a different index from the first record before; in the cleared table they
  // are the first and get 0.
  EXPECT_EQ(pointColors().internColors(second), 0u);
}

TEST_F(GanttItemTest, StoresNameTheirItemsAndWrapSampleTextsInAngleBrackets) {
  // The store has its root from the start, but the root does not count as content.
  EXPECT_TRUE(m_points->isEmpty());
  EXPECT_EQ(text(*m_points->addItem(0)), "Point 1");
  EXPECT_EQ(text(*m_series->addItem(0)), "Series 1");
  com::ComPtr<IChartItemStore> sample = com::makeObject<GanttChartPointStore, IChartItemStore>();
  // Set before the item is added, because the brackets belong to the text that the new item gets.
  sample->setSampleData(true);
  sample->setLanguageContext(m_context.get());
  EXPECT_EQ(text(*sample->addItem(0)), "<Point 1>");
  // There is no item 77 to hang the new one under: the result is null, and the next check shows
  // that nothing was added at the top level instead.
  EXPECT_FALSE(m_points->addItem(77));
  EXPECT_EQ(m_points->getChildCount(0), 1u);
}

TEST_F(GanttItemTest, RemovedIdsAreNotReusedWhileTheCounterHasRoom) {
  for (int i = 0; i < 5; ++i) m_points->addItem(0);
  // Removes the item with the highest id. The counter does not step back, so the next id is 6 and
  // not 5 again.
  m_points->removeItem(5);
  EXPECT_EQ(m_points->addItem(0)->getId(), 6u);
}

// Ids 1 to 7 less 3 to 6 leave 1, 2 and 7, so ids and positions no longer match. A copy that
// numbered its items afresh, or took the next id from their number, would give 4 where 8 is
// expected.
TEST_F(GanttItemTest, ACopiedStoreHasTheSameIdsColoursAndNextId) {
  for (int i = 0; i < 7; ++i) m_points->addItem(0);
  for (uint32_t id : {3u, 4u, 5u, 6u}) m_points->removeItem(id);
  m_points->getItem(2)->setColor(kRed);
  pointOf(m_points->getItem(7).get())->setBackColor(kBlue);

  com::ComPtr<IChartItemStore> copy = com::makeObject<GanttChartPointStore, IChartItemStore>();
  copy->assign(m_points.get());
  EXPECT_EQ(copy->getChildCount(0), 3u);
  for (uint32_t id : {1u, 2u, 7u}) {
    SCOPED_TRACE(id);
    com::ComPtr<IChartItem> item = copy->getItem(id);
    ASSERT_TRUE(item);
    // The copied items belong to the copy, so their colour indexes are resolved in its table and
    // no longer in that of the source.
    EXPECT_EQ(item->getStore(), copy.get());
    EXPECT_EQ(item->getColor(), m_points->getItem(id)->getColor());
    EXPECT_EQ(pointOf(item.get())->getBackColor(),
              pointOf(m_points->getItem(id).get())->getBackColor());
  }
  EXPECT_EQ(copy->addItem(0)->getId(), 8u);
}

TEST_F(GanttItemTest, StoresHandOutTheirOwnCollectionClasses) {
  // Both stores are used through the same interface; only the type id of the collection tells
  // which item type it is for.
  com::ComPtr<core::IValue> points =
      com::queryInterface<core::IValue>(m_points->getItemCollection(0).get());
  com::ComPtr<core::IValue> series =
      com::queryInterface<core::IValue>(m_series->getItemCollection(0).get());
  ASSERT_TRUE(points && series);
  EXPECT_EQ(points->getTypeCLSID(), ids::kTYPE_GanttChartPointCollection);
  EXPECT_EQ(series->getTypeCLSID(), ids::kTYPE_GanttChartSeriesCollection);
}

}  // namespace
}  // namespace chart
