// The chart's own point and series stores: made by class id, speaking the chart's language,
// reporting their items to the chart, and replaced as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GanttItemTestSupport.h"
#include "gantt/GanttChartStores.h"

namespace chart {
namespace {

/// Records the store events as "P+1", "S-2" and so on.
class RecordingOwner : public GanttStoresOwner {
 public:
  IChartObject* storeOwner() override { return nullptr; }
  xmob::IXmobFactory* storeLanguageContext() override { return context; }
  void onStoreItemAdded(bool pointStore, uint32_t id) override { record(pointStore, "+", id); }
  void onStoreItemRemoved(bool pointStore, uint32_t id) override { record(pointStore, "-", id); }

  xmob::IXmobFactory* context = nullptr;
  std::vector<std::string> events;

 private:
  void record(bool pointStore, const char* what, uint32_t id) {
    events.push_back(std::string(pointStore ? "P" : "S") + what + std::to_string(id));
  }
};

// Gives each test a recording owner that speaks the language of the base fixture's context. Tests
// pass it to a GanttChartStores and compare the events it gathered.
class GanttChartStoresTest : public test::GanttItemTest {
 protected:
  void SetUp() override {
    GanttItemTest::SetUp();
    // Taken after the base SetUp() has run, so that the owner gets the context of this test.
    m_owner.context = m_context.get();
  }
  RecordingOwner m_owner;
};

TEST_F(GanttChartStoresTest, OwnStoresAreGanttStoresThatNameTheirItemsAndReportThem) {
  GanttChartStores stores(m_owner);
  ASSERT_TRUE(stores.create());
  // The colour table interfaces tell a Gantt store from a plain item store, so these queries show
  // which class was made.
  EXPECT_TRUE(com::queryInterface<IGanttPointColorTable>(stores.pointStore()));
  EXPECT_TRUE(com::queryInterface<IGanttSeriesColorTable>(stores.seriesStore()));
  EXPECT_FALSE(stores.pointStore()->isSampleData());
  com::ComPtr<IChartItem> point = stores.pointStore()->addItem(0);
  // The default name comes in the language of the context the owner supplied.
  EXPECT_EQ(text(*point), "Point 1");
  stores.seriesStore()->addItem(0);
  stores.pointStore()->removeItem(point->getId());
  EXPECT_EQ(m_owner.events, (std::vector<std::string>{"P+1", "S+1", "P-1"}));
}

TEST_F(GanttChartStoresTest, AReplacedStoreIsNoLongerListenedToAndTheNewOneIs) {
  GanttChartStores stores(m_owner);
  ASSERT_TRUE(stores.create());
  // Our own reference keeps the replaced store alive, so that an item can still be added to it
  // below.
  com::ComPtr<IChartItemStore> old(stores.pointStore());
  // Set before the store is handed over, to show that taking it over leaves the flag alone.
  m_points->setSampleData(true);
  stores.setPointStore(m_points.get());
  EXPECT_EQ(stores.pointStore(), m_points.get());
  EXPECT_TRUE(m_points->isSampleData());
  old->addItem(0);
  m_points->addItem(0);
  // Null is ignored and the current store stays.
  stores.setPointStore(nullptr);
  EXPECT_EQ(stores.pointStore(), m_points.get());
  // Two adds but one event: the replaced store is no longer heard.
  EXPECT_EQ(m_owner.events, (std::vector<std::string>{"P+1"}));
}

TEST_F(GanttChartStoresTest, ReleasedStoresReportNothingMore) {
  com::ComPtr<IChartItemStore> kept;
  {
    GanttChartStores stores(m_owner);
    ASSERT_TRUE(stores.create());
    // The reference outlives the stores object, which must stop listening when it is destroyed;
    // otherwise the add below would call into an object that is gone.
    kept = com::ComPtr<IChartItemStore>(stores.seriesStore());
  }
  kept->addItem(0);
  EXPECT_TRUE(m_owner.events.empty());
}

}  // namespace
}  // namespace chart
