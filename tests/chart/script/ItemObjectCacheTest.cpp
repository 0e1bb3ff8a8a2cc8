// The item objects a chart hands to scripts, kept on their own: no chart, objects that count how
// often they are made and detached.
#include "script/ItemObjectCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "module/ChartBindings.h"

namespace chart {
namespace {

/// A series or point object (cell: a cell's object) that notes its detach.
class TestItem final : public ChartItemBinding, public ChartValueBinding {
 public:
  // Keeps a reference to the test's counter, so that detaches can still be counted after the
  // object itself is gone.
  TestItem(int& detaches, bool cell) : m_detaches(detaches), m_cell(cell) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    // Both base classes contain IUnknown, so one of them must be chosen; using the same one for
    // cells too gives each object a single COM identity. Each kind answers only for its own
    // binding interface.
    if (iid == IUnknown::iid || (iid == ChartItemBinding::iid && !m_cell))
      *out = static_cast<ChartItemBinding*>(this);
    else if (iid == ChartValueBinding::iid && m_cell)
      *out = static_cast<ChartValueBinding*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override {
    // The new count is kept in a local because the member no longer exists once the object deletes
    // itself.
    const int32_t count = --m_count;
    if (count == 0) delete this;
    return static_cast<uint32_t>(count);
  }
  void bind(IChart*, int64_t) override {}
  void bind(IChart*, int64_t, int64_t) override {}
  IChart* getChart() override { return nullptr; }
  int64_t getId() override { return 0; }
  void getIds(int64_t*, int64_t*) override {}
  void detach() override { ++m_detaches; }

 private:
  // Private, so the object can only end through Release.
  ~TestItem() = default;
  // Starts with the creator's reference, which adopt takes over without adding another.
  std::atomic<int32_t> m_count{1};
  int& m_detaches;
  bool m_cell;
};

class ItemObjectCacheTest : public ::testing::Test {
 protected:
  ItemObjectCache::Make maker(bool cell = false) {
    // The count goes up when the cache runs the function, not when it is passed in, so made counts
    // real creations.
    return [this, cell] {
      ++made;
      return com::ComPtr<IUnknown>::adopt(
          static_cast<ChartItemBinding*>(new TestItem(detaches, cell)));
    };
  }
  ItemObjectCache::IsGone goneIn(const std::set<int64_t>& gone) {
    // The set is captured by copy because callers pass temporaries that end before the function is
    // last used.
    return [gone](int64_t id) { return gone.count(id) != 0; };
  }

  ItemObjectCache cache;
  int made = 0;
  int detaches = 0;
};

TEST_F(ItemObjectCacheTest, AnItemKeepsItsObjectAndAFailedMakeKeepsNothing) {
  const com::ComPtr<IUnknown> series = cache.series(1, maker());
  EXPECT_EQ(cache.series(1, maker()), series);
  EXPECT_NE(cache.point(1, maker()), series) << "series and points are apart";
  EXPECT_NE(cache.value(1, 1, maker(true)), series);
  EXPECT_EQ(cache.value(1, 1, maker(true)), cache.value(1, 1, maker(true)));
  // One object each for the series, the point and the cell, all with identifier 1; the repeated
  // requests made none.
  EXPECT_EQ(made, 3);

  int attempts = 0;
  const ItemObjectCache::Make failing = [&attempts] {
    ++attempts;
    return com::ComPtr<IUnknown>();
  };
  EXPECT_FALSE(cache.series(2, failing));
  EXPECT_FALSE(cache.series(2, failing));
  // An empty result is not remembered, so the second request tries again.
  EXPECT_EQ(attempts, 2);
}

TEST_F(ItemObjectCacheTest, AnObjectWhoseItemWentNeverComesToNameTheItemThatTakesItsIdentifier) {
  const com::ComPtr<IUnknown> kept = cache.series(1, maker());
  const com::ComPtr<IUnknown> orphan = cache.series(2, maker());
  const ItemObjectCache::IsGone noPoints = goneIn({});

  // Series 2 goes: its object stays, attached, until a series takes identifier 2 again.
  cache.settle(false, goneIn({2}), noPoints);
  EXPECT_EQ(detaches, 0);
  // Identifier 2 is still gone, so asking for it returns the old object and makes no new one.
  EXPECT_EQ(cache.series(2, maker()), orphan);
  cache.settle(false, goneIn({2}), noPoints);
  EXPECT_EQ(detaches, 0);
  // Nothing is gone now, so identifier 2, reported gone before, must belong to a new series. The
  // old object is detached and dropped so that it cannot stand for that series.
  cache.settle(false, goneIn({}), noPoints);
  EXPECT_EQ(detaches, 1);
  EXPECT_NE(cache.series(2, maker()), orphan);
  EXPECT_EQ(cache.series(1, maker()), kept);

  // After a read an object whose item is gone is detached at once.
  cache.settle(true, goneIn({1}), noPoints);
  // Only one more detach: series 1 is reported gone, while the new object for series 2 stays.
  EXPECT_EQ(detaches, 2);
  EXPECT_NE(cache.series(1, maker()), kept);
}

TEST_F(ItemObjectCacheTest, ACellGoesWithItsSeriesOrItsPointAndReleaseDetachesEverything) {
  struct Case {
    const char* name;
    std::set<int64_t> seriesGone;
    std::set<int64_t> pointsGone;
    int detached;
  };
  // The cell is point 10 of series 20. The last row puts 20 among the gone points, which must not
  // touch the cell: each identifier is tested only against its own kind.
  const Case cases[] = {
      {"neither", {}, {}, 0},
      {"its series", {20}, {}, 1},
      {"its point", {}, {10}, 1},
      {"the point with the series' identifier", {}, {20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemObjectCache cells;
    detaches = 0;
    // Holding this reference keeps the first object alive, so a replacement cannot get the same
    // address and pass for it in the comparison below.
    const com::ComPtr<IUnknown> cell = cells.value(10, 20, maker(true));
    cells.settle(true, goneIn(c.seriesGone), goneIn(c.pointsGone));
    EXPECT_EQ(detaches, c.detached);
    // A cell that was not detached is still handed out; a detached one is replaced by a new
    // object.
    EXPECT_EQ(cells.value(10, 20, maker(true)) == cell, c.detached == 0);
  }

  cache.series(1, maker());
  cache.point(1, maker());
  cache.value(1, 1, maker(true));
  // The loop above used the same counters, so both are cleared to count only the release and what
  // follows it.
  detaches = 0;
  made = 0;
  cache.release();
  EXPECT_EQ(detaches, 3);
  cache.series(1, maker());
  // The cache still works after a release but has forgotten the old object, so one new series
  // object is made.
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace chart
