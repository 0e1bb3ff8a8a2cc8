// The dendrogram object: the sample stores of design mode, the switch to real data, links that
// go with their items, drawing through its chart, hit texts, and the binary form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DendrogramTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "common/GoldenFile.h"
#include "dendrogram/Dendrogram.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {
namespace {

// The ends and distance of a link without its own id, so that links from different stores can be
// compared. Distances are compared exactly.
struct LinkFields {
  uint32_t first;
  uint32_t second;
  double distance;
  friend bool operator==(const LinkFields&, const LinkFields&) = default;
};

// Reads the top-level links in store order. Parent 0 stands for the top level, and an id of 0
// marks the end of the children. Each entry must offer the link interface, because the result is
// used without a check.
std::vector<LinkFields> linksOf(IChartItemStore& store) {
  std::vector<LinkFields> out;
  for (uint32_t i = 0, id = store.getChildIdAt(0, 0); id != 0; id = store.getChildIdAt(0, ++i)) {
    com::ComPtr<IDendrogramLink> link =
        com::queryInterface<IDendrogramLink>(store.getItem(id).get());
    out.push_back({link->getFirstItem(), link->getSecondItem(), link->getDistance()});
  }
  return out;
}

class DendrogramObjectTest : public test::ValueTypeTest {
 protected:
  // The dendrogram is released first, while the base fixture is still set up.
  void TearDown() override {
    m_dendrogram = nullptr;
    ValueTypeTest::TearDown();
  }
  // The mode is a process setting and is written before the dendrogram is created, so that
  // creation already sees it. The fixture owns the object; the returned reference holds until the
  // next call or the teardown.
  IDendrogram& make(bool designMode) {
    process().hostExtensionSettings().runtimeMode = !designMode;
    m_dendrogram = Dendrogram::create();
    EXPECT_TRUE(m_dendrogram);
    return *m_dendrogram;
  }
  Dendrogram& object() { return *static_cast<Dendrogram*>(m_dendrogram.get()); }
  // Needs a dendrogram made beforehand, since the language comes from its factory.
  std::u16string_view language() { return object().xmobFactory()->languageCode().view(); }

  /// Items A to E and the links (A, B, 2.0), (C, D, 1.0), (A, C, 3.0); E stays unlinked.
  void fillSampleTree(IDendrogram& dendrogram) {
    IChartItemStore& items = *dendrogram.getItemStore();
    std::vector<uint32_t> ids;
    for (char16_t letter : std::u16string(u"ABCDE")) {
      com::ComPtr<IChartItem> item = items.addItem(0);
      item->setText(core::LocalWString(language(), tql::WString(std::u16string(1, letter))));
      // The links below name items by these ids, so they are collected as the store hands them
      // out.
      ids.push_back(item->getId());
    }
    const LinkFields links[] = {
        {ids[0], ids[1], 2.0}, {ids[2], ids[3], 1.0}, {ids[0], ids[2], 3.0}};
    for (const LinkFields& fields : links) {
      com::ComPtr<IDendrogramLink> link =
          com::queryInterface<IDendrogramLink>(dendrogram.getLinkStore()->addItem(0).get());
      link->setFirstItem(fields.first);
      link->setSecondItem(fields.second);
      link->setDistance(fields.distance);
    }
  }

  static std::string paintLog(IDendrogram& dendrogram) {
    return test::plotLogOf(*static_cast<Dendrogram*>(&dendrogram));
  }

  com::ComPtr<IDendrogram> m_dendrogram;
};

TEST_F(DendrogramObjectTest, DesignModeShowsTheSampleLinksUntilARealItemComes) {
  IDendrogram& dendrogram = make(true);
  // The stores are looked at only after a recalculation in design mode.
  dendrogram.recalculate();
  ASSERT_EQ(dendrogram.getActiveItemStore(), dendrogram.getSampleItemStore());
  ASSERT_EQ(dendrogram.getActiveLinkStore(), dendrogram.getSampleLinkStore());
  IChartItemStore& sample = *dendrogram.getSampleItemStore();
  EXPECT_EQ(sample.getChildCount(0), 4u);
  EXPECT_EQ(linksOf(*dendrogram.getSampleLinkStore()),
            (std::vector<LinkFields>{{1, 2, 2.0}, {3, 4, 1.0}, {1, 3, 3.0}}));
  EXPECT_TRUE(dendrogram.getItemStore()->isEmpty());

  // One real item is enough to switch both stores, though the real link store is still empty. No
  // recalculation is needed in between.
  dendrogram.getItemStore()->addItem(0);
  EXPECT_EQ(dendrogram.getActiveItemStore(), dendrogram.getItemStore());
  EXPECT_EQ(dendrogram.getActiveLinkStore(), dendrogram.getLinkStore());
}

TEST_F(DendrogramObjectTest, WithoutAHostExtensionTheRealStoresAreShownEvenWhenEmpty) {
  // The class has to be gone before the dendrogram is created. Design mode alone then no longer
  // brings up the samples.
  process().withdrawClass(ids::kCLSID_HostChartExtension);
  IDendrogram& dendrogram = make(true);
  dendrogram.recalculate();
  EXPECT_EQ(dendrogram.getActiveItemStore(), dendrogram.getItemStore());
}

TEST_F(DendrogramObjectTest, TheChartChoosingItsDataMakesTheDendrogramChooseItsStores) {
  IDendrogram& dendrogram = make(false);
  // A new dendrogram starts on its sample stores even at run time. The switch comes only when the
  // chart selects its data set.
  ASSERT_EQ(dendrogram.getActiveItemStore(), dendrogram.getSampleItemStore());
  object().chartInterface()->selectActiveDataSetOp();
  EXPECT_EQ(dendrogram.getActiveItemStore(), dendrogram.getItemStore());
  EXPECT_EQ(dendrogram.getActiveLinkStore(), dendrogram.getLinkStore());
}

TEST_F(DendrogramObjectTest, RemovingAnItemRemovesTheLinksThatNameIt) {
  IDendrogram& dendrogram = make(false);
  fillSampleTree(dendrogram);
  // Links (C, D) and (A, C) both name item 3, so only (A, B) is left.
  dendrogram.getItemStore()->removeItem(3);  // C
  EXPECT_EQ(linksOf(*dendrogram.getLinkStore()), (std::vector<LinkFields>{{1, 2, 2.0}}));
  dendrogram.getItemStore()->removeItem(5);  // E: no link names it
  EXPECT_EQ(linksOf(*dendrogram.getLinkStore()).size(), 1u);
}

TEST_F(DendrogramObjectTest, DrawsTheTreeAndReadBackFromItsListDrawsTheSame) {
  IDendrogram& dendrogram = make(false);
  fillSampleTree(dendrogram);
  // Scale keeping 0 shows all leaves at once, so the drawing does not depend on a scroll position.
  dendrogram.setScaleKeeping(0);
  dendrogram.recalculate();
  const std::string drawn = paintLog(dendrogram);
  EXPECT_TRUE(golden::matchesGolden("dendrogram", "object_top.txt", drawn));
  EXPECT_NE(drawn.find("drawPolyline"), std::string::npos);

  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  com::queryInterface<BinarySerializable>(&dendrogram)->toStream(out.get(), 0);
  // The copy is neither filled nor recalculated here. Its drawing must come entirely from the list
  // it reads.
  com::ComPtr<IDendrogram> copy = Dendrogram::create();
  com::queryInterface<BinarySerializable>(copy.get())
      ->fromStream(core::MemoryInStorage::create(out->bytes()).get(), 0);
  EXPECT_TRUE(copy->getLoaded());
  EXPECT_EQ(copy->getScaleKeeping(), 0);
  EXPECT_EQ(linksOf(*copy->getLinkStore()), linksOf(*dendrogram.getLinkStore()));
  EXPECT_TRUE(golden::sameLines(drawn, paintLog(*copy)));
}

TEST_F(DendrogramObjectTest, HitTextsNameTheItemAndTheLinkUnderThePoint) {
  IDendrogram& dendrogram = make(false);
  fillSampleTree(dendrogram);
  dendrogram.setScaleKeeping(0);
  dendrogram.recalculate();
  std::vector<DendrogramHitOutline> outlines;
  dendrogram.collectHitRegions(object().getChart(), outlines, core::Rect(0, 0, 400, 300));
  const DendrogramDrawnRegions& regions = object().drawnRegions();
  ASSERT_EQ(regions.items.size(), 5u);
  ASSERT_FALSE(regions.links.empty());
  // A link is drawn in several pieces and each piece has its own outline, so the sum counts pieces
  // and not links.
  EXPECT_EQ(outlines.size(), regions.items.size() + regions.links.size());

  core::GenericValue details;
  core::GenericValue extra;
  tql::WString text;
  com::ComPtr<core::IContext> hit;
  const DrawnItemRegion& cell = regions.items.front();
  // The left and top edges belong to a cell, so its corner is already a hit.
  ASSERT_TRUE(object().getPointText(cell.left, cell.top, details, text, hit, 0, extra));
  EXPECT_EQ(tql::toUtf8(text.view()), "A");
  // The point at x1 and half height lies on the piece whether it is upright or level. The text
  // gives the two items and then the distance, 2.0 written as 2.
  const DrawnLinkSegment& piece = regions.links.front();
  ASSERT_TRUE(
      object().getPointText(piece.x1, (piece.y1 + piece.y2) / 2, details, text, hit, 0, extra));
  EXPECT_EQ(tql::toUtf8(text.view()), "A B 2");
  EXPECT_FALSE(object().getPointText(-50, -50, details, text, hit, 0, extra));
}

TEST_F(DendrogramObjectTest, AListDamagedAfterItsStoresLeavesTheDendrogramAsItWas) {
  IDendrogram& dendrogram = make(false);
  fillSampleTree(dendrogram);
  dendrogram.setScaleKeeping(0);
  dendrogram.recalculate();
  const std::string before = paintLog(dendrogram);
  // Drawing and links are noted before the failed load, to be compared with the state after it.
  const std::vector<LinkFields> linksBefore = linksOf(*dendrogram.getLinkStore());

  // Another dendrogram's list, cut inside the settings that follow both stores.
  com::ComPtr<IDendrogram> other = Dendrogram::create();
  // One item and scale keeping 2 differ from the five items and keeping 0 of the target, so
  // anything taken over from the damaged list would show.
  other->getItemStore()->addItem(0);
  other->setScaleKeeping(2);
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  com::queryInterface<BinarySerializable>(other.get())->toStream(out.get(), 0);
  std::vector<uint8_t> bytes = out->bytes();
  // The size is unsigned, so the subtraction below would wrap around on a shorter list.
  ASSERT_GT(bytes.size(), 24u);
  bytes.resize(bytes.size() - 24);

  EXPECT_THROW(com::queryInterface<BinarySerializable>(&dendrogram)
                   ->fromStream(core::MemoryInStorage::create(std::move(bytes)).get(), 0),
               core::Exception);
  // The stores in the list are complete and can be read before the error appears. They may
  // therefore replace the current ones only once the settings behind them have been read as well.
  EXPECT_EQ(dendrogram.getItemStore()->getChildCount(0), 5u);
  EXPECT_EQ(linksOf(*dendrogram.getLinkStore()), linksBefore);
  EXPECT_EQ(dendrogram.getScaleKeeping(), 0);
  // A load that failed must not mark the dendrogram as loaded.
  EXPECT_FALSE(dendrogram.getLoaded());
  EXPECT_TRUE(golden::sameLines(before, paintLog(dendrogram)));
}

}  // namespace
}  // namespace chart
